#pragma once
// The loan buster window: a loan as agreed beside the same loan with an extra voluntary
// monthly payment (the whole months that pay it off, the repayment raised to the cent,
// the new totals and the saving), and its printout. Principal, rate and extra payment are
// program-wide; the period lives in the window (a new window starts at 0). Every
// activation refills the boxes and recalculates.

#include <array>

#include "finance/financeform.h"
#include "finance/frmloanbusterfields.h"

namespace gravon {

class frmLoanBuster : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmLoanBuster(AppContext& app);

    void Form_Activate() override;

    // The whole calculation on the boxes' values, shown in both columns.
    void BBCalc();

    const BusterFigures& figures() const { return record_.figures; }

private:
    BusterRecord record_;  // the program-wide values and the window's own figures

    NumBox* numPrinAmount = nullptr;
    NumBox* numPeriod = nullptr;
    NumBox* numIntRate = nullptr;
    NumBox* numMonRePay = nullptr;
    NumBox* numXtraPay = nullptr;
    NumBox* numAns2 = nullptr;
    std::array<NumBox*, 8> numAns1{};  // numAns1_0 .. numAns1_7
};

}  // namespace gravon
