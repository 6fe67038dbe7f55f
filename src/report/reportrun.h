#pragma once
// The last step of every print writer: hand the template to the report control and run
// it. The package, periodic tax, Spryla and vehicle windows go by PrintDestination
// (ReportRun); the financial windows choose the destination and title themselves
// (PrepareReport as their print panel opens, RunReportTo).

#include <QString>
#include <optional>

namespace gravon {

struct AppContext;

// Sets the report file (program folder + template), then for PrintDestination 0 the
// title ExportHintTitle(`titleStem`) and destination 0, for 1 destination 1 only; any
// other destination stops here. Last the action 1. Returns whether a report ran
// successfully.
bool ReportRun(AppContext& app, const QString& templateFile, const QString& titleStem);

// Sets the report file (program folder + template), then the preview title when one is
// given (without one the control keeps the title it last had), then `destination` (0
// preview, 1 printer), then the action 1. Returns whether the report ran successfully.
bool RunReportTo(AppContext& app, const QString& templateFile, int destination, const std::optional<QString>& title);

// Sets the report file (program folder + template) and, when one is given, the preview
// title, without running the report: what a window sets as its print panel opens.
void PrepareReport(AppContext& app, const QString& templateFile, const std::optional<QString>& title);

// A preview title that points to the export button: `stem` + " - To export printout
// click on the suitcase button or goto Help".
QString ExportHintTitle(const QString& stem);

}  // namespace gravon
