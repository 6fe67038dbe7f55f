#pragma once
// What the five employees' tax calculations (annual, monthly, fortnightly, weekly, daily)
// truly share: the rebate by age, the monthly medical scheme fees tax credit, the
// medical aid rules that hang on the age, the UIF remuneration and its ceiling, the
// skills levy base and the one tax-table call. The calculations themselves differ on
// purpose (annualisation, flooring, pro-rating) and live in each period's own model.
//
// Units: amounts are rand of the calculation's period, Doubles, never rounded here; rates
// are percent numbers (1 means 1 %); the inclusion rate is a fraction (0.8, 0.2).

#include "taxyear/module1.h"
#include "taxyear/taxyear2014.h"

namespace gravon::periodic {

// The year whose figures the employees' tax calculations work with. "65" below stands for
// the age of its secondary rebate.
inline constexpr const TaxYear& kYear = TaxYear2014();

// Annual rebate for an age in whole years: the primary rebate, + the secondary from 65,
// + the tertiary as well from 75.
double AgeRebate(int age);

// True from 65: no medical credit, the medical aid contributions become a deduction.
bool IsSeniorAge(int age);

// The monthly medical scheme fees tax credit for a member count (principal member and
// dependants): the year's credit for each of the first two, its lower credit for each
// further one. Worked in double arithmetic, so every count up to 99 gives the formula's
// value. A count of 0 or below gives 0.
double MonthlyMedicalCredit(int members);

// True when a credit is due at all: under 65 and a medical aid contribution (the
// employer's or the employee's) above 0.
bool MedicalCreditApplies(int age, double employerMedAid, double employeeMedAid);

// The medical aid contribution deduction: 0 under 65, both contributions from 65.
double MedAidDeductionFor(int age, double employerMedAid, double employeeMedAid);

// The medical adjustment of the taxable income: + the employer's contribution under 65
// (a taxable benefit), - the employee's contribution from 65.
double MedicalAdjustment(int age, double employerMedAid, double employeeMedAid);

// The period's remuneration for UIF: salary + bonus + travel allowance x inclusion
// rate, plus the employer's medical aid contribution under 65. Commission is left out,
// and pension and R/A contributions are not taken off.
double UifRemuneration(int age, double salary, double bonus, double travelAllowance,
                       double inclusionRate, double employerMedAid);

// The UIF ceiling of a period: the monthly limit x 12 / periods a year (26, 52, 260).
double PeriodUifCeiling(double monthlyLimit, double periodsPerYear);

// The UIF base: the remuneration, or the ceiling when the remuneration lies above it
// (a remuneration exactly at the ceiling uses the remuneration).
double UifBase(double remuneration, double ceiling);

// The skills levy base: (remuneration - (pension + R/A)) + commission, on the
// remuneration before any UIF ceiling. Not floored here.
double SkillsLevyBase(double remuneration, double pensionAllowed, double raAllowed,
                      double commission);

// The total tax deduction: tax less credit when above 0, else 0.
double TotalTaxDeduction(double tax, double credit);

// A value below 0 becomes 0 (and -0 a plain 0, so no figure reads "-0.00").
double NotBelowZero(double value);

// The annual tax before rebates on an annual taxable income, from the year's tax table.
double AnnualTaxOn(double annualTaxable);
// The same through the program-wide values: stores the income in AnnualTaxable, runs
// TaxTableLookup, returns AnnualTax.
double AnnualTaxOn(Module1& m, double annualTaxable);

}  // namespace gravon::periodic
