// The inflation window as a user meets it: the worked case typed and printed, activation
// refilling the boxes, the two spinners, the too-large label, the print guards and the
// rate message.

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "finance/financewindowfixture.h"

using namespace gravon;
using namespace gravon::test;

namespace {
// Names the window for the fixture's constructor, for open, reactivate and window lookups, and for
// fetching its worked case.
const QString kWindow = QStringLiteral("frmInflation");
}

// Qt Test calls init before and cleanup after each test function, so every slot runs between
// start() and stop().
class TestInflationWindow : public FinanceWindowTest {
    Q_OBJECT

public:
    TestInflationWindow() : FinanceWindowTest(kWindow) {}

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void workedCase() {
        playWorkedCase();
        // A failing QCOMPARE returns only from the helper it sits in, so without this check the
        // slot would go on to reopen a window whose worked case already failed.
        if (QTest::currentTestFailed()) return;

        // Closed and opened again: the program-wide inputs and results come back.
        closeAndReopen();
        checkShows(cases::WorkedCaseOf(kWindow.toStdString()).shows);
    }

    void activationRecalculatesFromTheProgramWideValues() {
        p_->open(kWindow);
        QCOMPARE(Shown(child<QLineEdit>("numAns1")), std::string("0"));
        p_->state.InflationPresentCost = 5000;
        p_->state.InflationPeriod = 2;
        p_->state.InflationRate = 10;
        // Reactivation refills the boxes from the program-wide values and recalculates: 5000 ×
        // 1.1² = 6050 in the future, and 5000 / 1.1² = 4132.23, shown as 4132.
        p_->reactivate(kWindow);
        QCOMPARE(Shown(child<QLineEdit>("numPresCost")), std::string("5000"));
        QCOMPARE(Shown(child<QLineEdit>("numPeriod")), std::string("2"));
        QCOMPARE(Shown(child<QLineEdit>("numInflaRate")), std::string("10.000"));
        QCOMPARE(Shown(child<QLineEdit>("numAns1")), std::string("6050"));
        QCOMPARE(Shown(child<QLineEdit>("numAns2")), std::string("4132"));
        // Typing alone never recalculates.
        type("numPeriod", "3");
        QCOMPARE(Shown(child<QLineEdit>("numAns1")), std::string("6050"));
        // The typed period reaches the program-wide value at once, while the result keeps the
        // earlier calculation.
        QCOMPARE(p_->state.InflationPeriod, 3.0);
    }

    void spinnersStepWrapAndRecalculate() {
        p_->open(kWindow);
        type("numPresCost", "1000");
        type("numInflaRate", "29.75");
        // The rate steps by 0.25, so 29.75 goes up to 30. Up from 30 wraps to -5, and down from -5
        // wraps back to 30.
        spin("spInflation", true);
        QCOMPARE(child<QLineEdit>("numInflaRate")->text().trimmed(), QStringLiteral("30.000"));
        QCOMPARE(p_->state.InflationRate, 30.0);
        QCOMPARE(focused(), child("cmdOK"));
        spin("spInflation", true);
        QCOMPARE(p_->state.InflationRate, -5.0);
        spin("spInflation", false);
        QCOMPARE(p_->state.InflationRate, 30.0);
        // A rate typed above the spinner's top of 30 is treated like the top, so one step up wraps
        // to -5.
        type("numInflaRate", "35");  // typed above 30: steps up to -5
        spin("spInflation", true);
        QCOMPARE(p_->state.InflationRate, -5.0);

        // Period 0: nothing stepped, the focus to "&OK".
        type("numPeriod", "0");
        // With a period of 0 the spinner changes nothing and only moves the focus.
        spin("spPeriod", true);
        QCOMPARE(p_->state.InflationPeriod, 0.0);
        QCOMPARE(focused(), child("cmdOK"));
        type("numPeriod", "40");
        // Up from 40 wraps to 1. The rate is still -5 from the steps above, so 1000 × 0.95 = 950.
        spin("spPeriod", true);
        QCOMPARE(p_->state.InflationPeriod, 1.0);
        QCOMPARE(Shown(child<QLineEdit>("numPeriod")), std::string("1"));
        // Each step recalculates: 1000 at -5 % over one year.
        QCOMPARE(Shown(child<QLineEdit>("numAns1")), std::string("950"));
        // Down from 1 wraps back to the top of 40.
        spin("spPeriod", false);
        QCOMPARE(p_->state.InflationPeriod, 40.0);
    }

