/*
 * Each maker creates a new window of its class with new and returns it as a ChildWindow. These are
 * the functions that the kFinanceWindows table points to.
 */
#include "finance/financewindows.h"

#include "finance/frmdaybal.h"
#include "finance/frminflation.h"
#include "finance/frmloanbuster.h"
#include "finance/frmloancomp.h"
#include "finance/frmloans.h"

namespace gravon {

ChildWindow* CreateFrmInflation(AppContext& app) { return new frmInflation(app); }
ChildWindow* CreateFrmLoans(AppContext& app) { return new frmLoans(app); }
ChildWindow* CreateFrmLoanBuster(AppContext& app) { return new frmLoanBuster(app); }
ChildWindow* CreateFrmLoanComp(AppContext& app) { return new frmLoanComp(app); }
ChildWindow* CreateFrmDayBal(AppContext& app) { return new frmDayBal(app); }

}  // namespace gravon
