/*
 * Works out one day's tax for a daily-paid employee on a 260-day year. The day's income is
 * annualised by 260 and taxed with and without the bonus. The regular part is then brought back to
 * one day while the bonus tax stays whole. CalculateDaily clears the member count from 65, sets
 * the day's credit and runs CalcTax, which fills DayTax and the program-wide Module1. It then
 * works out UIF against a daily ceiling and the skills levy on the uncapped remuneration.
 */
#include "periodic/model/dailymodel.h"

#include "periodic/model/periodiccommon.h"

namespace gravon::periodic {

double DailyCredit(const DailyValues& v) {
    // Example: a monthly credit of 260 gives 260 × 12 / 260 = 12 a day.
    if (!MedicalCreditApplies(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid)) return 0;
    // The monthly credits are whole rand, so x 12 is exact: this is the yearly credit
    // shared over the working days.
    return MonthlyMedicalCredit(v.MedAidMembers) * 12 / kWorkingDaysPerYear;
}

DailyTaxWork DailyTaxOf(const DailyValues& v, double inclusionRate) {
    DailyTaxWork w;
    const double rebate = AgeRebate(v.EmployeeAge);
    const double day = v.Salary + v.Commission + v.TravelAllowance * inclusionRate -
                       v.PensionAllowed - v.RAAllowed +
                       MedicalAdjustment(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid);
    // The bonus is added after annualising, so it is never multiplied by 260.
    const double withBonusIncome = day * kWorkingDaysPerYear + v.BonusAmount;
    w.AnnualIncome = withBonusIncome - v.BonusAmount;
    // Example: annual tax without bonus 26000 and rebate 13000 give 50 a day, plus the full bonus
    // difference.
    const double withBonus = AnnualTaxOn(withBonusIncome);
    const double withoutBonus = AnnualTaxOn(w.AnnualIncome);
    // Neither part is floored on its own: an unused rebate lowers the bonus tax by its
    // daily share only.
    w.DayTax = NotBelowZero((withoutBonus - rebate) / kWorkingDaysPerYear + (withBonus - withoutBonus));
    return w;
}

void CalcTax(Module1& m, DailyValues& v, const SetupValues& s) {
    const DailyTaxWork w = DailyTaxOf(v, s.TAIncRate8020);
    v.DayTax = w.DayTax;
    // Only the side effect on Module1 matters here; the returned tax is dropped.
    AnnualTaxOn(m, w.AnnualIncome);
}

DailyResults CalculateDaily(Module1& m, DailyValues& v, const SetupValues& s) {
    DailyResults r;
    r.MedAidDeduction = MedAidDeductionFor(v.EmployeeAge, v.EmployerMedAid, v.EmployeeMedAid);
    // From 65 the caller's member count is set to 0 before the credit; MedicalCreditApplies would
    // give 0 anyway.
    if (IsSeniorAge(v.EmployeeAge)) {
        r.ClearMembers = true;
        v.MedAidMembers = 0;
    }
    v.MedicalCredit = DailyCredit(v);
    CalcTax(m, v, s);

    const double remuneration = UifRemuneration(v.EmployeeAge, v.Salary, v.BonusAmount,
                                                v.TravelAllowance, s.TAIncRate8020, v.EmployerMedAid);
    // The monthly UIF limit is spread over 260 days: a limit of 13000 gives a ceiling of 600.
    const double base = UifBase(remuneration, PeriodUifCeiling(s.UIFLimit, kWorkingDaysPerYear));
    r.EmployeeUIFAmount = base * s.EmployeeUIF / 100;
    r.EmployerUIFAmount = base * s.EmployerUIF / 100;
    // The levy base uses the uncapped remuneration; a negative base gives a levy of 0.
    r.SkillsLevy = NotBelowZero(
        SkillsLevyBase(remuneration, v.PensionAllowed, v.RAAllowed, v.Commission) * s.SkillLevy / 100);
    r.TaxLiability = v.DayTax;
    r.TaxCredit = v.MedicalCredit;
    r.TotalTax = TotalTaxDeduction(v.DayTax, v.MedicalCredit);
    return r;
}

}  // namespace gravon::periodic
