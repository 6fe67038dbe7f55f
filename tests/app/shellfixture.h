#pragma once
// The real main window over a temporary program folder, as the program starts it.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <memory>

#include "app/mdiform1.h"
#include "app/startuppreference.h"
#include "platform/appcontext.h"
#include "report/reportcontrol.h"
#include "support/programfolderfixture.h"
#include "support/windowtest.h"
#include "taxyear/module1.h"

namespace gravon::test {

// One run of the program over `folder`: its own state, report control and main window.
struct Shell {
    explicit Shell(const ProgramFolder& folder)
        : report(folder.crysprinPath()), app{state, folder, &report}, main(std::make_unique<MDIForm1>(app)) {}

    // The menu command's action, found by its name.
    QAction* action(const QString& name) const {
        for (QAction* a : main->findChildren<QAction*>(name)) {
            if (!a->menu()) return a;
        }
        return main->findChild<QAction*>(name);
    }
    void choose(const QString& name) const { action(name)->trigger(); }

    ChildWindow* window(const QString& className) const { return main->host().Find(className); }
    QStringList openWindows() const {
        QStringList names;
        for (ChildWindow* w : main->host().Windows()) names << w->objectName();
        names.sort();
        return names;
    }

    Module1 state;
    ReportControl report;
    AppContext app;
    std::unique_ptr<MDIForm1> main;
};

// A fresh program over a fresh temporary folder for each test function: made in the
// test's init(), gone in its cleanup().
struct FreshShell {
    // The folder and the main window over it; what failed, or empty.
    QString make() {
        dir = std::make_unique<TempProgramFolder>();
        if (!dir->isValid()) return dir->error();
        shell = std::make_unique<Shell>(dir->folder());
        return {};
    }
    void reset() {
        shell.reset();
        dir.reset();
    }

    std::unique_ptr<TempProgramFolder> dir;
    std::unique_ptr<Shell> shell;
};

// Whether a file whose name holds `name` is mapped into this process: what the program
// has loaded so far.
inline bool Mapped(const QString& name) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name.toLocal8Bit());
}

// The program started over `folder` as a user starts it, its about box kept closed.
inline std::unique_ptr<Shell> StartShell(const ProgramFolder& folder) {
    WriteViewAbout(folder, false);
    auto shell = std::make_unique<Shell>(folder);
    shell->main->StartUp();
    return shell;
}

// A test of the started program as a user meets it: a fresh folder for each test function
// (makeFolder() in its init(), drop() in its cleanup()), the program started with its
// main window active, and calculators opened by their menu commands.
class StartedShellTest : public QObject {
protected:
    // The fresh folder; what failed, or empty.
    QString makeFolder() {
        dir_ = std::make_unique<TempProgramFolder>();
        return dir_->isValid() ? QString() : dir_->error();
    }
    void drop() {
        shell_.reset();
        dir_.reset();
    }
    Shell& start() {
        shell_ = StartShell(dir_->folder());
        QApplication::setActiveWindow(shell_->main.get());
        if (!QTest::qWaitForWindowActive(shell_->main.get())) qWarning("main window not active");
        return *shell_;
    }
    // The window of a menu command, made active as the user's choice makes it; null when
    // it did not open.
    ChildWindow* open(const char* command, const char* window) {
        shell_->choose(QString::fromLatin1(command));
        ChildWindow* w = shell_->window(QString::fromLatin1(window));
        if (w) ActivateWindowOf(w);
        return w;
    }

    std::unique_ptr<TempProgramFolder> dir_;
    std::unique_ptr<Shell> shell_;
};

}  // namespace gravon::test
