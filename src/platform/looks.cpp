/*
 * Builds the shared fonts and colours as fresh values on each call, so callers may change what
 * they get, and sets one palette role on a given widget.
 */
#include "platform/looks.h"

#include <QPushButton>

namespace gravon {

QFont PlainFont(double points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont BoldFont(double points) {
    // Starting from PlainFont keeps bold text in the same family, hint and size.
    QFont font = PlainFont(points);
    font.setBold(true);
    return font;
}

QFont Underlined(QFont font) {
    font.setUnderline(true);
    return font;
}

QFont HintFont() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(6.75);
    font.setBold(true);
    return font;
}

QColor PanelOrange() { return QColor(255, 128, 0); }
QColor PanelCyan() { return QColor(0, 255, 255); }
QColor ButtonGrey() { return QColor(192, 192, 192); }

void SetButtonGrey(QPushButton* button) {
    // The widget's own palette is copied so only this role changes and its other colours stay.
    QPalette p = button->palette();
    p.setColor(QPalette::Button, ButtonGrey());
    button->setPalette(p);
}

void SetBaseColour(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    control->setPalette(p);
}

}  // namespace gravon
