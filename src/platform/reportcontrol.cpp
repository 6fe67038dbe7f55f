/*
 * Turns a report file into a QTextDocument through RenderReport and, when the action is 1, sends
 * it to the preview window (destination 0) or straight to a printer (destination 1). One QPrinter,
 * made on first use, holds the Printer Setup choices. Every direct print copies those choices onto
 * a new printer object, and any failure is reported in a critical message box.
 */
#include "platform/reportcontrol.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "platform/msgbox.h"
#include "platform/reportpreview.h"
#include "platform/reporttemplate.h"

namespace gravon {

namespace {

// The active window, which Qt gives as null when none of the application's windows is active.
QWidget* MessageParent() { return QApplication::activeWindow(); }

}  // namespace

ReportControl::ReportControl(QString crysprinPath, QObject* parent)
    : QObject(parent), crysprinPath_(std::move(crysprinPath)) {}

ReportControl::~ReportControl() = default;

ReportPreview* ReportControl::lastPreview() const { return lastPreview_.data(); }

QPrinter& ReportControl::printer() {
    // Created once and then returned each time, so choices made on it carry over from one job to
    // the next.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

std::unique_ptr<QTextDocument> ReportControl::render(QString* error) const {
    return RenderReport(reportFileName_, crysprinPath_, error);
}

bool ReportControl::setAction(int action) {
    // Any action other than 1 is ignored and reports no success.
    if (action != 1) return false;
    if (destination_ != 0 && destination_ != 1) {
        MsgBox(MessageParent(), tr("The report cannot be sent to destination %1.").arg(destination_), MsgIcon::Critical);
        return false;
    }
    QString error;
    std::unique_ptr<QTextDocument> document = render(&error);
    if (!document) {
        MsgBox(MessageParent(), error, MsgIcon::Critical);
        return false;
    }
    // A preview takes ownership of the document; printing only uses it for the job, and it is
    // destroyed when this method returns.
    return destination_ == 0 ? showPreview(std::move(document)) : printDirect(*document);
}

bool ReportControl::showPreview(std::unique_ptr<QTextDocument> document) {
    auto* preview = new ReportPreview(std::move(document), this, windowTitle_,
                                      QFileInfo(reportFileName_).completeBaseName());
    lastPreview_ = preview;
    preview->show();
    preview->raise();
    preview->activateWindow();
    emit previewShown(preview);
    return true;
}

bool ReportControl::printDirect(QTextDocument& document) {
    const QPrinter& kept = printer();
    // A Printer Setup that chose printing to a file needs no printer.
    const bool toFile = !kept.outputFileName().isEmpty();
    if (!toFile && QPrinterInfo::availablePrinters().isEmpty()) {
        MsgBox(MessageParent(),
               tr("No printer is available. Use View/Export report to preview the printout and export it."),
               MsgIcon::Critical, kAppTitle);
        return false;
    }
    // Every job on a fresh printer set up like the one chosen in Printer Setup.
    QPrinter job(QPrinter::HighResolution);
    if (toFile) {
        job.setOutputFormat(kept.outputFormat());
        job.setOutputFileName(kept.outputFileName());
    } else {
        // A setup that named no printer falls back to the system's default printer.
        job.setPrinterName(kept.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName() : kept.printerName());
    }
    job.setPageLayout(kept.pageLayout());
    job.setCopyCount(kept.copyCount());
    job.setCollateCopies(kept.collateCopies());
    job.setColorMode(kept.colorMode());
    job.setDuplex(kept.duplex());
    job.setPageOrder(kept.pageOrder());
    job.setDocName(QFileInfo(reportFileName_).completeBaseName());
    document.print(&job);
    // Only these two states count as a failure; in any other state the job is taken as printed.
    if (job.printerState() == QPrinter::Error || job.printerState() == QPrinter::Aborted) {
        MsgBox(MessageParent(), tr("The report could not be printed on \"%1\".").arg(job.printerName()),
               MsgIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace gravon
