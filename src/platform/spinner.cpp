/*
 * Provides two auto-repeating arrow buttons that emit up or down. The arrows take no focus, so a
 * click leaves the focus in the box, while the spinner itself is a Tab stop answering the Up and
 * Down keys. Every step, by click or by key, goes through step, which first settles the focused
 * NumBox or DateBox of the same window. If that box refuses, nothing is emitted. paintEvent draws
 * only a focus rectangle.
 */
#include "platform/spinner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include "platform/controlwindow.h"
#include "platform/datebox.h"
#include "platform/numbox.h"

namespace gravon {

Spinner::Spinner(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // TabFocus only, so a mouse click never moves the focus onto the spinner.
    setFocusPolicy(Qt::TabFocus);
    auto* upButton = new QToolButton(this);
    upButton->setObjectName(name + QStringLiteral("_up"));
    upButton->setArrowType(Qt::UpArrow);
    // Holding an arrow repeats clicked, and each repeat passes through step and its settle check.
    upButton->setAutoRepeat(true);
    auto* downButton = new QToolButton(this);
    downButton->setObjectName(name + QStringLiteral("_down"));
    downButton->setArrowType(Qt::DownArrow);
    downButton->setAutoRepeat(true);
    for (QToolButton* arrow : {upButton, downButton}) arrow->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    connect(upButton, &QToolButton::clicked, this, [this] { step(true); });
    connect(downButton, &QToolButton::clicked, this, [this] { step(false); });
}

void Spinner::step(bool upwards) {
    // The box being typed in is judged first, as leaving it would judge it.
    QWidget* focus = QApplication::focusWidget();
    // Only a box in the spinner's own window is settled; a focus in another window is left alone.
    if (focus && ContainingWindow(focus) == ContainingWindow(this)) {
        if (auto* number = qobject_cast<NumBox*>(focus); number && !number->settle()) return;
        if (auto* date = qobject_cast<DateBox*>(focus); date && !date->settle()) return;
    }
    if (upwards)
        emit up();
    else
        emit down();
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    // Shift, Ctrl or Alt with an arrow key goes to the base handler instead of stepping.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            step(event->key() == Qt::Key_Up);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Spinner::paintEvent(QPaintEvent*) {
    // Nothing is drawn without focus; the arrow buttons paint themselves.
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace gravon
