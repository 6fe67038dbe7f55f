#pragma once
// What the shell hands a window (a temporary program folder, the program-wide state, the
// report control), optionally under a multiple-document area whose host opens windows as
// the menus do; with the window verbs of support/windowtest.h.
//
//   WindowTestProgram program;                       // or MdiTestProgram
//   std::unique_ptr<ChildWindow> w(CreateFrmCarAll1(program.app));
//   TypeInto(w->findChild<QLineEdit*>("sidbEdit1"), "12000");
//   QVariantMap row = ReadPrintRow(program.dir.folder().crysprinPath(), "traveldeduction");

#include <QMdiArea>
#include <QSize>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/familywindow.h"
#include "report/reportcontrol.h"
#include "support/programfolderfixture.h"
#include "support/windowtest.h"
#include "taxyear/module1.h"

namespace gravon::test {

// Whether the program-wide state starts as the program starts it (InitGlobals) or as
// constructed.
enum class StartState { AsConstructed, Initialised };

// A program folder (fresh copies of the built files), the program-wide state and the
// report control, as the shell hands them to a window. A folder that cannot be made
// stops the test run. Its open previews close with it.
struct WindowTestProgram {
    explicit WindowTestProgram(StartState start = StartState::AsConstructed);
    ~WindowTestProgram();
    WindowTestProgram(const WindowTestProgram&) = delete;
    WindowTestProgram& operator=(const WindowTestProgram&) = delete;

    TempProgramFolder dir;
    Module1 state;
    ReportControl report{dir.folder().crysprinPath()};
    AppContext app{state, dir.folder(), &report};
};

// The same under a multiple-document area of `areaSize` pixels, shown and active, with
// the window host that opens windows as the menu commands do (so activations are real).
struct MdiTestProgram : WindowTestProgram {
    explicit MdiTestProgram(StartState start = StartState::AsConstructed, QSize areaSize = QSize(1400, 1000));

    // Show the window of a family's table row as its menu command does (created on first
    // use, then brought to the front).
    ChildWindow* open(const FamilyWindow& window);

    QMdiArea area;
    ChildWindowHost host{&area};
};

}  // namespace gravon::test
