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

constexpr Calculator kCalculators[] = {
    {"mnuGravonMon", &kGravonMenu, "&Monthly", CreateFrmGravonMon, AfterShow::Cascade, 13},
    {"mnuGravonAnn", &kGravonMenu, "&Annual", CreateFrmGravonAnn, AfterShow::Cascade, 14},
    {"mnuMaplorMon", &kMaplorMenu, "&Monthly", CreateFrmMaplorMon, AfterShow::Cascade, 15},
    {"mnuMaplorAnn", &kMaplorMenu, "&Annual", CreateFrmMaplorAnn, AfterShow::Cascade, 16},
    {"mnuAnnual", &kNumorasMenu, "&Annual", CreateFrmAnnual, AfterShow::Nothing, 1},
    {"mnuMonthly", &kNumorasMenu, "&Monthly", CreateFrmMonthly, AfterShow::Nothing, 2},
    {"mnuFortNight", &kNumorasMenu, "&FortNightly", CreateFrmFortNight, AfterShow::Nothing, 0},
    {"mnuWeekly", &kNumorasMenu, "&Weekly", CreateFrmWeekly, AfterShow::Nothing, 3},
    {"mnuDaily", &kNumorasMenu, "&Daily", CreateFrmDaily, AfterShow::Nothing, 4},
    {"Spryla", nullptr, "Spryla", CreateFrmSpryla, AfterShow::Nothing, 0},
    {"mnuCompCar", &kCarMenu, "&Company car", CreateFrm2012CompCar, AfterShow::CompanyCar, 5},
    {"mnuCarAll1", &kCarMenu, "Car Allowance", CreateFrmCarAll1, AfterShow::Cascade, 6},
    {"mnuInflationProject", &kBusinessMenu, "Inflation Projections", CreateFrmInflation, AfterShow::Nothing, 8},
    {"mnuLoans", &kBusinessMenu, "Loans", CreateFrmLoans, AfterShow::Nothing, 9},
    {"mnuLoansBuster", &kBusinessMenu, "Loan buster", CreateFrmLoanBuster, AfterShow::Nothing, 10},
    {"mnuLoansComparison", &kBusinessMenu, "Loan comparison", CreateFrmLoanComp, AfterShow::Nothing, 11},
    {"mnuDailyBalance", &kBusinessMenu, "Daily balance", CreateFrmDayBal, AfterShow::Nothing, 12},
};

}  // namespace

std::span<const Calculator> Calculators() { return kCalculators; }

}  // namespace gravon
