#pragma once
// The daily balance window: simple interest on a capital between two dates on a 365-day
// year, the rate and end-date spinners, and its printout. Its inputs are program-wide;
// every activation refills the boxes and recalculates. The two date boxes may be empty
// (no date set).

#include "finance/financeform.h"
#include "finance/frmdaybalfields.h"

namespace gravon {

class DateRange;
class frmDayBal : public FinanceWindow {
    Q_OBJECT
public:
    explicit frmDayBal(AppContext& app);

    void Form_Activate() override;

    // The days and interest from the program-wide values, shown in the result boxes.
    void CalcDayBalance();

    const DayBalance& figures() const { return record_.figures; }

private:
    void cmdCalculate_Click();
    void spRate_Step(bool up);
    void spDate_Step(bool up);
    // Show a date box empty; its value becomes the no-date value.
    static void ShowNoDate(DateBox* box);

    DayBalRecord record_;  // the program-wide values and the window's own figures

    NumBox* numCapAmount = nullptr;
    DateBox* dtStartDate = nullptr;
    DateBox* dtEndDate = nullptr;
    NumBox* numIntRate = nullptr;
    NumBox* numAnsDB1 = nullptr;
    NumBox* numAnsDB2 = nullptr;
    Spinner* spRate = nullptr;
    Spinner* spDate = nullptr;
    DateRange* dates_ = nullptr;
};

}  // namespace gravon
