// Entry, as a user types and clicks in the real main window.

#include <QApplication>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "app/calculators.h"
#include "app/shellfixture.h"
#include "platform/controls.h"
#include "support/modalcatcher.h"
#include "support/windowtest.h"

using namespace gravon;
using namespace gravon::test;

class TestEntry : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramFolder> dir_;
    std::unique_ptr<Shell> shell_;

    Shell& start() {
        shell_ = StartShell(dir_->folder());
        QApplication::setActiveWindow(shell_->main.get());
        return *shell_;
    }
    ChildWindow* open(const char* command, const char* window) {
        shell_->choose(QString::fromLatin1(command));
        ChildWindow* w = shell_->window(QString::fromLatin1(window));
        if (w) ActivateWindowOf(w);
        return w;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir_ = std::make_unique<TempProgramFolder>();
        QVERIFY2(dir_->isValid(), qPrintable(dir_->error()));
    }
    void cleanup() {
        shell_.reset();
        dir_.reset();
    }

    // A click on the chosen option of a group leaves it chosen, and choosing an option
    // changes no other group: every option group of every calculator window.
    void anOptionStaysChosenWhenClickedAgain() {
        start();
        for (const Calculator& c : Calculators()) {
            shell_->choose(QString::fromLatin1(c.command));
            ChildWindow* w = nullptr;
            for (ChildWindow* open : shell_->main->host().Windows())
                if (open->isVisible() && open->subWindow() == shell_->main->findChild<QMdiArea*>()->activeSubWindow()) w = open;
            QVERIFY2(w, c.command);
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
};

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
