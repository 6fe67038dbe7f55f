#include "platform/childwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "platform/taborder.h"
#include "platform/twips.h"

namespace gravon {

ChildWindow::ChildWindow(AppContext& app, const QString& className, const QString& caption,
                         int widthTwips, int heightTwips, bool minimiseButton)
    : app_(app), className_(className), minimiseButton_(minimiseButton) {
    setObjectName(className);
    setWindowTitle(caption);
    setFixedSize(Twips(widthTwips), Twips(heightTwips));
}

ChildWindow::~ChildWindow() = default;

Qt::WindowFlags ChildWindow::frameFlags() const {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseButton_) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

QMdiSubWindow* ChildWindow::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void ChildWindow::Load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

bool ChildWindow::Unload() {
    if (unloaded_) return true;
    if (closing_) return false;
    if (auto* sub = subWindow()) {
        sub->close();
    } else {
        close();
    }
    return unloaded_;
}

void ChildWindow::setDefaultButton(QPushButton* button) {
    // Drawn as the style draws a default button, so the user sees what Enter presses.
    if (defaultButton_ && defaultButton_ != button) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button) button->setDefault(true);
}
QPushButton* ChildWindow::defaultButton() const { return defaultButton_; }

void ChildWindow::closeEvent(QCloseEvent* event) {
    // A hook that shows a message box lets events run; a second close meanwhile (a click
    // on the close box, a key) must not run the hooks again.
    if (unloaded_ || closing_) {
        event->setAccepted(unloaded_);
        return;
    }
    closing_ = true;
    const bool asked = queryAnswered_;
    queryAnswered_ = false;
    if (!asked && !Form_QueryUnload()) {
        closing_ = false;
        event->ignore();
        return;
    }
    Form_Unload();
    unloaded_ = true;
    closing_ = false;
    if (modalDepth_ > 0) {
        // A box of this window is still open, with the handler that showed it waiting
        // below it: hide now, destroy once the box's scope has ended.
        if (auto* sub = subWindow(); sub && sub->testAttribute(Qt::WA_DeleteOnClose)) {
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            deletePending_ = true;
        }
    }
    event->accept();
}

ChildWindow::ModalScope::ModalScope(ChildWindow* window) : window_(window) {
    if (window_) ++window_->modalDepth_;
}

ChildWindow::ModalScope::~ModalScope() {
    if (!window_) return;
    if (--window_->modalDepth_ == 0 && window_->deletePending_) {
        window_->deletePending_ = false;
        // Posted from the handler's own level, so it runs after the handler returns.
        if (auto* sub = window_->subWindow())
            sub->deleteLater();
        else
            window_->deleteLater();
    }
}

bool ChildWindow::focusNextPrevChild(bool next) {
    if (MoveFocus(this, next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void ChildWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter presses the button that has the focus; otherwise the default button acts
        // while it can be pressed.
        QPushButton* target = qobject_cast<QPushButton*>(focusWidget());
        if (!target || !isAncestorOf(target)) target = defaultButton_;
        if (target && target->isEnabled() && target->isVisible()) {
            event->accept();
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------

ChildWindowHost::ChildWindowHost(QMdiArea* area) : QObject(area), area_(area) {
    connect(area_, &QMdiArea::subWindowActivated, this, &ChildWindowHost::onActivated);
}

ChildWindow* ChildWindowHost::Show(const QString& className, const Factory& make) {
    ChildWindow* window = Find(className);
    if (!window) {
        window = make ? make() : nullptr;
        if (!window) return nullptr;
        windows_.removeIf([](const QPointer<ChildWindow>& w) { return w.isNull(); });
        // The host finds a window by its class; a factory whose window has another class
        // than the one it is shown by would let a second instance open.
        if (window->className() != className) {
            const QByteArray fault = QStringLiteral("ChildWindowHost: the window shown as \"%1\" is a \"%2\"")
                                         .arg(className, window->className())
                                         .toLocal8Bit();
            Q_ASSERT_X(false, "ChildWindowHost::Show", fault.constData());
            qWarning("%s", fault.constData());
        }
        // Make sure a factory's window answers to the name it is shown by.
        if (window->objectName().isEmpty()) window->setObjectName(className);
        window->Load();
        auto* sub = area_->addSubWindow(window, window->frameFlags());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        windows_.append(window);
        sub->adjustSize();
        sub->setFixedSize(sub->size());
        // A window that chose no control for the focus opens on its first stop, so the
        // focus is never left on the frame itself.
        if (!window->focusWidget()) {
            const QList<QWidget*> stops = TabStops(FocusScope(window));
            if (!stops.isEmpty()) stops.first()->setFocus(Qt::OtherFocusReason);
        }
        sub->show();
    } else if (auto* sub = window->subWindow(); sub && sub->isMinimized()) {
        sub->showNormal();
    }
    if (auto* sub = window->subWindow()) {
        sub->raise();
        area_->setActiveSubWindow(sub);
    }
    return window;
}

ChildWindow* ChildWindowHost::Find(const QString& className) const {
    for (const auto& w : windows_) {
        if (w && !w->isUnloaded() && w->className() == className) return w;
    }
    return nullptr;
}

QList<ChildWindow*> ChildWindowHost::Windows() const {
    QList<ChildWindow*> open;
    for (const auto& w : windows_) {
        if (w && !w->isUnloaded()) open.append(w);
    }
    return open;
}

bool ChildWindowHost::Close(const QString& className) {
    ChildWindow* window = Find(className);
    if (!window) return true;
    return window->Unload();
}

bool ChildWindowHost::QueryCloseAll() {
    bool all = true;
    for (ChildWindow* w : Windows()) {
        if (w->closing_) {
            all = false;
            continue;
        }
        w->closing_ = true;
        const bool mayClose = w->Form_QueryUnload();
        w->closing_ = false;
        if (!mayClose) all = false;
    }
    return all;
}

bool ChildWindowHost::CloseAll(bool alreadyAsked) {
    bool all = true;
    for (ChildWindow* w : Windows()) {
        if (w->isUnloaded()) continue;  // a hook of an earlier window closed it
        w->queryAnswered_ = alreadyAsked;
        if (!w->Unload()) all = false;
        w->queryAnswered_ = false;
    }
    return all;
}

void ChildWindowHost::Cascade() { area_->cascadeSubWindows(); }

void ChildWindowHost::onActivated(QMdiSubWindow* sub) {
    // Only a change of the active child counts: the main window losing and regaining the
    // focus, or a message box coming and going, does not activate the child again.
    if (!sub) return;
    auto* window = qobject_cast<ChildWindow*>(sub->widget());
    if (!window || window->isUnloaded() || window == lastActive_) return;
    lastActive_ = window;
    window->Form_Activate();
}

}  // namespace gravon
