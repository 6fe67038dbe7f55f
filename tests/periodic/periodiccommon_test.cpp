/*
 * Checks the shared tax helpers of the periodic windows against fixed figures: the age rebate
 * steps, the medical credit per member count and when it applies, how age switches the medical aid
 * treatment, the UIF ceiling and base, the floor on the total deduction, the skills levy base, and
 * that AnnualTaxOn leaves its income in AnnualTaxable. Each test is a small table or a few direct
 * calls, and no window is opened.
 */
#include "periodic/model/periodiccommon.h"

#include <gtest/gtest.h>

namespace gravon::periodic {
namespace {

TEST(PeriodicCommon, RebateByAge) {
    const struct { int age; double rebate; } cases[] = {
        {0, 12080}, {64, 12080}, {65, 18830}, {74, 18830}, {75, 21080}, {999, 21080}};
    for (const auto& c : cases) EXPECT_EQ(AgeRebate(c.age), c.rebate) << c.age;
}

TEST(PeriodicCommon, MonthlyCreditByMembers) {
    const struct { int members; double credit; } cases[] = {
        {0, 0}, {1, 242}, {2, 484}, {3, 646}, {4, 808}, {24, 4048}, {99, 16198}};
    for (const auto& c : cases) EXPECT_EQ(MonthlyMedicalCredit(c.members), c.credit) << c.members;
}

TEST(PeriodicCommon, CreditOnlyUnder65WithAContribution) {
    EXPECT_TRUE(MedicalCreditApplies(64, 0, 1));
    EXPECT_TRUE(MedicalCreditApplies(64, 1, 0));
    EXPECT_FALSE(MedicalCreditApplies(64, 0, 0));
    // A negative contribution counts as no contribution.
    EXPECT_FALSE(MedicalCreditApplies(64, -5, 0));
    EXPECT_FALSE(MedicalCreditApplies(65, 1000, 500));
}

TEST(PeriodicCommon, MedicalAidRulesFollowTheAge) {
    EXPECT_EQ(MedAidDeductionFor(64, 1000, 500), 0);
    EXPECT_EQ(MedAidDeductionFor(65, 1000, 500), 1500);
    EXPECT_EQ(MedicalAdjustment(64, 1000, 500), 1000);
    EXPECT_EQ(MedicalAdjustment(65, 1000, 500), -500);
    EXPECT_EQ(UifRemuneration(64, 20000, 100, 1000, 0.8, 50), 20950);
    EXPECT_EQ(UifRemuneration(65, 20000, 100, 1000, 0.8, 50), 20900);
}

TEST(PeriodicCommon, UifBaseAtAndAboveTheCeiling) {
    EXPECT_EQ(UifBase(10000, 10000), 10000);
    // A base one cent over the ceiling is cut back to the ceiling.
    EXPECT_EQ(UifBase(10000.01, 10000), 10000);
    EXPECT_EQ(UifBase(8000, 10000), 8000);
    EXPECT_DOUBLE_EQ(PeriodUifCeiling(14872, 260), 14872.0 * 12 / 260);
}

TEST(PeriodicCommon, TotalAndLevyBase) {
    // The deduction floors at zero, so 300 less a credit of 242 gives 58.
    EXPECT_EQ(TotalTaxDeduction(100, 242), 0);
    EXPECT_EQ(TotalTaxDeduction(242, 242), 0);
    EXPECT_EQ(TotalTaxDeduction(300, 242), 58);
    EXPECT_EQ(SkillsLevyBase(20000, 500, 0, 1000), 20500);
}

TEST(PeriodicCommon, AnnualTaxLeavesTheIncomeInAnnualTaxable) {
    Module1 m;
    EXPECT_DOUBLE_EQ(AnnualTaxOn(m, 1000000), 329765.0);
    EXPECT_EQ(m.AnnualTaxable, 1000000);
}

}  // namespace
}  // namespace gravon::periodic
