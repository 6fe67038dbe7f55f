#include "report/reportpages.h"

#include "report/reportblockdrawing.h"
#include "report/reportpaper.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

namespace gravon {

namespace {

// The foot line, in the bottom margin.
constexpr qreal kFootPoints = 7;
constexpr int kFootBlockMark = QTextFormat::UserProperty + 1;
const char* const kHeadProperty = "reportPageHead";
const char* const kFootProperty = "reportPageFoot";
const char* const kPartProperty = "reportPart";
const char* const kNumbersProperty = "reportPageNumbers";

// The resolution every report is laid out at, whatever it is drawn on: so the screen, a
// printer and a PDF show the same lines on the same pages. A printer's usual one.
constexpr int kLayoutDpi = 1200;

// A paint device of no size at a given resolution: what the layout of a document
// measures its text with, and scales its lengths to.
QImage ResolutionOf(int dpi) {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QPaintDevice& LayoutDevice() {
    static QImage device = ResolutionOf(kLayoutDpi);
    return device;
}

// Every line of a band (the running head) on one line: a paragraph that wraps is set
// smaller until it fits, down to a limit.
void KeepLinesWhole(QTextDocument& band) {
    constexpr qreal kSmallest = 0.6;
    const qreal defaultSize = band.defaultFont().pointSizeF();
    for (QTextBlock b = band.begin(); b.isValid(); b = b.next()) {
        if (!b.layout() || b.layout()->lineCount() <= 1) continue;
        // The sizes as written, each fragment's own.
        QList<std::pair<QTextCursor, qreal>> fragments;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCursor c(&band);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            const qreal size = f.charFormat().fontPointSize();
            fragments.append({c, size > 0 ? size : defaultSize});
        }
        for (qreal scale = 0.95; scale >= kSmallest - 1e-9 && b.layout()->lineCount() > 1; scale -= 0.05) {
            for (auto& [cursor, size] : fragments) {
                QTextCharFormat smaller;
                smaller.setFontPointSize(size * scale);
                cursor.mergeCharFormat(smaller);
            }
            band.documentLayout()->blockBoundingRect(b);  // laid out again
        }
    }
}

// A band of the page (the running head, the foot line) as a small document of its own,
// laid out as the report is.
std::unique_ptr<QTextDocument> PageBand(const QString& html, qreal width, qreal points) {
    auto band = std::make_unique<QTextDocument>();
    band->documentLayout()->setPaintDevice(&LayoutDevice());
    band->setDefaultFont(ReportFont(points));
    band->setDocumentMargin(0);
    band->setUndoRedoEnabled(false);
    band->setHtml(html);
    band->setTextWidth(width);
    return band;
}

std::unique_ptr<QTextDocument> HeadBand(const QString& html, qreal width) {
    std::unique_ptr<QTextDocument> band = PageBand(html, width, 10);
    KeepLinesWhole(*band);
    return band;
}

}  // namespace

void SetReportPageHead(QTextDocument& document, const QString& html) { document.setProperty(kHeadProperty, html); }

void MarkReportStart(QTextDocument& document, const QString& foot) {
    document.setProperty(kPartProperty, true);
    if (!foot.isEmpty()) document.setProperty(kFootProperty, foot);
}

void AppendReportFootLine(QTextDocument& document, const QString& line) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setTopMargin(12);
    block.setAlignment(Qt::AlignLeft);
    QTextCharFormat small;
    small.setFontPointSize(7);
    small.setFontWeight(QFont::Normal);
    small.setFontItalic(false);
    small.setFontUnderline(false);
    block.setProperty(kFootBlockMark, true);
    cursor.insertBlock(block, small);
    cursor.insertText(line, small);
    document.setProperty(kFootProperty, line);
}

QString ReportPageHead(const QTextDocument& document) { return document.property(kHeadProperty).toString(); }

void SetReportPageNumbers(QTextDocument& document, const QString& pattern) { document.setProperty(kNumbersProperty, pattern); }

QString ReportPageNumber(const QString& pattern, int page, int count) {
    QString number = pattern;
    number.replace(QChar(kReportPageMark), QString::number(page));
    number.replace(QChar(kReportPageCountMark), QString::number(count));
    return number;
}

