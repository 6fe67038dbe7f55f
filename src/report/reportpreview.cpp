/*
 * Shows a report as printed pages and prints or exports it. ReportPageView draws the pages of a
 * document laid out on a QPrinter, keeping the layout cached in a ReportPages that it rebuilds
 * when that reports it is stale, and tracks a zoom that either follows the viewport (fit modes) or
 * is set by hand. ReportPreview owns the shown document and a printer holding the page set-up of
 * the view. Given a `whole` source, it shows the first part while a worker thread builds the whole
 * document, then lays that out in timer slices through a ReportPaginator and swaps it in. Print
 * and export run one at a time under a ReportJob, guarded by `job_` and `closing_`.
 */
#include "report/reportpreview.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QtMath>
#include <algorithm>
#include <chrono>
#include <QScrollBar>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "report/reportblockdrawing.h"
#include "report/reportdocument.h"
#include "report/reportexport.h"
#include "report/reportjob.h"
#include "report/reportpages.h"

namespace gravon {

namespace {

// A null `error` means the caller wants no message, so the text is dropped.
void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// The button is a child of `parent`, which owns it; the object name lets it be found by name.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

// Copy the page set-up of `from` onto `to`, so the pages show as they will print.
void CopyPageSetup(const QPrinter& from, QPrinter& to) {
    // Both the full-page flag and the layout (page size, orientation, margins) are copied, since
    // the view reads its page size from `to`.
    to.setFullPage(from.fullPage());
    to.setPageLayout(from.pageLayout());
}

// The page view: the grey around and between the pages, the zoom steps and bounds.
constexpr int kPageGap = 12;
// Each step multiplies or divides by 1.25, so two steps in from 1 give 1.5625; every zoom is
// clamped to 0.1 to 8.
constexpr qreal kZoomStep = 1.25;
constexpr qreal kZoomMin = 0.1;
constexpr qreal kZoomMax = 8;

}  // namespace

// The viewport is marked opaque and not auto-filled because paintEvent() covers every exposed
// pixel itself, grey first and pages over it.
ReportPageView::ReportPageView(QTextDocument& document, QPrinter& printer, QWidget* parent)
    : QAbstractScrollArea(parent), document_(&document), printer_(printer) {
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

ReportPageView::~ReportPageView() = default;

// Dropping the cached pages makes the next pages() lay out the new document; the scroll values
// stay, so the view keeps its place as far as the new ranges allow.
void ReportPageView::setDocument(QTextDocument& document) {
    document_ = &document;
    pages_.reset();
    updateScrollBars();
    viewport()->update();
}

QPageLayout::Orientation ReportPageView::orientation() const { return printer_.pageLayout().orientation(); }

// Laid out on demand, on the view's printer, and again whenever the cached layout reports it is no
// longer current.
const ReportPages& ReportPageView::pages() {
    if (!pages_ || !pages_->isCurrent()) pages_ = std::make_unique<ReportPages>(*document_, printer_);
    return *pages_;
}

// May lay the report out, since pages() builds the layout when it is missing.
int ReportPageView::pageCount() { return pages().count(); }

// Device pixels times 72 over the printer's dpi, e.g. 4800 pixels at 1200 dpi give 288 points; the
// vertical dpi serves both axes.
QSizeF ReportPageView::pagePoints() const {
    const qreal toPoints = 72.0 / printer_.logicalDpiY();
    return QSizeF(printer_.width() * toPoints, printer_.height() * toPoints);
}

// A manual zoom leaves any fit mode, so a later resize keeps this zoom instead of refitting.
void ReportPageView::zoomIn() { setZoom(zoom_ * kZoomStep, Fit::None); }
void ReportPageView::zoomOut() { setZoom(zoom_ / kZoomStep, Fit::None); }

// The Page mode stays set, so each resize refits the whole page until the user zooms by hand.
void ReportPageView::fitInView() {
    fit_ = Fit::Page;
    fit();
}

// After a page set-up change: fit() recomputes the zoom for the new page size in the current fit
// mode, and its scroll update lays the pages out again.
void ReportPageView::updatePreview() {
    pages_.reset();
    fit();
    viewport()->update();
}

void ReportPageView::setZoom(qreal zoom, Fit fit) {
    fit_ = fit;
    zoom = std::clamp(zoom, kZoomMin, kZoomMax);
    // Keep the middle of the view where it was.
    const qreal ratio = zoom / zoom_;
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // The content point at the middle of the viewport, at the new zoom: scroll 100 with a 400 px
    // viewport has its middle at 300; zooming from 1 to 1.25 moves it to 375, so the scroll
    // becomes 175.
    const qreal midY = (v->value() + viewport()->height() / 2.0) * ratio;
    const qreal midX = (h->value() + viewport()->width() / 2.0) * ratio;
    // zoom_ changes only after the ratio was taken from the old zoom, and the ranges are updated
    // before the values are set, as a scroll bar clamps a value to its current range.
    zoom_ = zoom;
    updateScrollBars();
    v->setValue(qRound(midY - viewport()->height() / 2.0));
    h->setValue(qRound(midX - viewport()->width() / 2.0));
    viewport()->update();
}

// The zoom that fits the viewport less a gap on each side, by width alone or by the smaller of
// width and height; e.g. a 595-point page in an 800 px viewport gives (800 - 24) / 595 ≈ 1.30.
// Fit::None leaves the zoom and only updates the scroll ranges.
void ReportPageView::fit() {
    const QSizeF page = pagePoints();
    // An empty page would divide by zero below.
    if (page.isEmpty()) return;
    const qreal byWidth = (viewport()->width() - 2 * kPageGap) / page.width();
    const qreal byHeight = (viewport()->height() - 2 * kPageGap) / page.height();
    if (fit_ == Fit::Width) zoom_ = std::clamp(byWidth, kZoomMin, kZoomMax);
    if (fit_ == Fit::Page) zoom_ = std::clamp(std::min(byWidth, byHeight), kZoomMin, kZoomMax);
    updateScrollBars();
    viewport()->update();
}

// The content is one page wide with a gap either side, and the pages stacked with a gap above each
// and one below the last: three pages 1000 px high give 3 × 1012 + 12 = 3048 px. The ranges are
// the content less the viewport, never below 0.
void ReportPageView::updateScrollBars() {
    const QSizeF page = pagePoints() * zoom_;
    const int count = pageCount();
    const int width = qCeil(page.width()) + 2 * kPageGap;
    const int height = count * (qCeil(page.height()) + kPageGap) + kPageGap;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

// In a fit mode the zoom follows the new viewport size; otherwise only the scroll ranges change.
void ReportPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fit_ != Fit::None)
        fit();
    else
        updateScrollBars();
}

void ReportPageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const ReportPages& report = pages();
    const QSizeF points = pagePoints() * zoom_;
    const int pageWidth = qCeil(points.width());
    const int pageHeight = qCeil(points.height());
    // Centred once the viewport is wider than the page plus its gaps, else one gap from the left
    // edge, both less the horizontal scroll.
    const int left = std::max(kPageGap, (viewport()->width() - pageWidth) / 2) - horizontalScrollBar()->value();
    const int top = kPageGap - verticalScrollBar()->value();
    const int step = pageHeight + kPageGap;
    // Only the pages in sight are drawn.
    const int first = std::max(0, (event->rect().top() - top) / step);
    const int last = std::min(report.count() - 1, (event->rect().bottom() - top) / step);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int p = first; p <= last; ++p) {
        const QRect sheet(left, top + p * step, pageWidth, pageHeight);
        // A translucent shadow 3 px down and right, with the white sheet painted over it.
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 80));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        // Clipped to the sheet and moved to its corner so each page draws in its own coordinates;
        // save() and restore() keep one page's transform from adding to the next.
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        // One factor for both axes, from the layout's page width to the sheet's pixel width.
        const qreal scale = pageWidth / report.pageSize().width();
        painter.scale(scale, scale);
        report.draw(painter, p);
        painter.restore();
    }
}

