#include "platform/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <algorithm>

#include "platform/controlwindow.h"
#include "platform/taborder.h"

namespace gravon {

namespace {

// Alt+letter inside a calculator window: the window's own controls take their letters
// before the main window's menu bar does. The key reaches the focus widget first as a
// shortcut override; taking it there keeps it from the shortcuts of the menu bar, and the
// key press that follows presses the control.
const char* const kMnemonicKey = "gravonMnemonic";

int MnemonicKey(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? 0 : key[0].key();
}

// The letter an Alt+key press stands for, or 0 for any other key.
int AltLetter(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return 0;
    const int key = event->key();
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ? key : 0;
}

// The controls of `window` with mnemonic `key` that can be pressed now, in the window's
// order of places (top to bottom, left to right): while a panel is in front (the window's
// keyboard scope), only the panel's own; the controls hidden behind it are out of reach.
QList<QAbstractButton*> MnemonicTargets(QWidget* window, int key) {
    QList<QAbstractButton*> chosen;
    QWidget* scope = FocusScope(window);
    for (QAbstractButton* b : scope->findChildren<QAbstractButton*>()) {
        if (b->property(kMnemonicKey).toInt() != key) continue;
        if (!b->isEnabled() || !b->isVisibleTo(window)) continue;
        chosen.append(b);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [window](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(window, QPoint(0, 0)), pb = b->mapTo(window, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return chosen;
}

// One control with the letter is pressed (it takes the focus first, so a box being left
// keeps its rules; when they keep the focus, nothing is pressed); several take the focus
// in turn.
void PressMnemonic(const QList<QAbstractButton*>& targets) {
    QWidget* focus = QApplication::focusWidget();
    if (targets.size() > 1) {
        const qsizetype at = targets.indexOf(focus);
        targets[(at + 1) % targets.size()]->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QPointer<QAbstractButton> target(targets.first());
    target->setFocus(Qt::ShortcutFocusReason);
    if (target && target->hasFocus() && target->isEnabled() && target->isVisible()) target->click();
}

class MnemonicDispatcher : public QObject {
public:
    static void ensureInstalled() {
        static MnemonicDispatcher* dispatcher = nullptr;
        if (dispatcher || !qApp) return;
        dispatcher = new MnemonicDispatcher(qApp);
        qApp->installEventFilter(dispatcher);
    }

protected:
    explicit MnemonicDispatcher(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int letter = AltLetter(key);
        if (!letter) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !watched->isWidgetType()) return false;
        QWidget* window = ContainingWindow(focus);
        if (!window) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // The override goes to the focus widget (and on to its parents).
            if (watched != focus) return false;
            if (MnemonicTargets(window, letter).isEmpty()) return false;  // the menu bar's
            key->accept();
            pending_ = letter;
            return true;
        }
        // The key press that follows an override taken here, wherever it is sent in the
        // window; without one, only the focus widget's own.
        auto* receiver = static_cast<QWidget*>(watched);
        const bool expected = pending_ == letter && ContainingWindow(receiver) == window;
        if (!expected && receiver != focus) return false;
        pending_ = 0;
        const QList<QAbstractButton*> targets = MnemonicTargets(window, letter);
        if (targets.isEmpty()) return false;
        key->accept();
        PressMnemonic(targets);
        return true;
    }

private:
    int pending_ = 0;  // the letter of an override taken, until its key press comes
};

}  // namespace

void ScopeMnemonic(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setShortcut(QKeySequence());
    button->setProperty(kMnemonicKey, MnemonicKey(caption));
    MnemonicDispatcher::ensureInstalled();
}

}  // namespace gravon
