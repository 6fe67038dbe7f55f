/*
 * Turns a template whose first line names one print table into a flat list of pieces (text, field,
 * rows begin, rows end), then fills it from that table. Fields outside a rows block read the
 * table's first row, and each rows block repeats its pieces once per row. FormatReportValue turns
 * each value into text by its placeholder's format. RenderReport chains reading the file, parse(),
 * ReadPrintTable() and fill(), and wraps the result in a QTextDocument. fill() relies on a
 * successful parse(), which guarantees every RowsBegin is followed by its own RowsEnd with no
 * nesting.
 */
#include "platform/reporttemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

#include "store/sqlitefile.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

// Compared against the trimmed placeholder text, so "{{ #rows }}" opens a block too.
const QString kRowsBegin = QStringLiteral("#rows");
const QString kRowsEnd = QStringLiteral("/rows");
// Selected only by an exact match; its letters are not allowed in a grouped pattern, so no other
// branch accepts it.
const QString kDateFormat = QStringLiteral("dd/mm/yyyy");

// The error pointer is optional; a null one discards the message.
void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Matches "0", or "0." followed by one or more zeros such as "0.00"; "0." alone does not match.
bool IsDisplayFormat(const QString& format) {
    static const QRegularExpression re(QStringLiteral("^0(\\.0+)?$"));
    return re.match(format).hasMatch();
}

// A format may end in ";text": what a value of 0 shows instead ("### ##0.00;" blanks it).
QString NumberPart(const QString& format) { return format.section(QLatin1Char(';'), 0, 0); }

// An empty format is accepted and means the value as stored. A format with ';' but nothing before
// it is rejected. A grouped pattern needs a '#' and only '#', '0', blanks and '.'; "### ##0.00;"
// passes, "0,00" does not.
bool IsKnownFormat(const QString& fullFormat) {
    const QString format = NumberPart(fullFormat);
    if (fullFormat.contains(QLatin1Char(';')) && format.isEmpty()) return false;
    return format.isEmpty() || IsDisplayFormat(format) || format == kDateFormat ||
           (format.contains(QLatin1Char('#')) &&
            QRegularExpression(QStringLiteral("^[#0 .]+$")).match(format).hasMatch());
}

}  // namespace

// With an empty number part, any ';' text is ignored: null gives empty text, a string is kept as
// it is, and anything else goes through FormatPlain().
bool FormatReportValue(const QVariant& value, const QString& fullFormat, QString& out) {
    const QString format = NumberPart(fullFormat);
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
    // A null value counts as 0, so it shows the ';' text when there is one.
    double number = 0;
    if (!value.isNull()) {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok) {
            // Empty text counts as 0, like an empty box; other text is a template fault.
            if (!(isText && value.toString().trimmed().isEmpty())) return false;
            number = 0;
        }
    }
    // NaN and infinities print as 0, or as the ';' text.
    if (!std::isfinite(number)) number = 0;
    // section(';', 1) keeps everything after the first ';', so "0;a;b" shows "a;b" for zero.
    // Negative zero compares equal to 0 as well.
    if (number == 0 && fullFormat.contains(QLatin1Char(';'))) {
        out = fullFormat.section(QLatin1Char(';'), 1);
    } else if (format == kDateFormat) {
        // The day serial is floored, so 41335.7 prints as the date of 41335.
        out = QString::fromStdString(FormatDate(static_cast<int>(std::floor(number))));
    } else if (IsDisplayFormat(format)) {
        // The decimals are the characters after the point: for "0.00", point is 1 and size is 4,
        // giving 2; "0" gives 0.
        const int point = static_cast<int>(format.indexOf(QLatin1Char('.')));
        const int decimals = point < 0 ? 0 : static_cast<int>(format.size()) - point - 1;
        out = QString::fromStdString(FormatDisplay(number, decimals));
    } else {
        out = QString::fromStdString(FormatGrouped(number, format.toStdString()));
    }
    return true;
}

