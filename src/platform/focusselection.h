#pragma once
// Where a box's text stands when the box gets the focus. Reached by Tab or a shortcut, Qt
// selects it all (a masked box puts the cursor at its first place); clicked, the cursor
// goes where the click was. Given the focus by the program (a window opening, a panel
// closing, the focus put back after a message), the box does as Tab does, so that what
// the user types replaces what it shows. Coming back from another window leaves the
// cursor and any selection where they were; a message or a menu takes the focus only for
// a moment, so the program may give it again as anew.

#include <QString>

class QFocusEvent;
class QLineEdit;

namespace gravon {

class FocusSelection {
public:
    // From the box's focusInEvent, after QLineEdit's own.
    void focusIn(QLineEdit* box, const QFocusEvent* event);
    // From the box's focusOutEvent.
    void focusOut(const QLineEdit* box, const QFocusEvent* event);
    // The program writes the box's text. A box with the focus that stood as Tab leaves it
    // (a window writing its figures as it is activated, just after the focus came) stands
    // so again, so the user's first key still replaces what it shows; a box away from the
    // focus whose text changes gets the focus back as from the program.
    void write(QLineEdit* box, const QString& text);

private:
    bool leftTheWindow_ = false;  // the focus last went from the box to another window
};

// Select a box's text as Tab does: all of it, or in a masked box the cursor at its first
// place, where typing overwrites.
void SelectAsTabDoes(QLineEdit* box);

}  // namespace gravon
