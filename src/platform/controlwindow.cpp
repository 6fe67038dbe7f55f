/*
 * Finds the window a control belongs to and judges whether a focus change stays inside it;
 * IsLeavingWithinWindow rules out popup, menu-bar and activation reasons, then compares
 * ContainingWindow of the new and old focus widgets.
 */
#include "platform/controlwindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace gravon {

QWidget* ContainingWindow(const QWidget* widget) {
    auto* w = const_cast<QWidget*>(widget);
    while (w && !w->isWindow()) {
        // Stops at the widget placed inside an MDI child, so controls of different child windows
        // count as separate windows.
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
        w = w->parentWidget();
    }
    return w;
}

bool IsPassing(const QWidget* widget) {
    const QWidget* window = widget->window();
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QMenu*>(window);
}

bool IsLeavingWithinWindow(const QWidget* widget, const QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason: return false;
    default: break;
    }
    // Qt names the new focus widget before it tells the old one that it lost the focus.
    const QWidget* next = QApplication::focusWidget();
    // No new focus widget, or focus staying on this one, is not a leave.
    if (!next || next == widget) return false;
    return ContainingWindow(next) == ContainingWindow(widget);
}

}  // namespace gravon
