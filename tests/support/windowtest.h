#pragma once
// Window tests: finding a window's controls, typing into a box as a user does, clicking,
// and opening a family's windows by their table. A program for a window to run in (its
// folder, state and report control) is support/windowprogram.h.
//
//   TypeInto(w->findChild<QLineEdit*>("sidbEdit1"), "12000");
//   Click(w, "cmdCalculate");
//   QVariantMap row = ReadPrintRow(folder.crysprinPath(), "traveldeduction");

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QVariantMap>
#include <span>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/familywindow.h"

namespace gravon::test {

// Benchmarks of windows, which have no test main: the application, offscreen unless a
// platform is chosen, made on the first call.
void EnsureWidgetApplication();

// Another window, of class "frmOther", that takes the front from a calculator.
ChildWindow* MakeOtherWindow(AppContext& app);
inline constexpr FamilyWindow kOtherWindow{"frmOther", nullptr, nullptr, MakeOtherWindow};

// The row of a family's window table for the window of this class; a class the table
// does not hold stops the run.
const FamilyWindow& WindowOf(std::span<const FamilyWindow> table, const QString& className);

// Makes `w`'s window the active one again, as the user's next click would after a message
// box took the activation.
void ActivateWindowOf(QWidget* w);

// How a date box (a box with an input mask) takes what is typed: only the digits count.
enum class DateTyping {
    ClearedFirst,  // cleared, then typed from its start
    FromStart,     // typed over from its start (what is not typed over stays); empty clears it
};

// Replace a box's text by typing, as a user does: the window made active again, the focus
// in the box, its text selected and typed over (an empty text clears it). The box keeps
// the focus.
void TypeInto(QLineEdit* box, const QString& text, DateTyping dates = DateTyping::ClearedFirst);

// The control of `window` named `name`; a missing one stops the test run.
template <typename T = QWidget>
T* Child(const QWidget* window, const QString& name) {
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return w;
}

// One meaning per verb, the same for every window test:
//   Child         the control of that name (a missing one stops the run)
//   Shows         what a box shows
//   Type          type into a box as a user does; the box keeps the focus
//   TypeAndLeave  type into a box, then leave it by Tab
//   Leave         move the focus from the focused box to another control
//   Click         make the window active, then click the control, as a user's click does

// What a box shows.
inline QString Shows(const QWidget* window, const QString& name) { return Child<QLineEdit>(window, name)->text(); }

// Replace a box's text by typing (TypeInto); the box keeps the focus.
inline void Type(const QWidget* window, const QString& name, const QString& text,
                 DateTyping dates = DateTyping::ClearedFirst) {
    TypeInto(Child<QLineEdit>(window, name), text, dates);
}

// Replace a box's text by typing (TypeInto), then leave it by Tab for the next control
// in the window's order.
void TypeAndLeave(const QWidget* window, const QString& name, const QString& text,
                  DateTyping dates = DateTyping::ClearedFirst);

// Leave the focused box for `next`, a control of the same window.
inline void Leave(const QWidget* window, const QString& next) {
    Child(window, next)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// A click on a control, its window made active first as the user's click makes it; an
// option button or check box is clicked on its mark, whatever its caption's width.
void Click(QWidget* control);
inline void Click(const QWidget* window, const QString& name) { Click(Child(window, name)); }

// The verbs above as members, on the window a fixture tests.
class WindowFixture {
public:
    template <typename T = QWidget>
    T* child(const QString& name) const {
        return Child<T>(windowUnderTest(), name);
    }
    QString shows(const QString& name) const { return Shows(windowUnderTest(), name); }
    void type(const QString& name, const QString& text, DateTyping dates = DateTyping::ClearedFirst) const {
        Type(windowUnderTest(), name, text, dates);
    }
    void typeAndLeave(const QString& name, const QString& text, DateTyping dates = DateTyping::ClearedFirst) const {
        TypeAndLeave(windowUnderTest(), name, text, dates);
    }
    void leave(const QString& next) const { Leave(windowUnderTest(), next); }
    void click(const QString& name) const { Click(windowUnderTest(), name); }

protected:
    WindowFixture() = default;
    ~WindowFixture() = default;
    WindowFixture(const WindowFixture&) = default;
    WindowFixture& operator=(const WindowFixture&) = default;

    // The window under test; none open stops the run.
    virtual QWidget* windowUnderTest() const = 0;
};

// The rows of a print table in the order they were stored, each by field name; none when
// the table cannot be read.
QList<QVariantMap> ReadPrintRows(const QString& crysprinPath, const QString& table);
// The first row of a print table, by field name; empty when it cannot be read.
QVariantMap ReadPrintRow(const QString& crysprinPath, const QString& table);

}  // namespace gravon::test
