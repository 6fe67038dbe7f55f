#include "report/reportformats.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

const QString kDateFormat = QStringLiteral("dd/mm/yyyy");

// A format of a figure without groups: "0", "0.0", "0.00" and so on.
bool IsDisplayFormat(const QString& format) {
    if (format == QLatin1String("0")) return true;
    return format.size() > 2 && format.startsWith(QLatin1String("0.")) &&
           std::all_of(format.cbegin() + 2, format.cend(), [](QChar c) { return c == QLatin1Char('0'); });
}

// An amount's format may begin with the currency, "R ### ##0.00": the sign of a negative
// amount then stands before it ("-R 24 392.65").
const QString kCurrency = QStringLiteral("R ");

// A placeholder's format in its parts: "R ### ##0.00|even;nil" is an amount in rand
// ("R "), its number format ("### ##0.00"), a half rounded to the even digit ("|even")
// and what a value of 0 shows instead (";nil"; ";" alone blanks it).
struct FormatParts {
    QString number;         // the number format; empty: the value as stored
    bool inRand = false;
    bool rounded = false;   // a rounding is named after the number format
    bool halfEven = false;  // ... and it is "even"
    bool zeroText = false;  // a value of 0 shows `zero` instead
    QString zero;
};

FormatParts SplitFormat(const QString& format) {
    FormatParts parts;
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    QString spec = semicolon < 0 ? format : format.left(semicolon);
    if (semicolon >= 0) {
        parts.zeroText = true;
        parts.zero = format.mid(semicolon + 1);
    }
    const qsizetype bar = spec.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        parts.rounded = true;
        parts.halfEven = QStringView(spec).mid(bar + 1) == QLatin1String("even");
        spec.truncate(bar);
    }
    parts.inRand = spec.startsWith(kCurrency) && spec.size() > kCurrency.size();
    parts.number = parts.inRand ? spec.mid(kCurrency.size()) : spec;
    return parts;
}

// The decimals a number format shows: the digits after its point.
int FormatDecimals(const QString& format) {
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    int decimals = 0;
    for (qsizetype i = point + 1; point >= 0 && i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
        ++decimals;
    return decimals;
}

// The number that a formatted field shows: false for text that is no number (empty text
// counts as 0, like an empty box).
bool ReportNumber(const QVariant& value, double& number) {
    number = 0;
    if (value.isNull()) return true;
    bool ok = false;
    number = value.toDouble(&ok);
    if (ok) return true;
    number = 0;
    return value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

// Whether a character of a text may turn the text around it: a right-to-left letter or
// number, or a directional embedding or override.
bool TurnsText(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
        return true;
    default:
        return false;
    }
}

// Whether a character would lay out the printout rather than stand in it: a control
// character (a tab, a line break), a line or paragraph separator, or a mark that a
// document keeps for its own objects and frames.
bool LaysOut(char32_t c) {
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029 || c == 0xFFFC ||
           (c >= 0xFDD0 && c <= 0xFDEF);
}

// The isolates of the Unicode bidirectional algorithm: its three openings and its close.
bool IsIsolate(char32_t c) { return c >= 0x2066 && c <= 0x2069; }

}  // namespace

bool IsKnownReportFormat(const QString& fullFormat) {
    const FormatParts parts = SplitFormat(fullFormat);
    const QString& format = parts.number;
    if ((parts.zeroText || parts.rounded) && format.isEmpty()) return false;
    if (parts.rounded && (!parts.halfEven || format == kDateFormat)) return false;
    return format.isEmpty() || IsDisplayFormat(format) || format == kDateFormat ||
           (format.contains(QLatin1Char('#')) &&
            QRegularExpression(QStringLiteral("^[#0 .]+$")).match(format).hasMatch());
}

// Whether FormatReportValue() can show the value in the format (without showing it).
bool FitsReportFormat(const QVariant& value, const QString& fullFormat) {
    // A number is one in any format (a long list checks every field of every row).
    const int type = value.metaType().id();
    if (value.isNull() || type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong) return true;
    double number = 0;
    return SplitFormat(fullFormat).number.isEmpty() || ReportNumber(value, number);
}

QString PrintedText(const QString& text) {
    const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; };
    if (std::all_of(text.cbegin(), text.cend(), plain)) return text;
    QString out;
    out.reserve(text.size() + 2);
    bool turns = false;
    for (const char32_t c : text.toUcs4()) {
        if (IsIsolate(c)) continue;  // the user's own could close the isolation early
        turns = turns || TurnsText(c);
        if (LaysOut(c))
            out += QLatin1Char(' ');
        else
            out += QStringView(QChar::fromUcs4(c));
    }
    // First strong isolate ... pop directional isolate.
    return turns ? QChar(0x2068) + out + QChar(0x2069) : out;
}

bool FormatReportValue(const QVariant& value, const QString& fullFormat, QString& out) {
    const FormatParts parts = SplitFormat(fullFormat);
    const QString& format = parts.number;
    const bool isText = value.metaType().id() == QMetaType::QString;
    if (format.isEmpty()) {
        if (value.isNull())
            out.clear();
        else if (isText)
            out = value.toString();
        else
            out = QString::fromStdString(FormatPlain(value.toDouble()));
        return true;
    }
    double number = 0;
    // Text that is no number is a template fault.
    if (!ReportNumber(value, number)) return false;
    if (!std::isfinite(number)) number = 0;
    const bool showsZeroText = number == 0 && parts.zeroText;
    // Rounded to the even digit first, the figure is then shown as it stands.
    if (parts.halfEven) number = RoundHalfEven(number, FormatDecimals(format));
    if (showsZeroText) {
        out = parts.zero;
    } else if (format == kDateFormat) {
        out = QString::fromStdString(FormatDate(static_cast<int>(std::floor(number))));
    } else if (IsDisplayFormat(format)) {
        out = QString::fromStdString(FormatDisplay(number, FormatDecimals(format)));
    } else {
        out = QString::fromStdString(FormatGrouped(number, format.toStdString()));
    }
    if (parts.inRand && !showsZeroText)
        out = out.startsWith(QLatin1Char('-')) ? QLatin1Char('-') + kCurrency + out.mid(1) : kCurrency + out;
    return true;
}

bool IsFilledReportValue(const QVariant& value) {
    if (value.isNull()) return false;
    if (value.metaType().id() == QMetaType::QString) return !value.toString().trimmed().isEmpty();
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && number != 0;
}

}  // namespace gravon
