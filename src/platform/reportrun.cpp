/*
 * Points the main print report control at the template in the program folder, chooses its
 * destination from PrintDestination and runs it, returning what the run reports.
 */
#include "platform/reportrun.h"

#include "platform/appcontext.h"
#include "platform/reportcontrol.h"

namespace gravon {

bool ReportRun(AppContext& app, const QString& templateFile, const QString& titleStem) {
    ReportControl& report = app.rptMainPrint;
    report.setReportFileName(app.folder.file(templateFile));
    switch (app.state.PrintDestination) {
    case 0:
        report.setWindowTitle(titleStem + QStringLiteral(" - To export printout click on the suitcase button or goto Help"));
        report.setDestination(0);
        break;
    case 1:
        report.setDestination(1);
        break;
    // Any other destination leaves the report file set but runs nothing and returns false.
    default:
        return false;
    }
    return report.setAction(1);
}

}  // namespace gravon