// Painted at run time on a transparent 32 × 32 pixmap: an outlined handle, a filled body, two
// straps and a small lock. The painter ends before the pixmap goes into the icon, so all its
// painting is in it.
QIcon ReportPreview::suitcaseIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor leather(0x8b, 0x5a, 0x2b);
    const QColor dark(0x5a, 0x38, 0x18);
    // Handle.
    p.setPen(QPen(dark, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11, 4, 10, 8), 2.5, 2.5);
    // Body.
    p.setPen(QPen(dark, 1.5));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(3, 10, 26, 18), 3, 3);
    // Straps and lock.
    p.setPen(QPen(dark, 1.5));
    p.drawLine(QPointF(9, 10), QPointF(9, 28));
    p.drawLine(QPointF(23, 10), QPointF(23, 28));
    p.setBrush(QColor(0xe0, 0xc0, 0x40));
    p.drawRect(QRectF(14, 16, 4, 4));
    p.end();
    return QIcon(pixmap);
}

// exportReport() reads the first "*." suffix of the chosen filter when the typed name has none of
// the accepted suffixes.
QString ReportPreview::exportFilters() {
    return QStringLiteral("PDF document (*.pdf);;ODF text document (*.odt);;HTML page (*.html *.htm);;Plain text (*.txt)");
}

