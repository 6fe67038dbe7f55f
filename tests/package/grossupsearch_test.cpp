#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "package/model/packagemodel.h"
#include "support/installedsetup.h"

using namespace gravon;

namespace {

struct Setting {
    const char* what;
    PackagePeriod period;
    SetupValues setup;
    PackageInputs in;  // NetRequired is set per case
    double scanTo;     // the literal scan's last trial salary
};

// The reference: the search as a literal scan in steps of R1, for several required nets
// in one sweep. Gives, for each required net, the first trial salary whose net exceeds
// it (0 when none up to scanTo).
std::vector<double> LiteralScan(const Setting& s, const std::vector<double>& required) {
    const GrossUpFixed fixed = GrossUpPrepare(s.period, s.setup, s.in);
    std::vector<std::size_t> order(required.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return required[a] < required[b]; });
    std::vector<double> first(required.size(), 0);
    // The first salary whose net exceeds a required net is the first at which the highest
    // net so far exceeds it; the lowest required nets are met first.
    std::size_t next = 0;
    double highest = -INFINITY;
    for (double t = 1; t <= s.scanTo && next < order.size(); ++t) {
        highest = std::max(highest, GrossUpEvaluate(s.period, s.setup, s.in, fixed, t).Net);
        while (next < order.size() && highest > required[order[next]]) first[order[next++]] = t;
    }
    return first;
}

// Required nets that probe every edge the scan crosses: wherever a pass lies on another
// linear piece than the one before (bracket, UIF cap, R/A choice, floors) or the net
// falls, the nets of the salaries around the edge, exactly and a cent either side.
std::vector<double> NetsAroundEdges(const Setting& s) {
    const GrossUpFixed fixed = GrossUpPrepare(s.period, s.setup, s.in);
    std::vector<double> nets;
    const auto add = [&](double t) {
        const double net = GrossUpEvaluate(s.period, s.setup, s.in, fixed, t).Net;
        for (double d : {-0.01, -1e-9, 0.0, 0.01}) nets.push_back(net + d);
    };
    GrossUpPass before = GrossUpEvaluate(s.period, s.setup, s.in, fixed, 1);
    bool fell = false;
    for (double t = 2; t <= s.scanTo; ++t) {
        const GrossUpPass p = GrossUpEvaluate(s.period, s.setup, s.in, fixed, t);
        const bool edge = p.uifCapped != before.uifCapped || p.raWinner != before.raWinner ||
                          p.raCut != before.raCut || p.taxableNegative != before.taxableNegative ||
                          p.bracketRate != before.bracketRate || p.taxFloored != before.taxFloored;
        const bool falls = p.Net < before.Net;
        if (edge || (falls && !fell)) {  // an edge, or the start of a fall
            add(t - 2 >= 1 ? t - 2 : 1);
            add(t - 1);
            add(t);
        }
        before = p;
        fell = falls;
    }
    add(std::floor(s.scanTo / 3));
    return nets;
}

std::vector<Setting> Settings() {
    std::vector<Setting> all;
    const SetupValues plain = InstalledSetup();
    {
        Setting s{"annual, no funds", PackagePeriod::Annual, plain, {}, 700000};
        s.in.TaxpayerAge = 40;
        all.push_back(s);
    }
    {
        Setting s{"monthly, no funds, age 66", PackagePeriod::Monthly, plain, {}, 60000};
        s.in.TaxpayerAge = 66;
        s.in.EmployeeMedAid = 900;
        s.in.MedicalDeductions = 400;
        all.push_back(s);
    }
    {
        Setting s{"annual, funds, car, allowance, medical aid", PackagePeriod::Annual, plain, {}, 700000};
        s.setup.PensionCont = 7.5;
        s.setup.EmployerPenCont = 10;
        s.setup.ProvCont = 5;
        s.setup.EmployerProvCont = 5;
        s.in.TaxpayerAge = 40;
        s.in.CarValue = 250000;
        s.in.TravelAllowance = 40000;
        s.in.EmployeeMedAid = 12000;
        s.in.EmployerMedAid = 18000;
        s.in.MedAidMembers = 36;
        s.in.RADeduction = 3000;  // A falls below it, then below B
        all.push_back(s);
    }
    {
        Setting s{"annual, no funds, R/A cut by C, age 76", PackagePeriod::Annual, plain, {}, 400000};
        s.in.TaxpayerAge = 76;
        s.in.RADeduction = 20000;  // C = 15 % of the salary overtakes A, then E
        s.in.OtherExpenseTotal = 5000;
        all.push_back(s);
    }
    {
        Setting s{"monthly, directive", PackagePeriod::Monthly, plain, {}, 60000};
        s.setup.PensionCont = 5;
        s.in.TaxpayerAge = 50;
        s.in.RADeduction = 4000;
        s.in.RADirectiveFlag = "y";
        s.in.OtherFringeBenefits = 1000;
        all.push_back(s);
    }
    {
        Setting s{"monthly, provident 70: the net rises, then falls", PackagePeriod::Monthly, plain, {}, 80000};
        s.setup.ProvCont = 70;
        s.in.TaxpayerAge = 30;
        all.push_back(s);
    }
    {
        Setting s{"monthly, provident 85: the net falls once tax is due", PackagePeriod::Monthly, plain, {}, 20000};
        s.setup.ProvCont = 85;
        s.in.TaxpayerAge = 30;
        all.push_back(s);
    }
    {
        Setting s{"monthly, pension 90", PackagePeriod::Monthly, plain, {}, 200000};
        s.setup.PensionCont = 90;
        s.in.TaxpayerAge = 30;
        all.push_back(s);
    }
    return all;
}

}  // namespace

