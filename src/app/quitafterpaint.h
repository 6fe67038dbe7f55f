#pragma once
// With GRAVON_QUIT_AFTER_PAINT set, a program ends right after the first paint of its
// main window, before the rest of its start-up: the start-up benchmark times the program
// and a bare Qt program so. It ends there and then, without any teardown; nothing has
// been written by that time.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace gravon {

class QuitAfterFirstPaint : public QObject {
public:
    // Watch `window` when the environment asks for it.
    static void watchIfAsked(QWidget* window) {
        if (qEnvironmentVariableIsSet("GRAVON_QUIT_AFTER_PAINT")) new QuitAfterFirstPaint(window);
    }

protected:
    explicit QuitAfterFirstPaint(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            painted_ = true;
            // Queued, so the whole window is painted and shown first.
            QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

}  // namespace gravon