// Shared between the worker's closure and the preview: the worker fills both members, and
// receiveWhole() takes them on this thread only after waiting for the worker.
struct ReportPreview::Pending {
    std::unique_ptr<QTextDocument> document;
    std::shared_ptr<const ReportSource> whole;
};

namespace {
// How long the preview lays the whole report out at a time before it serves its events.
constexpr std::chrono::milliseconds kLayoutSlice(12);
}  // namespace

// document_ is declared, and so initialised, before text_, which reads it when there is no
// `whole`.
ReportPreview::ReportPreview(std::unique_ptr<QTextDocument> document, ReportPrinter* printer, const QString& title,
                             const QString& exportName, std::shared_ptr<const ReportSource> whole)
    : QWidget(nullptr, Qt::Window),
      document_(std::move(document)),
      text_(whole ? whole : ReportSourceOf(*document_)),
      printer_(printer),
      exportName_(exportName),
      pagePrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    // The pages show the program printer's page set-up; without a printer they keep a new
    // QPrinter's defaults.
    if (printer_) CopyPageSetup(printer_->printer(), *pagePrinter_);

    auto* bar = new QHBoxLayout;
    auto* cmdZoomIn = MakeButton(this, "cmdZoomIn", tr("Zoom &in"), tr("Zoom in"));
    auto* cmdZoomOut = MakeButton(this, "cmdZoomOut", tr("Zoom &out"), tr("Zoom out"));
    auto* cmdFit = MakeButton(this, "cmdFitPage", tr("&Fit page"), tr("Show the whole page"));
    auto* cmdPrint = MakeButton(this, "cmdPrint", tr("&Print..."), tr("Print the report (Ctrl+P)"));
    auto* cmdExport = MakeButton(this, "cmdExport", tr("&Export..."),
                                 tr("Export the report as PDF, ODF text, HTML or plain text"));
    cmdExport->setIcon(suitcaseIcon());
    cmdExport->setIconSize(QSize(32, 32));
    cmdExport->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QToolButton* b : {cmdZoomIn, cmdZoomOut, cmdFit, cmdPrint, cmdExport}) bar->addWidget(b);
    bar->addStretch();

    // The view lays its pages out on pagePrinter_, which this window owns and keeps alive as long
    // as the view.
    view_ = new ReportPageView(*document_, *pagePrinter_, this);
    view_->setObjectName(QStringLiteral("previewView"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    connect(cmdZoomIn, &QToolButton::clicked, this, &ReportPreview::zoomIn);
    connect(cmdZoomOut, &QToolButton::clicked, this, &ReportPreview::zoomOut);
    connect(cmdFit, &QToolButton::clicked, this, &ReportPreview::fitPage);
    connect(cmdPrint, &QToolButton::clicked, this, &ReportPreview::printReport);
    connect(cmdExport, &QToolButton::clicked, this, &ReportPreview::exportReport);
    // As in every viewer: Esc closes it, Ctrl+P prints.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &ReportPreview::printReport);
    resize(800, 900);

    if (whole) {
        // The worker only fills in the report and makes its document: it lays nothing
        // out, so no font or text layout of its own goes along with the document, which
        // it hands to this thread.
        complete_ = false;
        // complete_ stays false until the whole is shown or the worker brings nothing; the worker
        // holds its own reference to pending_.
        pending_ = std::make_shared<Pending>();
        slices_ = new QTimer(this);
        // An interval of 0 fires whenever the event loop has no other events waiting, so layout
        // runs only between them.
        slices_->setInterval(0);
        connect(slices_, &QTimer::timeout, this, &ReportPreview::layOutSlice);
        // The document is made on the worker's thread, so the worker itself moves it to this
        // window's thread before handing it over.
        QThread* home = thread();
        // The closure captures `whole`, the home thread and pending_ by value, and never `this`.
        maker_ = new ReportWorker([whole, home, pending = pending_] {
            auto filled = std::make_shared<const ReportSource>(WholeReport(*whole));
            std::unique_ptr<QTextDocument> made = MakeReportDocument(*filled);
            made->moveToThread(home);
            pending->document = std::move(made);
            pending->whole = std::move(filled);
        }, this);
        // receiveWhole() can also run earlier, from takeWhole(), which is why it returns at once
        // when maker_ is already gone.
        connect(maker_, &ReportWorker::done, this, [this] { receiveWhole(); });
    }
}

ReportPreview::~ReportPreview() {
    // job_ is null unless a job is running; cancelling it ends that job's loop.
    if (job_) job_->cancel();
    paginator_.reset();  // before the document it lays out
}

void ReportPreview::closeEvent(QCloseEvent* event) {
    // Dialogs and receiveWhole() that return after this do nothing more, and the slices stop so no
    // layout runs on a window about to be deleted.
    closing_ = true;
    if (slices_) slices_->stop();
    if (job_) job_->cancel();
    QWidget::closeEvent(event);
}

// Waits for the worker, as it may be called before `done` arrives, then takes its document and
// filled-in source. A worker that made no document leaves the first part as the complete report.
// It is const, working on mutable members, because document() const can need it.
void ReportPreview::receiveWhole() const {
    if (!maker_) return;
    maker_->wait();
    maker_->deleteLater();
    maker_ = nullptr;
    whole_ = std::move(pending_->document);
    // Text exports are then made from the filled-in source rather than the first part's.
    if (pending_->whole) text_ = std::move(pending_->whole);
    if (!whole_) {
        complete_ = true;
        return;
    }
    // Laid out as the view lays its pages out: on the pages of the view's printer, so the
    // view finds it laid out.
    paginator_ = std::make_unique<ReportPaginator>(*whole_, ReportPagePoints(*pagePrinter_));
    // A window already closing lays nothing out.
    if (!closing_) slices_->start();
}

void ReportPreview::layOutSlice() {
    // advance() lays out for about kLayoutSlice and returns true once the whole report is laid
    // out; only then are the pages swapped.
    if (paginator_ && paginator_->advance(kLayoutSlice)) showWhole();
}

// The paginator goes first because it lays out whole_. The first part's document is moved into a
// local, so it is deleted only after the view has been pointed at the whole one.
void ReportPreview::showWhole() const {
    if (slices_) slices_->stop();
    paginator_.reset();
    const std::unique_ptr<QTextDocument> start = std::move(document_);
    document_ = std::move(whole_);
    view_->setDocument(*document_);
    complete_ = true;
}

void ReportPreview::takeWhole() const {
    if (complete_) return;
    receiveWhole();
    if (!whole_) return;
    // A budget of -1 ms is relied on to finish the layout in one call, since showWhole() follows
    // at once.
    paginator_->advance(std::chrono::milliseconds(-1));
    showWhole();
}

// Lays nothing out itself: job.run() keeps calling it while the timer's slices advance the
// paginator; progress is the paginator's fraction as a percentage, 0 while the worker is still
// busy.
bool ReportPreview::wholeLaidOut(ReportProgress& progress) const {
    if (complete_) return true;
    // The preview's own slices lay it out meanwhile.
    progress.text = tr("Laying out the report...");
    progress.done = paginator_ ? qRound(paginator_->progress() * 100) : 0;
    progress.total = 100;
    progress.waiting = true;
    return false;
}

const QTextDocument& ReportPreview::document() const {
    // May block: waits for the worker and lays out the rest of the report.
    takeWhole();
    return *document_;
}

void ReportPreview::zoomIn() { view_->zoomIn(); }
void ReportPreview::zoomOut() { view_->zoomOut(); }
void ReportPreview::fitPage() { view_->fitInView(); }

// The dialogs are on the heap, children of the preview: closing the preview (or the
// program) while one is open deletes both, and the handler that opened it stops when the
// dialog returns. So does a print or an export under way, which closing cancels.
void ReportPreview::printReport() {
    // job_ is set only while a job runs, so a second print or export is refused.
    if (!printer_ || closing_ || job_) return;
    // The modal dialog runs its own event loop, in which this window can be deleted; `self` then
    // turns null.
    const QPointer<ReportPreview> self(this);
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer_->printer(), this);
    const int chosen = dialog->exec();
    // If the dialog was deleted along with the window, the pointer is null and deleting it does
    // nothing.
    delete dialog.data();
    if (!self || closing_ || chosen != QDialog::Accepted || !printer_) return;
    // The dialog may have changed the page set-up: show the pages as they now print.
    CopyPageSetup(printer_->printer(), *pagePrinter_);
    view_->updatePreview();
    ReportJob job(this, tr("Print"));
    // The QPointer clears itself when the stack job is destroyed at the end of this method.
    job_ = &job;
    // The job waits, showing progress, until the whole report is laid out; a cancel, a deleted
    // window or a lost printer stops before printing.
    if (!job.run([this](ReportProgress& p) { return wholeLaidOut(p); }) || !self || !printer_) return;
    printer_->print(*document_, this, &job);
}

