#pragma once
// The windows of the financial calculators, made for the main window's menu commands, and
// their table. Each maker returns a new, not yet loaded window; the caller owns it.

#include "platform/familywindow.h"

namespace gravon {

ChildWindow* CreateFrmInflation(AppContext& app);
ChildWindow* CreateFrmLoans(AppContext& app);
ChildWindow* CreateFrmLoanBuster(AppContext& app);
ChildWindow* CreateFrmLoanComp(AppContext& app);
ChildWindow* CreateFrmDayBal(AppContext& app);

inline constexpr FamilyWindow kFinanceWindows[] = {
    {"frmInflation", "mnuInflationProject", "Inflation Projections", CreateFrmInflation},
    {"frmLoans", "mnuLoans", "Loans", CreateFrmLoans},
    {"frmLoanBuster", "mnuLoansBuster", "Loan buster", CreateFrmLoanBuster},
    {"frmLoanComp", "mnuLoansComparison", "Loan comparison", CreateFrmLoanComp},
    {"frmDayBal", "mnuDailyBalance", "Daily balance", CreateFrmDayBal},
};

}  // namespace gravon