QSizeF ReportPagePoints(const QPagedPaintDevice& device) {
    return device.pageLayout().paintRect(QPageLayout::Point).size();
}

namespace {

// How a document's strip is cut into pages of one size, kept with it.
const char* const kPaginationProperty = "reportPagination";
// The width of the page that the strip is laid out for, kept with it.
const char* const kStripProperty = "reportStrip";

using Cut = ReportPages::Cut;

struct Pagination {
    QString key;          // the page, see PageKey()
    QSizeF page;          // in the layout's pixels
    qreal margin = 0;     // the 2 cm margin
    qreal headRoom = 0;   // the room the running head takes on every page after the first
    QList<Cut> cuts;      // the pages
};

QString PageKey(const QSizeF& points) {
    return QStringLiteral("%1x%2").arg(qRound(points.width() * 100)).arg(qRound(points.height() * 100));
}

// The lengths of a document (margins, padding, rules) are in screen pixels, which the
// layout scales to its resolution.
qreal ToLayout() { return kLayoutDpi / ReportDocumentDpi(); }

// The pagination kept with the document for pages of `key`, if it is cut for them.
bool KeptPagination(const QTextDocument& document, const QString& key, Pagination* kept = nullptr) {
    const QVariant value = document.property(kPaginationProperty);
    if (!value.canConvert<Pagination>() || value.value<Pagination>().key != key) return false;
    if (kept) *kept = value.value<Pagination>();
    return true;
}

// Begin laying the document out as one strip as wide as a page of `points`, its text
// between the side margins, with no pages (the layout is held back while it is set up);
// the layout goes on as far as it is asked for. A strip laid out for pages of this width
// already is kept.
void BeginStrip(QTextDocument& document, const QSizeF& points, Pagination& p) {
    p.page = points * kLayoutDpi / 72.0;
    p.margin = kReportMarginCm / 2.54 * kLayoutDpi;
    const QString headHtml = ReportPageHead(document);
    if (!headHtml.isEmpty()) p.headRoom = HeadBand(headHtml, p.page.width() - 2 * p.margin)->size().height() + kLayoutDpi / 12.0;
    const int width = qRound(points.width() * 100);
    if (document.property(kStripProperty).toInt() == width) return;
    document.setLayoutEnabled(false);
    UseDrawnBlocks(document);
    document.documentLayout()->setPaintDevice(&LayoutDevice());
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(p.margin / ToLayout());
    frame.setRightMargin(p.margin / ToLayout());
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    document.setTextWidth(p.page.width());
    document.setLayoutEnabled(true);
    document.setProperty(kStripProperty, width);
}

// An item of the strip's top level: a paragraph or a table, where it stands.
struct Item {
    QTextFrame::iterator at;
    qreal top = 0;
    qreal bottom = 0;
    DrawnRow row;          // a drawn block or schedule row
    bool oneLine = false;  // a paragraph of one line of text
};

// The page's cutting, done a piece at a time as the layout goes on.
struct Cutter {
    QTextFrame::iterator next;  // the next item to look at
    qreal start = 0;            // where the page under way begins
    qreal headFrom = 0;         // its repeated heading row, if any
    qreal headTo = 0;
    QList<Item> onPage;         // the items of the page under way
    QHash<int, std::pair<qreal, qreal>> headings;  // each schedule's heading row
    bool done = false;
};

// Where a table's rows begin: the top edge of each row, and the table's bottom edge.
QList<qreal> RowEdges(const QTextDocument& document, QTextTable& table) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QTextTableFormat format = table.format();
    const qreal inset = (format.cellPadding() + format.border()) * ToLayout();
    QList<qreal> edges;
    qreal bottom = 0;
    for (int r = 0; r < table.rows(); ++r) {
        qreal top = std::numeric_limits<qreal>::max();
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r) continue;  // spanned from above
            const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
            const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
            top = std::min(top, first.top());
            bottom = std::max(bottom, last.bottom());
        }
        edges.append(top == std::numeric_limits<qreal>::max() ? bottom : std::max(top - inset, edges.isEmpty() ? 0 : edges.last()));
    }
    edges.append(bottom + inset);
    return edges;
}