void ReportPreview::exportReport() {
    if (closing_ || job_) return;
    // The home folder with the export name, or "Report", plus .pdf; e.g. exportName "Scores"
    // proposes ~/Scores.pdf.
    const QString proposed = QDir::home().filePath(exportName_.isEmpty() ? QStringLiteral("Report.pdf")
                                                                          : exportName_ + QStringLiteral(".pdf"));
    const QPointer<ReportPreview> self(this);
    const QPointer<QFileDialog> dialog =
        new QFileDialog(this, tr("Export report"), QFileInfo(proposed).absolutePath(), exportFilters());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(QFileInfo(proposed).fileName());
    // The dialog is checked after exec(), whose event loop can delete the window and the dialog
    // with it.
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
    QString path = chosen ? dialog->selectedFiles().value(0) : QString();
    const QString filter = chosen ? dialog->selectedNameFilter() : QString();
    delete dialog.data();
    if (!self || closing_ || path.isEmpty()) return;
    static const QStringList known = {QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("html"),
                                      QStringLiteral("htm"), QStringLiteral("txt")};
    // A name with another suffix keeps it and gets one added, e.g. "notes.doc" becomes
    // "notes.doc.odt".
    if (!known.contains(QFileInfo(path).suffix().toLower())) {
        // No suffix of ours: take the one of the chosen filter ("... (*.odt)").
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        // For "ODF text document (*.odt)" the text after "*." is "odt)", cut at the first space or
        // ')' to "odt"; for "HTML page (*.html *.htm)" it gives "html". No "*." gives pdf.
        const QString suffix = star < 0 ? QStringLiteral("pdf") : filter.mid(star + 2).section(QRegularExpression(QStringLiteral("[ )]")), 0, 0);
        path += QLatin1Char('.') + suffix;
    }
    QString error;
    const bool saved = exportTo(path, &error);
    // An empty error means the user cancelled, so nothing is shown.
    if (!saved && self && !closing_ && !error.isEmpty()) MsgBox(this, error, MsgIcon::Critical);
}

