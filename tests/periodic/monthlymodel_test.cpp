/*
 * Checks the monthly payroll model. Worked cases must pass the period check and match field by
 * field. Then single rules are pinned: the order of the period checks, what a failed check still
 * sets, credit by members and age, the senior deduction, the rebate by age, part months scaled by
 * the days in the month over the days worked, a bonus absorbing the unused rebate, UIF at its cap,
 * the levy floor, whole-rand taxable travel and a credit above the tax.
 */
#include "periodic/model/monthlymodel.h"

#include <gtest/gtest.h>


#include "periodic/frmmonthlyfields.h"
#include "periodic/periodiccases.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {
namespace {

// The same setup order as the daily tests. limit is the monthly UIF ceiling, used whole.
SetupValues MakeSetup(double uif = 1, double levy = 1, double limit = 14872, double rate = 0.8) {
    return cases::SetupOf({uif, uif, levy, limit, rate});
}

double Serial(int d, int m, int y) { return DaySerial(y, m, d); }

TEST(MonthlyModel, WorkedCasesToTheCent) {
    for (const auto& c : cases::WorkedCasesOf("frmMonthly")) {
        const auto wrong = cases::PlayOnModel<MonthlyValues>(
            c, kMonthlyFields, kMonthlyResultFields, [&c](MonthlyValues& v, const SetupValues& s) {
                Module1 m;
                const MonthlyOutcome out = CalculateMonthly(m, v, s);
                // Only Results are compared field by field, so the lambda also asserts that every
                // worked case passes the period check.
                EXPECT_EQ(out.Check, MonthlyPeriodCheck::Passed) << c.name;
                return out.Results;
            });
        EXPECT_TRUE(wrong.empty()) << c.name << ": " << testing::PrintToString(wrong);
    }
}

TEST(MonthlyModel, PeriodChecksInTheirOrder) {
    const struct { double start, end; MonthlyPeriodCheck check; } cases[] = {
        {Serial(15, 3, 2013), Serial(15, 3, 2013), MonthlyPeriodCheck::Passed},
        {Serial(20, 3, 2013), Serial(10, 3, 2013), MonthlyPeriodCheck::StartAfterEnd},
        {Serial(31, 3, 2013), Serial(1, 4, 2013), MonthlyPeriodCheck::DifferentMonths},
        // Both faults: the month check comes first.
        {Serial(20, 4, 2013), Serial(10, 3, 2013), MonthlyPeriodCheck::DifferentMonths},
        {Serial(1, 2, 2014), Serial(28, 2, 2014), MonthlyPeriodCheck::Passed},
    };
    // A one-day period and a whole February pass. When a period both crosses months and runs
    // backwards, DifferentMonths is reported.
    for (const auto& c : cases) EXPECT_EQ(CheckMonthlyPeriod(c.start, c.end), c.check);
}

// After a failed check only the medical deduction is set: 1500 for age 70. Members, MonthTax and
// AnnualTaxable keep their prior values, so no tax was worked out.
TEST(MonthlyModel, FailedCheckChangesOnlyTheDeduction) {
    MonthlyValues v;
    v.EmployeeAge = 70;
    v.EmployerMedAid = 1000;
    v.EmployeeMedAid = 500;
    v.MedAidMembers = 3;
    v.StartDate = Serial(31, 3, 2013);
    v.EndDate = Serial(1, 4, 2013);
    v.MonthTax = 123;
    Module1 m;
    const MonthlyOutcome out = CalculateMonthly(m, v, MakeSetup());
    EXPECT_EQ(out.Check, MonthlyPeriodCheck::DifferentMonths);
    EXPECT_EQ(out.MedAidDeduction, 1500);
    EXPECT_EQ(v.MedAidDeduction, 1500);
    EXPECT_EQ(v.MedAidMembers, 3);
    EXPECT_EQ(v.MonthTax, 123);
    EXPECT_EQ(m.AnnualTaxable, 0);
}

TEST(MonthlyModel, CreditByMembersAndAge) {
    // The credit is 242, 484 and 646, then 162 for each further member, so four members give 808.
    // There is no credit without an employee contribution, and none from 65, where ClearMembers is
    // set.
    const struct { int age; double er, ee; int members; double credit; } cases[] = {
        {64, 0, 1000, 1, 242}, {64, 0, 1000, 2, 484}, {64, 0, 1000, 3, 646},
        {64, 0, 1000, 4, 808}, {64, 0, 1000, 0, 0}, {64, 0, 0, 3, 0}, {65, 1000, 500, 3, 0},
    };
    for (const auto& c : cases) {
        MonthlyValues v;
        v.EmployeeAge = static_cast<Integer>(c.age);
        v.EmployerMedAid = c.er;
        v.EmployeeMedAid = c.ee;
        v.MedAidMembers = static_cast<Integer>(c.members);
        Module1 m;
        const MonthlyOutcome out = CalculateMonthly(m, v, MakeSetup());
        EXPECT_EQ(v.MedicalCredit, c.credit) << c.age << " " << c.members;
        EXPECT_EQ(out.ClearMembers, c.age >= 65);
    }
}

TEST(MonthlyModel, SeniorMovesContributionsToTheDeduction) {
    MonthlyValues v;
    v.EmployeeAge = 65;
    v.Salary = 30000;
    v.EmployerMedAid = 1000;
    v.EmployeeMedAid = 500;
    v.MedAidMembers = 2;
    Module1 m;
    const MonthlyOutcome out = CalculateMonthly(m, v, MakeSetup());
    EXPECT_EQ(out.MedAidDeduction, 1500);
    EXPECT_EQ(v.MedAidMembers, 0);
    EXPECT_EQ(v.MedicalCredit, 0);
    // Only the employee's contribution lowers the income; the employer's is not in the UIF base.
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 12 * 29500.0);
    // Salary 30000 is above the 14872 limit, so UIF is 1 % of the limit.
    EXPECT_DOUBLE_EQ(out.Results.EmployeeUIFAmount, 148.72);
}

