#pragma once
// A report's document on pages: the 2 cm margins, the running head above every page after
// the first, the foot line with the page number at the foot of every page, and tables of
// the top level kept whole where they fit on a page; laid out once (at once, or a slice at
// a time) and drawn a page at a time on the screen, a printer or a PDF.

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace gravon {

// What the pages take from a report's document, which its maker sets on it.

// The printout's typeface at `points`: Liberation Sans (or the system's sans serif).
QFont ReportFont(qreal points);

// The running head (rich text) that every page after the first carries.
void SetReportPageHead(QTextDocument& document, const QString& html);
// The running head of the document, empty when it has none.
QString ReportPageHead(const QTextDocument& document);

// Add a foot line to the end of the document, in small type. PrintReport() prints it at
// the foot of every page instead.
void AppendReportFootLine(QTextDocument& document, const QString& line);

// The document is only the start of a report: its last page (which may not be full) is
// not shown, and every page carries `foot` (if any) though the text does not end in it.
void MarkReportStart(QTextDocument& document, const QString& foot);

// A document on pages: laid out once for pages of one size (at the resolution of the
// first device it is paginated for, 2 cm margins, room for the running head) and drawn a
// page at a time, to scale, on any device with pages of that size. Every page after the
// first carries the running head (if any) above its text; the first page starts its text
// at the top margin. Every page carries the foot line with its page number at its foot.
// A table of the top level that fits on a page is never cut by a page: it moves to the
// next one. The document and the device must outlive it.
class ReportPages {
public:
    ReportPages(QTextDocument& document, QPagedPaintDevice& device);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    int count() const { return count_; }
    // Whether the document is still laid out as these pages show it (a print on pages of
    // another size lays it out again).
    bool isCurrent() const;
    // The page in the device's pixels.
    QSizeF pageSize() const { return pageSize_; }
    // Draw page `page` (from 0) with `painter` in the device's pixels.
    void draw(QPainter& painter, int page) const;

private:
    struct Bands;
    QTextDocument& document_;
    QString key_;
    std::unique_ptr<Bands> bands_;
    int count_ = 0;
    int layoutDpi_ = 0;
    QSizeF layoutPage_;  // the page in the layout's pixels
    qreal bodyEnd_ = 0;  // where the text ends, above the foot line, in the layout's pixels
    qreal headRoom_ = 0; // the running head's room, which the first page gives to its text
    bool footBlock_ = false;
    qreal scale_ = 1;    // device pixels a layout pixel
    QSizeF pageSize_;
    qreal margin_ = 0;
    qreal footOffset_ = 0;
    mutable QImage resolution_;
};

// The document laid out as ReportPages lays it out, a slice at a time, so that the thread
// that lays out a long report (the one the document belongs to, as every layout of it must
// be) can serve its events between the slices; once done, ReportPages on a device of that
// resolution with pages of that size finds it laid out. The document must outlive it and
// is not to be changed meanwhile; left unfinished, it is laid out afresh for the next
// pages it is shown or printed on.
class ReportPaginator {
public:
    // Begin laying the document out for a device of resolution `dpi` with pages of `page`
    // (in its pixels).
    ReportPaginator(QTextDocument& document, int dpi, const QSizeF& page);
    ~ReportPaginator();
    ReportPaginator(const ReportPaginator&) = delete;
    ReportPaginator& operator=(const ReportPaginator&) = delete;

    // Lay out further for about `budget` (the piece under way is finished first; a table
    // is laid out whole), or to the end with a negative budget. True once the whole
    // document is laid out.
    bool advance(std::chrono::milliseconds budget);
    bool isDone() const { return done_; }

private:
    class QuietLayout;
    void finish();

    QTextDocument& document_;
    QImage resolution_;
    struct Started;
    std::unique_ptr<Started> started_;
    QPointer<QObject> quiet_;  // a QuietLayout, owned by the layout
    int laidOutTo_ = 0;  // the position up to which the layout was asked for
    qsizetype keptTables_ = 0;  // the top-level frames looked at so far for a page cutting them
    bool done_ = false;
};

// Print the document on the device's pages (see ReportPages). Returns the number of pages
// printed (0 when the device cannot be painted on).
int PrintReport(QTextDocument& document, QPagedPaintDevice& device);

}  // namespace gravon
