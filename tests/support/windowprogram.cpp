/*
 * Sets up and tears down the window test program. The base class checks its folder and can
 * initialise the state; the area variant shows and activates an MDI area, and open() goes through
 * the host as the menus do.
 */
#include "support/windowprogram.h"

#include <QApplication>
#include <QTest>

#include "report/reportpreview.h"

namespace gravon::test {

WindowTestProgram::WindowTestProgram(StartState start) {
    // Ends the run, since every member after dir is built from its path.
    if (!dir.isValid()) qFatal("%s", qPrintable(dir.error()));
    if (start == StartState::Initialised) InitGlobals(state);
}

WindowTestProgram::~WindowTestProgram() {
    // Every preview this program opened (a test that prints twice leaves two), not only
    // the last one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<ReportPreview*>(w)) delete preview;
}

MdiTestProgram::MdiTestProgram(StartState start, QSize areaSize) : WindowTestProgram(start) {
    area.resize(areaSize);
    area.show();
    QApplication::setActiveWindow(&area);
    if (!QTest::qWaitForWindowActive(&area)) qWarning("area not active");
}

ChildWindow* MdiTestProgram::open(const FamilyWindow& window) {
    ChildWindow* w = host.Show(QString::fromLatin1(window.className), [this, &window] { return window.make(app); });
    // Lets the events queued by showing and activating the window run before the caller inspects
    // it.
    QApplication::processEvents();
    return w;
}

}  // namespace gravon::test
