#include "finance/financewindows.h"

#include "platform/standinwindow.h"

namespace gravon {

namespace {

// Loan buster, loan comparison, daily balance and inflation close through `cmdOK`.
ChildWindow* WithCmdOK(StandInWindow* window) {
    window->setOkButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    return window;
}

}  // namespace

// Until each calculator is built, its window is a stand-in of its caption.
ChildWindow* CreateFrmInflation(AppContext& app) {
    return WithCmdOK(new StandInWindow(app, "frmInflation", "Inflation", 5000, 3000));
}
ChildWindow* CreateFrmLoans(AppContext& app) {
    return new StandInWindow(app, "frmLoans", "Loans", 5000, 3000);
}
ChildWindow* CreateFrmLoanBuster(AppContext& app) {
    return WithCmdOK(new StandInWindow(app, "frmLoanBuster", "Loan Buster", 5000, 3000));
}
ChildWindow* CreateFrmLoanComp(AppContext& app) {
    return WithCmdOK(new StandInWindow(app, "frmLoanComp", "Loan Comparison", 5000, 3000));
}
ChildWindow* CreateFrmDayBal(AppContext& app) {
    return WithCmdOK(new StandInWindow(app, "frmDayBal", "Daily Balance", 5000, 3000));
}

}  // namespace gravon
