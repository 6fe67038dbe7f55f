#pragma once
// The looks the calculator windows share: the one sans font and its sizes, the panels'
// colours and the grey of their plain buttons.

#include <QColor>
#include <QFont>

class QLabel;
class QPushButton;
class QWidget;

namespace gravon {

// The one sans font of the windows (Liberation Sans, whose widths match the font the
// layouts were drawn for): bold 8.25 points for labels, buttons, options, frames and text
// boxes, plain for the number and date boxes. Captions are never shrunk to fit.
QFont BoldFont(double points = 8.25);
QFont PlainFont(double points = 8.25);
// `font` underlined, as the windows' headings are.
QFont Underlined(QFont font);
// The small serif of the hints beside the print panels' name boxes: Liberation Serif
// (the widths of the serif the layouts were drawn for) in bold 6.75 points.
QFont HintFont();

// Orange of the Setup panels (255, 128, 0), cyan of the print and explanation panels
// (0, 255, 255), grey of the panels' plain buttons (192, 192, 192).
QColor PanelOrange();
QColor PanelCyan();
QColor ButtonGrey();

// Give a button the grey face.
void SetButtonGrey(QPushButton* button);

// Give a box (or any control with a base) its own background colour.
void SetBaseColour(QWidget* control, const QColor& colour);

}  // namespace gravon