// The item at `at`, laid out; false while the layout has not reached its end (`upTo`).
bool ItemAt(const QTextDocument& document, const DrawnRows& rows, QTextFrame::iterator at, int upTo, Item& item) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    item = Item{at};
    if (auto* table = qobject_cast<QTextTable*>(at.currentFrame())) {
        if (table->lastPosition() > upTo) return false;
        const QList<qreal> edges = RowEdges(document, *table);
        item.top = edges.first() - table->format().border() * ToLayout();
        item.bottom = edges.last();
        return true;
    }
    if (QTextFrame* frame = at.currentFrame()) {  // a frame of another kind: as its text stands
        if (frame->lastPosition() > upTo) return false;
        item.top = layout->blockBoundingRect(document.findBlock(frame->firstPosition())).top();
        item.bottom = layout->blockBoundingRect(document.findBlock(frame->lastPosition())).bottom();
        return true;
    }
    const QTextBlock b = at.currentBlock();
    if (b.position() + b.length() - 1 > upTo) return false;
    const QRectF rect = layout->blockBoundingRect(b);
    item.top = rect.top();
    item.bottom = rect.bottom();
    item.row = rows.of(b);
    item.oneLine = !item.row.picture && b.length() > 1 && b.layout() && b.layout()->lineCount() == 1;
    return true;
}

bool IsFootLine(const QTextFrame::iterator& at) {
    return !at.currentFrame() && at.currentBlock().blockFormat().boolProperty(kFootBlockMark);
}

