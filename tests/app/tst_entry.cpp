// Entry as a user types and clicks in the real main window: only the user's own keystrokes
// are told, a list button stops at a refused date, a date left for another window is the
// date used, an option stays chosen, a panel leaves the buttons in sight their letters,
// whole boxes show 0, an emptied date stays empty and text boxes take no control
// characters.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>
#include <QToolTip>

#include "app/calculators.h"
#include "app/shellfixture.h"
#include "platform/controls.h"
#include "support/modalcatcher.h"
#include "support/windowtest.h"
#include "taxyear/module1.h"

using namespace gravon;
using namespace gravon::test;

namespace {

// Counts the notes shown while it lives, each a tool tip that may be gone by the next
// event.
class NoteWatch : public QObject {
public:
    NoteWatch() { qApp->installEventFilter(this); }
    ~NoteWatch() override { qApp->removeEventFilter(this); }
    int shown() const { return shown_; }
    const QString& last() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("qtooltip_label")) {
            ++shown_;
            if (auto* label = qobject_cast<QLabel*>(watched)) last_ = label->text();
        }
        return false;
    }

private:
    int shown_ = 0;
    QString last_;
};

}  // namespace

class TestEntry : public StartedShellTest {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        const QString fault = makeFolder();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    void cleanup() { drop(); }

