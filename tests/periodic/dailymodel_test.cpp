/*
 * Checks the daily payroll model. Worked cases are replayed against CalculateDaily, and then
 * single rules are pinned: the medical credit as twelve monthly credits over 260 working days, day
 * tax from income annualised by 260 with the rebate by age, a bonus taken whole, the senior
 * deduction, UIF capped at a daily ceiling, a skills levy floored at zero, and a credit above the
 * tax.
 */
#include "periodic/model/dailymodel.h"

#include <gtest/gtest.h>


#include "periodic/frmdailyfields.h"
#include "periodic/periodiccases.h"
#include "taxyear/numbers.h"
#include "taxyear/taxtable.h"

namespace gravon::periodic {
namespace {

// The uif value fills both of the first two setup fields. limit is the monthly UIF ceiling, which
// the daily UIF test turns into a daily one as limit × 12 / 260.
SetupValues MakeSetup(double uif = 1, double levy = 1, double limit = 14872, double rate = 0.8) {
    return cases::SetupOf({uif, uif, levy, limit, rate});
}

double Tax(double income) { return LookupTaxBracket(income).tax; }

TEST(DailyModel, WorkedCasesToTheCent) {
    for (const auto& c : cases::WorkedCasesOf("frmDaily")) {
        const auto wrong = cases::PlayOnModel<DailyValues>(
            c, kDailyFields, kDailyResultFields,
            [](DailyValues& v, const SetupValues& s) {
                Module1 m;
                return CalculateDaily(m, v, s);
            });
        EXPECT_TRUE(wrong.empty()) << c.name << ": " << testing::PrintToString(wrong);
    }
}

TEST(DailyModel, CreditIsTwelve260thsOfTheMonthlyOneForEveryCount) {
    // One member is 242 × 12 = 2904 a year and two are 5808. Each further member adds 1944 a year,
    // so 3 gives 7752 and 18 gives 5808 + 16 × 1944, all over 260.
    const struct { int members; double credit; } cases[] = {
        {0, 0}, {1, 2904.0 / 260}, {2, 5808.0 / 260}, {3, 7752.0 / 260},
        {18, (5808.0 + 1944.0 * 16) / 260}, {19, (5808.0 + 1944.0 * 17) / 260},
        {99, (5808.0 + 1944.0 * 97) / 260},
    };
    for (const auto& c : cases) {
        DailyValues v;
        v.EmployeeMedAid = 1;
        v.MedAidMembers = static_cast<Integer>(c.members);
        EXPECT_DOUBLE_EQ(DailyCredit(v), c.credit) << c.members;
    }
}

TEST(DailyModel, SalaryOnlyTax) {
    const struct { int age; double salary, rebate; } cases[] = {
        {40, 1000, 12080}, {64, 1000, 12080}, {65, 1000, 18830}, {74, 1000, 18830}, {75, 1000, 21080}};
    for (const auto& c : cases) {
        DailyValues v;
        v.EmployeeAge = static_cast<Integer>(c.age);
        v.Salary = c.salary;
        Module1 m;
        CalcTax(m, v, MakeSetup());
        // Day tax is (annual tax on 260 × salary − rebate) / 260, and AnnualTaxable keeps the
        // annual figure.
        EXPECT_DOUBLE_EQ(v.DayTax, (Tax(260 * c.salary) - c.rebate) / 260) << c.age;
        EXPECT_DOUBLE_EQ(m.AnnualTaxable, 260 * c.salary);
    }
    DailyValues v;
    v.Salary = 200;  // 52000 a year: below the threshold
    Module1 m;
    CalcTax(m, v, MakeSetup());
    // A tax below the rebate is clipped to zero, not left negative.
    EXPECT_EQ(v.DayTax, 0);
}

TEST(DailyModel, BonusOnALowDayLosesOnlyTheDailyShareOfTheRebate) {
    DailyValues v;
    v.Salary = 200;  // 52000: tax 9360, rebate unused 2720
    v.BonusAmount = 5000;
    Module1 m;
    CalcTax(m, v, MakeSetup());
    const double b = Tax(52000), a = Tax(57000);
    // b − 12080 is negative, so only 1/260 of the unused rebate comes off the whole bonus tax a −
    // b.
    EXPECT_DOUBLE_EQ(v.DayTax, (b - 12080) / 260 + (a - b));
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 52000);
}

TEST(DailyModel, SeniorMovesContributionsAndLeavesTheUifBase) {
    DailyValues v;
    v.EmployeeAge = 65;
    v.Salary = 500;
    v.EmployerMedAid = 50;
    v.EmployeeMedAid = 30;
    v.MedAidMembers = 3;
    Module1 m;
    const DailyResults r = CalculateDaily(m, v, MakeSetup());
    // From 65 the members are cleared and no credit is given; both contributions, 50 + 30, become
    // the deduction.
    EXPECT_TRUE(r.ClearMembers);
    EXPECT_EQ(v.MedAidMembers, 0);
    EXPECT_EQ(r.TaxCredit, 0);
    EXPECT_EQ(r.MedAidDeduction, 80);
    // Only the employee's 30 lowers the daily income to 470. UIF stays 1 % of the 500 salary.
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 470 * 260);
    EXPECT_DOUBLE_EQ(r.EmployeeUIFAmount, 5);
}

TEST(DailyModel, UifCeilingLevyAndCommission) {
    // The daily UIF ceiling. Once salary passes it, each side pays ceiling / 100.
    const double ceiling = 14872.0 * 12 / 260;
    const struct { double salary, commission, pension; double uif, levy; } cases[] = {
        {1000, 0, 0, ceiling / 100, 10},
        {2000, 0, 0, ceiling / 100, 20},
        {400, 100, 0, 4, 5},
        {100, 0, 500, 1, 0},  // pension above the rest: S.D.L. 0, not negative
    };
    // Commission raises the levy base (400 + 100 gives 5) but not UIF (4). A pension above the
    // rest leaves UIF at 1 and the levy at 0.
    for (const auto& c : cases) {
        DailyValues v;
        v.Salary = c.salary;
        v.Commission = c.commission;
        v.PensionAllowed = c.pension;
        Module1 m;
        const DailyResults r = CalculateDaily(m, v, MakeSetup());
        EXPECT_DOUBLE_EQ(r.EmployeeUIFAmount, c.uif) << c.salary;
        EXPECT_DOUBLE_EQ(r.EmployerUIFAmount, c.uif) << c.salary;
        EXPECT_DOUBLE_EQ(r.SkillsLevy, c.levy) << c.salary;
        EXPECT_EQ(FormatDisplay(r.SkillsLevy, 2), FormatDisplay(c.levy, 2));
    }
}

TEST(DailyModel, CreditAboveTheTax) {
    DailyValues v;
    v.Salary = 700;  // 182000 a year: tax 33908 - 12080 = 21828 / 260 = 83.95
    v.EmployeeMedAid = 10;
    v.MedAidMembers = 20;
    Module1 m;
    const DailyResults r = CalculateDaily(m, v, MakeSetup());
    // 20 members give (5808 + 18 × 1944) / 260, about 157 a day, above the liability of 83.95, so
    // total tax is zero.
    EXPECT_GT(r.TaxCredit, r.TaxLiability);
    EXPECT_EQ(r.TotalTax, 0);
}

}  // namespace
}  // namespace gravon::periodic
