#pragma once
// Window tests of the fortnightly, weekly and Spryla windows: a temporary program folder,
// the program-wide state, the report control and a multiple-document area whose host
// opens the windows as the menu does (so activations are real ones), with helpers that
// find controls by name, type into them and click them.

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVariantMap>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/reportcontrol.h"
#include "platform/reportpreview.h"
#include "store/printstore.h"
#include "support/programfolderfixture.h"
#include "taxyear/module1.h"

namespace gravon::test {

struct MdiProgram {
    TempProgramFolder dir;
    Module1 state;
    ReportControl report{dir.folder().crysprinPath()};
    AppContext app{state, dir.folder(), report};
    QMdiArea area;
    ChildWindowHost host{&area};

    MdiProgram() {
        if (!dir.isValid()) qFatal("%s", qPrintable(dir.error()));
        area.resize(1400, 1000);
        area.show();
        QApplication::setActiveWindow(&area);
        if (!QTest::qWaitForWindowActive(&area)) qWarning("area not active");
    }
    ~MdiProgram() {
        if (ReportPreview* preview = report.lastPreview()) delete preview;
        host.CloseAll();
    }

    // Show the window of this class as its menu command does (created on first use).
    ChildWindow* open(const QString& className, ChildWindow* (*factory)(AppContext&)) {
        ChildWindow* w = host.Show(className, [this, factory] { return factory(app); });
        QApplication::processEvents();
        return w;
    }
};

template <typename T = QWidget>
T* Child(const QWidget* window, const QString& name) {
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

inline QString Shows(const QWidget* window, const QString& name) { return Child<QLineEdit>(window, name)->text(); }

// Replace a box's text by typing (an empty text clears it); the box keeps the focus.
inline void Type(const QWidget* window, const QString& name, const QString& text) {
    auto* box = Child<QLineEdit>(window, name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Leave the focused box for `next`, a control of the same window.
inline void Leave(const QWidget* window, const QString& next) {
    Child(window, next)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

inline void Click(const QWidget* window, const QString& name) {
    QTest::mouseClick(Child<QAbstractButton>(window, name), Qt::LeftButton);
}

// The single row of a print table, by field name.
inline QVariantMap ReadRow(const QString& crysprin, const QString& table) {
    PrintTable t;
    QVariantMap row;
    if (!ReadPrintTable(crysprin, table, t) || t.rows.isEmpty()) return row;
    for (int i = 0; i < t.fields.size(); ++i) row[t.fields[i]] = t.rows.first().value(i);
    return row;
}

}  // namespace gravon::test
