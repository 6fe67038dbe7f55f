/*
 * Maps each calculator's class name to the function that makes its window, for the module's Create
 * to search by name. It holds the same seventeen class names as the main window's calculator
 * table, so a menu row finds its maker here. A name in that table but not here makes Create return
 * null.
 */
#pragma once
// Every calculator window by its class name, with the function that makes it.

#include "finance/financewindows.h"
#include "package/packagewindows.h"
#include "periodic/periodicwindows.h"
#include "vehicle/vehiclewindows.h"

namespace gravon {

struct CalculatorWindow {
    const char* window;
    ChildWindow* (*create)(AppContext&);
};

inline constexpr CalculatorWindow kCalculatorWindows[] = {
    {"frmGravonMon", CreateFrmGravonMon}, {"frmGravonAnn", CreateFrmGravonAnn},
    {"frmMaplorMon", CreateFrmMaplorMon}, {"frmMaplorAnn", CreateFrmMaplorAnn},
    {"frmAnnual", CreateFrmAnnual},       {"frmMonthly", CreateFrmMonthly},
    {"frmFortNight", CreateFrmFortNight}, {"frmWeekly", CreateFrmWeekly},
    {"frmDaily", CreateFrmDaily},         {"frmSpryla", CreateFrmSpryla},
    {"frm2012CompCar", CreateFrm2012CompCar}, {"frmCarAll1", CreateFrmCarAll1},
    {"frmInflation", CreateFrmInflation}, {"frmLoans", CreateFrmLoans},
    {"frmLoanBuster", CreateFrmLoanBuster}, {"frmLoanComp", CreateFrmLoanComp},
    {"frmDayBal", CreateFrmDayBal},
};

}  // namespace gravon
