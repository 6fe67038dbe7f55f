#pragma once
// The employees' tax windows as a user meets them: a temporary program folder with the
// settings stored first, a freshly opened window of a class, the window verbs of
// support/windowtest.h on it, and the print rows read back with SQL.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVariantMap>
#include <memory>

#include "periodic/periodiccases.h"
#include "report/reportpreview.h"
#include "store/printstore.h"
#include "store/settings.h"
#include "support/installedsetup.h"
#include "support/windowprogram.h"

namespace gravon::test {

// One data row per worked case of the window (column "index").
inline void AddWorkedCaseRows(const std::string& window) {
    QTest::addColumn<int>("index");
    const auto cases = periodic::cases::WorkedCasesOf(window);
    for (int i = 0; i < int(cases.size()); ++i) QTest::newRow(cases[i].name.c_str()) << i;
}

class PeriodicWindowFixture : public WindowFixture {
public:
    using Factory = ChildWindow* (*)(AppContext&);

    explicit PeriodicWindowFixture(Factory make) : make_(make) {}

    // Stores the settings, then opens a fresh window, shown and active.
    template <typename W>
    W* open(const SetupValues& settings = InstalledSetup()) {
        if (!program) program = std::make_unique<WindowTestProgram>();
        const StoreResult saved = SaveSetup(program->dir.folder().settingsPath(), SetupFields::All, settings);
        if (!saved) qFatal("%s", qPrintable(saved.message));
        return reopen<W>();
    }
    template <typename W>
    W* reopen() {
        window.reset();
        window.reset(make_(program->app));
        window->Load();
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
        return static_cast<W*>(window.get());
    }
    void reset() {
        window.reset();
        program.reset();
    }

    // The control that has the window's focus, once waiting events have run.
    QWidget* focused() const {
        QTest::qWait(20);
        return window->focusWidget();
    }
    void typeAllAndLeave(const std::vector<std::pair<std::string, std::string>>& steps) {
        for (const auto& [name, text] : steps) typeAndLeave(QString::fromStdString(name), QString::fromStdString(text));
    }
    // Plays a worked case in a freshly opened window (settings stored first, each box typed
    // and left, one click of "&Calculate") and lists every box that shows otherwise.
    template <typename W>
    QStringList playWorkedCase(const periodic::cases::WorkedCase& c) {
        open<W>(periodic::cases::SetupOf(c.settings));
        typeAllAndLeave(c.typed);
        click(QStringLiteral("cmdCalculate"));
        QStringList wrong;
        for (const auto& [box, text] : c.shown) {
            const QString name = QString::fromStdString(box);
            if (shows(name) != QString::fromStdString(text))
                wrong << name + " shows " + shows(name) + ", expected " + QString::fromStdString(text);
        }
        return wrong;
    }

    QVariantMap row(const QString& table) const {
        return ReadPrintRow(program->dir.folder().crysprinPath(), table);
    }

    std::unique_ptr<WindowTestProgram> program;
    std::unique_ptr<ChildWindow> window;

private:
    QWidget* windowUnderTest() const override {
        if (!window) qFatal("no window open");
        return window.get();
    }

    Factory make_;
};

}  // namespace gravon::test
