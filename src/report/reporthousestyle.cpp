#include "report/reporthousestyle.h"

#include <QRegularExpression>

#include "report/matchwalk.h"

namespace gravon {

namespace {

// The house style, written out on the elements of a template once, when it is read: the
// house tables with their width, spacing and rules, and what each class gives its
// paragraph or cell, as explicit attributes and inline style. No style sheet is matched
// against the elements of a printout as it is laid out.
struct HouseTag {
    const char* tag;
    const char* expanded;
};
const HouseTag kHouseTags[] = {
    {"<table class=\"figures\">",
     "<table class=\"figures\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"0\">"},
    // Each cell ruled on its own, the cells overlapping by the width of a rule: single
    // grey lines, laid out far faster than collapsed borders.
    {"<table class=\"grid\">",
     "<table class=\"grid\" width=\"100%\" cellspacing=\"-1\" cellpadding=\"3\" border=\"1\" "
     "style=\"border-color: #808080; border-style: solid;\">"},
};

// What a class gives the elements that carry it (`element` "td" stands for th too), and
// what a row class (`element` "tr") gives the td cells of its row, its th cells left as
// they are.
struct HouseClass {
    const char* element;
    const char* name;
    const char* attributes;
    const char* style;
};
const HouseClass kHouseClasses[] = {
    {"p", "title", " align=\"center\"", "font-size: 14pt; font-weight: bold; margin-top: 0px; margin-bottom: 2px;"},
    {"p", "subject", " align=\"center\"", "font-weight: bold; margin-top: 0px; margin-bottom: 12px;"},
    {"p", "section", "", "font-weight: bold; margin-top: 12px; margin-bottom: 4px;"},
    {"p", "note", "", "margin-top: 10px; margin-bottom: 0px;"},
    {"td", "label", " width=\"60%\"", ""},
    {"td", "figure", " align=\"right\"", "white-space: nowrap;"},
    {"td", "number", " align=\"center\"", "white-space: nowrap;"},
    {"td", "section", "", "font-weight: bold; padding-top: 10px;"},
    {"tr", "rule", "", "border-top: 1px solid #808080;"},
    {"tr", "total", "", "font-weight: bold; border-top: 1px solid #000000;"},
};

QString ClassOf(const QString& attributes) {
    static const QRegularExpression cls(QStringLiteral("\\bclass=\"([^\"]*)\""));
    return cls.match(attributes).captured(1);
}

// A tag of a template's body with the house style of its class written out on it; a
// row's class (kept in `rowClass` until the row ends) rules its td cells.
QString HouseStyled(const QRegularExpressionMatch& m, QString& rowClass) {
    const QString element = m.captured(2).toLower();
    const QString attributes = m.captured(3);
    if (!m.captured(1).isEmpty()) {  // an end tag
        if (element == QLatin1String("tr")) rowClass.clear();
        return m.captured(0);
    }
    const QString name = ClassOf(attributes);
    if (element == QLatin1String("tr")) {
        rowClass = name;
        return m.captured(0);
    }
    const bool cell = element == QLatin1String("td") || element == QLatin1String("th");
    QString extra;
    QString style = element == QLatin1String("th") ? QStringLiteral("font-weight: bold;") : QString();
    const auto add = [&](const char* s) {
        if (!*s) return;
        if (!style.isEmpty()) style += QLatin1Char(' ');
        style += QLatin1String(s);
    };
    for (const HouseClass& c : kHouseClasses) {
        const QLatin1String of(c.element);
        if (of == QLatin1String("tr")) {
            if (element == QLatin1String("td") && rowClass == QLatin1String(c.name)) add(c.style);
        } else if ((of == element || (cell && of == QLatin1String("td"))) && name == QLatin1String(c.name)) {
            extra += QLatin1String(c.attributes);
            add(c.style);
        }
    }
    QString written = attributes + extra;
    if (!style.isEmpty()) {
        // Inline style of the template's own comes after the house's, and wins.
        const qsizetype own = written.indexOf(QLatin1String("style=\""));
        if (own < 0)
            written += QStringLiteral(" style=\"%1\"").arg(style);
        else
            written.insert(own + 7, style + QLatin1Char(' '));
    }
    return QLatin1Char('<') + m.captured(2) + written + QLatin1Char('>');
}

}  // namespace

QString ExpandHouseStyle(QString body) {
    for (const HouseTag& t : kHouseTags) body.replace(QLatin1String(t.tag), QLatin1String(t.expanded));
    static const QRegularExpression tag(QStringLiteral("<(/?)(p|tr|td|th)(\\s[^>]*)?>"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(body.size() * 2);
    QString rowClass;
    WalkMatches(body, tag, [&](QStringView text) { out += text; },
                [&](const QRegularExpressionMatch& m) { out += HouseStyled(m, rowClass); });
    return out;
}

}  // namespace gravon