TEST(MonthlyModel, RebateByAgeInTheTax) {
    // A whole month with no bonus: (annual tax on 12 x P - rebate) / 12.
    const struct { int age; double rebate; } cases[] = {{64, 12080}, {65, 18830}, {74, 18830}, {75, 21080}};
    for (const auto& c : cases) {
        MonthlyValues v;
        v.EmployeeAge = static_cast<Integer>(c.age);
        v.Salary = 20000;
        Module1 m;
        CalcTax(m, v, MakeSetup());
        // 48408 is the annual bracket tax on 12 × 20000.
        EXPECT_DOUBLE_EQ(v.MonthTax, (48408 - c.rebate) / 12) << c.age;
    }
}

TEST(MonthlyModel, PartMonthsScaleUpAndBack) {
    Module1 m;
    MonthlyValues v;
    v.Salary = 10000;
    v.StartDate = Serial(16, 3, 2013);
    v.EndDate = Serial(31, 3, 2013);
    // 16 to 31 March is 16 of 31 days. The salary is scaled up by 31/16 to a whole month and
    // annualised; the monthly tax is then scaled back by 16/31.
    MonthlyTaxWork w = CalcTax(m, v, MakeSetup());
    EXPECT_EQ(w.DaysInMonth, 31);
    EXPECT_EQ(w.DaysInPeriod, 16);
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 12 * (31.0 / 16) * 10000);
    EXPECT_DOUBLE_EQ(v.MonthTax, w.TaxWithoutBonus / 12 * 16 / 31);

    // A whole February, 28 of 28 days, is not scaled.
    v.StartDate = Serial(1, 2, 2014);
    v.EndDate = Serial(28, 2, 2014);
    w = CalcTax(m, v, MakeSetup());
    EXPECT_EQ(w.DaysInMonth, 28);
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 120000);

    // A one-day period counts as one day of April's 30.
    v.StartDate = v.EndDate = Serial(15, 4, 2013);
    w = CalcTax(m, v, MakeSetup());
    EXPECT_EQ(w.DaysInPeriod, 1);
    EXPECT_EQ(w.DaysInMonth, 30);
}

