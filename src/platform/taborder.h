#pragma once
// The keyboard order of a window (ChildWindow's Tab and Shift+Tab):
// - the scope is the panel last brought to the front with Frame::showInFront while it is
//   shown, else the whole window: controls outside a shown panel are never reached;
// - its stops are the visible, enabled controls inside the window's area that take the
//   focus by Tab, in rows (top to bottom, left to right on one row), then the buttons;
// - an option group (the option buttons of one frame) is one stop, its selected option
//   (or its first), and the arrow keys move within it; a group in a frame of its own
//   takes its place in the rows where the frame begins, or after the rows beside it
//   when the frame spans several.
// - a window of two columns side by side puts the later column's controls in column 1
//   (SetTabColumn on each control or on a frame holding them): the stops of column 0 come
//   first, then those of column 1, each column by its rows.

#include <QList>

class QWidget;

namespace gravon {

QWidget* FocusScope(QWidget* window);
void SetTabColumn(QWidget* widget, int column);
QList<QWidget*> TabStops(QWidget* scope);
// Move the focus to the next (or previous) stop of the window's scope; true when a stop
// took it.
bool MoveFocus(QWidget* window, bool next);

}  // namespace gravon
