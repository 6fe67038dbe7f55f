/*
 * Polls every 10 ms for the active modal widget, appends a record to caught_ the first time each
 * one is seen, and then dismisses it. waitForCount only helps while events run, since poll runs on
 * the timer.
 */
#include "modalcatcher.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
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
    if (!modal) {
        // Clearing this means a dialog object shown again after a poll found no modal is recorded
        // again.
        lastModal_ = nullptr;
        return;
    }
    // One still up after being closed (its event loop has not ended yet) is closed again,
    // not recorded twice.
    const bool seen = modal == lastModal_;
    lastModal_ = modal;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!seen) {
        CaughtModal caught;
        caught.className = QString::fromLatin1(modal->metaObject()->className());
        caught.objectName = modal->objectName();
        caught.title = modal->windowTitle();
        if (const auto* buttons = modal->findChild<QDialogButtonBox*>())
            if (const QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) caught.acceptText = accept->text();
        if (box) {
            caught.isMessageBox = true;
            caught.text = box->text();
            caught.icon = box->icon();
        }
        caught_.append(caught);
    }
    // A message box is accepted, any other QDialog is rejected, and a plain modal widget is just
    // closed.
    if (box) {
        box->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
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
