#pragma once
// The loans window: solves a monthly annuity loan for its repayment, principal, period
// or rate (the mode), shows its totals, its monthly and annual amortisation schedules in
// a grid, and prints it with or without a schedule.
//
// The window keeps nothing of its own between openings: the four figures, the mode and
// the totals state are program-wide values (Module1's loans section). Each box's change
// stores its figure there at once; every activation writes the values back into the boxes
// and solves again. A mode switch only recolours the boxes and moves the focus.

#include <QString>
#include <array>

#include "finance/model/loanprintout.h"
#include "platform/childwindow.h"
#include "platform/controls.h"

namespace gravon {

class PrintPanel;
class ScheduleGrid;

class frmLoans : public ChildWindow {
    Q_OBJECT
public:
    explicit frmLoans(AppContext& app);

    // Restore the mode, fill the boxes, solve, show the totals when they are down.
    void Form_Activate() override;

    // Solve for the mode's quantity and write it (and the totals, when shown) into the boxes.
    void LoanCalc();
    // Store the loan, and its totals while they are shown, in the Loans row; with a
    // schedule, work it out afresh (annual or monthly, into the program-wide schedule
    // values) and refill the Amort rows; all in one transaction. Returns false (after a
    // critical message naming the print database) when it could not be written: the
    // tables then hold the previous printout whole, and the caller runs no report.
    bool WriteLoanPrintData();

    // The window fields of the printout.
    int IncludeAmort = 0;  // 1 while "Include Amortization" is ticked
    int AmortKind = 0;     // 2 "Annual", 1 "Monthly "

private:
    void buildForm();
    void buildGrid();
    void buildPrintPanel();

    void showMode(int index);
    void optLoanCalc_Click(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void cmdCalculate_Click();
    void cmdFinCharge_Click();
    void writeTotals();
    void setTotalsVisible(bool visible);
    void cmdMonAmort_Click();
    void cmdAnnAmort_Click();
    void Check1_Click();
    // The schedule the printout includes, by IncludeAmort and AmortKind.
    LoanSchedulePrint schedulePrint() const;
    void printClicked(int destination);

    // The four boxes, indexed by mode (the box each mode solves).
    std::array<NumBox*, 4> solvedBox_{};

    Label* Label12_1 = nullptr;  // the mode text
    NumBox* numPrinAmount = nullptr;
    NumBox* numPeriod = nullptr;
    NumBox* numIntRate = nullptr;
    NumBox* numMonRePay = nullptr;
    QLineEdit* Text1 = nullptr;  // "   Error" over the rate box
    NumBox* numAns1 = nullptr;
    NumBox* numAns2 = nullptr;
    QList<QWidget*> totalLabels_;  // the totals' caption and colon labels

    Frame* fraLoanCalcMode = nullptr;
    std::array<OptionButton*, 4> optLoanCalc{};
    QWidget* modeFocus_ = nullptr;  // the box the last mode switch put the focus on

    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdFinCharge = nullptr;
    Button* cmdPrint = nullptr;
    Button* cmdAnnAmort = nullptr;
    Button* cmdMonAmort = nullptr;

    ScheduleGrid* fraGrid = nullptr;  // the monthly or annual schedule over the window

    PrintPanel* fraPrint = nullptr;
    Frame* fraIncAmort = nullptr;
    std::array<OptionButton*, 2> Option1{};
    CheckBox* Check1 = nullptr;
};

}  // namespace gravon
