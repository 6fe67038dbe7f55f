/*
 * Checks the annual payroll model in two ways. First, worked cases are replayed against
 * CalculateAnnual field by field. Then single rules are pinned with hand-built values: which
 * months fall in a start..end range, the medical credit counted by whole months with the rest
 * cleared, part-year income scaled by 365 over the days worked, the whole-rand floor, the rebate
 * by age with the senior deduction, and a credit above the tax. Each test builds a fresh Module1
 * because CalcTax leaves AnnualTaxable in it for checking.
 */
#include "periodic/model/annualmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "periodic/frmannualfields.h"
#include "periodic/periodiccases.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"
#include "taxyear/taxtable.h"

namespace gravon::periodic {
namespace {

// Only the travel allowance taxable rate is set. The tests pass 0.8 or 0.2 to see that share of
// the allowance reach the taxable income.
SetupValues MakeSetup(double rate = 0.8) {
    SetupValues s;
    s.TAIncRate8020 = rate;
    return s;
}

// Takes day, month, year so dates read as written, while DaySerial takes the year first.
double Serial(int d, int m, int y) { return DaySerial(y, m, d); }
// Annual bracket tax before any rebate; the expectations subtract the rebate themselves.
double Tax(double income) { return LookupTaxBracket(income).tax; }

TEST(AnnualModel, WorkedCasesToTheCent) {
    // PlayOnModel loads each case's inputs through the field table, runs the lambda and returns
    // the result fields that differ, so an empty list means every field matched.
    for (const auto& c : cases::WorkedCasesOf("frmAnnual")) {
        const auto wrong = cases::PlayOnModel<AnnualValues>(
            c, kAnnualFields, kAnnualResultFields,
            [](AnnualValues& v, const SetupValues& s) {
                // A fresh Module1 per case keeps AnnualTaxable from one case out of the next.
                Module1 m;
                return CalculateAnnual(m, v, s);
            });
        EXPECT_TRUE(wrong.empty()) << c.name << ": " << testing::PrintToString(wrong);
    }
}

TEST(AnnualModel, MonthTableWithTheFebruaryMend) {
    // start month, end month, the months that count (calendar numbers).
    const struct { int start, end; std::vector<int> counted; } cases[] = {
        {3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {3, 3, {3}},
        {3, 4, {3, 4}},
        {4, 12, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {6, 11, {6, 7, 8, 9, 10, 11}},
        {2, 2, {2}},  // February alone: January no longer counts
        {1, 2, {1, 2}},
        {1, 1, {1}},
        {12, 1, {12, 1}},
        {11, 2, {11, 12, 1, 2}},
    };
    // Every month 1 to 12 is checked against each range, so a month wrongly counted fails as well
    // as one missed. Ranges whose end comes before the start wrap over the year end, as 12..1 and
    // 11..2 show.
    for (const auto& c : cases) {
        for (int month = 1; month <= 12; ++month) {
            const bool expected = std::find(c.counted.begin(), c.counted.end(), month) != c.counted.end();
            EXPECT_EQ(MonthCounts(month, c.start, c.end), expected)
                << "month " << month << " of " << c.start << ".." << c.end;
        }
    }
}

TEST(AnnualModel, CreditCountsWholeMonthsAndClearsTheRest) {
    AnnualValues v;
    v.EmployeeAge = 40;
    v.EmployeeMedAid = 1;
    v.MembersByMonth.fill(3);
    // 15 March to 14 April touches March and April, and both count as whole months, so the credit
    // is 2 × 646, the three-member monthly amount.
    v.StartDate = Serial(15, 3, 2013);
    v.EndDate = Serial(14, 4, 2013);
    // The returned flags are indexed by calendar month and are true where the month lay outside
    // the period and its member count was zeroed.
    const auto cleared = AnnualMedicalCredit(v);
    EXPECT_EQ(v.MedicalCredit, 2 * 646);
    for (int month = 1; month <= 12; ++month) {
        const bool inside = month == 3 || month == 4;
        EXPECT_EQ(cleared[month], !inside) << month;
        EXPECT_EQ(v.MembersByMonth[month], inside ? 3 : 0) << month;
    }

    // Reuses v: February 2014 alone counts only month 2, so one member earns 242 and January's
    // count is cleared.
    v.MembersByMonth.fill(1);
    v.StartDate = Serial(1, 2, 2014);
    v.EndDate = Serial(28, 2, 2014);
    AnnualMedicalCredit(v);
    EXPECT_EQ(v.MedicalCredit, 242);  // February only; January is cleared
    EXPECT_EQ(v.MembersByMonth[1], 0);
}

TEST(AnnualModel, CreditPerMonthByMembers) {
    // One month's credit by member count, with members set only in March.
    const struct { int members; double credit; } cases[] = {{0, 0}, {1, 242}, {2, 484}, {3, 646}, {24, 4048}};
    for (const auto& c : cases) {
        AnnualValues v;
        v.EmployeeMedAid = 1;
        v.MembersByMonth[3] = static_cast<Integer>(c.members);
        // StartDate is left as constructed; with EndDate at 31 March, month 3 still counts.
        v.EndDate = Serial(31, 3, 2013);
        AnnualMedicalCredit(v);
        EXPECT_EQ(v.MedicalCredit, c.credit) << c.members;
    }
}

TEST(AnnualModel, NoCreditLeavesTheMonthsAlone) {
    // Age 64 with no contributions, and age 65 where contributions go to the senior deduction.
    // Neither earns a credit, and in both the member counts stay as set and no month is flagged.
    for (const auto& [age, er, ee] : {std::tuple{64, 0.0, 0.0}, std::tuple{65, 1000.0, 500.0}}) {
        AnnualValues v;
        v.EmployeeAge = static_cast<Integer>(age);
        v.EmployerMedAid = er;
        v.EmployeeMedAid = ee;
        v.MembersByMonth.fill(2);
        v.StartDate = Serial(1, 6, 2013);
        v.EndDate = Serial(30, 6, 2013);
        const auto cleared = AnnualMedicalCredit(v);
        EXPECT_EQ(v.MedicalCredit, 0);
        EXPECT_EQ(v.MembersByMonth[3], 2);
        EXPECT_FALSE(cleared[3]);
    }
    // Age 64 is still below the senior age, so one member in March earns 242.
    AnnualValues v;
    v.EmployeeAge = 64;
    v.EmployeeMedAid = 1;
    v.MembersByMonth[3] = 1;
    v.EndDate = Serial(31, 3, 2013);
    AnnualMedicalCredit(v);
    EXPECT_EQ(v.MedicalCredit, 242);
}

// With no dates the whole year is used, so nothing is annualised. The bonus is taxed in PeriodTax
// but kept out of AnnualTaxable, and all of the tax is PAYE.
TEST(AnnualModel, WholeYearIsNotScaled) {
    AnnualValues v;
    v.Salary = 300000;
    v.BonusAmount = 10000;
    Module1 m;
    CalcTax(m, v, MakeSetup());
    EXPECT_DOUBLE_EQ(v.PeriodTax, Tax(310000) - 12080);  // unrounded
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 300000);
    EXPECT_EQ(v.PayeTax, v.PeriodTax);
    EXPECT_EQ(v.SiteTax, 0);
}

TEST(AnnualModel, TravelAllowanceOrCommissionFloorsToWholeRand) {
    // A 1-rand allowance adds just the rate to taxable income, giving 300001.8 or 300001.2, and
    // the tax is floored to whole rand.
    for (double rate : {0.8, 0.2}) {
        AnnualValues v;
        v.Salary = 300001;
        v.TravelAllowance = 1;
        Module1 m;
        CalcTax(m, v, MakeSetup(rate));
        EXPECT_DOUBLE_EQ(m.AnnualTaxable, 300001 + rate);
        EXPECT_EQ(v.PeriodTax, std::floor(Tax(300001 + rate) - 12080)) << rate;
    }
    AnnualValues v;
    // Salary 300000.5 plus commission 0.5 is 300001 for March alone, annualised by 365/31. Both
    // annual taxes, with and without the bonus, are floored before the difference is taken. Only
    // the no-bonus tax is scaled back by 31/365; the bonus part a − b is kept whole.
    v.Salary = 300000.5;
    v.Commission = 0.5;  // floor applies to the annual amounts before the difference
    v.BonusAmount = 1001;
    v.EndDate = Serial(31, 3, 2013);
    Module1 m;
    CalcTax(m, v, MakeSetup());
    const double income = 300001 * 365.0 / 31;
    const double a = std::floor(Tax(income + 1001) - 12080);
    const double b = std::floor(Tax(income) - 12080);
    EXPECT_DOUBLE_EQ(v.PeriodTax, b * 31 / 365 + (a - b));
}

TEST(AnnualModel, MarchAloneAnnualisesBy365Over31) {
    AnnualValues v;
    v.EmployeeAge = 30;
    v.Salary = 20000;
    v.EndDate = Serial(31, 3, 2013);
    Module1 m;
    const AnnualResults r = CalculateAnnual(m, v, MakeSetup());
    EXPECT_EQ(FormatDisplay(r.TaxLiability, 2), "2989.50");  // the monthly window gives 3027.33
    // The monthly figure in the comment above comes from a window that divides by 12. Here the
    // annualising factor is 365 over March's 31 days.
    EXPECT_DOUBLE_EQ(m.AnnualTaxable, 20000 * 365.0 / 31);
}

// Rebates are 12080 below 65, 18830 from 65 to 74 and 21080 from 75. Below 65 the employer's 12000
// is added to income and two members earn 12 × 484. From 65 the employee's 6000 is deducted, both
// contributions show as the deduction, and no credit is given.
TEST(AnnualModel, RebateByAgeAndTheSeniorDeduction) {
    const struct { int age; double rebate; } cases[] = {{64, 12080}, {65, 18830}, {74, 18830}, {75, 21080}};
    for (const auto& c : cases) {
        AnnualValues v;
        v.EmployeeAge = static_cast<Integer>(c.age);
        v.Salary = 400000;
        v.EmployerMedAid = 12000;
        v.EmployeeMedAid = 6000;
        v.MembersByMonth.fill(2);
        Module1 m;
        const AnnualResults r = CalculateAnnual(m, v, MakeSetup());
        const bool senior = c.age >= 65;
        const double income = senior ? 400000 - 6000 : 400000 + 12000;
        EXPECT_DOUBLE_EQ(v.PeriodTax, Tax(income) - c.rebate) << c.age;
        EXPECT_EQ(r.MedAidDeduction, senior ? 18000 : 0);
        EXPECT_EQ(r.TaxCredit, senior ? 0 : 12 * 484);
    }
}

// Six months' salary is annualised by 365/184 while the bonus is added whole. Because the tax
// without the bonus is below the rebate, the full tax with the bonus less the rebate is charged.
TEST(AnnualModel, BonusBelowTheThresholdBearsTheRestOfTheRebate) {
    AnnualValues v;
    v.Salary = 30000;       // 60000 a year: tax 10800 below the rebate
    v.BonusAmount = 20000;  // tax 80000 x 18 % = 14400
    v.StartDate = Serial(1, 3, 2013);
    v.EndDate = Serial(31, 8, 2013);  // 184 days
    Module1 m;
    CalcTax(m, v, MakeSetup());
    const double income = 30000 * 365.0 / 184;
    EXPECT_DOUBLE_EQ(v.PeriodTax, Tax(income + 20000) - 12080);
}

// 24 members all year give a credit of 12 × 4048, which is above the liability of 80000 × 18 % −
// 12080. Total tax and PAYE stop at zero.
TEST(AnnualModel, CreditAboveTheTax) {
    AnnualValues v;
    v.EmployeeAge = 40;
    v.Salary = 80000;
    v.EmployeeMedAid = 1;
    v.MembersByMonth.fill(24);
    Module1 m;
    const AnnualResults r = CalculateAnnual(m, v, MakeSetup());
    EXPECT_DOUBLE_EQ(r.TaxLiability, 80000 * 0.18 - 12080);
    EXPECT_EQ(r.TaxCredit, 12 * 4048);
    EXPECT_EQ(r.TotalTax, 0);
    EXPECT_EQ(r.Paye, 0);
}

}  // namespace
}  // namespace gravon::periodic
