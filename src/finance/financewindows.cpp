#include "finance/financewindows.h"

#include "platform/standinwindow.h"

namespace gravon {

// Until each calculator is built, its window is a stand-in of its caption.
ChildWindow* CreateFrmInflation(AppContext& app) {
    return new StandInWindow(app, "frmInflation", "Inflation", 5000, 3000);
}
ChildWindow* CreateFrmLoans(AppContext& app) {
    return new StandInWindow(app, "frmLoans", "Loans", 5000, 3000);
}
ChildWindow* CreateFrmLoanBuster(AppContext& app) {
    return new StandInWindow(app, "frmLoanBuster", "Loan Buster", 5000, 3000);
}
ChildWindow* CreateFrmLoanComp(AppContext& app) {
    return new StandInWindow(app, "frmLoanComp", "Loan Comparison", 5000, 3000);
}
ChildWindow* CreateFrmDayBal(AppContext& app) {
    return new StandInWindow(app, "frmDayBal", "Daily Balance", 5000, 3000);
}

}  // namespace gravon
