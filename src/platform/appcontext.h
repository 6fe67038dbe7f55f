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
    // The one report control, made with the main window. The platform's own windows never
    // print, so a window of the platform alone may be handed none.
    ReportControl* report;

    ReportControl& rptMainPrint() const { return *report; }
};

}  // namespace gravon
