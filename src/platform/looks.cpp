#include "platform/looks.h"

#include <QPushButton>

#include "platform/numbox.h"

namespace gravon {

QFont PlainFont(double points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont BoldFont(double points) {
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
    QPalette p = button->palette();
    p.setColor(QPalette::Button, ButtonGrey());
    button->setPalette(p);
}

void SetBaseColour(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    control->setPalette(p);
}

void ApplyFormat(NumBox* box, const BoxFormat& format) {
    box->setDecimals(format.decimals);
    box->setDigits(format.wholeDigits, format.fractionDigits);
    box->setKeepsTypedFraction(format.keepsTypedFraction);
    if (format.minimum || format.maximum)
        box->setBounds(format.minimum.value_or(-1e300), format.maximum.value_or(1e300));
    else
        box->clearBounds();
}

void MakeAmountInput(NumBox* box, int wholeDigits, int decimals, double maximum) {
    ApplyFormat(box, AmountFormat(wholeDigits, decimals, maximum));
}

void MakePercentInput(NumBox* box, int wholeDigits, int decimals, double maximum) {
    ApplyFormat(box, PercentFormat(wholeDigits, decimals, maximum));
}

void MakeResult(NumBox* box, const BoxFormat& format) {
    ApplyFormat(box, format);
    box->setResult(true);
}

}  // namespace gravon
