#pragma once
// Report templates: a file that names its print tables in its first line and lays them
// out in Qt rich text with {{Field}} placeholders, {{#rows}} blocks repeated over a
// table's rows, {{#if}} blocks shown only for a filled field, an optional {{#foot}}
// block that replaces the default foot line and an optional {{#pages}} block that words
// the page numbers (see data/templates/README.md).

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "platform/printrecord.h"
#include "platform/reportblocks.h"
#include "store/printstore.h"

class QTextDocument;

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

// A value as a template shows it: text as it is, numbers as plain number text, or in the
// given format: "0", "0.0", "0.00", "0.000" (that many decimals), a pattern with '#'
// ("### ### ##0.00": digits grouped in threes with a blank) or "dd/mm/yyyy" (a day
// serial as a date), an amount in rand with "R " before it, and "|even" after a number
// format rounds a half to the even digit (otherwise a half goes away from zero); ";text"
// at the end is what a value of 0 shows instead. False when a format meets text that is
// no number. (In a printout the blanks of a formatted figure are non-breaking, so a
// figure never wraps.)
bool FormatReportValue(const QVariant& value, const QString& format, QString& out);

// A text of the print tables as every printout shows it: text in its place, whatever was
// written into the table. Each character that would lay the printout out (a control
// character such as a tab or a line break, a line or paragraph separator, a document's
// object or frame mark) is a blank, and a text that could turn the text around it (a
// right-to-left letter or number, a directional embedding or override) is isolated
// (U+2068 ... U+2069), so it turns only itself; the text's own isolates are dropped.
QString PrintedText(const QString& text);

// Whether an {{#if}} block shows for this value: text that is not blank, or a number
// other than 0.
bool IsFilledReportValue(const QVariant& value);

// Read the template file, read its tables from the print database and lay them out as a
// document. With a valid `printed` day the foot line ends the document: the template's
// own foot, or ReportFootLine(printed). Null on failure, with a message naming the file
// concerned in `error`.
std::unique_ptr<QTextDocument> RenderReport(const QString& templatePath, const QString& crysprinPath,
                                            QString* error, const QDate& printed = QDate());

// A report read from its template and tables and filled in, not yet laid out.
struct ReportSource {
    QString html;   // the filled text; where `cut` says so, only its first part
    QString title;  // the template's name
    QString head;   // the running head, empty without one
    QString foot;   // the foot line, empty without a print day
    QString pages;  // the page numbers' wording, empty for the default ("1 of 2")
    ReportCut cut;  // see ReportTemplate::fill()
    QList<BlockColumns> blockColumns;  // the tab stops of its blocks' lines
    // What the whole of a first part is filled from (WholeReport()).
    std::shared_ptr<const ReportTemplate> report;
    QList<PrintTable> data;
};

// RenderReport() in two steps: read and fill in the report (false, with the message, on
// the faults RenderReport() reports, in any row), then make its document. With `first`, a
// long list is filled only as far as its first part. The document of a first part has its
// open tables closed: its pages carry the foot line but its text does not end with it, and
// its last page (which may not be full) is not shown (ReportPages). Making a document lays
// nothing out, so it may be made on any thread and moved to the one that lays it out.
bool ReadReport(const QString& templatePath, const QString& crysprinPath, ReportSource& source, QString* error,
                const QDate& printed = QDate(), const FirstPart* first = nullptr);
// Its blocks are drawn (see reportblockdrawing.h), or, for a document that is only read
// as text, written as lines of text at tab stops.
enum class ReportBlocks { Drawn, AsLines };
std::unique_ptr<QTextDocument> MakeReportDocument(const ReportSource& source, ReportBlocks blocks = ReportBlocks::Drawn);
// A document made to be shown and printed, made again for an export as text (HTML, ODF,
// plain text): its drawn blocks as lines of text. Null for a document without drawn
// blocks, which is text as it is.
std::unique_ptr<QTextDocument> ReportTextOf(const QTextDocument& shown);
// The whole report of which `part` is the first part (a report that is whole as it is).
// Reads only `part`, so it may run on another thread while `part` is not changed.
ReportSource WholeReport(const ReportSource& part);

// The default line at the foot of a printout: the tax year and the day it was printed
// ("Tax year 1 March 2013 to 28 February 2014 - Printed 05/03/2013"), in English, from
// the English texts of ReportFootCaptions().
QString ReportFootLine(const QDate& printed);

// The caption fields of a printout's own foot line and page numbers, with their English
// and Afrikaans texts: FootTaxYear ("Tax year 1 March 2013 to 28 February 2014"),
// FootPrinted ("Printed") and FootPageOf ("of", as in "1 of 2"). A print table whose
// template writes {{#foot}} and {{#pages}} carries them as its last fields, written in the
// printout's language.
std::span<const PrintCaption> ReportFootCaptions();

}  // namespace gravon
