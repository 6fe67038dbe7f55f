/*
 * Shows modal OK-only message boxes, counts them and maps the program's icons onto Qt's. MsgBox
 * holds a modal scope on the calculator window while the box is open, then reports whether that
 * window, or else the parent, survived.
 */
#include "platform/msgbox.h"

#include <QMessageBox>
#include <QPointer>

#include "platform/childwindow.h"
#include "platform/controlwindow.h"

namespace gravon {

namespace {
unsigned long long shownCount = 0;
}  // namespace

unsigned long long MsgBoxesShown() { return shownCount; }

bool TellStoreResult(QWidget* parent, const StoreResult& result) {
    if (result.message.isEmpty()) return true;
    // A result that tests true gets the information icon, a failing one the critical icon.
    return MsgBox(parent, result.message, result ? MsgIcon::Information : MsgIcon::Critical);
}

bool TellWritten(QWidget* parent, const StoreResult& result) { return TellStoreResult(parent, result) && result.ok; }

bool MsgBox(QWidget* parent, const QString& text, MsgIcon icon, const QString& title) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MsgIcon::None: qtIcon = QMessageBox::NoIcon; break;
    case MsgIcon::Critical: qtIcon = QMessageBox::Critical; break;
    case MsgIcon::Exclamation: qtIcon = QMessageBox::Warning; break;
    case MsgIcon::Information: qtIcon = QMessageBox::Information; break;
    case MsgIcon::Question: qtIcon = QMessageBox::Question; break;
    }
    auto* window = qobject_cast<ChildWindow*>(ContainingWindow(parent));
    ChildWindow::ModalScope scope(window);
    QPointer<QWidget> owner(parent);
    // On the heap: if its parent goes while it is open, the parent deletes it, never a
    // box on this stack.
    QPointer<QMessageBox> box = new QMessageBox(qtIcon, title.isEmpty() ? kAppTitle : title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("MsgBox"));
    ++shownCount;
    box->exec();
    // If the parent died during exec, the QPointer is null and this delete does nothing.
    delete box.data();
    if (window) return scope.windowOpen();
    // With no calculator window, a parent destroyed while the box was open gives false; no parent
    // at all gives true.
    return !parent || owner;
}

}  // namespace gravon
