#pragma once
// When the entry of an input box (a number box, a date box) is judged as the focus leaves
// it: one timing rule for both kinds, so that what a box shows is what the window uses.
//
// - Leaving for another control of the same window: a taken entry is left as the box
//   leaves it (its lost-focus rules); a refused one is judged at once (its message, the
//   focus back in the box).
// - A click or an Alt+letter on a button of the window: the button acts first, on the
//   accepted entry (so "&OK" closes at the first click), but for a button that judges the
//   entry first (a list button: Button::judgesEntryFirst), for which a refused entry is
//   judged at once, as for another control; once the click is over, and
//   while the window is still open, the entry is judged. When the button's own action
//   showed a message meanwhile (a window that refused to close), no second message
//   follows: the box shows its accepted entry again.
// - A menu or a message box taking the focus judges nothing yet. Once the focus lands
//   anywhere else but back in the box (a control of the window, another calculator, the
//   help viewer, the about box, a dialog), a typed entry is judged; the focus goes back
//   to the box only when it landed in the box's own window.
// - While the window closes, nothing is judged and nothing said: a refused entry is put
//   back to the accepted one (which matters only when the window stays open).

#include <QObject>
#include <QString>
#include <functional>

class QFocusEvent;
class QWidget;

namespace gravon {

// True while the calculator window of `widget` is closing or closed.
bool WindowIsClosing(const QWidget* widget);

// After a refused entry's message: the focus goes back to `box` (its text selected) when
// it is in the box's window or nowhere, not when the user went on to another window.
void ReturnFocusTo(QWidget* box);

// A message of a box's own lost-focus rule: shown once the click (or key) that moved the
// focus is over, and only while the window is still open, so the rule never speaks while
// its window closes (a click on "&OK" leaves the box first).
void MsgBoxWhileOpen(QWidget* box, const QString& text);

class LeaveJudge : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> refused;       // the box holds an entry it does not take
        std::function<bool()> typed;         // ... that the user typed (not one the code wrote)
        std::function<void()> judge;         // refuse it: restore or keep it, tell the user
        std::function<void()> showAccepted;  // show the accepted entry again, without a word
    };
    // A child of `box`.
    LeaveJudge(QWidget* box, Hooks hooks);

    enum class Leave {
        Settle,  // the focus went to another control of the window and the entry is taken
        Judge,   // ... and the entry is refused: judge it now
        Later,   // nothing now (see above)
    };
    // What the focus leaving the box means; from the box's focusOutEvent.
    Leave focusOut(const QFocusEvent* event);

private:
    void afterClick(unsigned long long messagesBefore);
    void onFocusChanged(QWidget* now);
    bool mayJudge() const;

    QWidget* box_;
    Hooks hooks_;
    QMetaObject::Connection watch_;  // the focus watch after the box lost the focus to a menu or another window
};

}  // namespace gravon
