// The net-to-gross search. It answers what raising the trial salary R1 at a time would
// answer (the first whole trial salary whose net exceeds the required net), without
// trying every rand: the net is affine in the trial salary between the points where the
// UIF cap, the R/A limit's choice, the taxable income's floor at 0, the tax bracket or
// the tax's floor at the rebate changes. Those points are found by bisection, and each
// affine piece is searched by bisection for its first salary above the required net.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "package/model/packagemodel.h"
#include "taxyear/taxtable.h"

namespace gravon {

GrossUpFixed GrossUpPrepare(PackagePeriod period, const SetupValues& setup, const PackageInputs& in) {
    GrossUpFixed f;
    f.CarFringeBenefit = CompanyCarFringeBenefit(period, setup, in.CarValue);
    f.Rebate = RebateForAge(in.TaxpayerAge);
    f.MedicalDeductions = MedicalDeductionsForAge(in.TaxpayerAge, in.MedicalDeductions);
    f.MedicalCredit = MedicalSchemeCredit(period, in.TaxpayerAge, in.EmployeeMedAid,
                                          in.EmployerMedAid, in.MedAidMembers);
    f.EnteredRA = in.RADeduction;
    return f;
}

GrossUpPass GrossUpEvaluate(PackagePeriod period, const SetupValues& setup, const PackageInputs& in,
                            const GrossUpFixed& f, double t) {
    GrossUpPass p;
    PackageResults& r = p.results;
    r.TrialSalary = t;
    r.CarFringeBenefit = f.CarFringeBenefit;
    r.MedicalCredit = f.MedicalCredit;

    FundContributions(setup, t, true, r);
    r.RALimitA = RALimitAFor(period, r.PensionDeducted);
    const double limitB = RALimitBFor(period);

    r.NonRetirementIncome = f.CarFringeBenefit + in.TravelAllowance + in.OtherFringeBenefits + in.OtherExpenseTotal;
    if (!AnyFundContribution(setup)) r.NonRetirementIncome = r.NonRetirementIncome + t;
    r.RALimitC = RALimitCFor(r.NonRetirementIncome);

    const double limit = std::max({r.RALimitA, limitB, r.RALimitC});
    p.RADeduction = AllowedRA(f.EnteredRA, limit, in.RADirectiveFlag);
    if (in.RADirectiveFlag == "n") {
        p.raWinner = (r.RALimitA >= limitB && r.RALimitA >= r.RALimitC) ? 0 : (limitB >= r.RALimitC ? 1 : 2);
        p.raCut = f.EnteredRA > limit;
    }

    double taxable = f.CarFringeBenefit + t + in.TravelAllowance * setup.TAIncRate8020 +
                     in.OtherFringeBenefits + in.OtherExpenseTotal - r.PensionDeducted - p.RADeduction -
                     f.MedicalDeductions;
    if (!IsSeniorTaxpayer(in.TaxpayerAge))
        taxable = taxable + in.EmployeeMedAid + in.EmployerMedAid - f.MedicalCredit;
    else
        taxable = taxable - in.EmployeeMedAid;
    p.taxableNegative = taxable < 0;

    r.TaxAfterRebate = TaxAfterRebateFor(period, taxable, f.Rebate, p.AnnualTaxable);
    const TaxBracket bracket = LookupTaxBracket(p.AnnualTaxable);
    p.bracketRate = bracket.rate;
    p.taxFloored = bracket.tax - f.Rebate < 0;

    double uifBase = f.CarFringeBenefit + t + in.TravelAllowance * setup.TAIncRate8020 +
                     in.OtherFringeBenefits + in.OtherExpenseTotal + in.EmployerMedAid;
    if (!IsSeniorTaxpayer(in.TaxpayerAge)) uifBase = uifBase + in.EmployeeMedAid - f.MedicalCredit;
    const UIFAmounts uif = UIFFor(period, setup, uifBase);
    r.UIFContribution = uif.employee;
    r.EmployerUIFContribution = uif.employer;
    p.uifCapped = uif.capped;
    r.SkillsLevyAmount = SkillsLevyFor(setup, uifBase, r.PensionDeducted, p.RADeduction);

    p.Net = t + in.TravelAllowance - r.PensionDeducted - f.MedicalDeductions - r.TaxAfterRebate -
            r.UIFContribution - r.ProvidentDeducted;
    return p;
}

namespace {

// Calls visit(a, b) for each maximal run [a, b] of whole trial salaries in [lo, hi] on
// which key stays the same, in order, until visit returns true. Every part of the key
// must be monotone over [lo, hi], so that equal keys at both ends of a range mean the
// key is the same all through it; each run end is then found by bisection.
// Stops early, returning false, once giveUp is set.
template <class Key, class Visit>
bool ForEachRun(double lo, double hi, const Key& key, const Visit& visit, const bool& giveUp) {
    while (lo <= hi && !giveUp) {
        const auto k = key(lo);
        double end = hi;
        if (!(key(hi) == k)) {
            double same = lo, other = hi;
            while (other - same > 1 && !giveUp) {
                const double mid = std::floor(same + (other - same) / 2);
                if (key(mid) == k)
                    same = mid;
                else
                    other = mid;
            }
            end = same;
        }
        if (visit(lo, end)) return true;
        lo = end + 1;
    }
    return false;
}

}  // namespace

PackageOutcome GrossUpSearch(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                             PackageResults& r) {
    PackageOutcome outcome;
    r.TaxFreeMedical = 0;
    if (in.NetRequired == 0) {
        r.NoResult = 1;
        outcome.Status = PackageStatus::StoppedSilently;
        return outcome;
    }
    if (in.TravelAllowance + in.OtherFringeBenefits + in.OtherExpenseTotal - in.RADeduction > in.NetRequired) {
        r.NoResult = 1;
        outcome.Status = PackageStatus::FringeBenefitsExceedNet;
        return outcome;
    }

    const GrossUpFixed fixed = GrossUpPrepare(period, setup, in);
    const double required = in.NetRequired;
    // A budget of passes, far above the few thousand any setting needs, so that rounding
    // noise that flips a piece's key back and forth cannot keep the search going.
    long passes = 0;
    bool giveUp = false;
    const auto pass = [&](double t) {
        giveUp = giveUp || ++passes > kGrossUpPassBudget;
        return GrossUpEvaluate(period, setup, in, fixed, t);
    };

    // The UIF cap and the R/A choice move monotonically with the trial salary; within
    // one of their runs the taxable income is affine, so its floor and bracket move
    // monotonically; within a bracket the tax does, so its floor at the rebate does too.
    const auto outerKey = [&](double t) {
        const GrossUpPass p = pass(t);
        return std::make_tuple(p.uifCapped, p.raWinner, p.raCut);
    };
    const auto bracketKey = [&](double t) {
        const GrossUpPass p = pass(t);
        return std::make_tuple(p.taxableNegative, p.bracketRate);
    };
    const auto floorKey = [&](double t) { return pass(t).taxFloored; };

    double found = 0;
    // On one piece the net is affine: it exceeds the required net either nowhere or from
    // one salary to the piece's end.
    const auto searchPiece = [&](double a, double b) {
        if (pass(a).Net > required) {
            found = a;
            return true;
        }
        if (!(pass(b).Net > required)) return false;
        double below = a, above = b;
        while (above - below > 1 && !giveUp) {
            const double mid = std::floor(below + (above - below) / 2);
            if (pass(mid).Net > required)
                above = mid;
            else
                below = mid;
        }
        found = above;
        return true;
    };
    const bool reached = ForEachRun(
        1, kTrialSalaryCap, outerKey,
        [&](double a, double b) {
            return ForEachRun(
                a, b, bracketKey, [&](double c, double d) { return ForEachRun(c, d, floorKey, searchPiece, giveUp); },
                giveUp);
        },
        giveUp);
    if (!reached || giveUp) {
        r.NoResult = 1;
        outcome.Status = PackageStatus::Unreachable;
        return outcome;
    }

    // The results are those of the pass that settled it, every one of them (a pass
    // starts from blank results, so none is left over from an earlier calculation).
    const GrossUpPass final = pass(found);
    r = final.results;

    in.RADeduction = final.RADeduction;
    outcome.Effects = ApplyMedicalRules(in);
    outcome.AnnualTaxable = final.AnnualTaxable;
    return outcome;
}

}  // namespace gravon
