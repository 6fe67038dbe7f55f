#pragma once
// The windows of the financial calculators, made for the main window's menu commands.
// Each returns a new, not yet loaded window; the caller owns it.

namespace gravon {

struct AppContext;
class ChildWindow;

ChildWindow* CreateFrmInflation(AppContext& app);
ChildWindow* CreateFrmLoans(AppContext& app);
ChildWindow* CreateFrmLoanBuster(AppContext& app);
ChildWindow* CreateFrmLoanComp(AppContext& app);
ChildWindow* CreateFrmDayBal(AppContext& app);

}  // namespace gravon
