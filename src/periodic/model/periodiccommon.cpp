/*
 * Shared helpers for the period calculations, each reading the one tax year kYear. They cover the
 * rebate, the senior test, the medical credit and medical-aid rules, the UIF and skills levy
 * bases, and the tax table. Of the two AnnualTaxOn overloads, one works on a value alone; the
 * other writes through Module1 and so changes program-wide state.
 */
#include "periodic/model/periodiccommon.h"

#include "taxyear/taxtable.h"

namespace gravon::periodic {

double AgeRebate(int age) { return kYear.rebateFor(age); }

bool IsSeniorAge(int age) { return kYear.isSenior(age); }

double MonthlyMedicalCredit(int members) {
    // Zero or negative counts return before the year's credit figures are consulted.
    if (members <= 0) return 0;
    // The count of members at the full credit comes from the year's own credit figures.
    return kYear.medicalCreditFor(members, kYear.medicalCredits.firstMemberCount);
}

bool MedicalCreditApplies(int age, double employerMedAid, double employeeMedAid) {
    return !IsSeniorAge(age) && (employerMedAid > 0 || employeeMedAid > 0);
}

double MedAidDeductionFor(int age, double employerMedAid, double employeeMedAid) {
    return IsSeniorAge(age) ? employerMedAid + employeeMedAid : 0.0;
}

double MedicalAdjustment(int age, double employerMedAid, double employeeMedAid) {
    return IsSeniorAge(age) ? -employeeMedAid : employerMedAid;
}

double UifRemuneration(int age, double salary, double bonus, double travelAllowance,
                       double inclusionRate, double employerMedAid) {
    double r = salary + bonus + travelAllowance * inclusionRate;
    // From 65 the employer's contribution is left out.
    if (!IsSeniorAge(age)) r += employerMedAid;
    return r;
}

double PeriodUifCeiling(double monthlyLimit, double periodsPerYear) {
    // Example: a monthly limit of 1000 over 52 weeks gives 1000 × 12 / 52 ≈ 230.77.
    return monthlyLimit * 12 / periodsPerYear;
}

double UifBase(double remuneration, double ceiling) {
    // Strictly greater: a remuneration equal to the ceiling keeps its own value.
    return remuneration > ceiling ? ceiling : remuneration;
}

double SkillsLevyBase(double remuneration, double pensionAllowed, double raAllowed,
                      double commission) {
    return (remuneration - (pensionAllowed + raAllowed)) + commission;
}

double TotalTaxDeduction(double tax, double credit) {
    const double d = tax - credit;
    return d > 0 ? d : 0.0;
}

// Returning a literal 0.0 for anything not above 0 also turns -0.0 into +0.
double NotBelowZero(double value) { return value <= 0 ? 0.0 : value; }

double AnnualTaxOn(double annualTaxable) { return LookupTaxBracket(annualTaxable, kYear).tax; }

double AnnualTaxOn(Module1& m, double annualTaxable) {
    // Stored before the lookup; the result is whatever TaxTableLookup leaves in AnnualTax.
    m.AnnualTaxable = annualTaxable;
    TaxTableLookup(m);
    return m.AnnualTax;
}

}  // namespace gravon::periodic
