/*
 * Converts layout sizes between twips and pixels by the primary screen's logical dpi, which is
 * read on each call, and places widgets by twips.
 */
#include "platform/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace gravon {

namespace {

double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

// Truncates: at 96 dpi, 100 twips gives 6.67, so 6 pixels.
int Twips(int twips) { return static_cast<int>(twips * ScreenDpi() / 1440); }

// Rounds to nearest, so 7 pixels at 96 dpi give 105 twips.
int PixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / ScreenDpi())); }

int TextTwips(const QFont& font, const QString& text) { return PixelsToTwips(QFontMetrics(font).horizontalAdvance(text)); }

QRect TwipsRect(int left, int top, int width, int height) {
    // Each value is truncated on its own, so a right edge can differ from converting left plus
    // width together.
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace gravon
