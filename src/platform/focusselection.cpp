#include "platform/focusselection.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/controlwindow.h"

namespace gravon {

void FocusSelection::focusIn(QLineEdit* box, const QFocusEvent* event) {
    // The program gives the focus at once, or, while its window is not active (a message
    // has just gone), as the window becomes active again.
    const bool fromTheProgram = event->reason() == Qt::OtherFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (fromTheProgram && !leftTheWindow_) SelectAsTabDoes(box);
    leftTheWindow_ = false;
}

void FocusSelection::focusOut(const QLineEdit* box, const QFocusEvent* event) {
    const QWidget* next = QApplication::focusWidget();
    leftTheWindow_ = !IsLeavingWithinWindow(box, event) && !(next && IsPassing(next));
}

namespace {

bool StandsAsTabLeavesIt(const QLineEdit* box) {
    if (!box->hasFocus()) return false;
    if (box->inputMask().isEmpty()) return !box->text().isEmpty() && box->selectedText() == box->text();
    return !box->hasSelectedText() && box->cursorPosition() == 0;
}

}  // namespace

void FocusSelection::write(QLineEdit* box, const QString& text) {
    if (!box->hasFocus() && text != box->text()) leftTheWindow_ = false;
    const bool asTab = StandsAsTabLeavesIt(box);
    box->setText(text);
    if (asTab) SelectAsTabDoes(box);
}

void SelectAsTabDoes(QLineEdit* box) {
    if (box->inputMask().isEmpty())
        box->selectAll();
    else
        box->setCursorPosition(0);
}

}  // namespace gravon
