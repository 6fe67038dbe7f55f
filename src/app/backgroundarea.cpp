#include "app/backgroundarea.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

namespace gravon {

namespace {

const QColor kBackground(192, 192, 192);

// The background picture, decoded no larger than `room` (a smaller decode is faster and
// lighter than the whole picture scaled down afterwards). A missing or unreadable picture
// gives a null image. Safe on any thread.
QImage DecodeBackground(const QString& file, QSize room) {
    QImageReader reader(file);
    const QSize full = reader.size();
    if (room.isValid() && full.isValid() && (full.width() > room.width() || full.height() > room.height()))
        reader.setScaledSize(full.scaled(room, Qt::KeepAspectRatio));
    return reader.read();
}

QSize ScreenRoom() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}

}  // namespace

BackgroundArea::BackgroundArea(const QString& pictureFile, QWidget* parent)
    : QMdiArea(parent), decoding_(std::async(std::launch::async, DecodeBackground, pictureFile, ScreenRoom())) {
    setBackground(kBackground);
}

BackgroundArea::~BackgroundArea() = default;

const QImage& BackgroundArea::picture() {
    if (decoding_.valid()) picture_ = decoding_.get();
    return picture_;
}

void BackgroundArea::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    if (picture().isNull()) return;
    const QSize room = viewport()->size();
    const QSize shown = picture_.size().scaled(room, Qt::KeepAspectRatio);
    QPainter painter(viewport());
    // Shrinking by less than a tenth is drawn unfiltered: the two cannot be told apart
    // (they differ by a fraction of a shade on average), and filtered shrinking sets up a
    // pool of threads, which at start costs more than all the rest of the paint. A
    // maximised main window shrinks its picture by about a hundredth.
    const bool slightShrink = shown.width() <= picture_.width() && shown.width() * 10 >= picture_.width() * 9;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !slightShrink);
    painter.drawImage(QRect(QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2), shown),
                      picture_);
}

}  // namespace gravon
