#pragma once
// The looks the calculator windows share: the one sans font and its sizes, the panels'
// colours, the grey of their plain buttons, and the makers of the number boxes (amount
// inputs, percentages, results) with their display format, digits and bounds.
//
//   auto* box = new NumBox(this, "numTravAll");
//   MakeAmountInput(box);                    // " 0.00", 8 + 2 digits, 0 to 99999999.99
//   MakePercentInput(rate);                  // " 0.000", 3 + 3 digits, 0 to 100
//   MakeResult(total);                       // yellow, read-only, " 0.00"
//   MakeResult(whole, AmountFormat(9, 0, 999999999));
//
// The defaults are the salary package windows' values; other windows pass their own.

#include <QColor>
#include <QFont>

#include "platform/field.h"  // BoxFormat and its makers

class QLabel;
class QPushButton;
class QWidget;

namespace gravon {

class NumBox;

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

// Set a box's decimals, digits and bounds (clears the bounds the format has not).
void ApplyFormat(NumBox* box, const BoxFormat& format);

// An amount input box (AmountFormat with these values).
void MakeAmountInput(NumBox* box, int wholeDigits = 8, int decimals = 2, double maximum = 99999999.99);
// A percentage input box (PercentFormat with these values).
void MakePercentInput(NumBox* box, int wholeDigits = 3, int decimals = 3, double maximum = 100);
// A result box: the format applied, then yellow, read-only, no tab stop.
void MakeResult(NumBox* box, const BoxFormat& format = BoxFormat());

}  // namespace gravon
