#pragma once
// The report control's preview window: the laid-out report as pages, with zoom, print
// and an export button (the suitcase) that saves the report as PDF, ODF text, HTML or
// plain text.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QTextDocument;
class QToolButton;

namespace gravon {

class ReportControl;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // A top-level window (objectName "ReportPreview") that deletes itself when closed.
    // `control` provides the printer the print button prints to; `exportName` is the base
    // of the file name the export dialog proposes.
    ReportPreview(std::unique_ptr<QTextDocument> document, ReportControl* control, const QString& title,
                  const QString& exportName);
    ~ReportPreview() override;

    const QTextDocument& document() const { return *document_; }

    // Save the report at `path`, the kind chosen by the suffix: .pdf, .odt, .html/.htm,
    // .txt. False, with the reason in `error`, for another suffix or a failed write.
    bool exportTo(const QString& path, QString* error = nullptr) const;

    // The file dialog filters of the export button, in the order offered.
    static QString exportFilters();

    // The briefcase icon of the export button.
    static QIcon suitcaseIcon();

public slots:
    void zoomIn();
    void zoomOut();
    void fitPage();
    // The print dialog on the control's printer, then the report on it.
    void printReport();
    // The save dialog, then exportTo(); a failure is shown in a message box.
    void exportReport();

private:
    std::unique_ptr<QTextDocument> document_;
    QPointer<ReportControl> control_;
    QString exportName_;
    std::unique_ptr<QPrinter> pagePrinter_;  // the page set-up the pages are shown with
    QPrintPreviewWidget* view_ = nullptr;
};

}  // namespace gravon
