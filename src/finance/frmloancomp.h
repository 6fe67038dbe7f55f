#pragma once
// The loan comparison window: one bond amount at one yearly rate over 5, 10, 15, 20, 25
// and 30 years, each term's monthly repayment, total interest and total paid in the grid
// grdPayments, and its printout. The two inputs are program-wide; every activation
// refills the boxes and compares the terms again.

#include "finance/financeform.h"
#include "finance/model/loancomparison.h"

class QTableWidget;

namespace gravon {

class frmLoanComp : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmLoanComp(AppContext& app);

    void Form_Activate() override;

    // The six terms from the program-wide amount and rate, then the grid.
    void CompareTerms();

    const TermComparison& terms() const { return terms_; }

private:
    void FillComparisonGrid();

    TermComparison terms_{};

    NumBox* numBAmt = nullptr;
    NumBox* numIntRate = nullptr;
    QTableWidget* grdPayments = nullptr;
};

}  // namespace gravon
