// The yardstick of the start-up benchmark: the barest Qt program with a main window like
// ours, a QMainWindow around a QMdiArea, shown maximised. With GRAVON_QUIT_AFTER_PAINT
// set it ends right after the first paint of its window, as gravon2014 does.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "app/quitafterpaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    gravon::QuitAfterFirstPaint::watchIfAsked(&window);
    window.showMaximized();
    return application.exec();
}