// Cut the strip into pages as far as the layout has reached (`upTo`); true once the whole
// is cut. A page holds what fits on it, and is cut:
// - before a table of the top level that does not fit, when it fits on a page (a block
//   of figures, the totals of a list); a longer one between its rows, its heading rows
//   repeated at the top of the next page;
// - between the lines of a paragraph;
// - before a picture (a drawn block or schedule row), which a page never cuts;
// - before a schedule's row, its heading row repeated at the top of the next page; but a
//   row earlier where it would leave the schedule's last row alone, and before the heading
//   where the page would hold the heading alone or with one row;
// and what moves to the next page takes its heading along: a paragraph of one line of
// text right before it (not at the top of its page).
bool CutPages(QTextDocument& document, Pagination& p, Cutter& c, int upTo) {
    if (c.done) return true;
    const DrawnRows rows(document);
    const qreal rule = ToLayout();  // a rule of a schedule or table: a screen pixel
    const auto roomOf = [&p](qsizetype page) { return p.page.height() - 2 * p.margin - (page > 0 ? p.headRoom : 0); };
    const QTextFrame::iterator end = document.rootFrame()->end();
    const auto finishPage = [&](qreal cut, qreal overlap, qreal headFrom, qreal headTo) {
        p.cuts.append({c.start, cut, overlap, c.headFrom, c.headTo});
        c.start = cut;
        c.headFrom = headFrom;
        c.headTo = headTo;
        c.onPage.clear();
    };
    // Whether the schedule row at `at` is its schedule's last.
    const auto lastRow = [&](QTextFrame::iterator at, int grid) {
        ++at;
        if (at == end || at.currentFrame()) return true;
        const DrawnRow next = rows.of(at.currentBlock());
        return next.grid != grid || next.heading;
    };

    while (c.next != end) {
        Item item;
        if (!ItemAt(document, rows, c.next, upTo, item)) return false;
        if (IsFootLine(c.next)) break;
        if (item.row.grid >= 0 && item.row.heading && !c.headings.contains(item.row.grid))
            c.headings.insert(item.row.grid, {item.top, item.bottom});
        const qreal limit = c.start + roomOf(p.cuts.size()) - (c.headTo - c.headFrom);
        if (item.bottom <= limit + 0.5 || item.bottom - item.top < 0.5) {
            c.onPage.append(item);
            ++c.next;
            continue;
        }

        // The item does not fit: where the page is cut, and what goes on on the next.
        const bool atTop = item.top <= c.start + 0.5;
        qreal cut = item.top;
        qreal overlap = 0;
        qreal headFrom = 0;
        qreal headTo = 0;
        QTextFrame::iterator resume = c.next;
        qsizetype keep = c.onPage.size();  // the items that stay on this page
        auto* table = qobject_cast<QTextTable*>(item.at.currentFrame());
        if (table && (item.bottom - item.top > roomOf(1) || atTop)) {
            // Between its rows, at least one row of it on this page.
            const QList<qreal> edges = RowEdges(document, *table);
            const int heading = std::min(table->format().headerRowCount(), table->rows() - 1);
            int r = table->rows();
            while (r > 0 && edges[r] + rule > limit) --r;
            if (r > heading && r < table->rows() && edges[r] > c.start + 0.5) {
                cut = edges[r];
                overlap = table->format().border() * ToLayout();
                if (heading > 0) {
                    headFrom = item.top;
                    headTo = edges[heading];
                }
            } else if (atTop) {
                cut = limit;  // not a row fits: cut through
            }
        } else if (!table && !item.row.picture) {
            // Between its lines; before it, where not even its first line fits.
            const QTextLayout* lines = item.at.currentBlock().layout();
            const qreal origin = item.top - lines->boundingRect().top();
            int fit = 0;
            while (fit < lines->lineCount() && origin + lines->lineAt(fit).y() + lines->lineAt(fit).height() <= limit + 0.5) ++fit;
            if (fit > 0 && fit < lines->lineCount())
                cut = origin + lines->lineAt(fit).y();
            else if (atTop)
                cut = limit;  // not a line fits: cut through
        } else if (atTop) {
            cut = limit;  // a picture taller than a page: cut through
        } else if (item.row.grid >= 0 && !item.row.heading) {
            // A schedule's row: never the heading alone or with one row at the foot of the
            // page, nor the last row alone at the top of the next.
            const int grid = item.row.grid;
            const auto isRow = [&](qsizetype i, bool heading) {
                return i >= 0 && c.onPage[i].row.grid == grid && c.onPage[i].row.heading == heading;
            };
            const qsizetype last = c.onPage.size() - 1;
            if (isRow(last, true)) {
                keep = last;
            } else if (isRow(last, false) && isRow(last - 1, true)) {
                keep = last - 1;
            } else if (isRow(last, false) && lastRow(c.next, grid) && isRow(last - 1, false)) {
                keep = last;
            }
            if (keep < c.onPage.size()) cut = c.onPage[keep].top;
            overlap = rule;
        }
        if (keep < c.onPage.size()) resume = c.onPage[keep].at;
        // Whole to the next page: with its heading.
        const Item moved = keep < c.onPage.size() ? c.onPage[keep] : item;
        if (cut == moved.top && keep > 1 && c.onPage[keep - 1].oneLine) {
            --keep;
            cut = c.onPage[keep].top;
            resume = c.onPage[keep].at;
        } else if (cut == moved.top && moved.row.picture) {
            overlap = rule;
        }
        // A schedule's row that begins the next page: its heading above it.
        if (cut == moved.top && moved.row.grid >= 0 && !moved.row.heading) {
            const auto h = c.headings.constFind(moved.row.grid);
            if (h != c.headings.cend()) {
                headFrom = h->first;
                headTo = h->second;
            }
        }
        if (cut <= c.start + 0.5) cut = limit;  // nothing fits: cut through
        finishPage(cut, overlap, headFrom, headTo);
        c.next = resume;
    }
    // The last page, to where the text ends (above the foot line).
    qreal bottom = c.start;
    for (const Item& item : c.onPage) bottom = std::max(bottom, item.bottom);
    if (c.next != end && IsFootLine(c.next)) {
        const QTextBlock foot = c.next.currentBlock();
        bottom = std::max(bottom, document.documentLayout()->blockBoundingRect(foot).top() - foot.blockFormat().topMargin() * ToLayout());
    }
    p.cuts.append({c.start, bottom, 0, c.headFrom, c.headTo});
    // Of the start of a report, only the pages that are full: the rest is still to come.
    if (document.property(kPartProperty).toBool() && p.cuts.size() > 1) p.cuts.removeLast();
    c.done = true;
    document.setProperty(kPaginationProperty, QVariant::fromValue(p));
    return true;
}

