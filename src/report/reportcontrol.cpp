#include "report/reportcontrol.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <QThread>

#include "platform/msgbox.h"
#include "report/reportdocument.h"
#include "report/reportjob.h"
#include "report/reportpages.h"
#include "report/reportpreview.h"
#include "report/reportprinter.h"

namespace gravon {

namespace {

QWidget* MessageParent() { return QApplication::activeWindow(); }

}  // namespace

ReportControl::ReportControl(QString crysprinPath, QObject* parent)
    : QObject(parent), crysprinPath_(std::move(crysprinPath)), printer_(new ReportPrinter(this)) {}

ReportControl::~ReportControl() = default;

ReportPreview* ReportControl::lastPreview() const { return lastPreview_.data(); }

QPrinter& ReportControl::printer() { return printer_->printer(); }

bool ReportControl::print(QTextDocument& document, QWidget* messageParent) { return printer_->print(document, messageParent); }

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
    // A long list (one block of the template for each of many rows) is read only as far as
    // its first part (kPreviewFirstPart, at most half of the list), every row checked: a
    // preview shows it at once, and the whole list follows as soon as it is made and laid
    // out behind it; a print makes the whole on a thread of its own.
    if (!ReadReport(reportFileName_, crysprinPath_, *source, &error, QDate::currentDate(), &kPreviewFirstPart)) {
        MsgBox(MessageParent(), error, MsgIcon::Critical);
        return false;
    }
    if (destination_ == 1) return printDirect(std::move(source));
    std::unique_ptr<QTextDocument> shown = MakeReportDocument(*source);
    if (!source->cut.cut) source.reset();
    return showPreview(std::move(shown), std::move(source));
}

bool ReportControl::showPreview(std::unique_ptr<QTextDocument> document, std::shared_ptr<const ReportSource> whole) {
    auto* preview = new ReportPreview(std::move(document), printer_, windowTitle_,
                                      QFileInfo(reportFileName_).completeBaseName(), std::move(whole));
    lastPreview_ = preview;
    preview->show();
    preview->raise();
    preview->activateWindow();
    return true;
}

bool ReportControl::printDirect(std::shared_ptr<const ReportSource> source) {
    QWidget* parent = MessageParent();
    if (!printer_->canPrint(parent)) return false;
    // A direct print takes the whole report; a page range chosen for an earlier print
    // from the preview belongs to that print only.
    QPrinter& job = printer();
    job.setPrintRange(QPrinter::AllPages);
    job.setFromTo(0, 0);
    job.setDocName(QFileInfo(reportFileName_).completeBaseName());
    // The whole report made on a thread of its own, while the windows answer.
    ReportJob print(parent, tr("Print"));
    auto made = std::make_shared<std::unique_ptr<QTextDocument>>();
    QThread* home = thread();
    const ReportWorker maker([source, made, home] {
        std::unique_ptr<QTextDocument> document = MakeReportDocument(WholeReport(*source));
        document->moveToThread(home);
        *made = std::move(document);
    });
    const bool whole = print.run([&](ReportProgress& progress) {
        progress.text = tr("Making the report...");
        progress.waiting = true;
        return maker.isDone();
    });
    return whole && *made && printer_->print(**made, parent, &print);
}

void ReportControl::printerSetup(QWidget* parent) { printer_->setup(parent); }

}  // namespace gravon
