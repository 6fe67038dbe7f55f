#include "report/reportcontrol.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "platform/msgbox.h"
#include "report/reportdocument.h"
#include "report/reportpages.h"
#include "report/reportpreview.h"

namespace gravon {

namespace {

QWidget* MessageParent() { return QApplication::activeWindow(); }

}  // namespace

ReportControl::ReportControl(QString crysprinPath, QObject* parent)
    : QObject(parent), crysprinPath_(std::move(crysprinPath)) {}

ReportControl::~ReportControl() = default;

ReportPreview* ReportControl::lastPreview() const { return lastPreview_.data(); }

QPrinter& ReportControl::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

std::unique_ptr<QTextDocument> ReportControl::render(QString* error) const {
    return RenderReport(reportFileName_, crysprinPath_, error, QDate::currentDate());
}

bool ReportControl::setAction(int action) {
    if (action != 1) return false;
    if (destination_ != 0 && destination_ != 1) {
        MsgBox(MessageParent(), tr("The report cannot be sent to destination %1.").arg(destination_), MsgIcon::Critical);
        return false;
    }
    QString error;
    auto source = std::make_shared<ReportSource>();
    // A long list (one block of the template for each of many rows) shows its first rows
    // at once (kPreviewFirstPart, at most half of the list); the whole list follows as
    // soon as it is made and laid out behind it.
    if (!ReadReport(reportFileName_, crysprinPath_, *source, &error, QDate::currentDate(),
                    destination_ == 0 ? &kPreviewFirstPart : nullptr)) {
        MsgBox(MessageParent(), error, MsgIcon::Critical);
        return false;
    }
    if (destination_ == 1) return printDirect(*MakeReportDocument(*source));
    std::unique_ptr<QTextDocument> shown = MakeReportDocument(*source);
    if (!source->cut.cut) source.reset();
    return showPreview(std::move(shown), std::move(source));
}

bool ReportControl::showPreview(std::unique_ptr<QTextDocument> document, std::shared_ptr<const ReportSource> whole) {
    auto* preview = new ReportPreview(std::move(document), this, windowTitle_,
                                      QFileInfo(reportFileName_).completeBaseName(), std::move(whole));
    lastPreview_ = preview;
    preview->show();
    preview->raise();
    preview->activateWindow();
    return true;
}

bool ReportControl::printDirect(QTextDocument& document) {
    // A direct print takes the whole report; a page range chosen for an earlier print
    // from the preview belongs to that print only.
    QPrinter& job = printer();
    job.setPrintRange(QPrinter::AllPages);
    job.setFromTo(0, 0);
    job.setDocName(QFileInfo(reportFileName_).completeBaseName());
    return print(document, MessageParent());
}

bool ReportControl::print(QTextDocument& document, QWidget* messageParent) {
    QPrinter& job = printer();
    // A Printer Setup that chose printing to a file needs no printer.
    if (job.outputFileName().isEmpty()) {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            MsgBox(messageParent,
                   tr("No printer is available. Use View/Export report to preview the printout and export it."),
                   MsgIcon::Critical, kAppTitle);
            return false;
        }
        if (!job.isValid()) {
            MsgBox(messageParent,
                   tr("The printer \"%1\" cannot be used. Choose another one in Printer Setup.").arg(job.printerName()),
                   MsgIcon::Critical, kAppTitle);
            return false;
        }
    }
    PrintReport(document, job);
    if (job.printerState() == QPrinter::Error || job.printerState() == QPrinter::Aborted) {
        const QString where = job.outputFileName().isEmpty() ? job.printerName() : job.outputFileName();
        MsgBox(messageParent, tr("The report could not be printed on \"%1\".").arg(where), MsgIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace gravon
