#pragma once
// Report templates: a file that names its print tables in its first line and lays them
// out in Qt rich text with {{Field}} placeholders, {{#rows}} blocks repeated over a
// table's rows, {{#if}} blocks shown only for a filled field, an optional {{#foot}}
// block that replaces the default foot line and an optional {{#pages}} block that words
// the page numbers (see data/templates/README.md): the language, read and filled in. A
// report is put together from a template by reportdocument.h.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "report/reportblocks.h"
#include "store/printstore.h"

namespace gravon {

// How much of a long list a preview shows first: the report's text up to the first row
// of a list (a rows block of the top level) before which at least `rows` rows and `text`
// characters of rich text stand and after which no fewer rows of the list follow. A list
// can be cut only where each of its rows opens and closes its own tables.
struct FirstPart {
    int rows = 0;
    qsizetype text = 0;
};
// What the preview shows first of a long list: at least 6 rows and 20 000 characters of
// rich text (two pages or more of a schedule or of the company car list).
inline constexpr FirstPart kPreviewFirstPart{6, 20000};

// Where a filled report's text was cut before a row of a list (`cut`), and how many tables
// are open there, which the first part closes again.
struct ReportCut {
    bool cut = false;
    int openTables = 0;
};

class ReportTemplate {
public:
    // Read template text: the tables line, then the body. False, with the reason in
    // `error`, for a missing tables line, an unclosed placeholder, an unknown number
    // format, a block naming a table the first line does not name, unbalanced
    // {{#rows}} / {{/rows}}, {{#if}} / {{/if}}, {{#foot}} / {{/foot}} and so on, a
    // {{#foot}}, {{#head}} or {{#pages}} block inside another block or a second one,
    // {{@PrintDate}} outside the foot, or {{@Page}} or {{@Pages}} outside the pages block.
    bool parse(const QString& text, QString* error);

    // The print tables the template lays out, as its first line names them; the first is
    // the one that bare fields outside a rows block read.
    const QStringList& tables() const { return tables_; }
    QString table() const { return tables_.value(0); }

    // The body with every placeholder replaced by its field's value, HTML-escaped.
    // `data` holds the tables in the order of tables(). A field outside a {{#rows}} block
    // reads the first row of its table; a block is repeated for every row of its table,
    // in the order the rows were stored, and prints nothing for a table without rows.
    // Empty, with the reason in `error`, when a placeholder names a field its table does
    // not have, when a field outside a block is wanted from a table with no row, or a
    // number format meets text.
    // With `first`, a long report only as far as its first part (see FirstPart), and in
    // `cut` where it was cut; what follows the cut is still checked for the faults above.
    // The template is only read: several threads may fill it at once.
    QString fill(const QList<PrintTable>& data, QString* error, const FirstPart* first = nullptr,
                 ReportCut* cut = nullptr) const;
    QString fill(const PrintTable& data, QString* error) const { return fill(QList<PrintTable>{data}, error); }

    // Whether the template writes a running head ({{#head}} ... {{/head}}): what every
    // page after the first repeats above its text.
    bool hasHead() const { return head_ >= 0; }
    // The running head as rich text, its fields read as fill() reads them outside a rows
    // block. Empty without a head block, or, with the reason in `error`, on the faults
    // fill() reports.
    QString fillHead(const QList<PrintTable>& data, QString* error) const;

    // Whether the template writes its own foot line ({{#foot}} ... {{/foot}}).
    bool hasFoot() const { return foot_ >= 0; }
    // The template's own foot line as plain text, its fields read as fill() reads them and
    // {{@PrintDate}} the day `printed` ("dd/mm/yyyy"). Empty without a foot block, or, with
    // the reason in `error`, on the faults fill() reports.
    QString fillFoot(const QList<PrintTable>& data, const QDate& printed, QString* error) const;

    // Whether the template words its own page numbers ({{#pages}} ... {{/pages}}).
    bool hasPages() const { return pages_ >= 0; }
    // The page numbers as plain text, its fields read as fill() reads them and {{@Page}}
    // and {{@Pages}} written as kReportPageMark and kReportPageCountMark (reportpages.h).
    // Empty without a pages block, or, with the reason in `error`, on the faults fill()
    // reports.
    QString fillPages(const QList<PrintTable>& data, QString* error) const;

    // The tab stops of the template's block tables, which it writes as lines (see
    // WriteBlocksAsLines()).
    const QList<BlockColumns>& blockColumns() const { return blockColumns_; }

private:
    struct Node {
        enum Kind { Text, Field, Rows, If, Foot, Head, Pages, PrintDate, PageNumber, PageCount } kind = Text;
        QString text;            // the literal text, or the field name (of an If: its condition)
        int table = -1;          // the table named (Rows, or a qualified field); -1: the block's own
        QString format;          // the number format of a field; empty for the value as stored
        std::vector<Node> body;  // what a Rows or If block holds
    };
    class BlockStack;  // the blocks open while the template is read
    struct Filling;    // what one fill() writes and how far
    int tableIndex(const QString& name) const;
    bool readField(const QString& inner, const QString& ref, Node& node, QString* error) const;
    bool readPlaceholder(const QString& inner, BlockStack& blocks, QString* error) const;
    bool check(const std::vector<Node>& nodes, const QList<PrintTable>& data, int blockTable, QString* error) const;
    bool render(const std::vector<Node>& nodes, const QList<PrintTable>& data, int blockTable, qsizetype row,
                Filling& out) const;
    bool renderRows(const Node& rows, const QList<PrintTable>& data, bool topLevel, Filling& out) const;
    bool checkData(const QList<PrintTable>& data, QString* error) const;
    // The body of the block at `block` of nodes_ (the foot, head or pages block; -1: none)
    // filled in as rich text, {{@PrintDate}} as `printed`; empty on a fault, as fill().
    QString fillBlock(int block, const QList<PrintTable>& data, QString* error, const QString& printed = {}) const;
    const QVariant& valueOf(const Node& field, const QList<PrintTable>& data, int blockTable, qsizetype row,
                            QHash<const Node*, int>& columns) const;
    int tableOf(const Node& field, int blockTable) const;

    QStringList tables_;
    std::vector<Node> nodes_;
    int foot_ = -1;  // the index of the {{#foot}} block in nodes_; -1: none
    int head_ = -1;  // the index of the {{#head}} block in nodes_; -1: none
    int pages_ = -1;  // the index of the {{#pages}} block in nodes_; -1: none
    QList<BlockColumns> blockColumns_;
};

}  // namespace gravon
