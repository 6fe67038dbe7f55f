#pragma once
// The inflation window: a present cost projected over whole years at a yearly rate, its
// future value and buying power, the period and rate spinners, and its printout. Its
// inputs and results are program-wide; every activation refills the boxes and
// recalculates.

#include "finance/financeform.h"

namespace gravon {

class frmInflation : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmInflation(AppContext& app);

    void Form_Activate() override;

    // The projection on the program-wide values, shown in the result boxes.
    void CalcInflation();

private:
    void spInflation_Step(bool up);
    void spPeriod_Step(bool up);

    NumBox* numPresCost = nullptr;
    NumBox* numPeriod = nullptr;
    NumBox* numInflaRate = nullptr;
    NumBox* numAns1 = nullptr;
    NumBox* numAns2 = nullptr;
    Label* Label2_12 = nullptr;  // "Amount too large to display"
    Spinner* spPeriod = nullptr;
    Spinner* spInflation = nullptr;
};

}  // namespace gravon