// Clears earlier results first, so each call starts from an empty table name and piece list.
bool ReportTemplate::parse(const QString& text, QString* error) {
    table_.clear();
    pieces_.clear();

    // Leading blanks are allowed. The name is a run of characters that are neither blanks nor '>',
    // and the rest of the line, including its newline, is consumed: "<!-- table: Tax -->\n" names
    // "Tax".
    static const QRegularExpression tableLine(QStringLiteral("^\\s*<!--\\s*table:\\s*([^\\s>]+)\\s*-->[^\\n]*\\n?"));
    const QRegularExpressionMatch m = tableLine.match(text);
    if (!m.hasMatch()) {
        SetError(error, QStringLiteral("its first line does not name a print table (<!-- table: Name -->)."));
        return false;
    }
    table_ = m.captured(1);

    const QString body = text.mid(m.capturedEnd());
    bool inRows = false;
    qsizetype pos = 0;
    while (pos < body.size()) {
        // Text between placeholders becomes its own piece. When no "{{" remains, the rest of the
        // body is one text piece, and an empty body gives no pieces at all.
        const qsizetype open = body.indexOf(QStringLiteral("{{"), pos);
        if (open < 0) {
            pieces_.append({Piece::Text, body.mid(pos), {}});
            break;
        }
        if (open > pos) pieces_.append({Piece::Text, body.mid(pos, open - pos), {}});
        // The search starts after the opening braces, so "{{}}" gives an empty name that fails the
        // field check. A stray "{{" inside a placeholder, as in "{{a{{b}}", gives "a{{b", which
        // also fails.
        const qsizetype close = body.indexOf(QStringLiteral("}}"), open + 2);
        if (close < 0) {
            SetError(error, QStringLiteral("a placeholder that begins with \"{{\" is not closed with \"}}\"."));
            return false;
        }
        const QString inner = body.mid(open + 2, close - open - 2).trimmed();
        pos = close + 2;
        // Nesting is refused because fill() matches each RowsBegin with the next RowsEnd.
        if (inner == kRowsBegin) {
            if (inRows) {
                SetError(error, QStringLiteral("a {{#rows}} block begins inside another."));
                return false;
            }
            inRows = true;
            pieces_.append({Piece::RowsBegin, {}, {}});
            continue;
        }
        if (inner == kRowsEnd) {
            if (!inRows) {
                SetError(error, QStringLiteral("{{/rows}} ends no {{#rows}} block."));
                return false;
            }
            inRows = false;
            pieces_.append({Piece::RowsEnd, {}, {}});
            continue;
        }
        // Only the name is trimmed, so "{{Amount | 0.00}}" carries the format " 0.00", which
        // IsKnownFormat() rejects.
        const qsizetype bar = inner.indexOf(QLatin1Char('|'));
        const QString name = (bar < 0 ? inner : inner.left(bar)).trimmed();
        const QString format = bar < 0 ? QString() : inner.mid(bar + 1);
        // A name may hold no blanks, braces, bars or '#', so an unknown block such as {{#if}} is
        // reported as naming no field.
        static const QRegularExpression fieldName(QStringLiteral("^[^\\s{}|#]+$"));
        if (!fieldName.match(name).hasMatch()) {
            SetError(error, QStringLiteral("the placeholder \"{{%1}}\" names no field.").arg(inner));
            return false;
        }
        if (!IsKnownFormat(format)) {
            SetError(error, QStringLiteral("the placeholder \"{{%1}}\" has an unknown number format.").arg(inner));
            return false;
        }
        pieces_.append({Piece::Field, name, format});
    }
    if (inRows) {
        SetError(error, QStringLiteral("a {{#rows}} block is not ended with {{/rows}}."));
        return false;
    }
    return true;
}

