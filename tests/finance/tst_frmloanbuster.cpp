// The loan buster window as a user meets it: the worked case typed, printed and opened
// again, the searches that used to run forever (typed, calculated and activated again:
// the test ends), the stale right-hand column, the print guard and the messages.

#include <QTest>

#include "finance/financewindowfixture.h"
#include "platform/controls.h"

using namespace gravon;
using namespace gravon::test;

namespace {
const QString kWindow = QStringLiteral("frmLoanBuster");
const QStringList kNewColumn = {"numAns2", "numAns1_4", "numAns1_5", "numAns1_6", "numAns1_7"};
}  // namespace

class TestLoanBusterWindow : public FinanceWindowTest {
    Q_OBJECT

public:
    TestLoanBusterWindow() : FinanceWindowTest(kWindow) {}

private:
    void typeLoan(const QString& principal, const QString& period, const QString& rate, const QString& extra) {
        type("numPrinAmount", principal);
        type("numPeriod", period);
        type("numIntRate", rate);
        type("numXtraPay", extra);
    }
    void expectNewColumnCleared() const {
        QCOMPARE(Shown(child<QLineEdit>("numAns2")), std::string("0"));
        for (const QString& name : kNewColumn.mid(1)) QCOMPARE(Shown(child<QLineEdit>(name)), std::string("0.00"));
    }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void workedCase() {
        playWorkedCase();
        if (QTest::currentTestFailed()) return;

        // Closed and opened again: the period starts at 0, the rest comes back.
        closeAndReopen();
        checkShows(cases::kBusterReopened);
        expectNewColumnCleared();
    }

    void searchesWithNoPeriodEnd() {
        p_->open(kWindow);
        // One new repayment pays more than the principal and a month's interest.
        struct Case {
            const char *period, *extra, *shownExtra;
        };
        for (const Case& c : {Case{"1", "0.02", "0.02"}, Case{"2", "600", "600.00"}}) {
            typeLoan("1000", c.period, "12", c.extra);
            click("cmdCalculate");
            QCOMPARE(Shown(child<QLineEdit>("numAns1_2")), std::string("1000.00"));
            QCOMPARE(Shown(child<QLineEdit>("numXtraPay")), std::string(c.shownExtra));
            expectNewColumnCleared();
            // Activation runs it again, and the window can still be left.
            p_->reactivate(kWindow);
            QCOMPARE(Shown(child<QLineEdit>("numXtraPay")), std::string(c.shownExtra));
            expectNewColumnCleared();
        }
        click("cmdOK");
        QApplication::processEvents();
        QVERIFY(!p_->window(kWindow));
    }

    void extraAboveTenTimesTheRepaymentClearsTheNewColumn() {
        p_->open(kWindow);
        typeLoan("100000", "240", "12", "100");
        click("cmdCalculate");
        QCOMPARE(Shown(child<QLineEdit>("numAns2")), std::string("179"));
        type("numXtraPay", "20000");
        click("cmdCalculate");
        QCOMPARE(Shown(child<QLineEdit>("numMonRePay")), std::string("1101.09"));
        QCOMPARE(Shown(child<QLineEdit>("numXtraPay")), std::string("20000.00"));
        expectNewColumnCleared();
    }

    void noExtraGivesTheLoanAsAgreedAndRateZeroNoInterest() {
        p_->open(kWindow);
        typeLoan("100000", "240", "12", "0");
        click("cmdCalculate");
        QCOMPARE(Shown(child<QLineEdit>("numAns2")), std::string("240"));
        QCOMPARE(Shown(child<QLineEdit>("numAns1_4")), std::string("1101.09"));
        QCOMPARE(Shown(child<QLineEdit>("numAns1_5")), Shown(child<QLineEdit>("numAns1_0")));
        QCOMPARE(Shown(child<QLineEdit>("numAns1_6")), Shown(child<QLineEdit>("numAns1_1")));
        QCOMPARE(Shown(child<QLineEdit>("numAns1_7")), std::string("0.00"));
        type("numIntRate", "0");
        click("cmdCalculate");
        QCOMPARE(Shown(child<QLineEdit>("numMonRePay")), std::string("0.00"));
        QCOMPARE(Shown(child<QLineEdit>("numAns1_0")), std::string("0.00"));
        QCOMPARE(Shown(child<QLineEdit>("numAns1_1")), std::string("0.00"));
    }

    void printNeedsAPrincipal() {
        p_->open(kWindow);
        expectPrintRefused();
    }

    void messagesOfThePeriodAndTheRate() {
        ModalCatcher catcher;
        p_->open(kWindow);
        const auto leaveWith = [this](const char* name, double value) {
            child<NumBox>(name)->setValue(value);
            ActivateWindowOf(child(name));
            child(name)->setFocus(Qt::TabFocusReason);
            child("numPrinAmount")->setFocus(Qt::TabFocusReason);
        };
        const auto typeAndLeave = [this](const char* name, const char* text) {
            type(name, text);
            child("numPrinAmount")->setFocus(Qt::TabFocusReason);
        };
        // A period or rate typed beyond its bounds gets the message when the user leaves
        // the box, and the focus goes back; 600 months and 50 % are taken.
        typeAndLeave("numPeriod", "601");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QStringLiteral("The maximum period  allowed is 600 months"));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Period!"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QTRY_COMPARE(focused(), child("numPeriod"));
        typeAndLeave("numPeriod", "600");
        typeAndLeave("numIntRate", "51");
        QVERIFY(catcher.waitForCount(2));
        QCOMPARE(catcher.last().text, QStringLiteral("The maximum interest rate allowed is 50%"));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Interest Rate!"));
        QTRY_COMPARE(focused(), child("numIntRate"));
        typeAndLeave("numIntRate", "50");
        QCOMPARE(catcher.count(), 2);
        // A value outside them that the program wrote is not the user's: passing through
        // the box tells nothing.
        leaveWith("numPeriod", 601);
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 2);
        QCOMPARE(focused(), child("numPrinAmount"));
    }
};

QTEST_MAIN(TestLoanBusterWindow)
#include "tst_frmloanbuster.moc"