    void tooLargeFutureValueShowsTheLabelAndRefusesToPrint() {
        ModalCatcher catcher;
        p_->open(kWindow);
        // 99999999 × 1.4⁴⁰ cannot fit the box, so the label takes the box's place; the present
        // value in numAns2 is still shown.
        type("numPresCost", "99999999");
        type("numPeriod", "40");
        type("numInflaRate", "40");
        click("cmdCalculate");
        auto* label = child<QLabel>("Label2_12");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Amount too large to display"));
        QVERIFY(!child<QLineEdit>("numAns1")->isVisible());
        QVERIFY(Shown(child<QLineEdit>("numAns2")) != "0");
        expectPrintRefused();
        // Back within range: the box again.
        type("numPeriod", "1");
        click("cmdCalculate");
        QVERIFY(!label->isVisible());
        QVERIFY(child<QLineEdit>("numAns1")->isVisible());
        // 99999999 × 1.4 = 139999998.6, shown rounded as 139999999.
        QCOMPARE(Shown(child<QLineEdit>("numAns1")), std::string("139999999"));
        QCOMPARE(catcher.count(), 0);
    }

    void nothingToPrintWithoutAPresentCost() {
        p_->open(kWindow);
        expectPrintRefused();
    }

    void rateBelowItsRangeIsRejected() {
        ModalCatcher catcher;
        p_->open(kWindow);
        type("numInflaRate", "-6");
        // Leaving the box is what runs the check; typing alone raises no message.
        child("numPeriod")->setFocus(Qt::TabFocusReason);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QStringLiteral("The range of the Inflation Rate is between -5% and 40%"));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Inflation Rate!"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        // The message's title is also kept in the program-wide state.
        QCOMPARE(p_->state.MsgTitle, std::string("Incorrect Inflation Rate!"));
        // The focus comes back to the rate box after the message, which is why the check waits for
        // it.
        QTRY_COMPARE(p_->window(kWindow)->focusWidget(), static_cast<QWidget*>(child<QLineEdit>("numInflaRate")));

        // Typed above their ranges, the rate and the period get their messages too.
        struct Above {
            const char *box, *text, *message, *title;
        };
        const Above above[] = {
            {"numInflaRate", "41", "The range of the Inflation Rate is between -5% and 40%", "Incorrect Inflation Rate!"},
            {"numPeriod", "41", "The maximum period allowed 40 years", "Incorrect Period!"}};
        // Counts the messages expected so far, starting at 1 for the -6 case above.
        int shown = 1;
        for (const Above& a : above) {
            type(a.box, a.text);
            child("numPresCost")->setFocus(Qt::TabFocusReason);
            QVERIFY(catcher.waitForCount(++shown));
            QCOMPARE(catcher.last().text, QString::fromLatin1(a.message));
            QCOMPARE(catcher.last().title, QString::fromLatin1(a.title));
            QCOMPARE(p_->state.MsgText, std::string(a.message));
            QTRY_COMPARE(p_->window(kWindow)->focusWidget(), static_cast<QWidget*>(child<QLineEdit>(a.box)));
            // 40 is the top that both boxes accept, so leaving again adds no message and the count
            // stays unchanged.
            type(a.box, "40");
            child("numPresCost")->setFocus(Qt::TabFocusReason);
            QCOMPARE(catcher.count(), shown);
        }
    }
};

QTEST_MAIN(TestInflationWindow)
#include "tst_frminflation.moc"
