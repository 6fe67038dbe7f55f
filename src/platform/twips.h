#pragma once
// Layout sizes are given in twips (1440 to the inch); one helper turns them into pixels.

#include <QRect>

class QFont;
class QString;
class QWidget;

namespace gravon {

// twips * dpi / 1440, with the primary screen's logical dpi (96 when there is none).
int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);
// Place a control by twips (left, top, width, height) inside its parent.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
// The other way: pixels * 1440 / dpi, rounded to the nearest twip.
int PixelsToTwips(int pixels);
// The width of `text` in `font`, in twips.
int TextTwips(const QFont& font, const QString& text);

}  // namespace gravon