// Lay the document out for pages of `points`, unless it already is laid out for them.
Pagination Paginate(QTextDocument& document, const QSizeF& points) {
    Pagination p;
    if (KeptPagination(document, PageKey(points), &p)) return p;
    ReportPaginator(document, points).advance(std::chrono::milliseconds(-1));
    KeptPagination(document, PageKey(points), &p);
    return p;
}

// How far each step of a slice asks the layout to go, in characters.
constexpr int kPaginationStep = 1000;

}  // namespace

// Between the slices, the layout's own timers would carry the layout on in ever larger
// steps (up to much of a long list at once, which would hold the thread up): they are
// held back until the layout is finished. A child of the layout, so it goes with it.
class ReportPaginator::QuietLayout : public QObject {
public:
    explicit QuietLayout(QObject* layout) : QObject(layout) { layout->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

struct ReportPaginator::Started {
    Pagination pagination;
    Cutter cutter;
};

ReportPaginator::ReportPaginator(QTextDocument& document, const QSizeF& page) : document_(document) {
    const QString key = PageKey(page);
    if (KeptPagination(document, key)) {
        done_ = true;
        return;
    }
    started_ = std::make_unique<Started>();
    started_->pagination.key = key;
    BeginStrip(document, page, started_->pagination);
    started_->cutter.next = document.rootFrame()->begin();
    quiet_ = new QuietLayout(document.documentLayout());
}

ReportPaginator::~ReportPaginator() {
    if (done_) return;
    // Left unfinished: the layout keeps none of its timers held back.
    delete quiet_.data();
}

qreal ReportPaginator::progress() const {
    if (done_) return 1;
    const int end = std::max(1, document_.characterCount() - 1);
    return std::min<qreal>(1, qreal(laidOutTo_) / end);
}

bool ReportPaginator::advance(std::chrono::milliseconds budget) {
    if (done_) return true;
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    const int end = std::max(0, document_.characterCount() - 1);
    QElapsedTimer clock;
    clock.start();
    // Asking where a block stands lays the document out as far as that block.
    do {
        laidOutTo_ = std::min(end, laidOutTo_ + kPaginationStep);
        layout->blockBoundingRect(document_.findBlock(laidOutTo_));
        if (CutPages(document_, started_->pagination, started_->cutter, laidOutTo_ < end ? laidOutTo_ : std::numeric_limits<int>::max())) {
            finish();
            return true;
        }
    } while (budget.count() < 0 || clock.elapsed() < budget.count());
    return false;
}

void ReportPaginator::finish() {
    delete quiet_.data();
    done_ = true;
}

struct ReportPages::Bands {
    std::unique_ptr<QTextDocument> head;
    std::unique_ptr<QTextDocument> foot;
    QTextCursor pageNumber;  // the foot line's page number
};

ReportPages::ReportPages(QTextDocument& document, QPagedPaintDevice& device)
    : document_(document), bands_(std::make_unique<Bands>()) {
    const QSizeF points = ReportPagePoints(device);
    const Pagination p = Paginate(document, points);
    key_ = p.key;
    cuts_ = p.cuts;
    layoutPage_ = p.page;
    headRoom_ = p.headRoom;
    scale_ = qreal(device.logicalDpiY()) / kLayoutDpi;
    pageSize_ = points * device.logicalDpiY() / 72.0;
    margin_ = p.margin;
    footOffset_ = kLayoutDpi / 9.0;
    const qreal bodyWidth = layoutPage_.width() - 2 * margin_;
    const QString headHtml = ReportPageHead(document);
    if (!headHtml.isEmpty()) bands_->head = HeadBand(headHtml, bodyWidth);
    const QString footText = document.property(kFootProperty).toString();
    bands_->foot = PageBand(
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td>%1</td>"
                       "<td align=\"right\">0</td></tr></table>")
            .arg(footText.toHtmlEscaped()),
        bodyWidth, kFootPoints);
    // The number stands alone in the band's right cell; each page writes its own there.
    const auto* band = qobject_cast<QTextTable*>(bands_->foot->rootFrame()->childFrames().value(0));
    if (band) {
        const QTextTableCell cell = band->cellAt(0, 1);
        bands_->pageNumber = cell.firstCursorPosition();
        bands_->pageNumber.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    }
    // The start of a report does not know how many pages the whole has.
    const QString pattern = document.property(kNumbersProperty).toString();
    numbers_ = document.property(kPartProperty).toBool() ? QString(QChar(kReportPageMark))
               : pattern.isEmpty() ? QString(QChar(kReportPageMark)) + QStringLiteral(" of ") + QChar(kReportPageCountMark)
                                   : pattern;
}

ReportPages::~ReportPages() = default;

bool ReportPages::isCurrent() const { return KeptPagination(document_, key_); }

void ReportPages::draw(QPainter& painter, int page) const {
    if (page < 0 || page >= count()) return;
    const Cut& cut = cuts_[page];
    painter.save();
    painter.scale(scale_, scale_);
    if (bands_->head && page > 0) {
        painter.save();
        painter.translate(margin_, margin_);
        bands_->head->drawContents(&painter);
        painter.restore();
    }
    // The part of the strip from `from` to `to` drawn at `at`, and a rule's width below it
    // (`overlap`: the rule the next page begins with, which the last row on this one has
    // below it). Only what stands between the two is drawn.
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    const qreal rule = ToLayout();
    const auto drawStrip = [&](qreal from, qreal to, qreal overlap, qreal at) {
        painter.save();
        painter.translate(0, at - from);
        painter.setClipRect(QRectF(0, from, layoutPage_.width(), to + overlap - from), Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, from + 1, layoutPage_.width(), std::max<qreal>(0, to - from - 2));
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();
    };
    qreal at = margin_ + (page > 0 ? headRoom_ : 0);
    if (cut.headTo > cut.headFrom) {
        drawStrip(cut.headFrom, cut.headTo, rule, at);
        at += cut.headTo - cut.headFrom;
    }
    drawStrip(cut.from, cut.to, cut.overlap, at);

    if (!bands_->pageNumber.isNull()) {
        const QString number = ReportPageNumber(numbers_, page + 1, count());
        QTextCursor& numberAt = bands_->pageNumber;
        const int start = std::min(numberAt.anchor(), numberAt.position());
        numberAt.insertText(number);
        numberAt.setPosition(start);
        numberAt.setPosition(start + static_cast<int>(number.size()), QTextCursor::KeepAnchor);
    }
    painter.translate(margin_, layoutPage_.height() - margin_ + footOffset_);
    bands_->foot->drawContents(&painter);
    painter.restore();
}

struct ReportPagePrinting::Run {
    Run(QTextDocument& document, QPagedPaintDevice& device) : device(device), painter(&device) {
        if (painter.isActive()) paginator = std::make_unique<ReportPaginator>(document, ReportPagePoints(device));
    }
    QPagedPaintDevice& device;
    QPainter painter;
    std::unique_ptr<ReportPaginator> paginator;
    std::unique_ptr<ReportPages> pages;  // once laid out
};

ReportPagePrinting::ReportPagePrinting(QTextDocument& document, QPagedPaintDevice& device)
    : document_(document), run_(std::make_unique<Run>(document, device)) {
    if (!run_->painter.isActive()) finish();
}

ReportPagePrinting::~ReportPagePrinting() = default;

qreal ReportPagePrinting::laidOut() const { return !run_ || run_->pages ? 1 : run_->paginator->progress(); }

bool ReportPagePrinting::advance(std::chrono::milliseconds budget) {
    if (!run_) return true;
    QElapsedTimer clock;
    clock.start();
    if (!run_->pages) {
        if (!run_->paginator->advance(budget)) return false;
        run_->pages = std::make_unique<ReportPages>(document_, run_->device);
        count_ = run_->pages->count();
    }
    do {
        if (printed_ >= count_ || (printed_ > 0 && !run_->device.newPage())) {
            finish();
            return true;
        }
        run_->pages->draw(run_->painter, printed_);
        ++printed_;
    } while (budget.count() < 0 || clock.elapsed() < budget.count());
    if (printed_ < count_) return false;
    finish();
    return true;
}

void ReportPagePrinting::finish() {
    if (run_ && run_->painter.isActive()) run_->painter.end();
    run_.reset();
}

int PrintReport(QTextDocument& document, QPagedPaintDevice& device) {
    ReportPagePrinting printing(document, device);
    printing.advance(std::chrono::milliseconds(-1));
    return printing.printed();
}

}  // namespace gravon
