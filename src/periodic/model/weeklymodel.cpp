#include "periodic/model/weeklymodel.h"

#include "periodic/model/periodiccommon.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {

const PeriodConstants kFortNightConstants{
    .className = "frmFortNight",
    .caption = "Fortnightly",
    .periodsPerYear = 26,
    .creditDivisor = 2,
    .defaultDays = 14,
    .maxDays = 14,
    .dayDigits = 2,
    .normalCaption = "Normal fortnight",
    .thisCaption = "This fortnight",
    .dayCountMessage = "The number of 'Normal fortnight' days must be = to or larger than 'This fortnight'.",
    .noDaysMessage = "The number of 'This fortnight' days must be at least 1.",
};

const PeriodConstants kWeeklyConstants{
    .className = "frmWeekly",
    .caption = "Weekly",
    .periodsPerYear = 52,
    .creditDivisor = 4,
    .defaultDays = 7,
    .maxDays = 7,
    .dayDigits = 1,
    .normalCaption = "Normal work week",
    .thisCaption = "This work week",
    .dayCountMessage = "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.",
    .noDaysMessage = "The number of 'This work-week' days must be at least 1.",
};

PeriodState OpeningPeriodState(const PeriodConstants& k) {
    PeriodState s;
    s.NormalDays = k.defaultDays;
    s.ThisDays = k.defaultDays;
    return s;
}

void CalcTax(const PeriodConstants& k, const SetupValues& setup, PeriodState& s, Module1& m) {
    const double n = k.periodsPerYear;
    s.TaxableTravelAllowance = s.TravelAllowance * setup.TAIncRate8020;

    // The employer's contribution is a taxable fringe benefit; from 65 both contributions
    // are deducted as well.
    double p = s.Salary + s.Commission + s.TaxableTravelAllowance - s.PensionContrib - s.RAContrib + s.EmployerMedAid;
    if (IsSeniorAge(s.Age)) p = p - (s.EmployerMedAid + s.EmployeeMedAid);

    // A period of fewer days than normal is scaled up to a full one, then annualised.
    const double annualised = n * (s.NormalDays / s.ThisDays) * p;

    // The second lookup leaves the income without the bonus in AnnualTaxable.
    s.AnnualTaxWithBonus = AnnualTaxOn(m, annualised + s.Bonus);
    s.AnnualTaxWithoutBonus = AnnualTaxOn(m, m.AnnualTaxable - s.Bonus);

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
                             PeriodResults& results, Module1& m) {
    const bool senior = IsSeniorAge(s.Age);
    results.silgEdit15 = MedAidDeductionFor(s.Age, s.EmployerMedAid, s.EmployeeMedAid);

    if (s.ThisDays > s.NormalDays) return PeriodStatus::TooManyDays;
    if (s.ThisDays == 0) return PeriodStatus::NoDaysWorked;

    if (senior) s.MedAidBeneficiaries = 0;
    s.MedicalCredit = PeriodMedicalCredit(k, s);

    CalcTax(k, setup, s, m);
    results.sidbEdit1 = s.TaxDeduction;

    const double base = UifRemuneration(s.Age, s.Salary, s.Bonus, s.TravelAllowance, setup.TAIncRate8020,
                                        s.EmployerMedAid);
    results.numMAns = s.PeriodTax;

    const double uifBase = UifBase(base, PeriodUifCeiling(setup.UIFLimit, k.periodsPerYear));
    results.numMAns1 = uifBase * setup.EmployeeUIF / 100;
    results.numMAns2 = uifBase * setup.EmployerUIF / 100;

    // On the uncapped base; contributions above the rest of it give no negative levy.
    results.numMAns3 = NotBelowZero(SkillsLevyBase(base, s.PensionContrib, s.RAContrib, s.Commission) * setup.SkillLevy / 100);

    results.numTaxCredit = s.MedicalCredit;
    results.numTaxLiability = TotalTaxDeduction(s.PeriodTax, s.MedicalCredit);
    return PeriodStatus::Completed;
}

// ---- The window's boxes ----------------------------------------------------------------

