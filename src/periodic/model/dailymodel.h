#pragma once
// The daily employees' tax (frmDaily), free of any window: a year of 260 working days,
// the day's share of the medical credit, the tax procedure CalcTax and the UIF and
// skills levy amounts the result boxes show.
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

// The day's credit: the monthly credit x 12 / 260, for every member count the box takes;
// 0 from 65 or without a contribution above 0.
double DailyCredit(const DailyValues& v);

// The day's tax: the day's income x 260 (the bonus added in full) taxed with and without
// the bonus; DayTax := (tax without bonus - rebate) / 260 + bonus tax, not below 0.
// Leaves AnnualTaxable at the annual income without the bonus.
void CalcTax(Module1& m, DailyValues& v, const SetupValues& s);

struct DailyResults {
    double MedAidDeductionShown = 0;  // silgEdit15
    bool clearMembers = false;        // from 65: the members box is set to 0 and disabled
    double EmployeeUIFAmount = 0;     // numMAns1
    double EmployerUIFAmount = 0;     // numMAns2
    double SkillsLevy = 0;            // numMAns3, never below 0
    double TaxLiability = 0;          // numMAns: DayTax
    double TaxCredit = 0;             // numTaxCredit
    double TotalTax = 0;              // numTaxLiability: DayTax - credit, not below 0
};

// The click of "&Calculate". Sets MedAidMembers (0 from 65), MedicalCredit and DayTax.
DailyResults CalculateDaily(Module1& m, DailyValues& v, const SetupValues& s);

}  // namespace gravon::periodic
