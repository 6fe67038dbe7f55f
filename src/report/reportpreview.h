#pragma once
// The report control's preview window: the laid-out report as pages, with zoom, print
// and an export button (the suitcase) that saves the report as PDF, ODF text, HTML or
// plain text.

#include <QAbstractScrollArea>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "report/reportprinter.h"

class QPrinter;
class QTextDocument;
class QCloseEvent;
class QTimer;
class QToolButton;

namespace gravon {

class ReportJob;
class ReportPages;
class ReportPaginator;
class ReportWorker;
struct ReportProgress;
struct ReportSource;

// The pages of a report one under the other, as they print on `printer`: laid out once
// when first shown, and only the pages in sight drawn, each time they come into sight.
// Starts fitted to its width.
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    ReportPageView(QTextDocument& document, QPrinter& printer, QWidget* parent = nullptr);
    ~ReportPageView() override;

    // Show another document (the whole report after its start), at the same place.
    void setDocument(QTextDocument& document);

    QPageLayout::Orientation orientation() const;
    // The number of pages (the report is laid out for it).
    int pageCount();

public slots:
    void zoomIn();
    void zoomOut();
    // The whole page in sight.
    void fitInView();
    // The page set-up of the printer has changed: lay the pages out again.
    void updatePreview();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Fit { Width, Page, None };
    const ReportPages& pages();
    QSizeF pagePoints() const;  // the printer's page, in points
    void setZoom(qreal zoom, Fit fit);
    void fit();
    void updateScrollBars();

    QTextDocument* document_;
    QPrinter& printer_;
    std::unique_ptr<ReportPages> pages_;
    qreal zoom_ = 1;
    Fit fit_ = Fit::Width;
};

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // A top-level window (objectName "ReportPreview") that deletes itself when closed.
    // `printer` is the printer the print button prints to; `exportName` is the base
    // of the file name the export dialog proposes. Esc closes it, Ctrl+P prints.
    //
    // With `whole`, `document` is only the first part of the report (ReadReport() with a
    // FirstPart), shown at once: a thread of its own fills in the whole report and makes its
    // document, which this window then lays out a slice at a time between its events
    // (every layout of a report happens on this window's thread); its pages take the place
    // of the first part's as soon as the whole is laid out. Closing the window does not wait
    // for that thread.
    ReportPreview(std::unique_ptr<QTextDocument> document, ReportPrinter* printer, const QString& title,
                  const QString& exportName, std::shared_ptr<const ReportSource> whole = nullptr);
    ~ReportPreview() override;

    // The whole report, laid out (waiting for it, while it is still to come).
    const QTextDocument& document() const;
    // Whether the whole report is laid out and shown (not just its start).
    bool isComplete() const { return complete_; }

    // Save the report at `path`, the kind chosen by the suffix: .pdf (the pages as the
    // preview lays them out), .odt, .html/.htm, .txt (a table row a line, see
    // ReportPlainText()). A PDF is written a few pages at a time between the window's events,
    // the text of the other kinds on a thread of its own, with the progress shown after a
    // moment (ReportJob), whose Cancel ends the export. The file is written beside `path`
    // and takes its place only when whole (WholeFile). False, with the reason in `error`,
    // for another suffix, a failed write, or an export cancelled or under way already,
    // which leaves a file at `path` as it was.
    bool exportTo(const QString& path, QString* error = nullptr);

    // The file dialog filters of the export button, in the order offered.
    static QString exportFilters();

    // The briefcase icon of the export button.
    static QIcon suitcaseIcon();

public slots:
    void zoomIn();
    void zoomOut();
    void fitPage();
    // The print dialog on the program's printer, then the report on it, a few pages at a
    // time between the window's events (see ReportPrinter::print()).
    void printReport();
    // The save dialog, then exportTo(); a failure is shown in a message box.
    void exportReport();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Pending;
    // The whole report, laid out and shown (waiting for it).
    void takeWhole() const;
    // The worker has made the whole report: lay it out from now on.
    void receiveWhole() const;
    // Lay the whole report out a slice further; show it once it is laid out.
    void layOutSlice();
    void showWhole() const;
    // A slice of a job that needs the whole report laid out: true once it is.
    bool wholeLaidOut(ReportProgress& progress) const;
    bool exportPdf(ReportJob& job, const QString& path, QString* reason);
    bool exportText(ReportJob& job, const QString& path, const QString& suffix, QString* reason);

    mutable std::unique_ptr<QTextDocument> document_;  // shown: the first part, then the whole
    mutable std::unique_ptr<QTextDocument> whole_;     // the whole, while it is laid out
    mutable std::unique_ptr<ReportPaginator> paginator_;  // lays out whole_
    mutable std::shared_ptr<const ReportSource> text_;  // what the report's text is made of
    mutable ReportWorker* maker_ = nullptr;  // fills in the whole report and makes its document
    std::shared_ptr<Pending> pending_;
    QTimer* slices_ = nullptr;  // lays the whole out between events
    mutable bool complete_ = true;
    bool closing_ = false;  // closed, to be deleted: a dialog that returns does nothing more
    QPointer<ReportJob> job_;  // the print or export under way
    QPointer<ReportPrinter> printer_;
    QString exportName_;
    std::unique_ptr<QPrinter> pagePrinter_;  // the page set-up the pages are shown with
    ReportPageView* view_ = nullptr;
};

}  // namespace gravon
