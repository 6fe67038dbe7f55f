#include "periodic/model/weeklymodel.h"

#include "periodic/model/periodiccommon.h"
#include "taxyear/taxtable.h"

namespace gravon::periodic {

const PeriodConstants kFortNightConstants{.periodsPerYear = 26, .creditDivisor = 2, .defaultDays = 14};
const PeriodConstants kWeeklyConstants{.periodsPerYear = 52, .creditDivisor = 4, .defaultDays = 7};

PeriodState OpeningPeriodState(const PeriodConstants& k) {
    PeriodState s;
    s.NormalDays = k.defaultDays;
    s.ThisDays = k.defaultDays;
    return s;
}

void CalcTax(const PeriodConstants& k, const SetupValues& setup, PeriodState& s) {
    const double n = k.periodsPerYear;
    s.TaxableTravelAllowance = s.TravelAllowance * setup.TAIncRate8020;

    // The employer's contribution is a taxable fringe benefit; from 65 both contributions
    // are deducted as well.
    double p = s.Salary + s.Commission + s.TaxableTravelAllowance - s.PensionContrib - s.RAContrib + s.EmployerMedAid;
    if (IsSeniorAge(s.Age)) p = p - (s.EmployerMedAid + s.EmployeeMedAid);

    // A period of fewer days than normal is scaled up to a full one, then annualised.
    const double annualised = n * (s.NormalDays / s.ThisDays) * p;

    // The income without the bonus is taken back off the income with it.
    const double withBonus = annualised + s.Bonus;
    s.AnnualTaxWithBonus = LookupTaxBracket(withBonus).tax;
    s.AnnualTaxable = withBonus - s.Bonus;
    s.AnnualTaxWithoutBonus = LookupTaxBracket(s.AnnualTaxable).tax;

    s.Rebate = AgeRebate(s.Age);
    // Not floored: a rebate above the regular tax lowers the bonus tax by this period's
    // share of the excess.
    const double regular = (s.AnnualTaxWithoutBonus - s.Rebate) / n * s.ThisDays / s.NormalDays;
    const double bonus = s.AnnualTaxWithBonus - s.AnnualTaxWithoutBonus;
    s.PeriodTax = NotBelowZero(regular + bonus);
    s.TaxDeduction = s.PeriodTax;
}

double PeriodMedicalCredit(const PeriodConstants& k, const PeriodState& s) {
    if (!MedicalCreditApplies(s.Age, s.EmployerMedAid, s.EmployeeMedAid)) return 0;
    return MonthlyMedicalCredit(s.MedAidBeneficiaries) / k.creditDivisor;
}

PeriodStatus CalculatePeriod(const PeriodConstants& k, const SetupValues& setup, PeriodState& s,
                             PeriodResults& results) {
    const bool senior = IsSeniorAge(s.Age);
    results.MedAidDeduction = MedAidDeductionFor(s.Age, s.EmployerMedAid, s.EmployeeMedAid);

    if (s.ThisDays > s.NormalDays) return PeriodStatus::TooManyDays;
    if (s.ThisDays == 0) return PeriodStatus::NoDaysWorked;

    if (senior) s.MedAidBeneficiaries = 0;
    s.MedicalCredit = PeriodMedicalCredit(k, s);

    CalcTax(k, setup, s);
    results.TaxDeduction = s.TaxDeduction;

    const double base = UifRemuneration(s.Age, s.Salary, s.Bonus, s.TravelAllowance, setup.TAIncRate8020,
                                        s.EmployerMedAid);
    results.TaxLiability = s.PeriodTax;

    const double uifBase = UifBase(base, PeriodUifCeiling(setup.UIFLimit, k.periodsPerYear));
    results.EmployeeUIFAmount = uifBase * setup.EmployeeUIF / 100;
    results.EmployerUIFAmount = uifBase * setup.EmployerUIF / 100;

    // On the uncapped base; contributions above the rest of it give no negative levy.
    results.SkillsLevy = NotBelowZero(SkillsLevyBase(base, s.PensionContrib, s.RAContrib, s.Commission) * setup.SkillLevy / 100);

    results.TaxCredit = s.MedicalCredit;
    results.TotalTax = TotalTaxDeduction(s.PeriodTax, s.MedicalCredit);
    return PeriodStatus::Completed;
}

PeriodStatus CalculatePeriod(const PeriodConstants& k, const SetupValues& setup, PeriodState& s,
                             PeriodResults& results, Module1& m) {
    const PeriodStatus status = CalculatePeriod(k, setup, s, results);
    if (status == PeriodStatus::Completed) AnnualTaxOn(m, s.AnnualTaxable);
    return status;
}

}  // namespace gravon::periodic
