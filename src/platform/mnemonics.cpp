#include "platform/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QRect>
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

// The controls with mnemonic `key` in `within` that can be pressed now: enabled, visible
// in `window`, and none that `cover` (a panel in front) hides.
QList<QAbstractButton*> Pressable(QWidget* within, QWidget* window, int key, const QWidget* cover) {
    QList<QAbstractButton*> chosen;
    const QRect covered = cover ? QRect(cover->mapTo(window, QPoint(0, 0)), cover->size()) : QRect();
    for (QAbstractButton* b : within->findChildren<QAbstractButton*>()) {
        if (b->property(kMnemonicKey).toInt() != key) continue;
        if (!b->isEnabled() || !b->isVisibleTo(window)) continue;
        if (cover && (cover->isAncestorOf(b) || covered.intersects(QRect(b->mapTo(window, QPoint(0, 0)), b->size())))) continue;
        chosen.append(b);
    }
    return chosen;
}

// The controls of `window` with mnemonic `key` that can be pressed now, in the window's
// order of places (top to bottom, left to right). While a panel is in front (the window's
// keyboard scope), its own controls come first; without one of the letter there, the
// window's controls that the panel does not cover.
QList<QAbstractButton*> MnemonicTargets(QWidget* window, int key) {
    QWidget* scope = FocusScope(window);
    QList<QAbstractButton*> chosen = Pressable(scope, window, key, nullptr);
    if (chosen.isEmpty() && scope != window) chosen = Pressable(window, window, key, scope);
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

bool IsShortcutKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers();
    // Ctrl+Alt is AltGr on some keyboards, which types characters.
    return (held & (Qt::AltModifier | Qt::MetaModifier)) && !(held & Qt::ControlModifier);
}

void ScopeMnemonic(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setShortcut(QKeySequence());
    button->setProperty(kMnemonicKey, MnemonicKey(caption));
    MnemonicDispatcher::ensureInstalled();
}

}  // namespace gravon
