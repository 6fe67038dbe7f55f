#pragma once
// The annual employees' tax: its working values, the medical credit counted for each
// calendar month the period touches, the tax procedure CalcTax on the basis of the tax
// year's days (365) and the results of a calculation.
//
// Units: amounts are rand for the whole period from StartDate to EndDate, Doubles,
// never rounded here unless stated; dates are day serials; the inclusion rate is a
// fraction (0.8, 0.2).

#include <array>

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"
#include "taxyear/taxyear2014.h"

namespace gravon::periodic {

// The most members a month may count; more are capped to it.
inline constexpr int kMaxMembersPerMonth = 24;

struct AnnualValues {
    Integer EmployeeAge = 0;
    double Salary = 0;
    double Commission = 0;
    double BonusAmount = 0;
    double TravelAllowance = 0;
    double PensionAllowed = 0;
    double RAAllowed = 0;
    double EmployerMedAid = 0;
    double EmployeeMedAid = 0;
    // Members in each calendar month: element 1 = January ... 12 = December (0 unused).
    std::array<Integer, 13> MembersByMonth{};
    double StartDate = TaxYear2014().firstDay;  // the whole tax year
    double EndDate = TaxYear2014().lastDay;
    double MedicalCredit = 0;  // whole rand
    double PeriodTax = 0;      // the period's tax before the credit
    double PayeTax = 0;        // always PeriodTax
    double SiteTax = 0;        // always 0

    bool operator==(const AnnualValues&) const = default;
};

// True when a calendar month (1..12) counts for the credit of a period whose start and
// end lie in the given calendar months of the tax year: the months from the start month
// to the end month, in tax-year order (March to February). January counts only when the
// end month is January or February and the period does not start in February.
bool MonthCounts(int month, int startMonth, int endMonth);

// The credit step of a calculation: MedicalCredit := 0; from 65, or under 65 without a
// contribution above 0, it stays 0 and the months are left alone; otherwise each
// counted month gives the monthly credit for its members and every other month's count
// is set to 0. Returns the months it cleared (true at index m).
std::array<bool, 13> AnnualMedicalCredit(AnnualValues& v);

// The period's tax worked out.
struct AnnualTaxWork {
    double AnnualIncome = 0;  // the annualised income without the bonus
    double PeriodTax = 0;     // before the credit, not below 0
};

// The period's tax on the annual basis: income annualised by the year's days / days (not
// scaled for the whole year), the travel allowance included at `inclusionRate`, the
// bonus added in full, both annual taxes less the rebate floored to whole rand when a
// travel allowance or commission is present and at 0, the regular tax brought back to
// the days and the bonus tax counted in full. Expects StartDate <= EndDate inside the
// tax year.
AnnualTaxWork AnnualTaxOf(const AnnualValues& v, double inclusionRate);

// The tax procedure on the program-wide values: PeriodTax and PayeTax from AnnualTaxOf,
// SiteTax 0; leaves AnnualTaxable at the annualised income without the bonus and
// AnnualTax at its tax. Only the calculation (CalculateAnnual) runs it.
void CalcTax(Module1& m, AnnualValues& v, const SetupValues& s);

// The outcome of one calculation.
struct AnnualResults {
    double MedAidDeduction = 0;  // 0 under 65, both contributions from 65
    double TaxLiability = 0;     // PeriodTax
    double TaxCredit = 0;        // MedicalCredit
    double TotalTax = 0;         // PeriodTax - credit, not below 0
    double Paye = 0;             // PayeTax - credit, not below 0
    std::array<bool, 13> ClearedMonths{};  // months the credit step set to 0
};

// The click of "&Calculate": the credit, CalcTax (which leaves the program-wide values on
// the annualised income without the bonus) and the results.
AnnualResults CalculateAnnual(Module1& m, AnnualValues& v, const SetupValues& s);

}  // namespace gravon::periodic
