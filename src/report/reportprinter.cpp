/*
 * Keeps the program's QPrinter, made at high resolution on first use, and prints a laid-out report
 * on it a slice of pages at a time under a ReportJob. setup() lets the user choose the printer,
 * and canPrint() checks that a printer or an output file is there before print() goes on. print()
 * refuses while another print runs, sends a print to a file into a temporary file beside the
 * target, renames it into place only after a clean finish, and reports failures in a message box.
 * PrintProgress() turns a page printing's state into what a job shows.
 */
#include "report/reportprinter.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTemporaryFile>
#include <QTextDocument>
#include <cstdio>
#include <optional>

#include "platform/msgbox.h"
#include "report/reportjob.h"
#include "report/reportpages.h"

namespace gravon {

ReportPrinter::ReportPrinter(QObject* parent) : QObject(parent) {}

ReportPrinter::~ReportPrinter() = default;

QPrinter& ReportPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void ReportPrinter::setup(QWidget* parent) {
    QPrintDialog dialog(&printer(), parent);
    dialog.setWindowTitle(tr("Printer Setup"));
    // It chooses the printer; it prints nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(tr("OK"));
    dialog.exec();
}

bool ReportPrinter::canPrint(QWidget* messageParent) {
    QPrinter& job = printer();
    // A Printer Setup that chose printing to a file needs no printer.
    if (!job.outputFileName().isEmpty()) return true;
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        MsgBox(messageParent, tr("No printer is available. Use View/Export report to preview the printout and export it."),
               MsgIcon::Critical, kAppTitle);
        return false;
    }
    if (!job.isValid()) {
        MsgBox(messageParent, tr("The printer \"%1\" cannot be used. Choose another one in Printer Setup.").arg(job.printerName()),
               MsgIcon::Critical, kAppTitle);
        return false;
    }
    return true;
}

bool ReportPrinter::print(QTextDocument& document, QWidget* messageParent, ReportJob* job) {
    // One print at a time on the one printer.
    if (printing_ || !canPrint(messageParent)) return false;
    // printing_ goes back to false on every return, by the rollback.
    const QScopedValueRollback busy(printing_, true);
    // The message parent may be deleted during the job's event loop; MsgBox is then given null.
    const QPointer<QWidget> parent(messageParent);
    std::optional<ReportJob> own;
    // Without a caller's job, one of its own lives in `own` until this method returns.
    if (!job) job = &own.emplace(messageParent, tr("Print"));
    QPrinter& printer = this->printer();
    // A print to a file goes to a file of its own beside it first.
    const QString target = printer.outputFileName();
    QTemporaryFile part;
    if (!target.isEmpty()) {
        const QFileInfo file(target);
        // E.g. target /tmp/out.pdf gives a hidden /tmp/.out-XXXXXX.pdf, the X's filled in by
        // QTemporaryFile; if it cannot be opened, the print goes straight to the target.
        part.setFileTemplate(file.dir().filePath(QStringLiteral(".%1-XXXXXX.%2").arg(file.completeBaseName(), file.suffix())));
        if (part.open()) printer.setOutputFileName(part.fileName());
    }
    bool finished = false;
    {
        // The page printing ends at the close of this block, before the output name is restored
        // and the result checked.
        ReportPagePrinting printing(document, printer);
        finished = job->run([&](ReportProgress& progress) {
            const bool last = printing.advance(kReportSlice);
            progress = PrintProgress(printing);
            return last;
        });
        // Only a print to a printer is aborted; an unfinished file print stays in the temporary
        // file, which `part` removes when it goes out of scope.
        if (!finished && target.isEmpty()) printer.abort();
    }
    // The printer keeps the user's target for the next print, not the temporary name.
    printer.setOutputFileName(target);
    if (!finished) return false;
    const bool failed = printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
    // On a successful rename the temporary file is the target, so it must not be removed with
    // `part`.
    if (!failed && part.isOpen() && std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData()) == 0) {
        part.setAutoRemove(false);
        return true;
    }
    // A print straight to the printer, or to a target whose temporary file did not open, succeeds
    // here.
    if (!failed && !part.isOpen()) return true;
    const QString where = target.isEmpty() ? printer.printerName() : target;
    MsgBox(parent, tr("The report could not be printed on \"%1\".").arg(where), MsgIcon::Critical);
    return false;
}

ReportProgress PrintProgress(const ReportPagePrinting& printing) {
    // A page count of 0 means the layout is still under way, shown as a percentage: 0.42 laid out
    // gives 42 of 100; afterwards, pages printed of the total.
    if (printing.pageCount() == 0)
        return {QObject::tr("Laying out the report..."), qRound(printing.laidOut() * 100), 100};
    return {QObject::tr("Page %1 of %2").arg(printing.printed()).arg(printing.pageCount()), printing.printed(), printing.pageCount()};
}

}  // namespace gravon
