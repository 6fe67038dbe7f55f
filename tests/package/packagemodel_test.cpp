#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "package/model/packagemodel.h"
#include "package/packagecases.h"
#include "support/installedsetup.h"
#include "taxyear/numbers.h"

using namespace gravon;

// The worked cases, every box to the cent and both computed lines of the R/A panel.
TEST(PackageModel, WorkedCasesShowEveryBoxToTheCent) {
    for (const test::PackageWorkedCase& c : test::PackageWorkedCases()) {
        SCOPED_TRACE(c.name);
        const PackageVariant& window = *c.window;
        PackageInputs in;
        for (const test::PackageBoxText& typed : c.typed) EXPECT_TRUE(test::TypeInto(window, in, typed)) << typed.box;
        PackageResults r;
        const PackageOutcome out = CalculatePackage(window.direction, window.period, InstalledSetup(), in, r);
        ASSERT_EQ(out.Status, PackageStatus::Completed);
        EXPECT_EQ(r.NoResult, 0);
        const PackageDisplay d = PackageDisplayValues(window.direction, in, r);
        for (const test::PackageBoxText& shown : c.shown)
            EXPECT_EQ(test::ShownAfterCalculation(window, in, d, shown.box), shown.text) << shown.box;
        // Every box the calculation writes is in the case.
        for (const PackageShown& written : kPackageShown)
            EXPECT_TRUE(std::any_of(c.shown.begin(), c.shown.end(), [&](const auto& s) { return s.box == written.box; }))
                << written.box;
        const RALimitLines lines = RAExplainedLines(window.period, r);
        EXPECT_EQ(lines.limitALine, c.label2_4);
        EXPECT_EQ(lines.limitCLine, c.label2_5);
    }
}

// Rebates and the medical rules by age, and what the calculation does to numPMems and
// numMedDeduct, in both directions and both periods.
TEST(PackageModel, AgeRulesGiveRebateCreditAndBoxEffects) {
    struct Case {
        PackageDirection dir;
        PackagePeriod period;
        Integer age;
        double employeeMedAid, employerMedAid, members, medDeduct;
        double rebate, credit;
        bool membersEnabled, zeroesMembers, zeroesMedicalDeductions;
        double membersAfter, medDeductAfter;
    };
    const auto N2G = PackageDirection::NetToGross;
    const auto G2N = PackageDirection::GrossToNet;
    const auto Mon = PackagePeriod::Monthly;
    const auto Ann = PackagePeriod::Annual;
    const Case cases[] = {
        {N2G, Mon, 64, 1000, 0, 2, 500, 12080, 484, true, false, true, 2, 0},
        {N2G, Mon, 64, 0, 800, 3, 0, 12080, 646, true, false, true, 3, 0},
        {N2G, Mon, 65, 1000, 800, 3, 500, 18830, 0, false, true, false, 0, 500},
        {N2G, Mon, 74, 1000, 800, 3, 500, 18830, 0, false, true, false, 0, 500},
        {N2G, Mon, 75, 0, 0, 0, 0, 21080, 0, false, true, false, 0, 0},
        {N2G, Ann, 40, 12000, 0, 24, 0, 12080, 5808, true, false, true, 24, 0},
        {N2G, Ann, 40, 12000, 0, 25, 0, 12080, 5970, true, false, true, 25, 0},
        {N2G, Ann, 40, 0, 0, 25, 900, 12080, 0, true, true, true, 0, 0},  // no contribution: no credit
        {G2N, Mon, 64, 0, 0, 4, 0, 12080, 0, true, true, true, 0, 0},
        {G2N, Mon, 30, 500, 500, 4, 0, 12080, 808, true, false, true, 4, 0},
        {G2N, Ann, 75, 6000, 0, 30, 0, 21080, 0, false, true, false, 0, 0},
        {G2N, Ann, 70, 6000, 0, 30, 0, 18830, 0, false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " members " << c.members);
        PackageInputs in;
        in.TaxpayerAge = c.age;
        in.NetRequired = in.PackageAmount = c.period == Mon ? 40000 : 480000;
        in.EmployeeMedAid = c.employeeMedAid;
        in.EmployerMedAid = c.employerMedAid;
        in.MedAidMembers = c.members;
        in.MedicalDeductions = c.medDeduct;
        PackageResults r;
        Module1 m;
        const PackageOutcome out = CalculatePackage(c.dir, c.period, InstalledSetup(), in, r, m);
        ASSERT_EQ(out.Status, PackageStatus::Completed);
        EXPECT_DOUBLE_EQ(r.MedicalCredit, c.credit);
        // The tax after rebate is the tax table's figure less the rebate of the age.
        const double periods = c.period == Mon ? 12 : 1;
        EXPECT_NEAR(m.AnnualTax - r.TaxAfterRebate * periods, c.rebate, 1e-6);
        EXPECT_TRUE(out.Effects.setsMembersEnabled);
        EXPECT_EQ(out.Effects.membersEnabled, c.membersEnabled);
        EXPECT_EQ(out.Effects.zeroesMembers, c.zeroesMembers);
        EXPECT_EQ(out.Effects.zeroesMedicalDeductions, c.zeroesMedicalDeductions);
        EXPECT_EQ(in.MedAidMembers, c.membersAfter);
        EXPECT_EQ(in.MedicalDeductions, c.medDeductAfter);
    }
}

