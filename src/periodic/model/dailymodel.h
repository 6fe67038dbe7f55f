#pragma once
// The daily employees' tax: a year of 260 working days, the day's share of the medical
// credit, the tax procedure CalcTax and the day's UIF contributions and skills levy.
//
// Units: amounts are rand for one day, Doubles, never rounded here; rates are percent
// numbers, the inclusion rate a fraction (0.8, 0.2).

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"

namespace gravon::periodic {

inline constexpr double kWorkingDaysPerYear = 260;

struct DailyValues {
    Integer EmployeeAge = 0;
    double Salary = 0;
    double Commission = 0;
    double BonusAmount = 0;
    double TravelAllowance = 0;
    double PensionAllowed = 0;
    double RAAllowed = 0;
    double EmployerMedAid = 0;
    double EmployeeMedAid = 0;
    Integer MedAidMembers = 0;
    double MedicalCredit = 0;  // the day's share of the credit
    double DayTax = 0;         // the day's tax before the credit, not below 0

    bool operator==(const DailyValues&) const = default;
};

// The day's credit: the monthly credit x 12 / 260, for any member count up to 99; 0 from
// 65 or without a contribution above 0.
double DailyCredit(const DailyValues& v);

// The day's tax worked out.
struct DailyTaxWork {
    double AnnualIncome = 0;  // the day's income x 260, without the bonus
    double DayTax = 0;        // (tax without bonus - rebate) / 260 + bonus tax, not below 0
};

// The day's tax: the day's income x 260 (the bonus added in full) taxed with and without
// the bonus, the travel allowance included at `inclusionRate`.
DailyTaxWork DailyTaxOf(const DailyValues& v, double inclusionRate);

// The tax procedure on the program-wide values: DayTax from DailyTaxOf, and AnnualTaxable
// and AnnualTax left at the annual income without the bonus and its tax. Only the
// calculation (CalculateDaily) runs it.
void CalcTax(Module1& m, DailyValues& v, const SetupValues& s);

// The outcome of one calculation.
struct DailyResults {
    double MedAidDeduction = 0;    // 0 under 65, both contributions from 65
    bool ClearMembers = false;     // from 65: the member count was set to 0
    double EmployeeUIFAmount = 0;
    double EmployerUIFAmount = 0;
    double SkillsLevy = 0;         // never below 0
    double TaxLiability = 0;       // DayTax
    double TaxCredit = 0;          // MedicalCredit
    double TotalTax = 0;           // DayTax - credit, not below 0
};

// The click of "&Calculate" for the day: sets MedAidMembers (0 from 65) and MedicalCredit,
// runs CalcTax (which leaves the program-wide values on the annual income without the
// bonus) and works out UIF and the skills levy.
DailyResults CalculateDaily(Module1& m, DailyValues& v, const SetupValues& s);

}  // namespace gravon::periodic
