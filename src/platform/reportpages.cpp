#include "platform/reportpages.h"

#include "platform/reportblockdrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

// The resolution that the lengths of a document are given at (Qt's own).
Q_GUI_EXPORT int qt_defaultDpiY();

namespace gravon {

namespace {

// The page: 2 cm margins, the foot line in the bottom margin.
constexpr qreal kMarginCm = 2.0;
constexpr qreal kFootPoints = 7;
constexpr int kFootBlockMark = QTextFormat::UserProperty + 1;
const char* const kHeadProperty = "reportPageHead";
const char* const kFootProperty = "reportPageFoot";
const char* const kPartProperty = "reportPart";

// A band of the page (the running head, the foot line) as a small document of its own.
std::unique_ptr<QTextDocument> PageBand(const QString& html, qreal width, qreal points, QPaintDevice& device) {
    auto band = std::make_unique<QTextDocument>();
    band->documentLayout()->setPaintDevice(&device);
    band->setDefaultFont(ReportFont(points));
    band->setDocumentMargin(0);
    band->setHtml(html);
    band->setTextWidth(width);
    return band;
}

}  // namespace

QFont ReportFont(qreal points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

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

namespace {

// How a document was paginated, kept with it: for pages of `key` (their size and
// margins in points), laid out at `dpi`, in the layout's own units.
const char* const kPaginationProperty = "reportPagination";

struct Pagination {
    QString key;
    int dpi = 0;
    QSizeF page;         // the page
    qreal margin = 0;    // the 2 cm margin
    qreal bodyEnd = 0;   // where the text ends, above the foot line
    qreal headRoom = 0;  // the room every page keeps for the running head; the first page, which has none, shows its text that much higher
    int pages = 0;
};

QString PageKey(const QSizeF& page, int dpi) {
    const qreal toPoints = 72.0 / dpi;
    return QStringLiteral("%1x%2").arg(qRound(page.width() * toPoints * 100)).arg(qRound(page.height() * toPoints * 100));
}

// A table of the top level (a block of figures, the totals of a list) that the pages
// would cut is moved to the next page, when it fits on one page; a longer one (a
// schedule) breaks between its rows. The tables from `next` on that end before `upTo` (a position the
// layout has reached or is asked to reach) are looked at, each laid out as far as it
// ends, so the whole document is laid out about once; `next` moves past them.
void KeepTablesWhole(QTextDocument& document, const Pagination& p, qsizetype& next, int upTo) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    const qreal body = p.page.height() - 2 * p.margin - p.headRoom;
    const auto pageOf = [&p](qreal y) { return static_cast<int>(std::floor(y / p.page.height())); };
    for (; next < frames.size() && frames[next]->lastPosition() <= upTo; ++next) {
        auto* table = qobject_cast<QTextTable*>(frames[next]);
        if (!table || table->firstPosition() >= table->lastPosition()) continue;
        const qreal top = layout->blockBoundingRect(document.findBlock(table->firstPosition())).top();
        const qreal bottom = layout->blockBoundingRect(document.findBlock(table->lastPosition() - 1)).bottom();
        if (pageOf(top) == pageOf(bottom - 1)) continue;
        if (bottom - top > body) continue;  // taller than a page holds: it breaks anyway
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
    }
}

// Begin laying the document out for the device's pages: at the device's resolution,
// with the margins and the room for the running head, in one pass (the layout is held
// back while the page is set up). The layout goes on as far as it is asked for.
Pagination BeginPagination(QTextDocument& document, QPaintDevice& device, const QSizeF& page, const QString& key) {
    Pagination p;
    p.key = key;
    p.dpi = device.logicalDpiY();
    p.page = page;
    p.margin = kMarginCm / 2.54 * p.dpi;
    // Lengths in the document (margins, padding) are in screen pixels, which the layout
    // scales to the device; the page size is the device's.
    const qreal toDevice = qreal(p.dpi) / qt_defaultDpiY();
    const QString headHtml = ReportPageHead(document);
    qreal headHeight = 0;
    if (!headHtml.isEmpty()) headHeight = PageBand(headHtml, p.page.width() - 2 * p.margin, 10, device)->size().height() + p.dpi / 12.0;

    document.setLayoutEnabled(false);
    UseDrawnBlocks(document);
    document.documentLayout()->setPaintDevice(&device);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(p.margin / toDevice);
    frame.setRightMargin(p.margin / toDevice);
    // Room for the running head on every page keeps the pages of one height.
    frame.setTopMargin((p.margin + headHeight) / toDevice);
    frame.setBottomMargin(p.margin / toDevice);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(p.page);
    document.setLayoutEnabled(true);
    p.headRoom = headHeight;
    return p;
}

// Finish the layout that BeginPagination() began, count the pages and keep the pagination
// with the document.
void EndPagination(QTextDocument& document, Pagination& p) {
    const qreal toDevice = qreal(p.dpi) / qt_defaultDpiY();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const int laidOutPages = document.pageCount();  // the whole layout, not just its start

    // The foot line stands at the foot of every page, not after the last line.
    QTextBlock footBlock = document.lastBlock();
    p.bodyEnd = laidOutPages * p.page.height();
    if (footBlock.blockFormat().boolProperty(kFootBlockMark))
        p.bodyEnd = layout->blockBoundingRect(footBlock).top() - footBlock.blockFormat().topMargin() * toDevice;
    p.pages = std::max(1, static_cast<int>(std::ceil(p.bodyEnd / p.page.height() - 1e-6)));
    // Of the start of a report, only the pages that are full: the rest is still to come.
    if (document.property(kPartProperty).toBool()) p.pages = std::max(1, p.pages - 1);
    // The device may go: what is drawn later is drawn at this resolution (ReportPages).
    layout->setPaintDevice(nullptr);
    document.setProperty(kPaginationProperty, QVariant::fromValue(p));
}

// The pagination kept with the document for pages of `key`, if it is laid out for them.
bool KeptPagination(const QTextDocument& document, const QString& key, Pagination* kept = nullptr) {
    const QVariant value = document.property(kPaginationProperty);
    if (!value.canConvert<Pagination>() || value.value<Pagination>().key != key) return false;
    if (kept) *kept = value.value<Pagination>();
    return true;
}

// Lay the document out for the device's pages, unless it already is laid out for pages
// of this size.
Pagination Paginate(QTextDocument& document, QPaintDevice& device, const QSizeF& page) {
    const QString key = PageKey(page, device.logicalDpiY());
    Pagination p;
    if (KeptPagination(document, key, &p)) return p;
    p = BeginPagination(document, device, page, key);
    qsizetype tables = 0;
    KeepTablesWhole(document, p, tables, std::numeric_limits<int>::max());
    EndPagination(document, p);
    return p;
}

// A paint device of no size at a given resolution: what the layout scales its lengths
// to while a document laid out at that resolution is drawn on another device.
QImage ResolutionOf(int dpi) {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// How far each step of a slice asks the layout to go, in characters.
constexpr int kPaginationStep = 2000;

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
};

ReportPaginator::ReportPaginator(QTextDocument& document, int dpi, const QSizeF& page)
    : document_(document), resolution_(ResolutionOf(dpi)) {
    const QString key = PageKey(page, dpi);
    if (KeptPagination(document, key)) {
        done_ = true;
        return;
    }
    quiet_ = new QuietLayout(document.documentLayout());
    started_ = std::make_unique<Started>(Started{BeginPagination(document, resolution_, page, key)});
}

ReportPaginator::~ReportPaginator() {
    if (done_) return;
    // Left unfinished: the layout keeps neither this one's resolution as its device nor
    // its timers held back.
    delete quiet_.data();
    document_.documentLayout()->setPaintDevice(nullptr);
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
        KeepTablesWhole(document_, started_->pagination, keptTables_, laidOutTo_ < end ? laidOutTo_ : std::numeric_limits<int>::max());
    } while (laidOutTo_ < end && (budget.count() < 0 || clock.elapsed() < budget.count()));
    if (laidOutTo_ < end) return false;
    finish();
    return true;
}

void ReportPaginator::finish() {
    EndPagination(document_, started_->pagination);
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
    const Pagination p = Paginate(document, device, QSizeF(device.width(), device.height()));
    key_ = p.key;
    count_ = p.pages;
    layoutDpi_ = p.dpi;
    layoutPage_ = p.page;
    bodyEnd_ = p.bodyEnd;
    headRoom_ = p.headRoom;
    footBlock_ = document.lastBlock().blockFormat().boolProperty(kFootBlockMark);
    scale_ = qreal(device.logicalDpiY()) / p.dpi;
    pageSize_ = QSizeF(device.width(), device.height());
    margin_ = kMarginCm / 2.54 * device.logicalDpiY();
    footOffset_ = device.logicalDpiY() / 9.0;
    const qreal bodyWidth = pageSize_.width() - 2 * margin_;
    const QString headHtml = ReportPageHead(document);
    if (!headHtml.isEmpty()) bands_->head = PageBand(headHtml, bodyWidth, 10, device);
    const QString footText = document.property(kFootProperty).toString();
    bands_->foot = PageBand(
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td>%1</td>"
                       "<td align=\"right\">0</td></tr></table>")
            .arg(footText.toHtmlEscaped()),
        bodyWidth, kFootPoints, device);
    // The number stands alone in the band's right cell; each page writes its own there.
    const auto* band = qobject_cast<QTextTable*>(bands_->foot->rootFrame()->childFrames().value(0));
    if (band) {
        const QTextTableCell cell = band->cellAt(0, 1);
        bands_->pageNumber = cell.firstCursorPosition();
        bands_->pageNumber.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    }
    resolution_ = ResolutionOf(layoutDpi_);
}

