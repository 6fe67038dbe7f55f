/*
 * Holds the one table the main window's menus are built from: five menus, each a fixed objectName
 * and caption, and seventeen calculator rows. Each row pairs a window's row in one of four family
 * tables with its menu, what follows its showing and its place in "&Initialise All". Calculators()
 * hands the table out as a span over static storage, so the rows and the menu addresses stay valid
 * for the whole run.
 */
#include "app/calculators.h"

#include "finance/financewindows.h"
#include "package/packagewindows.h"
#include "periodic/periodicwindows.h"
#include "vehicle/vehiclewindows.h"

namespace gravon {

namespace {

constexpr CalculatorMenu kGravonMenu{"mnuGravon", "&Gravon"};
constexpr CalculatorMenu kMaplorMenu{"mnuMaplor", "M&aplor"};
constexpr CalculatorMenu kNumorasMenu{"mnuNumora", "&Numoras"};
constexpr CalculatorMenu kCarMenu{"mnuCarCalcs", "&Car Calculations"};
constexpr CalculatorMenu kBusinessMenu{"mnuBusinessCalcs", "Bu&siness Calculations"};

// The order here is the menu order. frmSpryla has no menu, so it stands on the menu bar itself. It
// and frmFortNight have order 0 and stay open at "&Initialise All", and the closing places run 1
// to 16 with 7 left to the help viewer.
constexpr Calculator kCalculators[] = {
    {WindowRow(kPackageWindows, "frmGravonMon"), &kGravonMenu, AfterShow::Cascade, 13},
    {WindowRow(kPackageWindows, "frmGravonAnn"), &kGravonMenu, AfterShow::Cascade, 14},
    {WindowRow(kPackageWindows, "frmMaplorMon"), &kMaplorMenu, AfterShow::Cascade, 15},
    {WindowRow(kPackageWindows, "frmMaplorAnn"), &kMaplorMenu, AfterShow::Cascade, 16},
    {WindowRow(kPeriodicWindows, "frmAnnual"), &kNumorasMenu, AfterShow::Nothing, 1},
    {WindowRow(kPeriodicWindows, "frmMonthly"), &kNumorasMenu, AfterShow::Nothing, 2},
    {WindowRow(kPeriodicWindows, "frmFortNight"), &kNumorasMenu, AfterShow::Nothing, 0},
    {WindowRow(kPeriodicWindows, "frmWeekly"), &kNumorasMenu, AfterShow::Nothing, 3},
    {WindowRow(kPeriodicWindows, "frmDaily"), &kNumorasMenu, AfterShow::Nothing, 4},
    {WindowRow(kPeriodicWindows, "frmSpryla"), nullptr, AfterShow::Nothing, 0},
    {WindowRow(kVehicleWindows, "frm2012CompCar"), &kCarMenu, AfterShow::CompanyCar, 5},
    {WindowRow(kVehicleWindows, "frmCarAll1"), &kCarMenu, AfterShow::Cascade, 6},
    {WindowRow(kFinanceWindows, "frmInflation"), &kBusinessMenu, AfterShow::Nothing, 8},
    {WindowRow(kFinanceWindows, "frmLoans"), &kBusinessMenu, AfterShow::Nothing, 9},
    {WindowRow(kFinanceWindows, "frmLoanBuster"), &kBusinessMenu, AfterShow::Nothing, 10},
    {WindowRow(kFinanceWindows, "frmLoanComp"), &kBusinessMenu, AfterShow::Nothing, 11},
    {WindowRow(kFinanceWindows, "frmDayBal"), &kBusinessMenu, AfterShow::Nothing, 12},
};

}  // namespace

std::span<const Calculator> Calculators() { return kCalculators; }

}  // namespace gravon
