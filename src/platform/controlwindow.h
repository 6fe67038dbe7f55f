#pragma once
// The window a control belongs to, and whether a focus change stays inside it: a box's
// lost-focus rules run only when the focus moves to another control of the same window,
// never when a menu, a message box or another window takes it.

class QFocusEvent;
class QWidget;

namespace gravon {

// The child window (or top-level window) a control belongs to.
QWidget* ContainingWindow(const QWidget* widget);

// True when a focus change takes the focus from `widget` to another control of the same
// window (not to a menu, a message box or another window).
bool IsLeavingWithinWindow(const QWidget* widget, const QFocusEvent* event);

// A message box or a menu: where the focus goes for a moment and comes back from.
bool IsPassing(const QWidget* widget);

}  // namespace gravon
