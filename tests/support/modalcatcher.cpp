#include "modalcatcher.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>

namespace gravon::test {

ModalCatcher::ModalCatcher(QObject* parent) : QObject(parent) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalCatcher::poll);
    timer_.start();
}

ModalCatcher::~ModalCatcher() { timer_.stop(); }

void ModalCatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->property("gravonCaught").toBool()) return;
    // A modal stays the active one until its own event loop has ended; record it once.
    modal->setProperty("gravonCaught", true);

    CaughtModal caught;
    caught.className = QString::fromLatin1(modal->metaObject()->className());
    caught.objectName = modal->objectName();
    caught.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        caught.isMessageBox = true;
        caught.text = box->text();
        caught.icon = box->icon();
        caught_.append(caught);
        box->accept();
        return;
    }
    caught_.append(caught);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

bool ModalCatcher::waitForCount(int n, int ms) {
    QDeadlineTimer deadline(ms);
    while (count() < n && !deadline.hasExpired()) QTest::qWait(5);
    return count() >= n;
}

}  // namespace gravon::test
