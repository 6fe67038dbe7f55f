#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace gravon {

int Twips(int twips) {
    double dpi = 96;
    if (auto* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInch();
    return static_cast<int>(twips * dpi / 1440);
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace gravon
