#pragma once
// Mnemonics ("&OK") act only inside the control's own window, and there before the main
// window's menus: Alt+letter presses the active window's visible, enabled control with
// that letter (the front panel's own first, then those it does not cover; the controls
// behind it are out of reach); two with one letter take the focus in turn; the menu bar
// has the letter only when no control of the active window claims it.

class QAbstractButton;
class QKeyEvent;
class QString;

namespace gravon {

// Give a button, option or check box its caption with its mnemonic: Qt's own shortcut,
// which it grabs for the whole main window, is given up; the window's Alt+letter
// dispatcher presses the control instead.
void ScopeMnemonic(QAbstractButton* button, const QString& caption);

// A key pressed with Alt (or Meta): a shortcut that no control took, never typing. A box
// lets it pass on untyped and unjudged.
bool IsShortcutKey(const QKeyEvent* event);

}  // namespace gravon