// The taxable income by age and direction: from 65 the net-to-gross taxable income
// takes off the employee's medical aid and the medical deductions; the gross-to-net one
// takes off both contributions; below 65 net-to-gross adds both less the credit.
TEST(PackageModel, TaxableIncomeFollowsTheMedicalRulesOfEachDirection) {
    struct Case {
        PackageDirection dir;
        Integer age;
        double amount;  // net required or package, a year
        double expectedTaxable;
    };
    // Employee 6000, employer 9000, 24 member-months (credit 5808), medical deductions 1000.
    const Case cases[] = {
        {PackageDirection::GrossToNet, 40, 300000, 300000},
        {PackageDirection::GrossToNet, 65, 300000, 300000 - 6000 - 9000 - 1000},
        {PackageDirection::NetToGross, 40, 0, 6000 + 9000 - 5808},  // plus the trial salary
        {PackageDirection::NetToGross, 65, 0, -6000 - 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age);
        PackageInputs in;
        in.TaxpayerAge = c.age;
        in.EmployeeMedAid = 6000;
        in.EmployerMedAid = 9000;
        in.MedAidMembers = 24;
        in.MedicalDeductions = 1000;
        in.PackageAmount = c.amount;
        in.NetRequired = 400000;
        PackageResults r;
        const PackageOutcome out = CalculatePackage(c.dir, PackagePeriod::Annual, InstalledSetup(), in, r);
        ASSERT_EQ(out.Status, PackageStatus::Completed);
        const double salary = c.dir == PackageDirection::NetToGross ? r.TrialSalary : 0;
        EXPECT_NEAR(out.AnnualTaxable, c.expectedTaxable + salary, 1e-6);
    }
}

// The R/A limit: the greatest of A, B and C; an entered amount above it is cut with "n"
// and kept with "y"; the allowed amount becomes the entered amount of the next run.
TEST(PackageModel, RADeductionIsCutToTheLimitOnlyWithoutADirective) {
    struct Case {
        const char* what;
        PackageDirection dir;
        PackagePeriod period;
        double pensionCont;
        double travelAllowance;
        double entered;
        const char* flag;
        double allowed;
    };
    const auto N2G = PackageDirection::NetToGross;
    const auto G2N = PackageDirection::GrossToNet;
    const auto Ann = PackagePeriod::Annual;
    const auto Mon = PackagePeriod::Monthly;
    const Case cases[] = {
        {"pension above 3500: limit B", G2N, Ann, 7.5, 0, 10000, "n", 1750},
        {"directive keeps it", G2N, Ann, 7.5, 0, 10000, "y", 10000},
        {"below the limit stays", G2N, Ann, 7.5, 0, 1000, "n", 1000},
        {"C of the travel allowance", G2N, Ann, 7.5, 100000, 20000, "n", 15000},
        {"no fund: C of the whole package", G2N, Ann, 0, 0, 100000, "n", 45000},
        {"monthly B", G2N, Mon, 7.5, 0, 1000, "n", 1750.0 / 12},
        {"net-to-gross B", N2G, Ann, 7.5, 0, 10000, "n", 1750},
        {"net-to-gross directive", N2G, Ann, 7.5, 0, 10000, "y", 10000},
        {"net-to-gross A with a small pension", N2G, Mon, 0.5, 0, 1000, "n", 0},  // A, below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetupValues s = InstalledSetup();
        s.PensionCont = c.pensionCont;
        PackageInputs in;
        in.TaxpayerAge = 40;
        in.PackageAmount = c.period == Mon ? 25000 : 300000;
        in.NetRequired = c.period == Mon ? 20000 : 240000;
        in.TravelAllowance = c.travelAllowance;
        in.RADeduction = c.entered;
        in.RADirectiveFlag = c.flag;
        PackageResults r;
        ASSERT_EQ(CalculatePackage(c.dir, c.period, s, in, r).Status, PackageStatus::Completed);
        const double limit = std::max({r.RALimitA, RALimitBFor(c.period), r.RALimitC});
        const double expected = c.allowed > 0 ? c.allowed : std::min(c.entered, limit);
        EXPECT_NEAR(in.RADeduction, expected, 1e-9);
        EXPECT_NEAR(PackageDisplayValues(c.dir, in, r).raDeduction, expected, 1e-9);
        if (c.allowed == 0) {
            EXPECT_GT(r.RALimitA, RALimitBFor(c.period));  // A is the limit here
        }
    }
}

