// Message boxes: text, icon and title as shown, and a window that closes while its own
// box is open is never used after it was freed.

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/msgbox.h"

using namespace gravon;

namespace {

// A window whose handler shows a box and then goes on using the window, as every
// calculator's validation does.
class TalkingWindow : public ChildWindow {
public:
    explicit TalkingWindow(AppContext& app) : ChildWindow(app, "frmTalking", "Talking", 3000, 2000) {
        after = new QLabel(this);
    }
    void warn() {
        answer = MsgBox(after, QStringLiteral("Something is wrong"), MsgIcon::Critical, QStringLiteral("Incorrect Date"));
        after->setText(QStringLiteral("handled"));  // the window must still be there
        ++handled;
    }
    QLabel* after;
    bool answer = false;
    int handled = 0;
};

}  // namespace

class TestMsgBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void showsTextIconAndTitle() {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(20, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            box->accept();
        });
        QVERIFY(MsgBox(nullptr, QStringLiteral("Hello"), MsgIcon::Exclamation));
        QCOMPARE(text, QString("Hello"));
        QCOMPARE(title, kAppTitle);
        QCOMPARE(icon, QMessageBox::Warning);
    }

    // The window is closed (through the host, as "&Initialise All" does) while its box is
    // open: its hooks run and it hides at once, the handler goes on safely, and the window
    // is destroyed only after the handler has returned.
    void windowClosedWhileItsBoxIsOpen() {
        QTemporaryDir dir;
        Module1 state;
        AppContext app{state, ProgramFolder(dir.path()), nullptr};
        QMdiArea area;
        area.show();
        ChildWindowHost host(&area);
        QPointer<TalkingWindow> window =
            static_cast<TalkingWindow*>(host.Show("frmTalking", [&] { return new TalkingWindow(app); }));
        QVERIFY(window);

        bool closedWhileOpen = false;
        QTimer::singleShot(20, [&] {
            QVERIFY(host.Close("frmTalking"));
            closedWhileOpen = window && window->isUnloaded() && !host.Find("frmTalking");
            QTimer::singleShot(20, [] {
                if (auto* box = QApplication::activeModalWidget()) box->close();
            });
        });
        window->warn();
        QVERIFY(closedWhileOpen);
        QVERIFY(window);  // still alive right after the box: the handler could use it
        QCOMPARE(window->handled, 1);
        QVERIFY(!window->answer);  // told that its window has closed
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!window);  // then destroyed
    }
};

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
