// The keyboard and the mouse in the real main window: a calculator's Alt+letters before the
// menu bar's, figures typed as users type them (blanks between the thousands, cents in a
// whole-figure box), the figure a box shows being the one used, and figures or dates
// outside a box's bounds never reaching a calculation, a schedule or a printout, whichever
// way the box is left (another control, a button, a spinner, another window), and never
// holding up a window's closing.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "app/calculators.h"
#include "app/shellfixture.h"
#include "platform/controlwindow.h"
#include "app/startuppreference.h"
#include "platform/controls.h"
#include "support/modalcatcher.h"
#include "support/windowtest.h"
#include "taxyear/dayserial.h"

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

// A figure typed and the box left by Tab: what the box then shows and holds.
struct Typed {
    const char* command;
    const char* window;
    const char* box;
    const char* typed;
    const char* shown;  // the box's text after leaving it
    double value;       // the box's value, the figure the window uses
    const char* first = nullptr;  // a button clicked first (a panel to show, an entry to add)
    const char* text = nullptr;   // a text box given a text first (an entry's registration)
};

const Typed kTyped[] = {
    {"mnuMonthly", "frmMonthly", "silgEdit10", "20 000", "20000", 20000},
    {"mnuGravonMon", "frmGravonMon", "numNetMonSalReq", "1 500", "1500.00", 1500},
    {"mnuGravonMon", "frmGravonMon", "numNetMonSalReq", "2\xA0" "500", "2500.00", 2500},  // a no-break space
    {"mnuLoans", "frmLoans", "numPrinAmount", " 850 000.50", "850000.50", 850000.5},
    {"mnuMonthly", "frmMonthly", "numUIFLimit", "10000.4", "10000", 10000, "cmdSettings"},
    {"mnuGravonMon", "frmGravonMon", "numUIFLimit", "14 872.6", "14873", 14873, "cmdSettings"},
    {"Spryla", "frmSpryla", "sidbEdit1_1", "64.5", "64", 64},
    {"Spryla", "frmSpryla", "sidbEdit1_1", "65.5", "66", 66},
    {"Spryla", "frmSpryla", "sidbEdit1_0", "165600.01", "165600", 165600.01},  // keeps its cents
    {"mnuCarAll1", "frmCarAll1", "silgEdit3", "0.4", "0", 0},
    {"mnuCarAll1", "frmCarAll1", "silgEdit3", "0.5", "0", 0},
    {"mnuCarAll1", "frmCarAll1", "silgEdit3", "0.6", "1", 1},
    {"mnuCompCar", "frm2012CompCar", "numCCPrice", "0.5", "0", 0, "cmdAdd", "txtCCRegNumber"},
    {"mnuCompCar", "frm2012CompCar", "numCCPrice", "250 000.5", "250000", 250000, "cmdAdd", "txtCCRegNumber"},
    {"mnuLoans", "frmLoans", "numPeriod", "0.4", "0", 0},
    {"mnuLoans", "frmLoans", "numPeriod", "1.5", "2", 2},
};

// A spinner arrow clicked while its box holds a figure outside the bounds.
struct SpinRefusal {
    const char* command;
    const char* window;
    const char* box;
    const char* accepted;
    const char* typed;
    const char* arrow;
    const char* message;
};

const SpinRefusal kSpinRefusals[] = {
    {"mnuDailyBalance", "frmDayBal", "numIntRate", "10", "55", "spRate_down", "The maximum Interest Rate allowed is 40%"},
    {"mnuInflationProject", "frmInflation", "numInflaRate", "6", "99.999", "spInflation_down", "The range of the Inflation Rate is between -5% and 40%"},
    {"mnuInflationProject", "frmInflation", "numInflaRate", "6", "-9", "spInflation_up", "The range of the Inflation Rate is between -5% and 40%"},
    {"mnuInflationProject", "frmInflation", "numPeriod", "10", "55", "spPeriod_down", "The maximum period allowed 40 years"},
};

// A window with a date box holding a refused date when it is closed.
struct DateAtClose {
    const char* command;
    const char* window;
    const char* box;
    const char* digits;  // typed over the box's date, which it refuses
    const char* ok;      // its own "&OK"
};

