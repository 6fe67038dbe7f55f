/*
 * A frame is a group box in the bold font, flat when it has no caption, filling its background
 * with the colour given. showInFront stamps it with a rising count shared by all frames, raises it
 * and may move the focus into it.
 */
#include "platform/frame.h"

#include <QApplication>

#include "platform/controlwindow.h"
#include "platform/looks.h"
#include "platform/taborder.h"

namespace gravon {

namespace {

quint64 nextFrontOrder = 0;  // the last order given by showInFront

}  // namespace

Frame::Frame(QWidget* parent, const QString& name, const QString& caption, const QColor& background)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    setFont(BoldFont());
    setFlat(caption.isEmpty());
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

void Frame::showInFront() {
    frontOrder_ = ++nextFrontOrder;
    show();
    raise();
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = ContainingWindow(this);
    // Focus moves to the first tab stop only when it is outside the frame and is nowhere, on the
    // window or inside it.
    if (window && (!focus || !isAncestorOf(focus)) && (!focus || focus == window || window->isAncestorOf(focus))) {
        const QList<QWidget*> stops = TabStops(this);
        if (!stops.isEmpty()) stops.first()->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace gravon