TEST(MonthlyModel, BonusAbsorbsTheUnusedRebate) {
    Module1 m;
    MonthlyValues v;
    v.Salary = 5000;       // 60000 a year: tax 10800, below the rebate
    v.BonusAmount = 20000;  // 80000 with the bonus: tax 14400
    CalcTax(m, v, MakeSetup());
    // The full tax with the bonus less the rebate falls in this month, while AnnualTaxable stays
    // without the bonus. With a 1000 bonus, 61000 is still taxed below the rebate, so the month's
    // tax is zero.
    EXPECT_DOUBLE_EQ(v.MonthTax, 14400 - 12080);
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 60000);  // left without the bonus
    v.BonusAmount = 1000;
    CalcTax(m, v, MakeSetup());
    EXPECT_EQ(v.MonthTax, 0);
}

TEST(MonthlyModel, UifAtTheCapAndLevyNeverBelowZero) {
    // With a limit of 10000, UIF is 1 % capped at 100. The levy is 1 % of salary plus commission
    // less pension, so 20000 + 1000 − 500 gives 205.
    const struct { double salary, commission, pension; double uif, levy; } cases[] = {
        {20000, 0, 0, 100, 200}, {8000, 0, 0, 80, 80}, {10000, 0, 0, 100, 100},
        {20000, 1000, 500, 100, 205},
        {1000, 0, 5000, 10, 0},  // pension above the rest: S.D.L. 0, not negative
    };
    for (const auto& c : cases) {
        MonthlyValues v;
        v.EmployeeAge = 30;
        v.Salary = c.salary;
        v.Commission = c.commission;
        v.PensionAllowed = c.pension;
        Module1 m;
        const MonthlyResults r = CalculateMonthly(m, v, MakeSetup(1, 1, 10000)).Results;
        EXPECT_DOUBLE_EQ(r.EmployeeUIFAmount, c.uif) << c.salary;
        EXPECT_DOUBLE_EQ(r.EmployerUIFAmount, c.uif) << c.salary;
        EXPECT_DOUBLE_EQ(r.SkillsLevy, c.levy) << c.salary;
        EXPECT_EQ(FormatDisplay(r.SkillsLevy, 2), FormatDisplay(c.levy, 2));
    }
}

TEST(MonthlyModel, UifUsesTheWholeMonthLimitForAPartMonth) {
    MonthlyValues v;
    v.Salary = 20000;
    v.StartDate = Serial(1, 3, 2013);
    v.EndDate = Serial(10, 3, 2013);
    Module1 m;
    // Ten days at 20000 are still capped at 1 % of the full 10000 limit, not a limit cut to ten
    // days.
    EXPECT_DOUBLE_EQ(CalculateMonthly(m, v, MakeSetup(1, 1, 10000)).Results.EmployeeUIFAmount, 100);
}

TEST(MonthlyModel, TaxableTravelWholeWholeWithoutAnyLimit) {
    // The taxable share is the allowance × rate rounded to a whole number with no upper limit, so
    // 99999999 × 0.8 gives 79999999. Exact halves round to even: 2.5 gives 2 and 3.5 gives 4.
    const struct { double allowance, rate, shown; } cases[] = {
        {1000, 0.8, 800}, {1000, 0.2, 200}, {50000, 0.8, 40000},
        {99999999, 0.8, 79999999}, {2.5, 1, 2}, {3.5, 1, 4},  // halves to even
    };
    for (const auto& c : cases) {
        MonthlyValues v;
        v.TravelAllowance = c.allowance;
        Module1 m;
        const MonthlyResults r = CalculateMonthly(m, v, MakeSetup(1, 1, 14872, c.rate)).Results;
        EXPECT_EQ(r.TaxableTravelWhole, c.shown) << c.allowance;
    }
}

TEST(MonthlyModel, CreditAboveTheTax) {
    MonthlyValues v;
    v.EmployeeAge = 40;
    v.Salary = 14000;  // 168000 a year: tax 30408 - 12080 = 18328 / 12 = 1527.33
    v.EmployeeMedAid = 500;
    v.MedAidMembers = 12;  // credit 2104
    Module1 m;
    const MonthlyResults r = CalculateMonthly(m, v, MakeSetup()).Results;
    // Twelve members give 484 + 10 × 162 = 2104, above the 1527.33 liability, so total tax is
    // zero.
    EXPECT_EQ(r.TaxCredit, 2104);
    EXPECT_EQ(FormatDisplay(r.TaxLiability, 2), "1527.33");
    EXPECT_EQ(r.TotalTax, 0);
}

}  // namespace
}  // namespace gravon::periodic
