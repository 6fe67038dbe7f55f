#pragma once
// A report's document on pages: the 2 cm margins, the running head above every page after
// the first, the foot line with the page number ("1 of 2") at the foot of every page,
// tables of the top level kept whole where they fit on a page, and a schedule's rows
// broken between pages with its heading row on each; laid out once, at one resolution of
// its own whatever it is shown or printed on (at once, or a slice at a time), and drawn a
// page at a time, to scale, on the screen, a printer or a PDF.

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;
class QObject;

namespace gravon {

// What the pages take from a report's document, which its maker sets on it.

// The running head (rich text) that every page after the first carries.
void SetReportPageHead(QTextDocument& document, const QString& html);
// The running head of the document, empty when it has none.
QString ReportPageHead(const QTextDocument& document);

// How the pages are numbered: `pattern` with kReportPageMark where the page's number
// stands and kReportPageCountMark where the number of pages stands ("1 of 2"). Without
// one, English: kReportPageMark + " of " + kReportPageCountMark.
inline constexpr char16_t kReportPageMark = u'\uE000';
inline constexpr char16_t kReportPageCountMark = u'\uE001';
void SetReportPageNumbers(QTextDocument& document, const QString& pattern);
// The page number of page `page` (from 1) of `count` as the pattern writes it.
QString ReportPageNumber(const QString& pattern, int page, int count);

// Add a foot line to the end of the document, in small type. PrintReport() prints it at
// the foot of every page instead.
void AppendReportFootLine(QTextDocument& document, const QString& line);

// The document is only the start of a report: its last page (which may not be full) is
// not shown, and every page carries `foot` (if any) though the text does not end in it.
void MarkReportStart(QTextDocument& document, const QString& foot);

// The page of a device that pages are laid out for: its paint rectangle, in points.
QSizeF ReportPagePoints(const QPagedPaintDevice& device);

// A document on pages: laid out once, at the layout's own resolution, as one strip as wide
// as the text of a page (2 cm margins), which is cut into pages of one size and drawn a
// page at a time, to scale, on any device with pages of that size, so that every page
// holds the same on each.
// Every page after the first carries the running head (if any) above its text, each of
// its lines on one line (set smaller where it is long); the first page starts its text at
// the top margin. Every page carries the foot line with its page number at its foot ("1 of
// 2"; the start of a report, whose pages are not all known, numbers its pages alone). A
// table of the top level that fits on a page is never cut by a page: it moves to the next
// one. A schedule's rows (drawn grid rows) break between pages: a page after the first of
// a schedule begins with its heading row, and no page holds a single row of it (its first
// row or its last alone). The document and the device must outlive it.
class ReportPages {
public:
    ReportPages(QTextDocument& document, QPagedPaintDevice& device);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    int count() const { return static_cast<int>(cuts_.size()); }
    // Whether the document is still laid out as these pages show it (a print on pages of
    // another size lays it out again).
    bool isCurrent() const;
    // The page in the device's pixels.
    QSizeF pageSize() const { return pageSize_; }
    // Draw page `page` (from 0) with `painter` in the device's pixels.
    void draw(QPainter& painter, int page) const;

    // What a page shows of the document's layout (one strip, in the layout's pixels): the
    // text from `from` to `to` (and a rule's width beyond, `overlap`, where the next page
    // begins with a rule), and above it, where a schedule or table goes on from the page
    // before, its heading row (`headFrom` to `headTo`).
    struct Cut {
        qreal from = 0;
        qreal to = 0;
        qreal overlap = 0;
        qreal headFrom = 0;
        qreal headTo = 0;
    };

private:
    struct Bands;
    QTextDocument& document_;
    QString key_;
    std::unique_ptr<Bands> bands_;
    QList<Cut> cuts_;
    QSizeF layoutPage_;  // the page in the layout's pixels
    qreal headRoom_ = 0; // the running head's room on the pages after the first
    qreal scale_ = 1;    // device pixels a layout pixel
    QSizeF pageSize_;
    qreal margin_ = 0;      // in the layout's pixels
    qreal footOffset_ = 0;  // in the layout's pixels
    QString numbers_;       // the page numbers' pattern
};

// The document laid out as ReportPages lays it out, a slice at a time, so that the thread
// that lays out a long report (the one the document belongs to, as every layout of it must
// be) can serve its events between the slices; once done, ReportPages on a device with
// pages of that size finds it laid out. The document must outlive it and is not to be
// changed meanwhile; left unfinished, it is laid out afresh for the next pages it is shown
// or printed on.
class ReportPaginator {
public:
    // Begin laying the document out for pages of `page` (in points, see ReportPagePoints()).
    ReportPaginator(QTextDocument& document, const QSizeF& page);
    ~ReportPaginator();
    ReportPaginator(const ReportPaginator&) = delete;
    ReportPaginator& operator=(const ReportPaginator&) = delete;

    // Lay out further for about `budget` (the piece under way is finished first; a table
    // is laid out whole), or to the end with a negative budget. True once the whole
    // document is laid out.
    bool advance(std::chrono::milliseconds budget);
    bool isDone() const { return done_; }
    // How much of the document is laid out, from 0 to 1.
    qreal progress() const;

private:
    class QuietLayout;
    void finish();

    QTextDocument& document_;
    struct Started;
    std::unique_ptr<Started> started_;
    QPointer<QObject> quiet_;  // a QuietLayout, owned by the layout
    int laidOutTo_ = 0;  // the position up to which the layout was asked for
    bool done_ = false;
};

// The document printed on the device's pages (see ReportPages) a slice at a time, so that
// the thread that prints a long report (the one the document belongs to) serves its
// events between the slices: laid out first where it is not yet laid out for those pages
// (see ReportPaginator), then printed a few pages at a time. The painting of the device
// begins at once and ends with the last page, or when this goes before (the device then
// holds only the pages printed so far, which its owner throws away). The document and the
// device must outlive it, and the document is not to be changed meanwhile.
class ReportPagePrinting {
public:
    ReportPagePrinting(QTextDocument& document, QPagedPaintDevice& device);
    ~ReportPagePrinting();
    ReportPagePrinting(const ReportPagePrinting&) = delete;
    ReportPagePrinting& operator=(const ReportPagePrinting&) = delete;

    // Print further for about `budget` (a page under way is finished first), or to the end
    // with a negative budget. True once every page is printed, or the printing has ended
    // where the device could not be painted on or take a further page.
    bool advance(std::chrono::milliseconds budget);
    // The pages printed, and the pages in all (0 while the document is laid out).
    int printed() const { return printed_; }
    int pageCount() const { return count_; }
    // How much of the document is laid out for the pages, from 0 to 1.
    qreal laidOut() const;

private:
    struct Run;
    void finish();

    QTextDocument& document_;
    std::unique_ptr<Run> run_;  // while printing
    int printed_ = 0;
    int count_ = 0;
};

// Print the document on the device's pages (see ReportPages) at once. Returns the number of
// pages printed (0 when the device cannot be painted on).
int PrintReport(QTextDocument& document, QPagedPaintDevice& device);

}  // namespace gravon