const DateAtClose kDatesAtClose[] = {
    {"mnuMonthly", "frmMonthly", "dtMEndDate", "31122015", "cmdOk"},
    {"mnuAnnual", "frmAnnual", "dtEndDate", "31022014", "cmdOk"},
    {"mnuCarAll1", "frmCarAll1", "dtCarAlEndDate", "31122015", "cmdOk"},
    {"mnuCompCar", "frm2012CompCar", "dtCCEndDate", "31122015", "cmdOk"},
    {"mnuDailyBalance", "frmDayBal", "dtStartDate", "31022014", "cmdOK"},
    // Not a date box: the annual window's cap on the members of a month.
    {"mnuAnnual", "frmAnnual", "numAnnCalcBens_1", "30", "cmdOk"},
};

}  // namespace

class TestKeyboard : public StartedShellTest {
    Q_OBJECT

    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    void closeMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        shell_->main->menuBar()->setActiveAction(nullptr);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        const QString fault = makeFolder();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    void cleanup() {
        if (shell_) closeMenus();
        drop();
    }

    // The first keys typed in a window are taken as typed: the box the window opens on
    // stands as a box reached by Tab does, its text selected, so that typing replaces it.
    void theFirstKeysInAWindowAreTakenAsTyped_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");    // where the window opens; empty: on a button
        QTest::addColumn<QString>("typed");  // what a clerk types there first
        const char* const rows[][3] = {
            {"mnuGravonMon", "numAge", "40"}, {"mnuGravonAnn", "numAge", "40"}, {"mnuMaplorMon", "numAge", "40"},
            {"mnuMaplorAnn", "numAge", "40"}, {"mnuAnnual", "silgEdit1", "40"}, {"mnuMonthly", "silgEdit9", "40"},
            {"mnuFortNight", "silgEdit14", "7"}, {"mnuWeekly", "silgEdit14", "7"}, {"mnuDaily", "silgEdit23", "7"},
            {"Spryla", "sidbEdit1_0", "7"}, {"mnuCompCar", "", ""}, {"mnuCarAll1", "Text1", "A. Clerk"},
            {"mnuInflationProject", "numPresCost", "7"}, {"mnuLoans", "numPrinAmount", "850 000"},
            {"mnuLoansBuster", "numPrinAmount", "850 000"}, {"mnuLoansComparison", "numBAmt", "850 000.50"},
            {"mnuDailyBalance", "numCapAmount", "36 500"},
        };
        for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1] << row[2];
    }
    void theFirstKeysInAWindowAreTakenAsTyped() {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        start();
        ModalCatcher catcher;
        shell_->choose(command);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (box.isEmpty()) {
            QVERIFY2(!qobject_cast<QLineEdit*>(focus), qPrintable(focus->objectName()));
            return;
        }
        QCOMPARE(focus->objectName(), box);
        QTest::keyClicks(focus, typed);
        QCOMPARE(qobject_cast<QLineEdit*>(focus)->text(), typed);
        QCOMPARE(catcher.count(), 0);
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    }

    // The box the program gives the focus back to, after a refusal message or as a panel
    // closes, takes the next keys as typed too; a click still puts the cursor where it
    // falls, and coming back to a window finds the entry where it was left.
    void focusGivenBackTakesTheNextKeysAsTyped() {
        start();
        ModalCatcher catcher;
        for (const Refusal& r : kRefusals) {
            ChildWindow* w = open(r.command, r.window);
            QVERIFY(w);
            if (r.setUpBox) Type(w, r.setUpBox, "100000");
            TypeInto(Child<QLineEdit>(w, r.box), QString::fromLatin1(r.typed));
            const int before = catcher.count();
            Click(w, r.clickAfter);
            QVERIFY(catcher.waitForCount(before + 1));
            QTRY_COMPARE(w->focusWidget(), Child<QWidget>(w, r.box));
            ActivateWindowOf(w);  // as the window is once the message has gone
            QTest::keyClicks(w->focusWidget(), QString::fromLatin1(r.accepted));
            QCOMPARE(Shows(w, r.box), QString::fromLatin1(r.accepted));
            Click(w, w->findChild<QWidget*>("cmdOk") ? "cmdOk" : "cmdOK");
        }
        // The Setup panel's "O&K" gives the focus to the window's next box.
        const struct {
            const char* command;
            const char* window;
            const char* box;
            const char* typed;
            const char* shown;
        } panels[] = {
            {"mnuMonthly", "frmMonthly", "dtMEndDate", "15042013", "15/04/2013"},
            {"mnuGravonMon", "frmGravonMon", "numOtherDet_1", "250", "250"},
        };
        for (const auto& p : panels) {
            ChildWindow* w = open(p.command, p.window);
            Click(w, "cmdSettings");
            Click(w, "cmdSetupOK");
            QCOMPARE(QApplication::focusWidget(), Child<QWidget>(w, p.box));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(p.typed));
            QCOMPARE(Shows(w, p.box), QString::fromLatin1(p.shown));
        }
        // A check of "&Calculate" puts the focus on the date to mend.
        ChildWindow* monthly = open("mnuMonthly", "frmMonthly");
        TypeInto(Child<QLineEdit>(monthly, "dtMStartDate"), "20032013");
        TypeInto(Child<QLineEdit>(monthly, "dtMEndDate"), "15032013");
        Click(monthly, "cmdCalculate");
        QVERIFY(catcher.waitForCount(int(std::size(kRefusals)) + 1));
        QCOMPARE(catcher.last().text, QStringLiteral("The Start date entered must be before the End date"));
        QCOMPARE(monthly->focusWidget(), Child<QWidget>(monthly, "dtMStartDate"));
        ActivateWindowOf(monthly);
        QTest::keyClicks(monthly->focusWidget(), "01032013");
        QCOMPARE(Shows(monthly, "dtMStartDate"), QStringLiteral("01/03/2013"));
        QCOMPARE(catcher.count(), int(std::size(kRefusals)) + 1);

        // A click puts the cursor where it falls: nothing is selected.
        ChildWindow* loans = open("mnuLoans", "frmLoans");
        auto* rate = Child<QLineEdit>(loans, "numIntRate");
        QTest::mouseClick(rate, Qt::LeftButton, {}, QPoint(rate->width() - 4, rate->height() / 2));
        QCOMPARE(QApplication::focusWidget(), rate);
        QVERIFY(!rate->hasSelectedText());
        // The entry goes on where it was after a visit to another window; a box the
        // window wrote anew as it came back takes the next keys in place of its figure.
        open("mnuMonthly", "frmMonthly");
        auto* age = Child<QLineEdit>(monthly, "silgEdit9");
        TypeInto(age, "4");
        open("mnuLoans", "frmLoans");
        QCOMPARE(QApplication::focusWidget(), rate);
        TypeInto(rate, "12");
        open("mnuMonthly", "frmMonthly");
        QCOMPARE(QApplication::focusWidget(), age);
        QTest::keyClicks(age, "0");
        QCOMPARE(age->text(), QStringLiteral("40"));
        open("mnuLoans", "frmLoans");
        QCOMPARE(QApplication::focusWidget(), rate);
        QCOMPARE(rate->text(), QStringLiteral("12.000"));
        QTest::keyClicks(rate, "9");
        QCOMPARE(rate->text(), QStringLiteral("9"));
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

    // Blanks between the thousands are read past; a whole-figure box shows, on leaving,
    // the whole figure it holds; a Setup panel's box holds what it shows.
    void theFigureShownIsTheFigureUsed_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kTyped)); ++i)
            QTest::newRow(qPrintable(QString("%1 %2 \"%3\"").arg(kTyped[i].window, kTyped[i].box, kTyped[i].typed))) << i;
    }
    void theFigureShownIsTheFigureUsed() {
        QFETCH(int, index);
        const Typed& t = kTyped[index];
        start();
        ChildWindow* w = open(t.command, t.window);
        QVERIFY(w);
        ModalCatcher catcher;
        if (t.first) Click(w, QString::fromLatin1(t.first));
        if (t.text) TypeInto(Child<QLineEdit>(w, QString::fromLatin1(t.text)), QStringLiteral("CAR 1"));
        auto* box = Child<NumBox>(w, QString::fromLatin1(t.box));
        TypeInto(box, QString::fromLatin1(t.typed));
        QCOMPARE(box->text(), QString::fromLatin1(t.typed));  // every keystroke taken
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QString::fromLatin1(t.shown));
        QCOMPARE(box->value(), t.value);
        QCOMPARE(catcher.count(), 0);
        // What the window keeps is what the box holds.
        if (QByteArray(t.box) == "sidbEdit1_1") QCOMPARE(double(shell_->state.SprylaAge), t.value);
        if (QByteArray(t.box) == "sidbEdit1_0") QCOMPARE(shell_->state.AnnualTaxable, t.value);
        if (QByteArray(t.window) == "frmLoans" && QByteArray(t.box) == "numPeriod") QCOMPARE(shell_->state.LoanPeriod, t.value);
    }

    // A character a figure cannot hold is refused visibly: the box beeps and says so
    // beside itself, and the digits typed after it at its place are refused too, so they
    // never join the figure before it.
    void aRefusedCharacterIsToldAndJoinsNothing() {
        start();
        ChildWindow* w = open("mnuMonthly", "frmMonthly");
        QVERIFY(w);
        auto* box = Child<NumBox>(w, "silgEdit10");
        TypeInto(box, QStringLiteral("1,5"));
        QCOMPARE(box->text(), QStringLiteral("1"));
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("\",\"")), qPrintable(QToolTip::text()));
        QCOMPARE(box->value(), 1.0);
        // Moving the cursor ends the refusal: typed at the end, what a figure holds is taken.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral(" 000"));
        QCOMPARE(box->value(), 1000.0);
    }

    // A spinner arrow beside a box holding a refused figure refuses the figure first, with
    // its message once, and does not step; the next click steps from the accepted figure.
    void aSpinnerNeverStepsARefusedFigure_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kSpinRefusals)); ++i)
            QTest::newRow(qPrintable(QString("%1 %2 %3").arg(kSpinRefusals[i].window, kSpinRefusals[i].box, kSpinRefusals[i].typed))) << i;
    }
    void aSpinnerNeverStepsARefusedFigure() {
        QFETCH(int, index);
        const SpinRefusal& r = kSpinRefusals[index];
        start();
        ChildWindow* w = open(r.command, r.window);
        QVERIFY(w);
        if (QByteArray(r.window) == "frmDayBal") TypeInto(Child<NumBox>(w, "numCapAmount"), QStringLiteral("100000"));
        auto* box = Child<NumBox>(w, QString::fromLatin1(r.box));
        ModalCatcher catcher;
        TypeInto(box, QString::fromLatin1(r.accepted));
        QTest::keyClick(box, Qt::Key_Tab);
        const double accepted = box->value();
        TypeInto(box, QString::fromLatin1(r.typed));
        QTest::mouseClick(Child(w, QString::fromLatin1(r.arrow)), Qt::LeftButton);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QString::fromLatin1(r.message));
        QCOMPARE(box->value(), accepted);
        QCOMPARE(box->shownValue(), accepted);
        const Module1& m = shell_->state;
        const double stored = QByteArray(r.window) == "frmDayBal" ? m.DayBalRate
                              : QByteArray(r.box) == "numPeriod" ? m.InflationPeriod : m.InflationRate;
        QCOMPARE(stored, accepted);
        // The next click steps from the accepted figure, within the bounds, saying nothing.
        ActivateWindowOf(box);
        QTest::mouseClick(Child(w, QString::fromLatin1(r.arrow)), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 1);
        QVERIFY(box->value() != accepted);
        QVERIFY(!box->holdsRefusedFigure());
    }

    // Leaving a box for another window (the help viewer, another calculator) judges what
    // it holds as leaving it for another control does: the message, and the box shows the
    // figure or date the window goes on using.
    void leavingForAnotherWindowJudgesTheEntry() {
        start();
        ModalCatcher catcher;
        ChildWindow* loans = open("mnuLoans", "frmLoans");
        QVERIFY(loans);
        auto* period = Child<NumBox>(loans, "numPeriod");
        TypeInto(period, QStringLiteral("12"));
        QTest::keyClick(period, Qt::Key_Tab);
        TypeInto(period, QStringLiteral("999"));
        shell_->choose(QStringLiteral("mnuContents"));  // the help viewer
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QStringLiteral("The maximum period  allowed is 600 months"));
        QCOMPARE(period->text(), QStringLiteral("12"));
        QCOMPARE(shell_->state.LoanPeriod, 12.0);

        // A company car's end date beyond the tax year, then another calculator.
        catcher.clear();
        ChildWindow* car = open("mnuCompCar", "frm2012CompCar");
        QVERIFY(car);
        Click(car, "cmdAdd");
        TypeInto(Child<QLineEdit>(car, "txtCCRegNumber"), QStringLiteral("CAR 1"));
        auto* end = Child<DateBox>(car, "dtCCEndDate");
        TypeInto(end, QStringLiteral("31122015"), DateTyping::FromStart);
        QVERIFY(open("mnuInflationProject", "frmInflation"));
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Date"));
        QCOMPARE(end->text(), QStringLiteral("28/02/2014"));
        QCOMPARE(end->value(), kTaxYearEnd);
        QCOMPARE(shell_->state.DateErrorPending, Integer(0));  // the window closes when asked
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 1);

        // A refused start date, then the end date's spinner: no step from the old start.
        catcher.clear();
        ChildWindow* days = open("mnuDailyBalance", "frmDayBal");
        QVERIFY(days);
        auto* start = Child<DateBox>(days, "dtStartDate");
        auto* finish = Child<DateBox>(days, "dtEndDate");
        TypeInto(start, QStringLiteral("01032013"), DateTyping::FromStart);
        TypeInto(finish, QStringLiteral("31032013"), DateTyping::FromStart);
        TypeInto(start, QStringLiteral("31022013"), DateTyping::FromStart);
        QTest::mouseClick(Child(days, "spDate_up"), Qt::LeftButton);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(finish->value(), DaySerial(2013, 3, 31));
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 1);
    }

    // A refused date (or a month's members above the cap) never holds up a window's
    // closing, nor shows its message while the window or the program closes: every way
    // of closing closes at the first try.
    void closingNeverWaitsForARefusedEntry_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("how");
        for (int i = 0; i < int(std::size(kDatesAtClose)); ++i)
            for (const char* how : {"close box", "OK click", "Alt+O", "initialise all", "exit"})
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(kDatesAtClose[i].window, kDatesAtClose[i].box, how))) << i << how;
    }
    void closingNeverWaitsForARefusedEntry() {
        QFETCH(int, index);
        QFETCH(QString, how);
        const DateAtClose& d = kDatesAtClose[index];
        start();
        ChildWindow* w = open(d.command, d.window);
        QVERIFY(w);
        if (QByteArray(d.window) == "frm2012CompCar") {
            Click(w, "cmdAdd");
            TypeInto(Child<QLineEdit>(w, "txtCCRegNumber"), QStringLiteral("CAR 1"));
        }
        ModalCatcher catcher;
        auto* box = Child<QLineEdit>(w, QString::fromLatin1(d.box));
        TypeInto(box, QString::fromLatin1(d.digits), DateTyping::FromStart);
        QPointer<ChildWindow> window(w);
        if (how == "close box") {
            w->subWindow()->close();
        } else if (how == "OK click") {
            QTest::mouseClick(Child(w, QString::fromLatin1(d.ok)), Qt::LeftButton);
        } else if (how == "Alt+O") {
            Alt(Qt::Key_O);
        } else if (how == "initialise all") {
            shell_->choose(QStringLiteral("mnuNew"));
        } else {
            shell_->main->close();
        }
        QTest::qWait(100);
        QVERIFY2(catcher.count() == 0, qPrintable(how + ": " + catcher.last().text));
        QVERIFY2(!window || window->isUnloaded(), qPrintable(how));
        QVERIFY(!shell_->window(QString::fromLatin1(d.window)));
    }

    // While a panel is in front, Alt+letters reach only its controls: the R/A directive's
    // "&Yes" behind the print panel is out of reach.
    void alternateLettersReachOnlyTheFrontPanel() {
        start();
        ChildWindow* w = open("mnuGravonMon", "frmGravonMon");
        QVERIFY(w);
        auto* yes = Child<QAbstractButton>(w, "Option3_0");
        const bool before = yes->isChecked();
        Click(w, "cmdPrint");
        QWidget* panel = Child(w, "cmdPD")->parentWidget();  // the print panel
        QVERIFY(panel->isVisible());
        ModalCatcher catcher;
        Alt(Qt::Key_Y);
        QTest::qWait(50);
        QCOMPARE(yes->isChecked(), before);
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!shell_->report.lastPreview());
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
