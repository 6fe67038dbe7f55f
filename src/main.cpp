/*
 * Starts the program: names it and sets its icon and desktop entry, builds the program-wide
 * values, the program folder and the report control, gathers them into one context for the main
 * window, then starts the window and runs the event loop.
 */
#include <QApplication>

#include "app/mdiform1.h"
#include "app/programicon.h"
#include "app/quitafterpaint.h"
#include "platform/appcontext.h"
#include "report/reportcontrol.h"
#include "store/programfolder.h"
#include "taxyear/module1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gravon 2014"));
    QApplication::setWindowIcon(gravon::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("gravon2014"));

    const gravon::ProgramFolder folder = gravon::ProgramFolder::OfApplication();
    // These are declared before the window, so they are destroyed after it and last for the
    // window's whole life.
    gravon::Module1 state;
    gravon::ReportControl report(folder.crysprinPath());
    gravon::AppContext app{state, folder, &report};

    gravon::MDIForm1 window(app);
    gravon::QuitAfterFirstPaint::watchIfAsked(&window);
    window.StartUp();
    return application.exec();
}
