#include "report/reportcontrol.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

#include "platform/msgbox.h"
#include "report/reportdocument.h"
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
    auto* preview = new ReportPreview(std::move(document), printer_, windowTitle_,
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

}  // namespace gravon