    // A click on the chosen option of a group leaves it chosen, and choosing an option
    // changes no other group: every option group of every calculator window.
    void anOptionStaysChosenWhenClickedAgain() {
        start();
        for (const Calculator& c : Calculators()) {
            shell_->choose(QString::fromLatin1(c.window.command));
            ChildWindow* w = nullptr;
            for (ChildWindow* open : shell_->main->host().Windows())
                if (open->isVisible() && open->subWindow() == shell_->main->findChild<QMdiArea*>()->activeSubWindow()) w = open;
            QVERIFY2(w, c.window.command);
            ModalCatcher catcher;
            for (OptionButton* option : w->findChildren<OptionButton*>()) {
                // Bring the option's panel to the front, as its button would.
                for (QWidget* p = option->parentWidget(); p && p != w; p = p->parentWidget()) {
                    p->show();
                    p->raise();
                }
                if (!option->isEnabled()) continue;
                const auto chosenElsewhere = [&] {
                    QStringList chosen;
                    for (OptionButton* o : w->findChildren<OptionButton*>())
                        if (o->isChecked() && o->parentWidget() != option->parentWidget()) chosen << o->objectName();
                    return chosen;
                };
                const QStringList others = chosenElsewhere();
                for (int click = 0; click < 2; ++click) {
                    Click(option);
                    const QString where = QString("%1 %2 click %3").arg(w->objectName(), option->objectName()).arg(click + 1);
                    QVERIFY2(option->isChecked(), qPrintable(where));
                    for (OptionButton* o : option->parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
                        QVERIFY2(o == option || !o->isChecked(), qPrintable(where + " " + o->objectName()));
                    QCOMPARE(chosenElsewhere(), others);
                }
            }
        }
    }

    // What the program writes into a box (a day count of 365, a repayment of -0.01, a
    // solved rate above 50) is never told as a refused keystroke: no beep, no note.
    void theProgramsOwnWritesAreNeverTold_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("company car list") << "frm2012CompCar";
        QTest::newRow("loans, repayment period") << "frmLoans period";
        QTest::newRow("loans, interest rate") << "frmLoans rate";
    }
    void theProgramsOwnWritesAreNeverTold() {
        QFETCH(QString, window);
        start();
        ModalCatcher catcher;
        QToolTip::hideText();
        // A note shown is hidden by the next click, so each step is looked at.
        const auto press = [](ChildWindow* w, const char* button) {
            Click(w, button);
            QVERIFY2(!QToolTip::isVisible(), qPrintable(QString("%1: %2").arg(button, QToolTip::text())));
        };
        if (window == "frm2012CompCar") {
            ChildWindow* w = open("mnuCompCar", "frm2012CompCar");
            for (const char* price : {"300000", "200000"}) {
                press(w, "cmdAdd");
                Type(w, "txtCCRegNumber", price[0] == '3' ? "CA 1" : "CA 2");
                Type(w, "numCCPrice", price);
                press(w, "cmdCalculate");
            }
            QCOMPARE(Shows(w, "numCCMonths"), QStringLiteral("365"));
            for (const char* button : {"cmdBack", "cmdForward", "cmdCalculate", "cmdOk"}) press(w, button);
            w = open("mnuCompCar", "frm2012CompCar");
            QCOMPARE(Shows(w, "numCCMonths"), QStringLiteral("365"));
        } else {
            ChildWindow* w = open("mnuLoans", "frmLoans");
            const bool period = window.endsWith("period");
            Click(w, period ? "optLoanCalc_2" : "optLoanCalc_3");
            Type(w, "numPrinAmount", period ? "100000" : "1");
            if (period) Type(w, "numIntRate", "12");
            else Type(w, "numPeriod", "1");
            Type(w, "numMonRePay", period ? "0" : "9999999.99");
            Click(w, "cmdCalculate");
            if (period) QCOMPARE(Shows(w, "numMonRePay"), QStringLiteral("-0.01"));
            else QVERIFY2(Child<NumBox>(w, "numIntRate")->value() > 50, qPrintable(Shows(w, "numIntRate")));
            // Passing through the box the figure stands in, by Tab, Shift+Tab or a click,
            // judges nothing: only what the user types is judged.
            auto* written = Child<NumBox>(w, period ? "numMonRePay" : "numIntRate");
            const QString shown = written->text();
            const NoteWatch notes;
            for (const Qt::FocusReason way : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason}) {
                ActivateWindowOf(written);
                if (way == Qt::MouseFocusReason)
                    QTest::mouseClick(written, Qt::LeftButton);
                else
                    written->setFocus(way);
                QTest::keyClick(written, way == Qt::BacktabFocusReason ? Qt::Key_Backtab : Qt::Key_Tab);
                QTest::qWait(20);
                QVERIFY2(notes.shown() == 0, qPrintable(notes.last()));
                QCOMPARE(catcher.count(), 0);
                QCOMPARE(written->text(), shown);
            }
        }
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
        QCOMPARE(catcher.count(), 0);
    }

    // Alt with a letter no control takes is no keystroke of a box: nothing typed, nothing
    // told, and the next key at that place is typed.
    void anUnclaimedAltLetterTypesNothing() {
        start();
        ModalCatcher catcher;
        ChildWindow* loans = open("mnuLoans", "frmLoans");
        auto* principal = Child<NumBox>(loans, "numPrinAmount");
        QToolTip::hideText();
        TypeInto(principal, QStringLiteral("12"));
        QTest::keyClick(principal, Qt::Key_Z, Qt::AltModifier);
        QTest::keyClicks(principal, QStringLiteral("3"));
        QCOMPARE(principal->text(), QStringLiteral("123"));
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));

        ChildWindow* car = open("mnuCompCar", "frm2012CompCar");
        Click(car, "cmdAdd");
        auto* registration = Child<QLineEdit>(car, "txtCCRegNumber");
        TypeInto(registration, QStringLiteral("CA"));
        QTest::keyClick(registration, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(registration->text(), QStringLiteral("CA"));
        auto* start = Child<DateBox>(car, "dtCCStartDate");
        start->setFocus();
        start->setCursorPosition(0);
        QTest::keyClick(start, Qt::Key_5, Qt::AltModifier);
        QCOMPARE(start->text(), QStringLiteral("01/03/2013"));
        QCOMPARE(catcher.count(), 0);
    }

    // With a panel up, the window's own buttons that the panel leaves in sight ("&OK",
    // "&Settings", "&Print") keep their letters; the menu bar does not take them.
    void aPanelLeavesTheButtonsInSightTheirLetters_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("panelButton");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("inSight");
        const QStringList tax{"cmdOk", "cmdSettings", "cmdPrint"};
        const QStringList package{"cmdRAOK", "cmdSettings", "cmdPrint"};  // the panel's own "&OK" first
        QTest::newRow("monthly tax, print panel") << "mnuMonthly" << "frmMonthly" << "cmdPrint" << "fraPrint" << tax;
        QTest::newRow("annual tax, print panel") << "mnuAnnual" << "frmAnnual" << "cmdPrint" << "fraPrint" << tax;
        QTest::newRow("fortnightly tax, print panel") << "mnuFortNight" << "frmFortNight" << "cmdPrint" << "fraPrint" << tax;
        QTest::newRow("weekly tax, print panel") << "mnuWeekly" << "frmWeekly" << "cmdPrint" << "fraPrint" << tax;
        QTest::newRow("daily tax, print panel") << "mnuDaily" << "frmDaily" << "cmdPrint" << "fraPrint" << tax;
        QTest::newRow("Spryla, print panel") << "Spryla" << "frmSpryla" << "cmPrint" << "Frame1" << QStringList{"cmdOk", "cmPrint"};
        QTest::newRow("Gravon monthly, R/A panel") << "mnuGravonMon" << "frmGravonMon" << "cmdRAExpl" << "Frame4" << package;
        QTest::newRow("Maplor annual, R/A panel") << "mnuMaplorAnn" << "frmMaplorAnn" << "cmdRAExpl" << "Frame4" << package;
    }
    void aPanelLeavesTheButtonsInSightTheirLetters() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, panelButton);
        QFETCH(QString, panel);
        QFETCH(QStringList, inSight);
        start();
        ModalCatcher catcher;
        for (const QString& name : inSight) {
            ChildWindow* w = open(qPrintable(command), qPrintable(window));
            QVERIFY(w);
            Click(w, panelButton);
            QVERIFY(Child(w, panel)->isVisible());
            auto* button = Child<QAbstractButton>(w, name);
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            QTest::keyClick(QApplication::focusWidget(), letter[0].key(), Qt::AltModifier);
            QVERIFY2(pressed.count() == 1, qPrintable(name));
            QVERIFY2(!QApplication::activePopupWidget(), qPrintable(name));
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (ChildWindow* still = shell_->window(window)) still->subWindow()->close();
        }
    }

    // A text box holds one line of plain text: a pasted tab or line break becomes a blank,
    // any other control character is dropped, so none reaches the print table.
    void aTextBoxTakesNoControlCharacters() {
        start();
        ModalCatcher catcher;
        ChildWindow* w = open("mnuMonthly", "frmMonthly");
        Click(w, "cmdPrint");
        auto* name = Child<QLineEdit>(w, "Text1");
        name->setFocus();
        QApplication::clipboard()->setText(QString::fromUtf8("A\x01" "B\tC\nD\x07\x1b" "E\x7f" "F\r\n"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("AB C DEF "));
        QTest::keyClicks(name, QStringLiteral("G"));
        QCOMPARE(name->cursorPosition(), name->text().size());
        Click(w, "cmdVR");
        const QString printed = ReadPrintRow(dir_->folder().crysprinPath(), "IRP5Mon").value("Employee").toString();
        QVERIFY2(printed.endsWith(QStringLiteral(": AB C DEF G")), qPrintable(printed));
    }

    // A list button never moves past an end date outside its bounds: its message, the
    // list stays on that car with the focus in its end date box, and the closing refusal
    // lasts only while such a date is shown.
    void aListButtonStopsAtARefusedEndDate_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byLetter");
        for (const char* button : {"cmdBack", "cmdForward", "cmdAdd", "cmdDelete"})
            for (bool byLetter : {false, true})
                QTest::newRow(qPrintable(QString("%1 %2").arg(button, byLetter ? "Alt+letter" : "click"))) << button << byLetter;
    }
    void aListButtonStopsAtARefusedEndDate() {
        QFETCH(QString, button);
        QFETCH(bool, byLetter);
        start();
        ModalCatcher catcher;
        ChildWindow* w = open("mnuCompCar", "frm2012CompCar");
        for (const char* car : {"CA 1", "CA 2"}) {
            Click(w, "cmdAdd");
            Type(w, "txtCCRegNumber", car);
            Type(w, "numCCPrice", car[3] == '1' ? "300000" : "200000");
        }
        Click(w, "cmdCalculate");
        const Module1& m = shell_->state;
        QCOMPARE(m.VehicleCount, Integer(2));
        QCOMPARE(m.ShownVehicle, Integer(2));
        auto* end = Child<DateBox>(w, "dtCCEndDate");
        const auto pressButton = [&] {
            auto* target = Child<QAbstractButton>(w, button);
            QVERIFY2(target->isEnabled(), qPrintable(button));
            if (byLetter) QTest::keyClick(QApplication::focusWidget(), QKeySequence::mnemonic(target->text())[0].key(), Qt::AltModifier);
            else Click(target);
        };
        const QString message = QStringLiteral("The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014");
        for (int attempt = 0; attempt < 2; ++attempt) {
            // First straight from the typing, then after a Tab has refused the date once.
            TypeInto(end, QStringLiteral("31122015"), DateTyping::FromStart);
            if (attempt == 1) {
                QTest::keyClick(end, Qt::Key_Tab);
                QVERIFY(catcher.waitForCount(1));
                catcher.clear();
                QTRY_COMPARE(w->focusWidget(), end);
                ActivateWindowOf(end);
            }
            pressButton();
            QVERIFY2(catcher.waitForCount(1), qPrintable(button));
            QCOMPARE(catcher.last().text, message);
            QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Date"));
            QTRY_COMPARE(w->focusWidget(), end);
            QCOMPARE(m.VehicleCount, Integer(2));
            QCOMPARE(m.ShownVehicle, Integer(2));
            QCOMPARE(m.DateErrorPending, Integer(1));
            QCOMPARE(end->text(), QStringLiteral("31/12/2015"));
            catcher.clear();
        }
        // A date it takes, and the list moves on; nothing holds up the closing.
        TypeInto(end, QStringLiteral("31122013"), DateTyping::FromStart);
        pressButton();
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(m.DateErrorPending, Integer(0));
        QPointer<ChildWindow> window(w);
        if (ChildWindow* still = shell_->window("frm2012CompCar")) still->subWindow()->close();
        QTest::qWait(50);
        QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
        QVERIFY(!window || window->isUnloaded());
    }

    // A date typed and left for the help viewer is the date used once the user comes back.
    void aDateLeftForTheHelpViewerIsTheDateUsed() {
        start();
        ModalCatcher catcher;
        ChildWindow* w = open("mnuCompCar", "frm2012CompCar");
        Click(w, "cmdAdd");
        Type(w, "txtCCRegNumber", "CA 1");
        Type(w, "numCCPrice", "285000");
        auto* start = Child<DateBox>(w, "dtCCStartDate");
        TypeInto(start, QStringLiteral("31122013"), DateTyping::FromStart);
        shell_->choose(QStringLiteral("mnuContents"));
        QWidget* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmBrowser") && top->isVisible()) help = top;
        QVERIFY(help);
        ActivateWindowOf(help);  // the viewer takes the focus, as it does on a desktop
        QVERIFY(!w->isAncestorOf(QApplication::focusWidget()));
        // The click that brings the window back presses "&Calculate" as it activates it.
        QTest::mouseClick(Child(w, "cmdCalculate"), Qt::LeftButton);
        ActivateWindowOf(w);
        QCOMPARE(start->text(), QStringLiteral("31/12/2013"));
        QCOMPARE(Shows(w, "numCCMonths"), QStringLiteral("60"));
        QCOMPARE(catcher.count(), 0);
    }

    // A box of whole figures shows what it holds in its format as the user leaves it, 0
    // included: never "0.00", a blank or "0000".
    void aWholeBoxShowsItsFigureOnLeaving_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("monthly, 0.005") << "mnuMonthly" << "frmMonthly" << "silgEdit10" << "0.005" << "0";
        QTest::newRow("monthly, abc") << "mnuMonthly" << "frmMonthly" << "silgEdit10" << "abc" << "0";
        QTest::newRow("monthly, 0.6") << "mnuMonthly" << "frmMonthly" << "silgEdit10" << "0.6" << "1";
        QTest::newRow("loans period, emptied") << "mnuLoans" << "frmLoans" << "numPeriod" << "" << "0";
    }
    void aWholeBoxShowsItsFigureOnLeaving() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        start();
        ModalCatcher catcher;
        ChildWindow* w = open(qPrintable(command), qPrintable(window));
        if (window == "frmLoans") {
            Type(w, "numPeriod", "12");
            QTest::keyClick(Child(w, "numPeriod"), Qt::Key_Tab);
        }
        auto* number = Child<NumBox>(w, box);
        TypeInto(number, QString());  // emptied, then typed
        QTest::keyClicks(number, typed);
        ActivateWindowOf(number);
        number->setFocus();
        QTest::keyClick(number, Qt::Key_Tab);
        QCOMPARE(number->text(), shown);
        QCOMPARE(number->value(), shown.toDouble());
    }

    // "&Calculate" with the focus in an emptied date box of the daily balance: nothing is
    // calculated and the box stays empty, holding no date.
    void anEmptiedDateStaysEmpty() {
        start();
        ModalCatcher catcher;
        ChildWindow* w = open("mnuDailyBalance", "frmDayBal");
        auto* end = Child<DateBox>(w, "dtEndDate");
        TypeInto(Child<DateBox>(w, "dtStartDate"), QStringLiteral("01032013"), DateTyping::FromStart);
        TypeInto(end, QStringLiteral("31032013"), DateTyping::FromStart);
        TypeInto(end, QString());
        Click(w, "cmdCalculate");
        QTest::qWait(50);
        QCOMPARE(end->text(), QStringLiteral("//"));
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(shell_->state.DayBalEndDate, kNoDateSerial);
        QCOMPARE(Shows(w, "numAnsDB2"), QStringLiteral("0"));
        // Left by Tab it stays empty too.
        ActivateWindowOf(end);
        end->setFocus();
        QTest::keyClick(end, Qt::Key_Tab);
        QCOMPARE(end->text(), QStringLiteral("//"));
        QCOMPARE(catcher.count(), 0);
    }
};

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
