/*
 * Reads the layout resolution from the primary screen, 96 without a screen, and makes the
 * printout's sans-serif font at a point size.
 */
#include "report/reportpaper.h"

#include <QGuiApplication>
#include <QScreen>

namespace gravon {

qreal ReportDocumentDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

QFont ReportFont(qreal points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

}  // namespace gravon
