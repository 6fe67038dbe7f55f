/*
 * Works out a salary package with the 2014 tax year's figures, in either direction: net pay from a
 * package amount, or the gross salary that yields a required net by way of the gross-up search.
 * Small helpers (car fringe benefit, fund contributions, the three R/A limits, tax after rebate,
 * UIF, skills levy) are shared by both directions. Each calculation fills a PackageResults, writes
 * the allowed R/A back into the inputs and then applies the medical rules to them. The overloads
 * taking Module1 run the same calculation and, when it completed, store the annual taxable income
 * there and run the tax table lookup. PackageDisplayValues and RAExplainedLines turn the results
 * into the window's figures and explanation lines.
 */
#include "package/model/packagemodel.h"

#include <algorithm>

#include "taxyear/numbers.h"
#include "taxyear/taxtable.h"
#include "taxyear/taxyear2014.h"

namespace gravon {

namespace {

// The year whose figures a salary package is worked out with.
constexpr const TaxYear& kYear = TaxYear2014();

// Every period other than Monthly is treated as a year, so the helpers scale by 12 on that basis.
bool IsMonthly(PackagePeriod period) { return period == PackagePeriod::Monthly; }

}  // namespace

// Changes the inputs in place and reports what it changed so the window can match its boxes.
// Seniors lose their member count; all others lose their medical deductions, and also their member
// count when neither medical aid amount is positive.
PackageInputEffects ApplyMedicalRules(PackageInputs& in) {
    PackageInputEffects effects;
    effects.setsMembersEnabled = true;
    if (kYear.isSenior(in.TaxpayerAge)) {
        effects.membersEnabled = false;
        effects.zeroesMembers = true;
        in.MedAidMembers = 0;
    } else {
        effects.membersEnabled = true;
        effects.zeroesMedicalDeductions = true;
        in.MedicalDeductions = 0;
        // Zero or negative amounts count as no medical aid.
        if (!(in.EmployerMedAid > 0) && !(in.EmployeeMedAid > 0)) {
            effects.zeroesMembers = true;
            in.MedAidMembers = 0;
        }
    }
    return effects;
}

// The calculations read only the total, so this must run after any of the four entries changes.
void UpdateOtherExpenseTotal(PackageInputs& in) {
    in.OtherExpenseTotal = in.OtherExpense[0] + in.OtherExpense[1] + in.OtherExpense[2] + in.OtherExpense[3];
}

double RebateForAge(Integer age) { return kYear.rebateFor(age); }

bool IsSeniorTaxpayer(Integer age) { return kYear.isSenior(age); }

// Entered medical deductions count only for seniors.
double MedicalDeductionsForAge(Integer age, double entered) { return kYear.isSenior(age) ? entered : 0; }

double MedicalSchemeCredit(PackagePeriod period, Integer age, double employeeMedAid,
                           double employerMedAid, double members) {
    // No credit for seniors, or when neither side pays a positive medical aid amount.
    if (kYear.isSenior(age)) return 0;
    if (!(employerMedAid > 0) && !(employeeMedAid > 0)) return 0;
    // The principal member and first beneficiary: members, or member-months in a year.
    const double first = kYear.medicalCredits.firstMemberCount * (IsMonthly(period) ? 1 : 12);
    return kYear.medicalCreditFor(members, first);
}

// The car's value times the share chosen by the setup's yes/no setting, times the 80/20 rate, then
// times 12 for a year.
double CompanyCarFringeBenefit(PackagePeriod period, const SetupValues& setup, double carValue) {
    double benefit = carValue * kYear.carBenefitShare(setup.CompCarMPYesNo);
    benefit = benefit * setup.CompCarFBRate8020;
    if (!IsMonthly(period)) benefit = benefit * 12;
    return benefit;
}

// In net-to-gross, an employee percentage that is not positive gives exactly 0. Otherwise the
// percentage is applied as it stands: a salary of 20 000 at 7.5 % gives 1 500.
void FundContributions(const SetupValues& setup, double s, bool netToGross, PackageResults& r) {
    r.PensionDeducted = (netToGross && !(setup.PensionCont > 0)) ? 0 : s * setup.PensionCont / 100;
    r.EmployerPension = s * setup.EmployerPenCont / 100;
    r.ProvidentDeducted = (netToGross && !(setup.ProvCont > 0)) ? 0 : s * setup.ProvCont / 100;
    r.EmployerProvident = s * setup.EmployerProvCont / 100;
}

bool AnyFundContribution(const SetupValues& setup) {
    return setup.PensionCont > 0 || setup.EmployerPenCont > 0 || setup.ProvCont > 0 ||
           setup.EmployerProvCont > 0;
}

// Monthly this equals allowance / 12 - pension. With an allowance of 1 800 and a monthly pension
// of 100: (1 800 - 1 200) / 12 = 50. It turns negative once the pension exceeds the allowance.
double RALimitAFor(PackagePeriod period, double pensionDeducted) {
    const double allowance = kYear.retirementAnnuity.allowance;
    return IsMonthly(period) ? (allowance - 12 * pensionDeducted) / 12 : allowance - pensionDeducted;
}

double RALimitBFor(PackagePeriod period) {
    const double minimum = kYear.retirementAnnuity.minimum;
    return IsMonthly(period) ? minimum / 12 : minimum;
}

// There is no period scaling because the income passed in is already per period.
double RALimitCFor(double nonRetirementIncome) {
    return kYear.retirementAnnuity.incomePercent / 100 * nonRetirementIncome;
}

// Only the exact flag "n" caps the R/A at the limit; any other flag keeps the entered amount.
double AllowedRA(double entered, double limit, std::string_view flag) {
    if (flag == "n") return std::min(entered, limit);
    return entered;
}

// Annualises and floors the taxable income at 0 (passing it back through annualTaxable), takes the
// bracket's tax less the rebate floored at 0, and divides by 12 for a month. For example, 10 000 a
// month is looked up as 120 000.
double TaxAfterRebateFor(PackagePeriod period, double taxableIncome, double rebate,
                         double& annualTaxable) {
    annualTaxable = IsMonthly(period) ? taxableIncome * 12 : taxableIncome;
    if (annualTaxable < 0) annualTaxable = 0;
    double tax = LookupTaxBracket(annualTaxable).tax - rebate;
    if (tax < 0) tax = 0;
    if (IsMonthly(period)) tax = tax / 12;
    return tax;
}

// The cap applies, and capped is set, only when the base is strictly above the limit. Both
// percentages then use the capped base.
UIFAmounts UIFFor(PackagePeriod period, const SetupValues& setup, double uifBase) {
    const double limit = IsMonthly(period) ? setup.UIFLimit : 12 * setup.UIFLimit;
    UIFAmounts u;
    double base = uifBase;
    if (base > limit) {
        base = limit;
        u.capped = true;
    }
    u.employee = base * setup.EmployeeUIF / 100;
    u.employer = base * setup.EmployerUIF / 100;
    return u;
}

// The levy uses the uncapped UIF base less the pension and R/A deductions.
double SkillsLevyFor(const SetupValues& setup, double uifBase, double pensionDeducted,
                     double raDeduction) {
    return (uifBase - (pensionDeducted + raDeduction)) * setup.SkillLevy / 100;
}

// A zero package stops with NoResult set, leaving every other result as it was.
PackageOutcome NetFromPackage(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                              PackageResults& r) {
    PackageOutcome outcome;
    r.TaxFreeMedical = 0;
    if (in.PackageAmount == 0) {
        r.NoResult = 1;
        outcome.Status = PackageStatus::StoppedSilently;
        return outcome;
    }

    // The work is done on a copy, so r is replaced only at the end. Fields this path never sets,
    // such as TrialSalary, carry over from r.
    PackageResults n = r;
    const GrossUpFixed fixed = GrossUpPrepare(period, setup, in);
    n.CarFringeBenefit = fixed.CarFringeBenefit;
    n.MedicalCredit = fixed.MedicalCredit;
    const double rebate = fixed.Rebate;
    const double medicalDeductions = fixed.MedicalDeductions;
    const double entered = fixed.EnteredRA;

    // Fund contributions are percentages of the package less travel and other fringe benefits.
    n.SalaryPortion = in.PackageAmount - in.TravelAllowance - in.OtherFringeBenefits;
    FundContributions(setup, n.SalaryPortion, false, n);
    n.RALimitA = RALimitAFor(period, n.PensionDeducted);
    const double limitB = RALimitBFor(period);
    // With any fund contribution only the car, travel and other fringe benefits count; without
    // any, the whole package does.
    n.NonRetirementIncome = AnyFundContribution(setup)
                                ? n.CarFringeBenefit + in.TravelAllowance + in.OtherFringeBenefits
                                : in.PackageAmount;
    n.RALimitC = RALimitCFor(n.NonRetirementIncome);
    const double limit = std::max({n.RALimitA, limitB, n.RALimitC});
    const double ra = AllowedRA(entered, limit, in.RADirectiveFlag);

    // Travel is replaced by its taxable share. A package of 30 000 with travel of 5 000 at 0.8
    // gives 29 000 before the car benefit and the deductions.
    double taxable = n.CarFringeBenefit + in.PackageAmount - in.TravelAllowance +
                     in.TravelAllowance * setup.TAIncRate8020 - n.PensionDeducted - ra;
    // Only seniors have medical amounts taken off here; other taxpayers get no medical adjustment
    // on this path.
    if (kYear.isSenior(in.TaxpayerAge)) taxable = taxable - in.EmployeeMedAid - in.EmployerMedAid - medicalDeductions;
    double annualTaxable = 0;
    n.TaxAfterRebate = TaxAfterRebateFor(period, taxable, rebate, annualTaxable);

    const double uifBase = n.CarFringeBenefit + in.PackageAmount - in.TravelAllowance +
                           in.TravelAllowance * setup.TAIncRate8020;
    const UIFAmounts uif = UIFFor(period, setup, uifBase);
    n.UIFContribution = uif.employee;
    n.EmployerUIFContribution = uif.employer;
    n.SkillsLevyAmount = SkillsLevyFor(setup, uifBase, n.PensionDeducted, ra);
    n.TaxFreeMedical = 0;
    // Clears a NoResult left by an earlier stopped calculation, which the copy of r would
    // otherwise carry.
    n.NoResult = 0;

    r = n;
    // The display reads the R/A from the inputs, so the allowed amount is written back.
    in.RADeduction = ra;
    // Runs after the figures are worked out, so its zeroing affects the display and later
    // calculations, not this one.
    outcome.Effects = ApplyMedicalRules(in);
    outcome.AnnualTaxable = annualTaxable;
    return outcome;
}

PackageOutcome CalculatePackage(PackageDirection direction, PackagePeriod period, const SetupValues& setup,
                                PackageInputs& in, PackageResults& r) {
    return direction == PackageDirection::NetToGross ? GrossUpSearch(period, setup, in, r)
                                                     : NetFromPackage(period, setup, in, r);
}

namespace {

// A completed calculation's tax table lookup, on the program-wide values.
PackageOutcome Looked(const PackageOutcome& outcome, Module1& m) {
    // Stopped outcomes leave Module1 untouched.
    if (outcome.Status == PackageStatus::Completed) {
        m.AnnualTaxable = outcome.AnnualTaxable;
        TaxTableLookup(m);
    }
    return outcome;
}

}  // namespace

PackageOutcome GrossUpSearch(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                             PackageResults& r, Module1& m) {
    return Looked(GrossUpSearch(period, setup, in, r), m);
}

PackageOutcome NetFromPackage(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                              PackageResults& r, Module1& m) {
    return Looked(NetFromPackage(period, setup, in, r), m);
}

PackageOutcome CalculatePackage(PackageDirection direction, PackagePeriod period, const SetupValues& setup,
                                PackageInputs& in, PackageResults& r, Module1& m) {
    return Looked(CalculatePackage(direction, period, setup, in, r), m);
}

// The tax deduction is the tax less the medical credit, floored at 0: 3 000 less 500 gives 2 500,
// while a credit of 3 500 gives 0. The salary is rebuilt from the required net plus deductions, or
// from the package less them.
PackageDisplay PackageDisplayValues(PackageDirection direction, const PackageInputs& in,
                                    const PackageResults& r) {
    PackageDisplay d;
    d.pension = r.PensionDeducted;
    d.employerPension = r.EmployerPension;
    d.provident = r.ProvidentDeducted;
    d.employerProvident = r.EmployerProvident;
    d.raDeduction = in.RADeduction;
    d.uif = r.UIFContribution;
    d.employerUIF = r.EmployerUIFContribution;
    d.skillsLevy = r.SkillsLevyAmount;
    d.taxDue = r.TaxAfterRebate;
    d.taxCredit = r.MedicalCredit;
    const double taxDeduct = r.TaxAfterRebate - r.MedicalCredit;
    d.taxDeduction = taxDeduct > 0 ? taxDeduct : 0;

    if (direction == PackageDirection::NetToGross) {
        d.salary = in.NetRequired + d.pension + in.MedicalDeductions + d.uif + d.taxDeduction + d.provident +
                   in.EmployeeMedAid + in.OtherExpenseTotal;
    } else {
        d.salary = in.PackageAmount - in.EmployeeMedAid - in.OtherFringeBenefits - d.pension - d.provident -
                   in.MedicalDeductions - d.uif - d.taxDeduction - in.EmployerMedAid;
    }

    // The once-off car cost shows only with a car value, no cost to company entered and a result
    // from the last calculation.
    if (in.CarValue > 0 && in.CarCostToCompany == 0 && r.NoResult == 0) {
        d.onceOffShown = true;
        d.onceOffCost = in.CarValue;
    }

    if (direction == PackageDirection::NetToGross) {
        d.totalCostToCompany = d.salary + in.EmployerMedAid + d.employerPension + d.employerUIF + d.skillsLevy +
                               in.CarCostToCompany + d.employerProvident;
    } else {
        d.totalCostToCompany = in.PackageAmount + d.employerPension + d.employerProvident + d.employerUIF +
                               d.skillsLevy + in.CarCostToCompany;
    }
    return d;
}

RALimitLines RAExplainedLines(PackagePeriod period, const PackageResults& r) {
    // Monthly figures are shown as yearly ones.
    const double scale = IsMonthly(period) ? 12 : 1;
    // + 0.0 turns a negative zero into 0, so no "-0.00" is shown.
    const double p = scale * r.PensionDeducted + 0.0;
    const double a = scale * r.RALimitA + 0.0;
    const double b = scale * r.NonRetirementIncome + 0.0;
    const double c = scale * r.RALimitC + 0.0;
    const auto F = [](double x) { return FormatGrouped(x, "### ### ##0.00"); };
    RALimitLines lines;
    const RetirementAnnuityLimits& limits = kYear.retirementAnnuity;
    // A negative limit A is written with its sign outside the rand: -1 200 shows as " = - R"
    // followed by 1 200.00.
    lines.limitALine = "ie: R " + FormatGrouped(limits.allowance, "### ### ##0") + " - R" + F(p) +
                       (a >= 0 ? " = R" + F(a) : " = - R" + F(-a));
    lines.limitCLine = "ie: R " + F(b) + " X " + FormatPlain(limits.incomePercent) + "% = R" + F(c);
    return lines;
}

}  // namespace gravon
