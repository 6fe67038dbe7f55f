#pragma once
// The last step of every print writer of the package, periodic tax, Spryla and vehicle
// windows: hand the template to the report control and run it.

#include <QString>

namespace gravon {

struct AppContext;

// Sets the report file (program folder + template), then for PrintDestination 0 the
// title `stem` + " - To export printout click on the suitcase button or goto Help" and
// destination 0, for 1 destination 1 only; any other destination stops here. Last the
// action 1. Returns whether a report ran successfully.
bool ReportRun(AppContext& app, const QString& templateFile, const QString& titleStem);

}  // namespace gravon