// C in the gross-to-net direction: 15 % of the whole package without a fund, of the car
// benefit, travel allowance and fringe benefits as soon as any one percentage is above 0.
TEST(PackageModel, GrossToNetLimitCDependsOnAnyFundPercentage) {
    double SetupValues::*funds[] = {nullptr, &SetupValues::PensionCont, &SetupValues::EmployerPenCont,
                                    &SetupValues::ProvCont, &SetupValues::EmployerProvCont};
    for (auto fund : funds) {
        SetupValues s = InstalledSetup();
        if (fund) s.*fund = 5;
        PackageInputs in;
        in.PackageAmount = 400000;
        in.CarValue = 200000;  // benefit 200000 x 0.0325 x 0.8 x 12 = 62400
        in.CarCostToCompany = 1;
        in.TravelAllowance = 50000;
        in.OtherFringeBenefits = 10000;
        PackageResults r;
        ASSERT_EQ(NetFromPackage(PackagePeriod::Annual, s, in, r).Status, PackageStatus::Completed);
        const double base = fund ? 62400 + 50000 + 10000 : 400000;
        EXPECT_NEAR(r.NonRetirementIncome, base, 1e-6);
        EXPECT_NEAR(r.RALimitC, 0.15 * base, 1e-6);
    }
}

// The other expenses are shown and printed in the gross-to-net windows and change
// neither the tax, the UIF nor the take-home; in the net-to-gross windows they raise the
// gross salary.
TEST(PackageModel, OtherExpensesPlayNoPartInGrossToNet) {
    PackageInputs plain;
    plain.TaxpayerAge = 40;
    plain.PackageAmount = 30000;
    PackageInputs withExpenses = plain;
    withExpenses.OtherExpense[0] = 100;
    withExpenses.OtherExpense[2] = 200;
    UpdateOtherExpenseTotal(withExpenses);
    ASSERT_EQ(withExpenses.OtherExpenseTotal, 300);

    PackageResults r1, r2;
    NetFromPackage(PackagePeriod::Monthly, InstalledSetup(), plain, r1);
    NetFromPackage(PackagePeriod::Monthly, InstalledSetup(), withExpenses, r2);
    EXPECT_EQ(r1, r2);
    const PackageDisplay d1 = PackageDisplayValues(PackageDirection::GrossToNet, plain, r1);
    const PackageDisplay d2 = PackageDisplayValues(PackageDirection::GrossToNet, withExpenses, r2);
    EXPECT_EQ(d1.salary, d2.salary);
    EXPECT_EQ(d1.totalCostToCompany, d2.totalCostToCompany);
}