namespace {

constexpr double kAmountMaximum = 9999999.99;
constexpr double kWholeRandMaximum = 99999999;

Integer WholeNumber(double v) { return static_cast<Integer>(RoundHalfEven(v)); }

PeriodBox Amount(const char* name, const char* caption, void (*set)(PeriodState&, double),
                 double (*get)(const PeriodState&), bool blankToZero = false) {
    return {name, caption, false, 2, 7, 2, kAmountMaximum, true, blankToZero, set, get, nullptr, false, nullptr, false};
}
PeriodBox WholeInput(const char* name, const char* caption, int digits, double maximum, bool randLabel,
                     void (*set)(PeriodState&, double), double (*get)(const PeriodState&),
                     const char* labelName = nullptr) {
    return {name, caption, true, 0, digits, 0, maximum, randLabel, false, set, get, nullptr, false, labelName, false};
}
PeriodBox Result(const char* name, const char* caption, double PeriodResults::*result, bool whole = false,
                 bool shownBeforeDayCheck = false, bool belowVisibleArea = false) {
    return {name,    caption,   whole, whole ? 0 : 2, 0, 0, 0, true, false, nullptr, nullptr, result, shownBeforeDayCheck,
            nullptr, belowVisibleArea};
}

}  // namespace

std::vector<PeriodBox> PeriodBoxes(const PeriodConstants& k) {
    const double days = k.maxDays;
    return {
        WholeInput("silgEdit14", "Age", 3, 999, false, [](PeriodState& s, double v) { s.Age = WholeNumber(v); },
                   [](const PeriodState& s) { return double(s.Age); }),
        Amount("sidbEdit2", "Salary/remuneration", [](PeriodState& s, double v) { s.Salary = v; },
               [](const PeriodState& s) { return s.Salary; }, true),
        Amount("numEmpERMedAidCont", "Employer's med aid contrib.", [](PeriodState& s, double v) { s.EmployerMedAid = v; },
               [](const PeriodState& s) { return s.EmployerMedAid; }),
        Amount("numEmpEEMedAidCont", "Employee's med aid contrib.", [](PeriodState& s, double v) { s.EmployeeMedAid = v; },
               [](const PeriodState& s) { return s.EmployeeMedAid; }),
        Amount("numComm", "Commissions", [](PeriodState& s, double v) { s.Commission = v; },
               [](const PeriodState& s) { return s.Commission; }, true),
        Amount("sidbEdit4", "Bonus", [](PeriodState& s, double v) { s.Bonus = v; },
               [](const PeriodState& s) { return s.Bonus; }, true),
        Amount("sidbEdit6", "Travel allowance received", [](PeriodState& s, double v) { s.TravelAllowance = v; },
               [](const PeriodState& s) { return s.TravelAllowance; }, true),
        WholeInput("numMedAidBens", "Medical aid fund beneficiaries", 2, 99, false,
                   [](PeriodState& s, double v) { s.MedAidBeneficiaries = WholeNumber(v); },
                   [](const PeriodState& s) { return double(s.MedAidBeneficiaries); }, "sivbLB1_1"),
        Result("silgEdit15", "Med Aid contribution deduction", &PeriodResults::silgEdit15, true, true),
        WholeInput("silgEdit19", "Allowable pension contributions", 8, kWholeRandMaximum, true,
                   [](PeriodState& s, double v) { s.PensionContrib = v; },
                   [](const PeriodState& s) { return s.PensionContrib; }),
        WholeInput("silgEdit20", "Allowable R/A contributions", 8, kWholeRandMaximum, true,
                   [](PeriodState& s, double v) { s.RAContrib = v; }, [](const PeriodState& s) { return s.RAContrib; }),
        WholeInput("silgEdit21", k.normalCaption, k.dayDigits, days, false,
                   [](PeriodState& s, double v) { s.NormalDays = v; }, [](const PeriodState& s) { return s.NormalDays; }),
        WholeInput("silgEdit22", k.thisCaption, k.dayDigits, days, false,
                   [](PeriodState& s, double v) { s.ThisDays = v; }, [](const PeriodState& s) { return s.ThisDays; }),
        Result("numMAns1", "UIF contribution Employee", &PeriodResults::numMAns1),
        Result("numMAns2", "UIF contribution Employer", &PeriodResults::numMAns2),
        Result("numMAns3", "S.D.L.", &PeriodResults::numMAns3),
        Result("numMAns", "Tax liability", &PeriodResults::numMAns),
        Result("numTaxCredit", "Tax credit", &PeriodResults::numTaxCredit),
        Result("numTaxLiability", "Total tax deduction", &PeriodResults::numTaxLiability),
        Result("sidbEdit1", "Tax deduction", &PeriodResults::sidbEdit1, false, false, true),
    };
}

const PeriodBox* FindPeriodBox(const std::vector<PeriodBox>& boxes, std::string_view name) {
    for (const PeriodBox& b : boxes)
        if (name == b.name) return &b;
    return nullptr;
}

}  // namespace gravon::periodic