// The suffix picks the writer; a second job or a closing window is refused before any file is
// touched. Every reason is wrapped in the same "could not be saved as" message.
bool ReportPreview::exportTo(const QString& path, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto failed = [&](const QString& reason) {
        SetError(error, tr("The report could not be saved as \"%1\": %2").arg(path, reason));
        return false;
    };
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("odt") && suffix != QLatin1String("html") &&
        suffix != QLatin1String("htm") && suffix != QLatin1String("txt"))
        return failed(tr("choose a name ending in .pdf, .odt, .html or .txt."));
    if (job_) return failed(tr("a print or export of this report is under way."));
    if (closing_) return failed(tr("its preview is closed."));

    const QPointer<ReportPreview> self(this);
    ReportJob job(this, tr("Export report"));
    job_ = &job;
    QString reason;
    const bool saved = suffix == QLatin1String("pdf") ? exportPdf(job, path, &reason)
                                                      : exportText(job, path, suffix, &reason);
    // The job's event loop may have deleted the window; then nothing more of it is touched.
    if (!self) return false;
    if (job.isCancelled()) {
        SetError(error, QString());  // the user's own choice: nothing to tell
        return false;
    }
    return saved || failed(reason);
}

// The pages as the preview lays them out, the whole report laid out first: a few pages at
// a time into the file.
bool ReportPreview::exportPdf(ReportJob& job, const QString& path, QString* reason) {
    WholeFile file(path);
    // WholeFile's device is where the writer writes; the file at `path` changes only at commit().
    if (!file.open(reason)) return false;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<ReportPagePrinting> printing;
    const QPointer<ReportPreview> self(this);
    // Each slice first waits for the whole layout, then on its first pass makes the writer and
    // page printer, so the PDF is made from the whole document with the view's page set-up at 300
    // dpi; every later pass prints kReportSlice's worth of pages.
    const bool done = job.run([&](ReportProgress& p) {
        if (!wholeLaidOut(p)) return false;
        if (!printing) {
            writer = std::make_unique<QPdfWriter>(&file.device());
            writer->setTitle(windowTitle());
            writer->setCreator(QStringLiteral("Gravon 2014"));
            writer->setResolution(300);
            writer->setPageLayout(pagePrinter_->pageLayout());
            printing = std::make_unique<ReportPagePrinting>(*document_, *writer);
        }
        const bool last = printing->advance(kReportSlice);
        p = PrintProgress(*printing);
        return last;
    });
    if (!self || !done) return false;
    // A PDF with no printed page is passed to commit() as not written.
    const bool written = printing->printed() > 0;
    printing.reset();  // the writer writes the file out as its painting ends
    // The writer goes after the page printing, which paints on it.
    writer.reset();
    return file.commit(written, tr("the PDF file could not be written."), reason);
}