// The stops: a required net or package of 0, and fringe benefits above the required net.
// The results stay those of the previous calculation (NoResult 1), the inputs and the
// program-wide tax values do not change, and nothing is asked of the boxes.
TEST(PackageModel, StopsKeepThePreviousResults) {
    struct Case {
        const char* what;
        PackageDirection dir;
        double amount;        // the second calculation's net required or package
        double travelAllowance;
        double otherFringe;
        double raDeduction;
        PackageStatus status;
    };
    const Case cases[] = {
        {"net 0", PackageDirection::NetToGross, 0, 0, 0, 0, PackageStatus::StoppedSilently},
        {"package 0", PackageDirection::GrossToNet, 0, 5000, 0, 0, PackageStatus::StoppedSilently},
        {"fringe above net", PackageDirection::NetToGross, 9000, 6000, 3000.01, 0,
         PackageStatus::FringeBenefitsExceedNet},
        {"fringe equal to net is searched", PackageDirection::NetToGross, 9000, 6000, 4000, 1000,
         PackageStatus::Completed},
        {"package below the allowances is no stop", PackageDirection::GrossToNet, 100, 5000, 0, 0,
         PackageStatus::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackageInputs in;
        in.TaxpayerAge = 40;
        in.NetRequired = in.PackageAmount = 20000;
        in.CarValue = 150000;
        in.EmployeeMedAid = 700;
        in.MedAidMembers = 2;
        PackageResults r;
        Module1 m;
        ASSERT_EQ(CalculatePackage(c.dir, PackagePeriod::Monthly, InstalledSetup(), in, r, m).Status,
                  PackageStatus::Completed);
        const PackageResults previous = r;
        const PackageDisplay shownBefore = PackageDisplayValues(c.dir, in, r);
        EXPECT_TRUE(shownBefore.onceOffShown);

        in.NetRequired = in.PackageAmount = c.amount;
        in.TravelAllowance = c.travelAllowance;
        in.OtherFringeBenefits = c.otherFringe;
        in.RADeduction = c.raDeduction;
        in.MedicalDeductions = 300;  // a stop must leave it as typed
        const PackageInputs typed = in;
        const Module1 mBefore = m;
        const PackageOutcome out = CalculatePackage(c.dir, PackagePeriod::Monthly, InstalledSetup(), in, r, m);
        EXPECT_EQ(out.Status, c.status);
        if (c.status == PackageStatus::Completed) {
            EXPECT_EQ(r.NoResult, 0);
            continue;
        }
        PackageResults expected = previous;
        expected.NoResult = 1;
        EXPECT_EQ(r, expected);
        EXPECT_EQ(in, typed);
        EXPECT_EQ(m, mBefore);
        EXPECT_FALSE(out.Effects.setsMembersEnabled || out.Effects.zeroesMembers || out.Effects.zeroesMedicalDeductions);
        // The boxes show the previous results again and the once-off note is hidden.
        const PackageDisplay d = PackageDisplayValues(c.dir, in, r);
        EXPECT_EQ(d.taxDue, shownBefore.taxDue);
        EXPECT_EQ(d.uif, shownBefore.uif);
        EXPECT_FALSE(d.onceOffShown);
        EXPECT_EQ(d.onceOffCost, 0);
    }
}

// The once-off car note and the sums read back from the boxes.
TEST(PackageModel, DisplayRulesOfCalculate) {
    struct Case {
        PackageDirection dir;
        double carValue, carCost;
        Integer noResult;
        bool visible;
    };
    const Case cases[] = {
        {PackageDirection::NetToGross, 250000, 0, 0, true},
        {PackageDirection::NetToGross, 250000, 0.01, 0, false},
        {PackageDirection::GrossToNet, 250000, 0, 0, true},
        {PackageDirection::GrossToNet, 250000, 0, 1, false},
        {PackageDirection::GrossToNet, 0, 0, 0, false},
    };
    PackageResults r;
    r.PensionDeducted = 1;
    r.ProvidentDeducted = 2;
    r.UIFContribution = 4;
    r.TaxAfterRebate = 100;
    r.MedicalCredit = 30;
    r.EmployerPension = 8;
    r.EmployerProvident = 16;
    r.EmployerUIFContribution = 32;
    r.SkillsLevyAmount = 64;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carValue << " " << c.carCost << " " << c.noResult);
        PackageInputs in;
        in.NetRequired = 10000;
        in.PackageAmount = 20000;
        in.CarValue = c.carValue;
        in.CarCostToCompany = c.carCost;
        in.EmployeeMedAid = 128;
        in.EmployerMedAid = 256;
        in.OtherFringeBenefits = 512;
        in.OtherExpenseTotal = 1024;
        in.MedicalDeductions = 2048;
        r.NoResult = c.noResult;
        const PackageDisplay d = PackageDisplayValues(c.dir, in, r);
        EXPECT_EQ(d.onceOffShown, c.visible);
        EXPECT_EQ(d.onceOffCost, c.visible ? c.carValue : 0);
        EXPECT_EQ(d.taxDeduction, 70);
        if (c.dir == PackageDirection::NetToGross) {
            EXPECT_DOUBLE_EQ(d.salary, 10000 + 1 + 2048 + 4 + 70 + 2 + 128 + 1024);
            EXPECT_DOUBLE_EQ(d.totalCostToCompany, d.salary + 256 + 8 + 32 + 64 + c.carCost + 16);
        } else {
            EXPECT_DOUBLE_EQ(d.salary, 20000 - 128 - 512 - 1 - 2 - 2048 - 4 - 70 - 256);
            EXPECT_DOUBLE_EQ(d.totalCostToCompany, 20000 + 8 + 16 + 32 + 64 + c.carCost);
        }
    }
    // A credit at least as large as the tax gives a tax deduction of 0.
    r.MedicalCredit = 100;
    EXPECT_EQ(PackageDisplayValues(PackageDirection::NetToGross, PackageInputs{}, r).taxDeduction, 0);
}

