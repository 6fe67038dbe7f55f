#pragma once
// What every window is handed by the application: the program-wide state, the program
// folder and the one report control.

#include "store/programfolder.h"
#include "taxyear/module1.h"

namespace gravon {

class ReportControl;

struct AppContext {
    Module1& state;
    ProgramFolder folder;
    // The one report control: one the caller made, or the one the calculators module makes
    // as it loads (no report engine is loaded at start). Every window that prints is made
    // after it is set.
    ReportControl* report = nullptr;

    ReportControl& rptMainPrint() const { return *report; }
};

}  // namespace gravon
