// The loan comparison window as a user meets it: the worked case typed and printed with
// the grid's headings and rows, activation refilling the boxes, the rate of 0 and the
// print guards, and the rate message.

#include <QTableWidget>
#include <QTest>

#include "finance/financewindowfixture.h"
#include "platform/controls.h"

using namespace gravon;
using namespace gravon::test;

namespace {
const QString kWindow = QStringLiteral("frmLoanComp");
}

class TestLoanCompWindow : public FinanceWindowTest {
    Q_OBJECT

public:
    TestLoanCompWindow() : FinanceWindowTest(kWindow) {}

private:
    std::vector<std::string> gridRow(int row) const {
        auto* grid = child<QTableWidget>("grdPayments");
        std::vector<std::string> cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells.push_back(grid->item(row, c) ? grid->item(row, c)->text().toStdString() : std::string());
        return cells;
    }
    void compareGrid(const std::vector<std::vector<std::string>>& rows) const {
        auto* grid = child<QTableWidget>("grdPayments");
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->columnCount(), 4);
        QCOMPARE(gridRow(0), cases::kComparisonHeadings);
        for (std::size_t r = 0; r < rows.size(); ++r) QCOMPARE(gridRow(int(r) + 1), rows[r]);
    }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void workedCase() {
        playWorkedCase([this] { compareGrid(cases::WorkedCaseOf(kWindow.toStdString()).grid); });
    }

    void activationRecalculatesFromTheProgramWideValues() {
        p_->open(kWindow);
        QCOMPARE(gridRow(1), (std::vector<std::string>{"5 yrs.", "0.00 ", "0.00 ", "0.00 "}));
        p_->state.ComparisonAmount = 500000;
        p_->state.ComparisonRate = 8.5f;
        p_->reactivate(kWindow);
        QCOMPARE(Shown(child<QLineEdit>("numBAmt")), std::string("500000.00"));
        compareGrid(cases::WorkedCaseOf(kWindow.toStdString()).grid);
        // Closed and opened again: the inputs come back and the terms are compared again.
        closeAndReopen();
        QCOMPARE(Shown(child<QLineEdit>("numIntRate")), std::string("8.500"));
        QCOMPARE(gridRow(6)[3], std::string("1 384 044.27 "));
    }

    void rateZeroShowsMinusTheAmountAndRefusesToPrint() {
        p_->open(kWindow);
        type("numBAmt", "150000");
        click("cmdCalculate");
        QCOMPARE(gridRow(3), (std::vector<std::string>{"15 yrs.", "0.00 ", "-150 000.00 ", "0.00 "}));
        expectPrintRefused();
    }

    void cancelOnlyHidesThePanel() {
        p_->open(kWindow);
        type("numBAmt", "100000");
        type("numIntRate", "10");
        click("cmdCalculate");
        click("cmdPrint");
        QVERIFY(child("fraPrint")->isVisible());
        click("cmdPrintCancel");
        QVERIFY(!child("fraPrint")->isVisible());
        QVERIFY(!p_->report.lastPreview());
        QCOMPARE(p_->row("BondComp").value("PAmt").toDouble(), 100000.0);
    }

    void rateAboveItsRangeIsRejected() {
        ModalCatcher catcher;
        p_->open(kWindow);
        // A rate above 50 that the program wrote passes through the box untold.
        child<NumBox>("numIntRate")->setValue(55);
        ActivateWindowOf(child("numIntRate"));
        child("numIntRate")->setFocus(Qt::TabFocusReason);
        child("numBAmt")->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 0);
        // A rate typed above 50 is refused with its message; 50 itself is taken.
        type("numIntRate", "50.5");
        child("numBAmt")->setFocus(Qt::TabFocusReason);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QStringLiteral("The maximum interest rate allowed is 50%"));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Interest Rate!"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QTRY_COMPARE(focused(), child("numIntRate"));
        type("numIntRate", "50");
        child("numBAmt")->setFocus(Qt::TabFocusReason);
        QCOMPARE(catcher.count(), 1);
    }
};

QTEST_MAIN(TestLoanCompWindow)
#include "tst_frmloancomp.moc"
