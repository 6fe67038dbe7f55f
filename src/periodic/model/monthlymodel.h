#pragma once
// The monthly employees' tax: its working values, the two period checks, the month's
// medical credit, the tax procedure CalcTax and the month's UIF contributions and skills
// levy.
//
// Units: amounts are rand of the month (or of the part month), Doubles, never rounded
// here; dates are day serials (41334 is 2013-03-01); rates are percent numbers, the
// inclusion rate a fraction (0.8, 0.2).

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"
#include "taxyear/taxyear2014.h"

namespace gravon::periodic {

// The working values of a month (or part month).
struct MonthlyValues {
    Integer EmployeeAge = 0;
    double Salary = 0;
    double EmployerMedAid = 0;
    double EmployeeMedAid = 0;
    double Commission = 0;
    double BonusAmount = 0;
    double TravelAllowance = 0;
    Integer MedAidMembers = 0;
    double PensionAllowed = 0;
    double RAAllowed = 0;
    double StartDate = TaxYear2014().firstDay;  // the tax year's first month, March
    double EndDate = TaxYear2014().firstDay + 30;
    double MedAidDeduction = 0;  // 0 under 65, both contributions from 65; set first
    double TaxableTravel = 0;    // set by CalcTax
    double MonthTax = 0;         // set by CalcTax: the period's tax before the credit
    double MedicalCredit = 0;    // set by the calculation

    bool operator==(const MonthlyValues&) const = default;
};

// The period's tax worked out, with the working values of how it came about.
struct MonthlyTaxWork {
    double TravelInclusionRate = 0;
    double DaysInMonth = 0;   // 28, 30 or 31: days of the start date's month
    double DaysInPeriod = 0;  // EndDate - StartDate + 1
    double Rebate = 0;
    double TaxWithBonus = 0;     // annual tax after the rebate, not below 0
    double TaxWithoutBonus = 0;  // the same without the bonus
    double AnnualIncome = 0;     // the annualised income without the bonus
    double TaxableTravel = 0;    // TravelAllowance x TravelInclusionRate
    double MonthTax = 0;         // after the rebate, before the credit, not below 0
};

// The two period checks of a calculation, in their order.
enum class MonthlyPeriodCheck {
    Passed,
    DifferentMonths,  // start and end lie in different calendar months
    StartAfterEnd,    // the start's day of the month comes after the end's
};
MonthlyPeriodCheck CheckMonthlyPeriod(double startDate, double endDate);

// The month's medical scheme fees tax credit (whole month also for a part month):
// 0 from 65 or without a contribution above 0, else the monthly credit for the members.
double MonthlyCredit(const MonthlyValues& v);

// The period's tax, the travel allowance included at `inclusionRate`. Expects both dates
// in one calendar month of the tax year with the start day not after the end day
// (CheckMonthlyPeriod passed).
MonthlyTaxWork MonthlyTaxOf(const MonthlyValues& v, double inclusionRate);

// The tax procedure on the program-wide values: TaxableTravel and MonthTax from
// MonthlyTaxOf; leaves AnnualTaxable at the annualised income without the bonus and
// AnnualTax at its tax. Only the calculation (CalculateMonthly) runs it, once the checks
// have passed.
MonthlyTaxWork CalcTax(Module1& m, MonthlyValues& v, const SetupValues& s);

// The results of a calculation that passed the checks.
struct MonthlyResults {
    double TaxableTravelWhole = 0;  // TaxableTravel in whole rand, half to even
    double EmployeeUIFAmount = 0;
    double EmployerUIFAmount = 0;
    double SkillsLevy = 0;          // never below 0
    double TaxLiability = 0;        // MonthTax
    double TaxCredit = 0;           // MedicalCredit
    double TotalTax = 0;            // MonthTax - MedicalCredit, not below 0
};

// One calculation on the working values.
struct MonthlyOutcome {
    double MedAidDeduction = 0;  // worked out before the checks
    MonthlyPeriodCheck Check = MonthlyPeriodCheck::Passed;  // anything else stops the run
    bool ClearMembers = false;   // from 65: the member count was set to 0
    MonthlyResults Results;      // only when Check is Passed
};

// The click of "&Calculate": the medical aid deduction, the checks, the credit, CalcTax
// and the results. On a failed check only MedAidDeduction changes, and the program-wide
// values are left alone; otherwise MedAidDeduction, MedAidMembers (0 from 65),
// MedicalCredit, TaxableTravel and MonthTax, and the program-wide values as CalcTax
// leaves them.
MonthlyOutcome CalculateMonthly(Module1& m, MonthlyValues& v, const SetupValues& s);

}  // namespace gravon::periodic
