#pragma once
// Report templates: a file that names its print table in its first line and lays the
// table out in Qt rich text with {{Field}} placeholders (see data/templates/README.md).

#include <QList>
#include <QString>
#include <memory>

#include "store/printstore.h"

class QTextDocument;

namespace gravon {

class ReportTemplate {
public:
    // Read template text: the table line, then the body. False, with the reason in
    // `error`, for a missing table line, an unclosed placeholder, an unknown number
    // format or unbalanced {{#rows}} / {{/rows}}.
    bool parse(const QString& text, QString* error);

    // The print table the template lays out.
    const QString& table() const { return table_; }

    // The body with every placeholder replaced by its field's value, HTML-escaped.
    // Placeholders outside a {{#rows}} block take the table's first row; a block is
    // repeated for every row, in the order the rows were stored. Empty, with the reason in
    // `error`, when a placeholder names a field the table does not have, when a field
    // outside a block is wanted from a table with no row, or a number format meets text.
    QString fill(const PrintTable& data, QString* error) const;

private:
    struct Piece {
        enum Kind { Text, Field, RowsBegin, RowsEnd } kind = Text;
        QString text;    // the literal text, or the field name
        QString format;  // the number format of a field; empty for the value as stored
    };
    QString table_;
    QList<Piece> pieces_;
};

// A value as a template shows it: text as it is, numbers as plain number text, or in the
// given format: "0", "0.0", "0.00", "0.000" (that many decimals), a pattern with '#'
// ("### ### ##0.00": digits grouped in threes with a blank) or "dd/mm/yyyy" (a day
// serial as a date). False when a format meets text that is no number.
bool FormatReportValue(const QVariant& value, const QString& format, QString& out);

// Read the template file, read its table from the print database and lay it out as a
// document. Null on failure, with a message naming the file concerned in `error`.
std::unique_ptr<QTextDocument> RenderReport(const QString& templatePath, const QString& crysprinPath,
                                            QString* error);

}  // namespace gravon
