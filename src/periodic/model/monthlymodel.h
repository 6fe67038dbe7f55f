#pragma once
// The monthly employees' tax (frmMonthly), free of any window: its working values, the
// period checks of "&Calculate", the month's medical credit, the tax procedure CalcTax
// and the UIF and skills levy amounts the result boxes show.
//
// Units: amounts are rand of the month (or of the part month), Doubles, never rounded
// here; dates are day serials (41334 is 2013-03-01); rates are percent numbers, the
// inclusion rate a fraction (0.8, 0.2).

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"
#include "taxyear/taxyear2014.h"

namespace gravon::periodic {

// The window's working values (the boxes keep the inputs in step).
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
    double MedAidDeduction = 0;  // follows the "Med Aid contribution deduction" box
    double TaxableTravel = 0;    // set by CalcTax
    double MonthTax = 0;         // set by CalcTax: the period's tax before the credit
    double MedicalCredit = 0;    // set by the calculation

    bool operator==(const MonthlyValues&) const = default;
};

// CalcTax's own working values, kept for whoever wants to see how a tax came about.
struct MonthlyTaxWork {
    double TravelInclusionRate = 0;
    double DaysInMonth = 0;   // 28, 30 or 31: days of the start date's month
    double DaysInPeriod = 0;  // EndDate - StartDate + 1
    double Rebate = 0;
    double TaxWithBonus = 0;     // annual tax after the rebate, not below 0
    double TaxWithoutBonus = 0;  // the same without the bonus
};

// The two period checks of "&Calculate", in their order.
enum class MonthlyPeriodCheck {
    Passed,
    DifferentMonths,  // "The Start and End dates entered must be for the same Month"
    StartAfterEnd,    // "The Start date entered must be before the End date"
};
MonthlyPeriodCheck CheckMonthlyPeriod(double startDate, double endDate);

// The month's medical scheme fees tax credit (whole month also for a part month):
// 0 from 65 or without a contribution above 0, else the monthly credit for the members.
double MonthlyCredit(const MonthlyValues& v);

// The period's tax. Expects both dates in one calendar month of the tax year with the
// start day not after the end day (CheckMonthlyPeriod passed). Sets TaxableTravel and
// MonthTax (after the rebate, before the credit, not below 0); leaves AnnualTaxable at
// the annualised income without the bonus and AnnualTax at its tax.
MonthlyTaxWork CalcTax(Module1& m, MonthlyValues& v, const SetupValues& s);

// What the result boxes show after a calculation that passed the checks.
struct MonthlyResults {
    double TaxableTravelShown = 0;  // numMTAAns: TaxableTravel, whole, half to even
    double EmployeeUIFAmount = 0;   // numMAns1
    double EmployerUIFAmount = 0;   // numMAns2
    double SkillsLevy = 0;          // numMAns3, never below 0
    double TaxLiability = 0;        // numMAns: MonthTax
    double TaxCredit = 0;           // numTaxCredit: MedicalCredit
    double TotalTax = 0;            // numTaxLiability: MonthTax - MedicalCredit, not below 0
};

// One run of "&Calculate" on the working values.
struct MonthlyOutcome {
    double MedAidDeductionShown = 0;  // written into "Med Aid contribution deduction" first
    MonthlyPeriodCheck check = MonthlyPeriodCheck::Passed;  // anything else stops the run
    bool clearMembers = false;  // from 65: the members box is set to 0 and disabled
    MonthlyResults results;     // only when check is Passed
};

// The click of "&Calculate": the deduction box value, the checks, the credit, CalcTax
// and the results. On a failed check only MedAidDeduction changes; otherwise
// MedAidDeduction, MedAidMembers (0 from 65), MedicalCredit, TaxableTravel and MonthTax.
MonthlyOutcome CalculateMonthly(Module1& m, MonthlyValues& v, const SetupValues& s);

}  // namespace gravon::periodic