// The search returns the trial salary of the literal R1 scan around every edge of the
// net: brackets (the +0.50 at R258 750 and the -0.50 at R500 940 included), the UIF cap,
// the tax's floor at the rebate, the R/A limit's switches, fund settings, and ties (a net
// equal to the required one goes on to the next rand).
TEST(GrossUpSearch, FindsTheSameSalaryAsTheLiteralScan) {
    for (const Setting& s : Settings()) {
        SCOPED_TRACE(s.what);
        std::vector<double> nets = NetsAroundEdges(s);
        const std::vector<double> expected = LiteralScan(s, nets);
        for (std::size_t i = 0; i < nets.size(); ++i) {
            PackageInputs in = s.in;
            in.NetRequired = nets[i];
            if (in.NetRequired <= 0 ||
                in.TravelAllowance + in.OtherFringeBenefits + in.OtherExpenseTotal - in.RADeduction > in.NetRequired)
                continue;  // a stop, not a search
            PackageResults r;
            const PackageOutcome out = GrossUpSearch(s.period, s.setup, in, r);
            SCOPED_TRACE(testing::Message() << std::fixed << "required " << nets[i]);
            if (expected[i] == 0) {
                // Not reached within the scan: the net must then never exceed it.
                EXPECT_EQ(out.Status, PackageStatus::Unreachable);
                continue;
            }
            ASSERT_EQ(out.Status, PackageStatus::Completed);
            EXPECT_EQ(r.TrialSalary, expected[i]);
            // The results and the tax lookup are those of the final pass.
            const GrossUpPass last = GrossUpEvaluate(s.period, s.setup, s.in, GrossUpPrepare(s.period, s.setup, s.in),
                                                     r.TrialSalary);
            EXPECT_EQ(r.TaxAfterRebate, last.results.TaxAfterRebate);
            EXPECT_EQ(in.RADeduction, last.RADeduction);
            EXPECT_EQ(out.AnnualTaxable, last.AnnualTaxable);
        }
    }
}

// A very large reachable net is still found exactly: its pass exceeds the required net
// and the one before does not.
TEST(GrossUpSearch, FindsVeryLargeSalaries) {
    struct Case {
        PackagePeriod period;
        double pensionCont;
        double required;
        double salaryAbout;
    };
    const Case cases[] = {
        {PackagePeriod::Annual, 90, 99999999, 1.67e9},
        {PackagePeriod::Monthly, 0, 1000000, 1.67e6},
        {PackagePeriod::Monthly, 99.999, 99999999.99, 1.67e13},
    };
    for (const Case& c : cases) {
        SetupValues s = InstalledSetup();
        s.PensionCont = c.pensionCont;
        PackageInputs in;
        in.TaxpayerAge = 40;
        in.NetRequired = c.required;
        PackageResults r;
        ASSERT_EQ(GrossUpSearch(c.period, s, in, r).Status, PackageStatus::Completed) << c.required;
        EXPECT_NEAR(r.TrialSalary, c.salaryAbout, c.salaryAbout * 0.01);
        const GrossUpFixed f = GrossUpPrepare(c.period, s, in);
        EXPECT_GT(GrossUpEvaluate(c.period, s, in, f, r.TrialSalary).Net, c.required);
        EXPECT_LE(GrossUpEvaluate(c.period, s, in, f, r.TrialSalary - 1).Net, c.required);
    }
}

// Settings under which the net never exceeds the required net stop with "unreachable",
// keep the previous results and inputs, and ask nothing of the boxes.
TEST(GrossUpSearch, StopsWhenTheNetCannotBeReached) {
    struct Case {
        const char* what;
        PackagePeriod period;
        double pensionCont, provCont;
        double required;
    };
    const Case cases[] = {
        {"pension and provident 100", PackagePeriod::Monthly, 50, 50, 1000},
        {"pension 100", PackagePeriod::Annual, 100, 0, 1},
        {"provident 60: the net stops growing", PackagePeriod::Annual, 0, 60, 99999999},
        {"provident 70 above the highest net", PackagePeriod::Monthly, 0, 70, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetupValues s = InstalledSetup();
        s.PensionCont = c.pensionCont;
        s.ProvCont = c.provCont;
        PackageInputs in;
        in.TaxpayerAge = 40;
        in.NetRequired = c.required;
        in.MedAidMembers = 3;  // no contribution: a completed run would reset it
        PackageResults r;
        r.TrialSalary = 123;  // as if left by an earlier calculation
        r.TaxAfterRebate = 45.6;
        PackageResults expected = r;
        expected.NoResult = 1;
        const PackageInputs typed = in;
        Module1 m;
        const Module1 before = m;
        const PackageOutcome out = GrossUpSearch(c.period, s, in, r, m);
        EXPECT_EQ(out.Status, PackageStatus::Unreachable);
        EXPECT_EQ(r, expected);
        EXPECT_EQ(in, typed);
        EXPECT_EQ(m, before);
        EXPECT_FALSE(out.Effects.setsMembersEnabled || out.Effects.zeroesMembers || out.Effects.zeroesMedicalDeductions);
    }
}
