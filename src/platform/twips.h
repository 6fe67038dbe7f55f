#pragma once
// Layout sizes are given in twips (1440 to the inch); one helper turns them into pixels.

#include <QRect>

namespace gravon {

// twips * dpi / 1440, with the primary screen's logical dpi (96 when there is none).
int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace gravon
