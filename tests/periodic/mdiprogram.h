#pragma once
// Window tests of the fortnightly, weekly and Spryla windows: a temporary program folder,
// the program-wide state, the report control and a multiple-document area whose host
// opens the windows as the menu does (so activations are real ones), with helpers that
// find controls by name, type into them and click them.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVariantMap>

#include "platform/reportpreview.h"
#include "store/printstore.h"
#include "support/windowtest.h"

namespace gravon::test {

struct MdiProgram : MdiTestProgram {
    ~MdiProgram() { host.CloseAll(); }

    // Show the window of this class as its menu command does (created on first use).
    ChildWindow* open(const QString& className, ChildWindow* (*factory)(AppContext&)) {
        return MdiTestProgram::open(className, [this, factory] { return factory(app); });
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
    TypeInto(Child<QLineEdit>(window, name), text);
}

// Leave the focused box for `next`, a control of the same window.
inline void Leave(const QWidget* window, const QString& next) {
    Child(window, next)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

inline void Click(const QWidget* window, const QString& name) {
    QTest::mouseClick(Child<QAbstractButton>(window, name), Qt::LeftButton);
}

}  // namespace gravon::test
