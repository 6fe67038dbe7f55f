/*
 * Works out the tax of one calendar month or part month for a monthly-paid employee.
 * CalculateMonthly first sets the medical aid deduction, then checks the period. A failed check
 * returns at once, leaving the tax values and Module1 alone. Otherwise it clears the members from
 * 65, sets the credit and runs CalcTax, which fills TaxableTravel, MonthTax and Module1. It then
 * rounds the taxable travel and works out UIF, skills levy and totals from the updated values.
 */
#include "periodic/model/monthlymodel.h"

#include "periodic/model/periodiccommon.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {

namespace {

// Both helpers truncate the serial to a whole day before converting it.
int MonthOf(double serial) { return DateOfSerial(static_cast<int>(serial)).month; }
int DayOf(double serial) { return DateOfSerial(static_cast<int>(serial)).day; }

// Days of a calendar month of the tax year (its February ends on the year's last day).
double DaysOfMonth(int month) {
    // Months without a 31-day case keep 30; February is replaced just below.
    double days = 30;
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: days = 31; break;
        default: break;
    }
    // February's length is the day of the tax year's last day, so a year ending on the 29th gives
    // 29.
    if (month == 2) days = DayOf(kYear.lastDay);
    return days;
}

}  // namespace

MonthlyPeriodCheck CheckMonthlyPeriod(double startDate, double endDate) {
    // Only the month numbers are compared, and this test comes first, so a start after the end in
    // another month reports DifferentMonths.
    if (MonthOf(startDate) != MonthOf(endDate)) return MonthlyPeriodCheck::DifferentMonths;
    if (DayOf(startDate) > DayOf(endDate)) return MonthlyPeriodCheck::StartAfterEnd;
    return MonthlyPeriodCheck::Passed;
}

double MonthlyCredit(const MonthlyValues& v) {
    if (!MedicalCreditApplies(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid)) return 0;
    return MonthlyMedicalCredit(v.MedAidMembers);
}

MonthlyTaxWork MonthlyTaxOf(const MonthlyValues& v, double inclusionRate) {
    MonthlyTaxWork w;
    w.DaysInMonth = DaysOfMonth(MonthOf(v.StartDate));
    w.TravelInclusionRate = inclusionRate;
    // Inclusive: the 1st to the 15th gives 15 days.
    w.DaysInPeriod = v.EndDate - v.StartDate + 1;
    w.TaxableTravel = w.TravelInclusionRate * v.TravelAllowance;

    // The period's taxable income; from 65 the employer's contribution is added and
    // both contributions are deducted again.
    double p = v.Salary + v.Commission + w.TaxableTravel - v.PensionAllowed - v.RAAllowed +
               v.EmployerMedAid;
    // From 65 the employer's contribution cancels out and the employee's is deducted.
    if (IsSeniorAge(v.EmployeeAge)) p -= (v.EmployerMedAid + v.EmployeeMedAid);

    // Scale a part month up to the whole month, then annualise by 12.
    const double annual = 12 * (w.DaysInMonth / w.DaysInPeriod) * p;
    w.Rebate = AgeRebate(v.EmployeeAge);
    const double withBonusIncome = annual + v.BonusAmount;
    w.AnnualIncome = withBonusIncome - v.BonusAmount;
    // Both taxes are clamped after the rebate, so the bonus tax is the difference of clamped
    // figures.
    w.TaxWithBonus = NotBelowZero(AnnualTaxOn(withBonusIncome) - w.Rebate);
    w.TaxWithoutBonus = NotBelowZero(AnnualTaxOn(w.AnnualIncome) - w.Rebate);

    // The bonus bears the difference in full; the regular tax comes back to the month
    // and down to the period's days.
    w.MonthTax = NotBelowZero((w.TaxWithBonus - w.TaxWithoutBonus) +
                              w.TaxWithoutBonus / 12 * w.DaysInPeriod / w.DaysInMonth);
    return w;
}

MonthlyTaxWork CalcTax(Module1& m, MonthlyValues& v, const SetupValues& s) {
    const MonthlyTaxWork w = MonthlyTaxOf(v, s.TAIncRate8020);
    v.TaxableTravel = w.TaxableTravel;
    v.MonthTax = w.MonthTax;
    // Leaves AnnualTaxable and AnnualTax in Module1 on the income without the bonus; the return
    // value is not used.
    AnnualTaxOn(m, w.AnnualIncome);
    return w;
}

MonthlyOutcome CalculateMonthly(Module1& m, MonthlyValues& v, const SetupValues& s) {
    MonthlyOutcome out;
    out.MedAidDeduction = MedAidDeductionFor(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid);
    // Stored before the checks, so even a failed run records the deduction.
    v.MedAidDeduction = out.MedAidDeduction;
    out.Check = CheckMonthlyPeriod(v.StartDate, v.EndDate);
    // A failed check returns default Results and changes nothing further.
    if (out.Check != MonthlyPeriodCheck::Passed) return out;

    if (IsSeniorAge(v.EmployeeAge)) {
        out.ClearMembers = true;
        v.MedAidMembers = 0;
    }
    v.MedicalCredit = MonthlyCredit(v);
    CalcTax(m, v, s);

    MonthlyResults& r = out.Results;
    // Only this result is rounded; v.TaxableTravel keeps the unrounded figure.
    r.TaxableTravelWhole = RoundHalfEven(v.TaxableTravel);
    r.TaxLiability = v.MonthTax;
    const double remuneration = UifRemuneration(v.EmployeeAge, v.Salary, v.BonusAmount,
                                                v.TravelAllowance, s.TAIncRate8020, v.EmployerMedAid);
    // A month uses the UIF limit itself as its ceiling, with no period scaling.
    const double base = UifBase(remuneration, s.UIFLimit);
    r.EmployeeUIFAmount = base * s.EmployeeUIF / 100;
    r.EmployerUIFAmount = base * s.EmployerUIF / 100;
    // The levy uses the uncapped remuneration and is clamped at 0.
    r.SkillsLevy = NotBelowZero(
        s.SkillLevy / 100 * SkillsLevyBase(remuneration, v.PensionAllowed, v.RAAllowed, v.Commission));
    r.TaxCredit = v.MedicalCredit;
    r.TotalTax = TotalTaxDeduction(v.MonthTax, v.MedicalCredit);
    return out;
}

}  // namespace gravon::periodic
