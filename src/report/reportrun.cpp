/*
 * Hands a report template to the main report control and runs it. ReportRun picks the title and
 * destination from PrintDestination, RunReportTo sets the destination and starts action 1, and
 * PrepareReport, which RunReportTo calls first, sets the template file and any title.
 */
#include "report/reportrun.h"

#include "platform/appcontext.h"
#include "report/reportcontrol.h"

namespace gravon {

QString ExportHintTitle(const QString& stem) {
    return stem + QStringLiteral(" - To export printout click on the suitcase button or goto Help");
}

bool ReportRun(AppContext& app, const QString& templateFile, const QString& titleStem) {
    switch (app.state.PrintDestination) {
    case 0:
        return RunReportTo(app, templateFile, 0, ExportHintTitle(titleStem));
    case 1:
        return RunReportTo(app, templateFile, 1, std::nullopt);
    // Any other destination only sets the template file and runs nothing, so it returns false.
    default:
        app.rptMainPrint().setReportFileName(app.folder.file(templateFile));
        return false;
    }
}

bool RunReportTo(AppContext& app, const QString& templateFile, int destination, const std::optional<QString>& title) {
    PrepareReport(app, templateFile, title);
    ReportControl& report = app.rptMainPrint();
    // The destination is set before action 1, so the run goes there.
    report.setDestination(destination);
    return report.setAction(1);
}

void PrepareReport(AppContext& app, const QString& templateFile, const std::optional<QString>& title) {
    ReportControl& report = app.rptMainPrint();
    report.setReportFileName(app.folder.file(templateFile));
    if (title) report.setWindowTitle(*title);
}

}  // namespace gravon
