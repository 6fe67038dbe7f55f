#pragma once
// The fortnightly and weekly tax calculation, free of any window: one design with two sets
// of period constants (26 periods a year, or 52). The window state, the tax procedure
// CalcTax and the click of "&Calculate" (day check, medical credit, tax, UIF, skills levy).
//
// Units: every amount is rand of the pay period, a Double, never rounded here; the Setup
// percentages are percent numbers (1 means 1 %), UIFLimit is rand a month, TAIncRate8020
// a fraction (0.8, 0.2). Day counts are working days of a period.

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"

namespace gravon::periodic {

// What differs between the fortnightly and the weekly calculation.
struct PeriodConstants {
    int periodsPerYear;  // N: 26 / 52
    int creditDivisor;   // D: the monthly medical credit / 2 or / 4
    int defaultDays;     // NormalDays and ThisDays of a freshly opened window
};

extern const PeriodConstants kFortNightConstants;
extern const PeriodConstants kWeeklyConstants;

// The window state of one open window. Inputs are set by the boxes, the rest by the
// calculation; Setup values are kept apart in the window's SetupValues.
struct PeriodState {
    Integer Age = 0;
    double Salary = 0;
    double EmployerMedAid = 0;
    double EmployeeMedAid = 0;
    double Commission = 0;
    double Bonus = 0;
    double TravelAllowance = 0;
    double TaxableTravelAllowance = 0;  // TravelAllowance x TAIncRate8020
    Integer MedAidBeneficiaries = 0;    // members of the fund, principal member included
    double PensionContrib = 0;
    double RAContrib = 0;
    double NormalDays = 0;  // working days in a normal period
    double ThisDays = 0;    // working days in this period
    double MedicalExpenses = 0;  // no box; always 0, only printed

    double AnnualTaxable = 0;          // the annualised taxable income without the bonus
    double Rebate = 0;                 // annual rebate for the age
    double AnnualTaxWithBonus = 0;     // annual tax before rebates, annualised income + bonus
    double AnnualTaxWithoutBonus = 0;  // ... annualised income alone
    double PeriodTax = 0;              // the period's tax before the medical credit
    double TaxDeduction = 0;           // a copy of PeriodTax
    double MedicalCredit = 0;          // the period's medical scheme fees tax credit

    bool operator==(const PeriodState&) const = default;
};

// The opening state: every amount and the age 0, both day counts the period's default.
PeriodState OpeningPeriodState(const PeriodConstants& k);

// What a calculation gives besides the state (the UIF and skills levy amounts exist only
// here and in what the window shows).
struct PeriodResults {
    double MedAidDeduction = 0;    // medical aid contribution deduction (from 65)
    double EmployeeUIFAmount = 0;
    double EmployerUIFAmount = 0;
    double SkillsLevy = 0;         // not below 0
    double TaxLiability = 0;       // PeriodTax
    double TaxCredit = 0;          // MedicalCredit
    double TotalTax = 0;           // PeriodTax - MedicalCredit, not below 0
    double TaxDeduction = 0;       // the state's TaxDeduction, a copy of PeriodTax

    bool operator==(const PeriodResults&) const = default;
};

enum class PeriodStatus {
    Completed,
    TooManyDays,   // ThisDays above NormalDays: nothing calculated
    NoDaysWorked,  // ThisDays of 0 (it divides): nothing calculated
};

// The tax procedure: annualise the period's taxable income (N x NormalDays / ThisDays),
// tax it with and without the bonus, take the rebate for the age, bring it back to one
// period scaled to the days worked, and add the bonus tax in full. The income without the
// bonus is kept in AnnualTaxable. ThisDays must not be 0.
void CalcTax(const PeriodConstants& k, const SetupValues& setup, PeriodState& s);

// The period's medical scheme fees tax credit: the monthly credit / D below 65 when
// either contribution is above 0, else 0.
double PeriodMedicalCredit(const PeriodConstants& k, const PeriodState& s);

// The click of "&Calculate". The deduction of `results` is always set (it is shown before
// the day check); the other results and the state's results only when the status is
// Completed. From 65 a completed calculation sets MedAidBeneficiaries to 0.
PeriodStatus CalculatePeriod(const PeriodConstants& k, const SetupValues& setup, PeriodState& s,
                             PeriodResults& results);

// The same on the program-wide values: a completed calculation leaves the tax table on
// the annualised income without the bonus (AnnualTaxable, AnnualTax and the bracket), as
// the window's last tax table call did.
PeriodStatus CalculatePeriod(const PeriodConstants& k, const SetupValues& setup, PeriodState& s,
                             PeriodResults& results, Module1& m);

}  // namespace gravon::periodic
