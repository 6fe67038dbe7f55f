// The yardsticks of the start-up benchmark: the barest Qt programs with a main window like
// ours, a QMainWindow around a QMdiArea, shown maximised; built with GRAVON_BARE_MENUS, the
// same with a menu bar of as many menus as ours (a menu bar costs a start of its own: it
// sets up the fonts and loads the image plugins for its extension arrow) and our background
// picture behind the child windows, the program folder's Gravon.jpg decoded and painted as
// the main window does it (app/backgroundarea.h). With GRAVON_QUIT_AFTER_PAINT set each
// ends right after the first paint of its window, as gravon2014 does.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include "app/quitafterpaint.h"
#ifdef GRAVON_BARE_MENUS
#include "app/backgroundarea.h"
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
#ifdef GRAVON_BARE_MENUS
    window.setCentralWidget(new gravon::BackgroundArea(QStringLiteral(GRAVON_PICTURE), &window));
    for (const char* caption : {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "&Table", "&Window",
                                "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(caption));
        for (const char* item : {"&One", "&Two", "T&hree"}) menu->addAction(QString::fromLatin1(item));
    }
#else
    window.setCentralWidget(new QMdiArea(&window));
#endif
    gravon::QuitAfterFirstPaint::watchIfAsked(&window);
    window.showMaximized();
    return application.exec();
}
