// The keyboard and the mouse in the real main window: a calculator's Alt+letters before the
// menu bar's, and figures outside a box's bounds never reaching a calculation, a schedule
// or a printout, whichever way the box is left.

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "app/shellfixture.h"
#include "app/startuppreference.h"
#include "platform/controls.h"
#include "support/modalcatcher.h"
#include "support/windowtest.h"

using namespace gravon;
using namespace gravon::test;

namespace {

// Press Alt+letter as a user does, at the widget that has the focus.
void Alt(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, Qt::AltModifier);
}

// A figure typed into a box, then the box left with a click on another control.
struct Refusal {
    const char* command;  // the menu command that opens the window
    const char* window;
    const char* box;
    const char* typed;   // a figure outside the box's bounds
    const char* accepted;  // the figure typed first, which the box takes
    const char* message;
    const char* clickAfter;  // the control clicked to leave the box
    const char* setUpBox = nullptr;  // a box filled first, so that the print can run
    const char* printTable = nullptr;  // the print table whose IntRate the print writes
};

const Refusal kRefusals[] = {
    {"mnuInflationProject", "frmInflation", "numInflaRate", "-99.999", "6", "The range of the Inflation Rate is between -5% and 40%", "cmdCalculate"},
    {"mnuInflationProject", "frmInflation", "numPeriod", "99", "10", "The maximum period allowed 40 years", "cmdCalculate"},
    {"mnuLoans", "frmLoans", "numPeriod", "999", "60", "The maximum period  allowed is 600 months", "cmdMonAmort"},
    {"mnuLoans", "frmLoans", "numIntRate", "75", "10", "The maximum interest rate allowed is 50%", "cmdCalculate"},
    {"mnuLoansBuster", "frmLoanBuster", "numPeriod", "999", "240", "The maximum period  allowed is 600 months", "cmdCalculate"},
    {"mnuLoansBuster", "frmLoanBuster", "numIntRate", "51", "10", "The maximum interest rate allowed is 50%", "cmdCalculate"},
    {"mnuLoansComparison", "frmLoanComp", "numIntRate", "55", "10", "The maximum interest rate allowed is 50%", "cmdPrint", "numBAmt", "BondComp"},
    {"mnuDailyBalance", "frmDayBal", "numIntRate", "45", "10", "The maximum Interest Rate allowed is 40%", "cmdPrint", "numCapAmount", "DailyBal"},
};

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> dir_;
    std::unique_ptr<Shell> shell_;

    Shell& start() {
        shell_ = StartShell(dir_->folder());
        QApplication::setActiveWindow(shell_->main.get());
        [this] { QVERIFY(QTest::qWaitForWindowActive(shell_->main.get())); }();
        return *shell_;
    }
    ChildWindow* open(const char* command, const char* window) {
        shell_->choose(QString::fromLatin1(command));
        ChildWindow* w = shell_->window(QString::fromLatin1(window));
        if (w) ActivateWindowOf(w);
        return w;
    }
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    void closeMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        shell_->main->menuBar()->setActiveAction(nullptr);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir_ = std::make_unique<TempProgramFolder>();
        QVERIFY2(dir_->isValid(), qPrintable(dir_->error()));
    }
    void cleanup() {
        if (shell_) closeMenus();
        shell_.reset();
        dir_.reset();
    }

    // Alt+letter of a control whose letter is also a menu's presses the control.
    void windowMnemonicsWinOverTheMenuBar_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::newRow("loans &Calculate") << "mnuLoans" << "frmLoans" << int(Qt::Key_C) << "cmdCalculate";
        QTest::newRow("loans &Fin. charges") << "mnuLoans" << "frmLoans" << int(Qt::Key_F) << "cmdFinCharge";
        QTest::newRow("loans &Annual Amort.") << "mnuLoans" << "frmLoans" << int(Qt::Key_A) << "cmdAnnAmort";
        QTest::newRow("loans Mo&nthly Amort.") << "mnuLoans" << "frmLoans" << int(Qt::Key_N) << "cmdMonAmort";
        QTest::newRow("inflation &Calculate") << "mnuInflationProject" << "frmInflation" << int(Qt::Key_C) << "cmdCalculate";
        QTest::newRow("monthly package &Settings") << "mnuGravonMon" << "frmGravonMon" << int(Qt::Key_S) << "cmdSettings";
    }
    void windowMnemonicsWinOverTheMenuBar() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, control);
        start();
        ChildWindow* w = open(qPrintable(command), qPrintable(window));
        QVERIFY(w);
        auto* button = w->findChild<QAbstractButton*>(control);
        QVERIFY(button);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        ModalCatcher catcher;
        Alt(Qt::Key(key));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!openMenu());
        QVERIFY(!shell_->main->menuBar()->activeAction());
        QVERIFY(w->isAncestorOf(QApplication::focusWidget()) || !w->isVisible() ||
                QApplication::focusWidget() == button);
    }

    // Where no control of the active window has the letter, the menu bar has it; with no
    // window open every menu letter opens its menu; F10 opens the first menu.
    void theMenuBarKeepsTheOtherLetters() {
        start();
        QWidget* area = shell_->main->findChild<QWidget*>(QStringLiteral("mdiArea"));
        QVERIFY(area);
        area->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : area, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("mnuCarCalcs"));
        closeMenus();

        ChildWindow* w = open("mnuLoans", "frmLoans");
        QVERIFY(w);
        Child(w, "numPrinAmount")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);  // no "H" in the loans window
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("mnuHelp"));
        closeMenus();

        // F10 leads into the menus from a calculator's box.
        ActivateWindowOf(w);
        Child(w, "numPrinAmount")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("mnuFile"));
    }

    // A shown panel's controls come first: the package print panel's "&Cancel" takes
    // Alt+C from "&Calculate"; the loans print panel's "C&ancel" takes Alt+A from
    // "&Annual Amort.".
    void theShownPanelsControlsComeFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("behind");
        QTest::newRow("monthly package") << "mnuGravonMon" << "frmGravonMon" << int(Qt::Key_C) << "Frame1" << "cmdCancel"
                                         << "cmdCalculate";
        QTest::newRow("loans") << "mnuLoans" << "frmLoans" << int(Qt::Key_A) << "fraPrint" << "cmdPrintCancel" << "cmdAnnAmort";
    }
    void theShownPanelsControlsComeFirst() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, panelName);
        QFETCH(QString, cancel);
        QFETCH(QString, behind);
        start();
        ChildWindow* w = open(qPrintable(command), qPrintable(window));
        QVERIFY(w);
        ModalCatcher catcher;
        Alt(Qt::Key_P);
        QWidget* panel = w->findChild<QWidget*>(panelName);
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        auto* cancelButton = w->findChild<QAbstractButton*>(cancel);
        auto* behindButton = w->findChild<QAbstractButton*>(behind);
        QVERIFY(cancelButton && behindButton);
        QSignalSpy cancelled(cancelButton, &QAbstractButton::clicked);
        QSignalSpy pressedBehind(behindButton, &QAbstractButton::clicked);
        Alt(Qt::Key(key));
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(pressedBehind.count(), 0);
        QVERIFY(!panel->isVisible());
        QVERIFY(!openMenu());
    }

    // A figure outside its bounds is refused once, whichever way the box is left, and
    // never reaches the calculation, the schedule or the printout.
    void refusedFiguresAreNeverUsed_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kRefusals)); ++i)
            QTest::newRow(qPrintable(QString("%1 %2").arg(kRefusals[i].window, kRefusals[i].box))) << i;
    }
    void refusedFiguresAreNeverUsed() {
        QFETCH(int, index);
        const Refusal& r = kRefusals[index];
        start();
        ChildWindow* w = open(r.command, r.window);
        QVERIFY(w);
        auto* box = Child<NumBox>(w, r.box);
        QVERIFY(box);
        ModalCatcher catcher;
        if (r.setUpBox) TypeInto(Child<NumBox>(w, r.setUpBox), QStringLiteral("100000"));
        TypeInto(box, QString::fromLatin1(r.accepted));
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(catcher.count(), 0);
        const double accepted = box->value();

        TypeInto(box, QString::fromLatin1(r.typed));
        QCOMPARE(box->value(), accepted);  // never stored, not even while typed
        auto* next = Child<QWidget>(w, r.clickAfter);
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QString::fromLatin1(r.message));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QTRY_COMPARE(w->focusWidget(), box);
        QCOMPARE(box->value(), accepted);
        QCOMPARE(box->shownValue(), accepted);  // the box shows the figure it holds
        // Once for the entry: leaving again says nothing more.
        ActivateWindowOf(box);
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 1);
        // What was calculated, scheduled or printed used the accepted figure.
        if (auto* grid = w->findChild<QTableWidget*>(); grid && grid->isVisible())
            QVERIFY(grid->rowCount() <= 600);
        if (r.printTable) {
            // The print, when it could run, wrote the accepted rate.
            QWidget* panel = Child(w, "fraPrint");
            if (panel && panel->isVisible()) {
                const QVariantMap row = ReadPrintRow(dir_->folder().crysprinPath(), QString::fromLatin1(r.printTable));
                QCOMPARE(row.value(QStringLiteral("IntRate")).toDouble(), accepted);
            }
        }
    }

    // Leaving for another window refuses the figure too, once; closing the window (its
    // close box or its own "&OK"), the program's exit and "&Initialise All" never show the
    // message, and close at the first click.
    void refusalWhenLeavingForAnotherWindowOnly() {
        start();
        ChildWindow* loans = open("mnuLoans", "frmLoans");
        ChildWindow* inflation = open("mnuInflationProject", "frmInflation");
        QVERIFY(loans && inflation);
        auto* period = Child<NumBox>(loans, "numPeriod");
        ModalCatcher catcher;
        TypeInto(period, QStringLiteral("999"));
        // Another window takes the focus.
        shell_->main->findChild<QMdiArea*>()->setActiveSubWindow(inflation->subWindow());
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QStringLiteral("The maximum period  allowed is 600 months"));
        QCOMPARE(shell_->state.LoanPeriod, 0.0);
        QCOMPARE(period->shownValue(), 0.0);

        // Closing the window with a refused figure in a box: no message, one close.
        for (const char* how : {"close box", "its own OK", "initialise all", "exit"}) {
            ChildWindow* w = open("mnuLoans", "frmLoans");
            QVERIFY(w);
            catcher.clear();
            TypeInto(Child<NumBox>(w, "numIntRate"), QStringLiteral("75"));
            if (QByteArray(how) == "close box") {
                w->subWindow()->close();
            } else if (QByteArray(how) == "its own OK") {
                QTest::mouseClick(Child(w, "cmdOk"), Qt::LeftButton);
            } else if (QByteArray(how) == "initialise all") {
                shell_->choose(QStringLiteral("mnuNew"));
            } else {
                shell_->main->close();
            }
            QTest::qWait(50);
            QVERIFY2(catcher.count() == 0, qPrintable(QString(how) + ": " + catcher.last().text));
            QVERIFY2(!shell_->window(QStringLiteral("frmLoans")), how);
            QVERIFY(shell_->state.LoanRate <= 50);
            if (QByteArray(how) == "exit") break;
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
