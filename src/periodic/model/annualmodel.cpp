/*
 * Works out an annual-basis employee's tax for a period inside the tax year. The medical credit is
 * summed over the calendar months the period touches. The tax is then taken on income annualised
 * to the year's days, with the bonus taxed in full. CalculateAnnual runs the credit step first,
 * which may zero member counts of uncounted months in the caller's values. Then CalcTax writes
 * PeriodTax and PayeTax and leaves Module1 on the annualised income without the bonus, and the
 * results are read off the updated values.
 */
#include "periodic/model/annualmodel.h"

#include <cmath>

#include "periodic/model/periodiccommon.h"
#include "taxyear/dayserial.h"

namespace gravon::periodic {

namespace {

// Position of a calendar month in the tax year: March 0 ... February 11.
int TaxYearPosition(int month) { return month >= 3 ? month - 3 : month + 9; }

// The serial is truncated to a whole day before conversion, so a fractional serial gives the month
// of its day.
int MonthOf(double serial) { return DateOfSerial(static_cast<int>(serial)).month; }

}  // namespace

bool MonthCounts(int month, int startMonth, int endMonth) {
    // Positions run March 0 to February 11, so a November-to-February period (positions 8 to 11)
    // counts January (position 10) but not March (position 0).
    const int p = TaxYearPosition(month);
    return TaxYearPosition(startMonth) <= p && p <= TaxYearPosition(endMonth);
}

std::array<bool, 13> AnnualMedicalCredit(AnnualValues& v) {
    std::array<bool, 13> cleared{};
    v.MedicalCredit = 0;
    // No credit due: MedicalCredit stays 0, no month is cleared and the member counts are left
    // untouched.
    if (!MedicalCreditApplies(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid)) return cleared;
    const int startMonth = MonthOf(v.StartDate);
    const int endMonth = MonthOf(v.EndDate);
    double credit = 0;
    for (int month = 1; month <= 12; ++month) {
        if (MonthCounts(month, startMonth, endMonth)) {
            credit += MonthlyMedicalCredit(v.MembersByMonth[month]);
        } else {
            // Members outside the period are zeroed in the caller's values, and the returned flags
            // say which months were cleared.
            v.MembersByMonth[month] = 0;
            cleared[month] = true;
        }
    }
    v.MedicalCredit = credit;
    return cleared;
}

AnnualTaxWork AnnualTaxOf(const AnnualValues& v, double inclusionRate) {
    const double rebate = AgeRebate(v.EmployeeAge);
    // Both ends are inclusive, so a one-day period gives 1.
    const double days = v.EndDate - v.StartDate + 1;
    const double yearDays = kYear.days();
    const double adjustment = MedicalAdjustment(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid);

    // The period's income without the bonus, annualised unless it is the whole year.
    double income = v.TravelAllowance * inclusionRate + v.Salary + v.Commission -
                    v.PensionAllowed - v.RAAllowed + adjustment;
    // Example: 100 days in a 365-day year multiplies the income by 3.65; the bonus is never
    // scaled.
    if (days < yearDays) income = income * yearDays / days;

    double withBonus = AnnualTaxOn(income + v.BonusAmount) - rebate;
    double withoutBonus = AnnualTaxOn(income) - rebate;
    // Flooring happens before the zero clamp and only when travel allowance plus commission is
    // positive.
    if (v.TravelAllowance + v.Commission > 0) {
        withBonus = std::floor(withBonus);
        withoutBonus = std::floor(withoutBonus);
    }
    withBonus = NotBelowZero(withBonus);
    withoutBonus = NotBelowZero(withoutBonus);

    // The bonus tax is the difference of the already floored and clamped figures.
    const double bonusTax = withBonus - withoutBonus;
    AnnualTaxWork w;
    w.AnnualIncome = income;
    // A part year brings only the regular tax back to its days. Example: withoutBonus 36500 over
    // 100 of 365 days gives 10000, plus the whole bonus tax.
    w.PeriodTax = NotBelowZero(days >= yearDays ? withBonus : withoutBonus * days / yearDays + bonusTax);
    return w;
}

void CalcTax(Module1& m, AnnualValues& v, const SetupValues& s) {
    const AnnualTaxWork w = AnnualTaxOf(v, s.TAIncRate8020);
    v.PeriodTax = w.PeriodTax;
    v.PayeTax = v.PeriodTax;
    v.SiteTax = 0;
    // The returned tax is ignored; the call is there to leave AnnualTaxable and AnnualTax in
    // Module1.
    AnnualTaxOn(m, w.AnnualIncome);
}

AnnualResults CalculateAnnual(Module1& m, AnnualValues& v, const SetupValues& s) {
    AnnualResults r;
    r.MedAidDeduction = MedAidDeductionFor(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid);
    r.ClearedMonths = AnnualMedicalCredit(v);
    CalcTax(m, v, s);
    r.TaxLiability = v.PeriodTax;
    r.TaxCredit = v.MedicalCredit;
    // PayeTax equals PeriodTax, so TotalTax and Paye come out the same.
    r.TotalTax = TotalTaxDeduction(v.PeriodTax, v.MedicalCredit);
    r.Paye = TotalTaxDeduction(v.PayeTax, v.MedicalCredit);
    return r;
}

}  // namespace gravon::periodic