ReportPages::~ReportPages() = default;

bool ReportPages::isCurrent() const { return KeptPagination(document_, key_); }

void ReportPages::draw(QPainter& painter, int page) const {
    if (page < 0 || page >= count_) return;
    if (bands_->head && page > 0) {
        painter.save();
        painter.translate(margin_, margin_);
        bands_->head->drawContents(&painter);
        painter.restore();
    }
    painter.save();
    painter.scale(scale_, scale_);
    painter.translate(0, -page * layoutPage_.height() - (page == 0 ? headRoom_ : 0));
    QRectF view(0, page * layoutPage_.height(), layoutPage_.width(), layoutPage_.height());
    if (footBlock_) view.setBottom(std::min(view.bottom(), bodyEnd_));
    painter.setClipRect(view, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    layout->setPaintDevice(&resolution_);
    layout->draw(&painter, context);
    layout->setPaintDevice(nullptr);
    painter.restore();

    painter.save();
    if (!bands_->pageNumber.isNull()) {
        const QString number = QString::number(page + 1);
        QTextCursor& at = bands_->pageNumber;
        const int start = std::min(at.anchor(), at.position());
        at.insertText(number);
        at.setPosition(start);
        at.setPosition(start + static_cast<int>(number.size()), QTextCursor::KeepAnchor);
    }
    painter.translate(margin_, pageSize_.height() - margin_ + footOffset_);
    bands_->foot->drawContents(&painter);
    painter.restore();
}

int PrintReport(QTextDocument& document, QPagedPaintDevice& device) {
    QPainter painter(&device);
    if (!painter.isActive()) return 0;
    const ReportPages pages(document, device);
    int printed = 0;
    for (int p = 0; p < pages.count(); ++p) {
        if (p > 0 && !device.newPage()) break;
        pages.draw(painter, p);
        ++printed;
    }
    painter.end();
    return printed;
}

}  // namespace gravon
