#pragma once
// A report put together: its template read, its print tables read from the print database
// and filled in, and made a document to lay out on pages, to print, and to export as text.

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

#include "report/reportblocks.h"
#include "report/reporttemplate.h"
#include "store/printstore.h"

class QTextDocument;

namespace gravon {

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
// as text, written as tables: a row a line, a cell a column (BlocksAsTables()).
enum class ReportBlocks { Drawn, AsTables };
std::unique_ptr<QTextDocument> MakeReportDocument(const ReportSource& source, ReportBlocks blocks = ReportBlocks::Drawn);
// A document made to be shown and printed, made again for an export as text (HTML, ODF,
// plain text): its drawn blocks and schedules as tables. Null for a document without drawn
// blocks, which is text as it is.
std::unique_ptr<QTextDocument> ReportTextOf(const QTextDocument& shown);
// What a document made to be shown and printed was made of (without what a first part is
// filled from), to make its text of; null for a document not made by MakeReportDocument().
std::shared_ptr<const ReportSource> ReportSourceOf(const QTextDocument& shown);
// The whole report of which `part` is the first part (a report that is whole as it is).
// Reads only `part`, so it may run on another thread while `part` is not changed.
ReportSource WholeReport(const ReportSource& part);

}  // namespace gravon