QString ReportTemplate::fill(const PrintTable& data, QString* error) const {
    // Check every field first, so that a fault shows even when no row would use it.
    QList<int> columnOf;
    bool fieldOutsideRows = false;
    bool inRows = false;
    for (const Piece& p : pieces_) {
        if (p.kind == Piece::RowsBegin) inRows = true;
        if (p.kind == Piece::RowsEnd) inRows = false;
        if (p.kind != Piece::Field) {
            columnOf.append(-1);
            continue;
        }
        const int column = FindColumn(data.fields, p.text);
        if (column < 0) {
            SetError(error, QStringLiteral("the field \"%1\" is not in the print table \"%2\".").arg(p.text, table_));
            return {};
        }
        columnOf.append(column);
        // Records whether any field will read data.rows.first().
        fieldOutsideRows = fieldOutsideRows || !inRows;
    }
    // Guards first() below. When fields appear only inside rows blocks, an empty table is allowed
    // and its blocks print nothing.
    if (fieldOutsideRows && data.rows.isEmpty()) {
        SetError(error, QStringLiteral("the print table \"%1\" holds no row.").arg(table_));
        return {};
    }

    QString html;
    // row.value() yields a null QVariant for an index past the row's end, which prints as empty or
    // zero. Values are HTML-escaped, while template text is added as it stands.
    auto put = [&](int i, const QVariantList& row) -> bool {
        const Piece& p = pieces_[i];
        QString value;
        if (!FormatReportValue(row.value(columnOf[i]), p.format, value)) {
            SetError(error, QStringLiteral("the field \"%1\" holds text that is no number for the format \"%2\".")
                                .arg(p.text, p.format));
            return false;
        }
        html += value.toHtmlEscaped();
        return true;
    };

    for (int i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        if (p.kind == Piece::Text) {
            html += p.text;
        } else if (p.kind == Piece::Field) {
            if (!put(i, data.rows.first())) return {};
        } else if (p.kind == Piece::RowsBegin) {
            // parse() guarantees a RowsEnd follows with no nesting, so this search stops at the
            // block's own end.
            int end = i + 1;
            while (pieces_[end].kind != Piece::RowsEnd) ++end;
            for (const QVariantList& row : data.rows) {
                for (int j = i + 1; j < end; ++j) {
                    if (pieces_[j].kind == Piece::Text)
                        html += pieces_[j].text;
                    else if (!put(j, row))
                        return {};
                }
            }
            // Jumps to the RowsEnd piece; the loop's increment then moves past it.
            i = end;
        }
    }
    return html;
}

std::unique_ptr<QTextDocument> RenderReport(const QString& templatePath, const QString& crysprinPath,
                                            QString* error) {
    QFile file(templatePath);
    // Checked before opening so that a missing path, or a directory, gets its own message rather
    // than the open error.
    if (!QFileInfo(templatePath).isFile()) {
        SetError(error, QStringLiteral("The report template \"%1\" could not be read: the file does not exist.").arg(templatePath));
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("The report template \"%1\" could not be read: %2").arg(templatePath, file.errorString()));
        return nullptr;
    }
    ReportTemplate report;
    QString reason;
    if (!report.parse(QString::fromUtf8(file.readAll()), &reason)) {
        SetError(error, QStringLiteral("The report template \"%1\" is not valid: %2").arg(templatePath, reason));
        return nullptr;
    }
    PrintTable data;
    // The store's message is passed on unchanged.
    const StoreResult read = ReadPrintTable(crysprinPath, report.table(), data);
    if (!read) {
        SetError(error, read.message);
        return nullptr;
    }
    const QString html = report.fill(data, &reason);
    // fill() returns empty both on a fault and for a template that writes no text. The reason is
    // still empty after a successful parse, because SetError writes only on failure, so a
    // non-empty reason here comes from fill().
    if (html.isEmpty() && !reason.isEmpty()) {
        SetError(error, QStringLiteral("The report template \"%1\" could not be laid out from \"%2\": %3")
                            .arg(templatePath, crysprinPath, reason));
        return nullptr;
    }
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(10);
    document->setDefaultFont(font);
    document->setHtml(html);
    // The title is the file name up to its last suffix: "tax.report.html" gives "tax.report".
    document->setMetaInformation(QTextDocument::DocumentTitle, QFileInfo(templatePath).completeBaseName());
    return document;
}

}  // namespace gravon