// The text of the whole report, made and written on a thread of its own from what the
// report is made of, which need not be laid out for it.
bool ReportPreview::exportText(ReportJob& job, const QString& path, const QString& suffix, QString* reason) {
    // `bytes` is shared with the worker, so the text is still there once the worker is done. With
    // a source, the text document is made anew off this thread, its blocks as tables; without one,
    // the text is written from the shown document here, before the job starts.
    auto bytes = std::make_shared<QByteArray>();
    std::unique_ptr<ReportWorker> writer;
    if (text_) {
        writer = std::make_unique<ReportWorker>([source = text_, suffix, bytes] {
            const std::unique_ptr<QTextDocument> text = MakeReportDocument(WholeReport(*source), ReportBlocks::AsTables);
            *bytes = ReportTextFile(*text, suffix);
        });
    } else {
        *bytes = ReportTextFile(*document_, suffix);  // a document that is its text
    }
    const QString kind = suffix == QLatin1String("odt") ? tr("ODF text") : suffix == QLatin1String("txt") ? tr("plain text") : tr("HTML");
    const bool done = job.run([&](ReportProgress& p) {
        p.text = tr("Writing the report as %1...").arg(kind);
        p.waiting = true;
        // Polls the worker at each slice; with no worker the bytes are already made and the first
        // slice ends the job.
        return !writer || writer->isDone();
    });
    if (!done) return false;
    // Empty bytes or a short write fail the save.
    return SaveWhole(path, [&](QIODevice& file, QString*) { return !bytes->isEmpty() && file.write(*bytes) == bytes->size(); },
                     reason);
}

}  // namespace gravon
