#include "report/reportprinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "platform/msgbox.h"
#include "report/reportpages.h"

namespace gravon {

ReportPrinter::ReportPrinter(QObject* parent) : QObject(parent) {}

ReportPrinter::~ReportPrinter() = default;

QPrinter& ReportPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool ReportPrinter::print(QTextDocument& document, QWidget* messageParent) {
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
