/*
 * Each guard sets the wait cursor when made and undoes it when destroyed: the screen one through
 * Qt's override cursor, the window one on its window, skipping a null window.
 */
#include "platform/hourglass.h"

#include <QApplication>
#include <QWidget>

namespace gravon {

ScreenHourglass::ScreenHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
ScreenHourglass::~ScreenHourglass() { QApplication::restoreOverrideCursor(); }

WindowHourglass::WindowHourglass(QWidget* window) : window_(window) {
    if (window_) window_->setCursor(Qt::WaitCursor);
}
WindowHourglass::~WindowHourglass() {
    if (window_) window_->unsetCursor();
}

}  // namespace gravon
