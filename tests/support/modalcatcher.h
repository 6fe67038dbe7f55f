#pragma once
// Window tests: catches every modal window while it lives, so no test can hang on one.
// It polls QApplication::activeModalWidget() every 10 ms; a message box is recorded
// (text, icon, title) and accepted, any other modal dialog (file, print) is recorded by
// class, title and the text of its accept button, and rejected.
//
//   ModalCatcher catcher;
//   QTest::mouseClick(button, Qt::LeftButton);
//   QCOMPARE(catcher.count(), 1);
//   QCOMPARE(catcher.last().text, "...");

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace gravon::test {

struct CaughtModal {
    QString className;  // "QMessageBox", "QPrintDialog", ...
    QString objectName;
    QString title;      // the window title
    QString text;       // a message box's text (empty for other dialogs)
    QString acceptText; // the text of a dialog's accept button (its button box's OK), if any
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool isMessageBox = false;
};

class ModalCatcher : public QObject {
    Q_OBJECT
public:
    explicit ModalCatcher(QObject* parent = nullptr);
    ~ModalCatcher() override;

    int count() const { return static_cast<int>(caught_.size()); }
    const QList<CaughtModal>& all() const { return caught_; }
    // The last one caught; an empty record when none was.
    CaughtModal last() const { return caught_.isEmpty() ? CaughtModal{} : caught_.last(); }
    void clear() { caught_.clear(); }

    // Let events run until `n` modals in all have been caught or `ms` milliseconds have
    // passed; returns whether `n` were caught.
    bool waitForCount(int n, int ms = 2000);

private:
    void poll();

    QTimer timer_;
    QPointer<QWidget> lastModal_;
    QList<CaughtModal> caught_;
};

}  // namespace gravon::test
