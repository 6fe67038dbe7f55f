#include "platform/leavejudge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/buttons.h"
#include "platform/childwindow.h"
#include "platform/controlwindow.h"
#include "platform/focusselection.h"
#include "platform/msgbox.h"

namespace gravon {

bool WindowIsClosing(const QWidget* widget) {
    if (QCoreApplication::closingDown()) return true;
    const auto* child = qobject_cast<const ChildWindow*>(ContainingWindow(widget));
    return child && (child->isUnloaded() || child->isClosing());
}

void ReturnFocusTo(QWidget* box) {
    QWidget* window = ContainingWindow(box);
    if (!window || !window->isVisible() || WindowIsClosing(box)) return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && ContainingWindow(focus) != window) return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box)) SelectAsTabDoes(line);
}

namespace {

// Run `run` once the click (or key) being handled is over: after the current event, or,
// while a mouse button is still down, once it is released. Not at all when `context` goes
// first.
void AfterTheClick(QObject* context, std::function<void()> run) {
    QTimer::singleShot(0, context, [context, run = std::move(run)]() mutable {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            AfterTheClick(context, std::move(run));
            return;
        }
        run();
    });
}

}  // namespace

void MsgBoxWhileOpen(QWidget* box, const QString& text) {
    AfterTheClick(box, [box, text] {
        if (box->isVisible() && !WindowIsClosing(box)) MsgBox(box, text);
    });
}

LeaveJudge::LeaveJudge(QWidget* box, Hooks hooks) : QObject(box), box_(box), hooks_(std::move(hooks)) {}

bool LeaveJudge::mayJudge() const { return box_->isVisible() && !WindowIsClosing(box_) && hooks_.refused(); }

LeaveJudge::Leave LeaveJudge::focusOut(const QFocusEvent* event) {
    if (IsLeavingWithinWindow(box_, event)) {
        // A window being closed (or hidden) moves the focus along its own controls.
        if (!box_->isVisible() || WindowIsClosing(box_)) {
            if (hooks_.refused()) hooks_.showAccepted();
            return Leave::Later;
        }
        if (!hooks_.refused()) return Leave::Settle;
        const bool byClickOrKey = event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ShortcutFocusReason;
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        const auto* command = qobject_cast<const Button*>(button);
        if (byClickOrKey && button && !(command && command->judgesEntryFirst())) {
            const unsigned long long messages = MsgBoxesShown();
            AfterTheClick(this, [this, messages] { afterClick(messages); });
            return Leave::Later;
        }
        return Leave::Judge;
    }
    if (hooks_.typed() && hooks_.refused() && !watch_)
        watch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    return Leave::Later;
}

void LeaveJudge::afterClick(unsigned long long messagesBefore) {
    if (box_->hasFocus() || !mayJudge()) return;
    if (MsgBoxesShown() != messagesBefore) {
        hooks_.showAccepted();
        return;
    }
    hooks_.judge();
}

void LeaveJudge::onFocusChanged(QWidget* now) {
    if (!now || IsPassing(now)) return;  // the program is not active, or a message or menu is up
    disconnect(watch_);
    watch_ = {};
    if (now == box_) return;  // back in the box: the entry goes on
    // Judged once the focus change is over, not inside it.
    QTimer::singleShot(0, this, [this] {
        if (!box_->hasFocus() && mayJudge()) hooks_.judge();
    });
}

}  // namespace gravon
