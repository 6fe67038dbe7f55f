#include "package/model/packagemodel.h"

#include <algorithm>

#include "taxyear/numbers.h"
#include "taxyear/taxtable.h"

namespace gravon {

namespace {

bool IsMonthly(PackagePeriod period) { return period == PackagePeriod::Monthly; }

}  // namespace

PackageBoxEffects ApplyMedicalRules(PackageInputs& in) {
    PackageBoxEffects boxes;
    boxes.touchPMems = true;
    if (in.TaxpayerAge >= 65) {
        boxes.pmemsEnabled = false;
        boxes.zeroPMems = true;
        in.MedAidMembers = 0;
    } else {
        boxes.pmemsEnabled = true;
        boxes.zeroMedDeduct = true;
        in.MedicalDeductions = 0;
        if (!(in.EmployerMedAid > 0) && !(in.EmployeeMedAid > 0)) {
            boxes.zeroPMems = true;
            in.MedAidMembers = 0;
        }
    }
    return boxes;
}

void UpdateOtherExpenseTotal(PackageInputs& in) {
    in.OtherExpenseTotal = in.OtherExpense[0] + in.OtherExpense[1] + in.OtherExpense[2] + in.OtherExpense[3];
}

double RebateForAge(Integer age) {
    if (age >= 75) return 21080;
    if (age >= 65) return 18830;
    return 12080;
}

double MedicalDeductionsForAge(Integer age, double entered) { return age >= 65 ? entered : 0; }

double MedicalSchemeCredit(PackagePeriod period, Integer age, double employeeMedAid,
                           double employerMedAid, double members) {
    if (age >= 65) return 0;
    if (!(employerMedAid > 0) && !(employeeMedAid > 0)) return 0;
    const double first = IsMonthly(period) ? 2 : 24;  // principal member and first beneficiary
    if (members <= first) return 242 * members;
    return 242 * first + 162 * (members - first);
}

double CompanyCarFringeBenefit(PackagePeriod period, const SetupValues& setup, double carValue) {
    double benefit = carValue * (setup.CompCarMPYesNo ? 0.0325 : 0.035);
    benefit = benefit * setup.CompCarFBRate8020;
    if (!IsMonthly(period)) benefit = benefit * 12;
    return benefit;
}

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

double RALimitAFor(PackagePeriod period, double pensionDeducted) {
    return IsMonthly(period) ? (3500 - 12 * pensionDeducted) / 12 : 3500 - pensionDeducted;
}

double RALimitBFor(PackagePeriod period) { return IsMonthly(period) ? 1750.0 / 12 : 1750.0; }

double AllowedRA(double entered, double limit, std::string_view flag) {
    if (flag == "n") return std::min(entered, limit);
    return entered;
}

double TaxAfterRebateFor(PackagePeriod period, double taxableIncome, double rebate,
                         double& annualTaxable) {
    annualTaxable = IsMonthly(period) ? taxableIncome * 12 : taxableIncome;
    if (annualTaxable < 0) annualTaxable = 0;
    double tax = LookupTaxBracket(annualTaxable).tax - rebate;
    if (tax < 0) tax = 0;
    if (IsMonthly(period)) tax = tax / 12;
    return tax;
}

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

double SkillsLevyFor(const SetupValues& setup, double uifBase, double pensionDeducted,
                     double raDeduction) {
    return (uifBase - (pensionDeducted + raDeduction)) * setup.SkillLevy / 100;
}

PackageOutcome NetFromPackage(PackagePeriod period, const SetupValues& setup,
                              PackageInputs& in, PackageResults& r, Module1& m) {
    PackageOutcome outcome;
    r.TaxFreeMedical = 0;
    if (in.PackageAmount == 0) {
        r.NoResult = 1;
        outcome.status = PackageStatus::StoppedSilently;
        return outcome;
    }

    PackageResults n = r;
    const GrossUpFixed fixed = GrossUpPrepare(period, setup, in);
    n.CarFringeBenefit = fixed.CarFringeBenefit;
    n.MedicalCredit = fixed.MedicalCredit;
    const double rebate = fixed.Rebate;
    const double medicalDeductions = fixed.MedicalDeductions;
    const double entered = fixed.EnteredRA;

    n.SalaryPortion = in.PackageAmount - in.TravelAllowance - in.OtherFringeBenefits;
    FundContributions(setup, n.SalaryPortion, false, n);
    n.RALimitA = RALimitAFor(period, n.PensionDeducted);
    const double limitB = RALimitBFor(period);
    n.NonRetirementIncome = AnyFundContribution(setup)
                                ? n.CarFringeBenefit + in.TravelAllowance + in.OtherFringeBenefits
                                : in.PackageAmount;
    n.RALimitC = 0.15 * n.NonRetirementIncome;
    const double limit = std::max({n.RALimitA, limitB, n.RALimitC});
    const double ra = AllowedRA(entered, limit, in.RADirectiveFlag);

    double taxable = n.CarFringeBenefit + in.PackageAmount - in.TravelAllowance +
                     in.TravelAllowance * setup.TAIncRate8020 - n.PensionDeducted - ra;
    if (in.TaxpayerAge >= 65) taxable = taxable - in.EmployeeMedAid - in.EmployerMedAid - medicalDeductions;
    double annualTaxable = 0;
    n.TaxAfterRebate = TaxAfterRebateFor(period, taxable, rebate, annualTaxable);

    const double uifBase = n.CarFringeBenefit + in.PackageAmount - in.TravelAllowance +
                           in.TravelAllowance * setup.TAIncRate8020;
    const UIFAmounts uif = UIFFor(period, setup, uifBase);
    n.UIFContribution = uif.employee;
    n.EmployerUIFContribution = uif.employer;
    n.SkillsLevyAmount = SkillsLevyFor(setup, uifBase, n.PensionDeducted, ra);
    n.TaxFreeMedical = 0;
    n.NoResult = 0;

    r = n;
    in.RADeduction = ra;
    outcome.boxes = ApplyMedicalRules(in);
    m.AnnualTaxable = annualTaxable;
    TaxTableLookup(m);
    return outcome;
}

PackageOutcome CalculatePackage(PackageDirection direction, PackagePeriod period,
                                const SetupValues& setup, PackageInputs& in,
                                PackageResults& r, Module1& m) {
    return direction == PackageDirection::NetToGross ? GrossUpSearch(period, setup, in, r, m)
                                                     : NetFromPackage(period, setup, in, r, m);
}

PackageDisplay PackageDisplayValues(PackageDirection direction, const PackageInputs& in,
                                    const PackageResults& r) {
    PackageDisplay d;
    d.numPenDeduct = r.PensionDeducted;
    d.numCCPenDeduct = r.EmployerPension;
    d.numProvFund = r.ProvidentDeducted;
    d.numCCProvFund = r.EmployerProvident;
    d.numRADeduct = in.RADeduction;
    d.numUIFCont = r.UIFContribution;
    d.numCCUIFCont = r.EmployerUIFContribution;
    d.numCCSkillLev = r.SkillsLevyAmount;
    d.numMAns = r.TaxAfterRebate;
    d.numTaxCredit = r.MedicalCredit;
    const double taxDeduct = r.TaxAfterRebate - r.MedicalCredit;
    d.numTaxDeduct = taxDeduct > 0 ? taxDeduct : 0;

    if (direction == PackageDirection::NetToGross) {
        d.numGrossSal = in.NetRequired + d.numPenDeduct + in.MedicalDeductions + d.numUIFCont +
                        d.numTaxDeduct + d.numProvFund + in.EmployeeMedAid + in.OtherExpenseTotal;
    } else {
        d.numGrossSal = in.PackageAmount - in.EmployeeMedAid - in.OtherFringeBenefits - d.numPenDeduct -
                        d.numProvFund - in.MedicalDeductions - d.numUIFCont - d.numTaxDeduct -
                        in.EmployerMedAid;
    }

    if (in.CarValue > 0 && in.CarCostToCompany == 0 && r.NoResult == 0) {
        d.onceOffVisible = true;
        d.numOnceOff = in.CarValue;
    }

    if (direction == PackageDirection::NetToGross) {
        d.numTotCostComp = d.numGrossSal + in.EmployerMedAid + d.numCCPenDeduct + d.numCCUIFCont +
                           d.numCCSkillLev + in.CarCostToCompany + d.numCCProvFund;
    } else {
        d.numTotCostComp = in.PackageAmount + d.numCCPenDeduct + d.numCCProvFund + d.numCCUIFCont +
                           d.numCCSkillLev + in.CarCostToCompany;
    }
    return d;
}

RAPanelLines RAExplainedLines(PackagePeriod period, const PackageResults& r) {
    const double scale = IsMonthly(period) ? 12 : 1;
    // + 0.0 turns a negative zero into 0, so no "-0.00" reaches the panel.
    const double p = scale * r.PensionDeducted + 0.0;
    const double a = scale * r.RALimitA + 0.0;
    const double b = scale * r.NonRetirementIncome + 0.0;
    const double c = scale * r.RALimitC + 0.0;
    const auto F = [](double x) { return FormatGrouped(x, "### ### ##0.00"); };
    RAPanelLines lines;
    lines.label2_4 = "ie: R 3 500 - R" + F(p) + (a >= 0 ? " = R" + F(a) : " = - R" + F(-a));
    lines.label2_5 = "ie: R " + F(b) + " X 15% = R" + F(c);
    return lines;
}

}  // namespace gravon