// The R/A panel: a year's figures, and " = - R" with the amount unsigned for a negative A.
TEST(PackageModel, RALimitLinesShowAYearsFigures) {
    struct Case {
        PackagePeriod period;
        double pension, limitA, nonRetirement, limitC;
        const char* label4;
        const char* label5;
    };
    const Case cases[] = {
        {PackagePeriod::Monthly, 300, -100.0 / 12, 1000, 150, "ie: R 3 500 - R3 600.00 = - R100.00",
         "ie: R 12 000.00 X 15% = R1 800.00"},
        {PackagePeriod::Annual, 3500, 0, 1234567.891, 185185.18365, "ie: R 3 500 - R3 500.00 = R0.00",
         "ie: R 1 234 567.89 X 15% = R185 185.18"},
        {PackagePeriod::Annual, 0, 3500, 0, 0, "ie: R 3 500 - R0.00 = R3 500.00", "ie: R 0.00 X 15% = R0.00"},
    };
    for (const Case& c : cases) {
        PackageResults r;
        r.PensionDeducted = c.pension;
        r.RALimitA = c.limitA;
        r.NonRetirementIncome = c.nonRetirement;
        r.RALimitC = c.limitC;
        const RALimitLines lines = RAExplainedLines(c.period, r);
        EXPECT_EQ(lines.limitALine, c.label4);
        EXPECT_EQ(lines.limitCLine, c.label5);
    }
    // Through the calculation: frmMaplorMon with a monthly pension of 300.
    SetupValues s = InstalledSetup();
    s.PensionCont = 7.5;
    PackageInputs in;
    in.PackageAmount = 4000;
    PackageResults r;
    NetFromPackage(PackagePeriod::Monthly, s, in, r);
    EXPECT_EQ(RAExplainedLines(PackagePeriod::Monthly, r).limitALine, "ie: R 3 500 - R3 600.00 = - R100.00");
}

// UIF: the base is cut to the limit only above it, so a base at the limit gives the same
// contribution either way; the skills levy uses the base before the cut.
TEST(PackageModel, UIFAtAndAboveTheLimit) {
    struct Case {
        PackagePeriod period;
        double base;
        double employee;
        bool capped;
    };
    const Case cases[] = {
        {PackagePeriod::Monthly, 14871.99, 148.7199, false},
        {PackagePeriod::Monthly, 14872, 148.72, false},
        {PackagePeriod::Monthly, 14872.01, 148.72, true},
        {PackagePeriod::Annual, 178464, 1784.64, false},
        {PackagePeriod::Annual, 300000, 1784.64, true},
    };
    SetupValues s = InstalledSetup();
    s.EmployerUIF = 2;
    for (const Case& c : cases) {
        const UIFAmounts u = UIFFor(c.period, s, c.base);
        EXPECT_NEAR(u.employee, c.employee, 1e-9) << c.base;
        EXPECT_NEAR(u.employer, 2 * c.employee, 1e-9) << c.base;
        EXPECT_EQ(u.capped, c.capped) << c.base;
    }
    EXPECT_NEAR(SkillsLevyFor(s, 300000, 1000, 500), 2985, 1e-9);
}
