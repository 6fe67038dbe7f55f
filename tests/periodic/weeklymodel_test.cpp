#include "periodic/model/weeklymodel.h"

#include <gtest/gtest.h>

#include "periodic/weeklyfields.h"
#include "periodic/weeklysprylacases.h"
#include "support/installedsetup.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {
namespace {

// A freshly opened window's state and the installed settings.
struct Period {
    explicit Period(const PeriodConstants& k) : k(k), s(OpeningPeriodState(k)) {}
    PeriodStatus calculate() { return CalculatePeriod(k, setup, s, r, m); }

    const PeriodConstants& k;
    SetupValues setup = InstalledSetup();
    PeriodState s;
    PeriodResults r;
    Module1 m;
};

// The worked cases through the windows' own tables: each input typed into its field, one
// calculation, each field shown in its format.
TEST(WeeklyModel, WorkedCases) {
    for (const test::WorkedCase& c : test::FortnightWeeklyCases()) {
        SCOPED_TRACE(c.name);
        const bool week = std::string_view(c.window) == "frmWeekly";
        const std::span<const Field<PeriodRecord>> fields = week ? std::span(kWeeklyFields) : std::span(kFortNightFields);
        const PeriodConstants& k = week ? kWeeklyConstants : kFortNightConstants;
        PeriodRecord record{OpeningPeriodState(k), {}};
        Module1 m;
        for (const auto& [name, text] : c.inputs) {
            const Field<PeriodRecord>* f = FindField(fields, name);
            ASSERT_TRUE(f && f->bind.set) << name;
            f->bind.set(record, ReadNumber(text));
        }
        ASSERT_EQ(CalculatePeriod(k, InstalledSetup(), record.state, record.results, m), PeriodStatus::Completed);
        for (const auto& [name, text] : c.shows) {
            const Field<PeriodRecord>* f = FindField(fields, name);
            ASSERT_TRUE(f && f->bind.get) << name;
            EXPECT_EQ(FormatDisplay(f->bind.get(record), f->format.decimals), text) << name;
        }
    }
}

TEST(WeeklyModel, OpeningCalculationShowsZeros) {
    for (const PeriodConstants* k : {&kFortNightConstants, &kWeeklyConstants}) {
        Period p(*k);
        EXPECT_EQ(p.s.NormalDays, k->defaultDays);
        EXPECT_EQ(p.s.ThisDays, k->defaultDays);
        ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
        EXPECT_EQ(p.r, PeriodResults{});
    }
}

// ThisDays above NormalDays, and ThisDays of 0 (with any NormalDays, 0 included), stop
// before anything but the deduction box is worked out; equal counts pass.
TEST(WeeklyModel, DayCheck) {
    const struct {
        double normal, thisDays;
        PeriodStatus status;
    } cases[] = {
        {14, 14, PeriodStatus::Completed},   {10, 11, PeriodStatus::TooManyDays}, {14, 0, PeriodStatus::NoDaysWorked},
        {0, 0, PeriodStatus::NoDaysWorked},  {0, 1, PeriodStatus::TooManyDays},   {1, 1, PeriodStatus::Completed},
    };
    for (const auto& c : cases) {
        Period p(kFortNightConstants);
        p.s.Age = 70;
        p.s.Salary = 10000;
        p.s.EmployerMedAid = 300;
        p.s.EmployeeMedAid = 200;
        p.s.MedAidBeneficiaries = 2;
        ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
        const PeriodState before = p.s;
        const PeriodResults shownBefore = p.r;
        const double annualBefore = p.m.AnnualTaxable;

        p.s.Salary = 20000;
        p.s.NormalDays = c.normal;
        p.s.ThisDays = c.thisDays;
        EXPECT_EQ(p.calculate(), c.status) << c.normal << "/" << c.thisDays;
        if (c.status == PeriodStatus::Completed) continue;
        PeriodState expected = before;
        expected.Salary = 20000;
        expected.NormalDays = c.normal;
        expected.ThisDays = c.thisDays;
        EXPECT_EQ(p.s, expected);
        EXPECT_EQ(p.r, shownBefore);  // the deduction recomputed: the same contributions
        EXPECT_EQ(p.m.AnnualTaxable, annualBefore);
    }
}

TEST(WeeklyModel, MedicalCreditOfThePeriod) {
    const struct {
        const PeriodConstants* k;
        int age;
        double employer, employee;
        int members;
        double credit;
    } cases[] = {
        {&kFortNightConstants, 40, 100, 0, 1, 121},    {&kFortNightConstants, 40, 0, 100, 2, 242},
        {&kFortNightConstants, 64, 100, 100, 3, 323},  {&kWeeklyConstants, 40, 100, 0, 1, 60.5},
        {&kWeeklyConstants, 40, 100, 0, 2, 121},       {&kWeeklyConstants, 40, 100, 0, 3, 161.5},
        {&kWeeklyConstants, 40, 0, 0, 3, 0},           {&kFortNightConstants, 40, 100, 50, 0, 0},
        {&kFortNightConstants, 65, 100, 50, 3, 0},     {&kWeeklyConstants, 40, 1, 0, 99, 4049.5},
    };
    for (const auto& c : cases) {
        Period p(*c.k);
        p.s.Age = static_cast<Integer>(c.age);
        p.s.Salary = 5000;
        p.s.EmployerMedAid = c.employer;
        p.s.EmployeeMedAid = c.employee;
        p.s.MedAidBeneficiaries = static_cast<Integer>(c.members);
        ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
        EXPECT_EQ(p.s.MedicalCredit, c.credit) << c.k->periodsPerYear << " " << c.age << " " << c.members;
        EXPECT_EQ(p.r.TaxCredit, c.credit);
    }
}

TEST(WeeklyModel, RebateAndSeniorRules) {
    const struct {
        int age;
        double rebate;
        bool senior;
    } cases[] = {{64, 12080, false}, {65, 18830, true}, {74, 18830, true}, {75, 21080, true}};
    for (const auto& c : cases) {
        Period p(kFortNightConstants);
        p.s.Age = static_cast<Integer>(c.age);
        p.s.Salary = 10000;
        p.s.EmployerMedAid = 1000;
        p.s.EmployeeMedAid = 500;
        p.s.MedAidBeneficiaries = 3;
        ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
        EXPECT_EQ(p.s.Rebate, c.rebate) << c.age;
        // From 65 both contributions are deducted, the employer's is no UIF remuneration,
        // the members are cleared and the deduction box shows both contributions.
        const double taxable = c.senior ? 9500 : 11000;
        EXPECT_EQ(p.m.AnnualTaxable, 26 * taxable) << c.age;
        EXPECT_EQ(p.s.MedAidBeneficiaries, c.senior ? 0 : 3);
        EXPECT_EQ(p.r.MedAidDeduction, c.senior ? 1500 : 0);
        EXPECT_EQ(p.r.SkillsLevy, (c.senior ? 10000 : 11000) * 1.0 / 100);
    }
}

TEST(WeeklyModel, UifCeiling) {
    const struct {
        const PeriodConstants* k;
        double salary, uif;
    } cases[] = {
        {&kFortNightConstants, 6864, 68.64},    // exactly the ceiling 14872 x 12 / 26
        {&kFortNightConstants, 6864.01, 68.64},  // one cent above: on the ceiling
        {&kFortNightConstants, 6863.99, 6863.99 * 1 / 100},
        {&kWeeklyConstants, 3432, 34.32},
        {&kWeeklyConstants, 3432.01, 34.32},
    };
    for (const auto& c : cases) {
        Period p(*c.k);
        p.s.Salary = c.salary;
        ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
        EXPECT_EQ(p.r.EmployeeUIFAmount, c.uif) << c.salary;
        EXPECT_EQ(p.r.EmployerUIFAmount, c.uif) << c.salary;
        EXPECT_EQ(p.r.SkillsLevy, c.salary * 1 / 100) << "the levy is on the uncapped base";
    }
    // A limit saved on the Setup panel caps the weekly UIF at that limit x 12 / 52.
    Period p(kWeeklyConstants);
    p.setup.UIFLimit = 13000;
    p.s.Salary = 5000;
    ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
    EXPECT_EQ(p.r.EmployeeUIFAmount, 13000.0 * 12 / 52 * 1 / 100);
}

TEST(WeeklyModel, PartPeriodIsScaledUpThenDown) {
    Period p(kFortNightConstants);
    p.s.Age = 40;
    p.s.Salary = 5000;
    p.s.NormalDays = 10;
    p.s.ThisDays = 5;
    ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
    EXPECT_EQ(p.m.AnnualTaxable, 260000);  // as if earned in half the time
    EXPECT_DOUBLE_EQ(p.s.PeriodTax, (53471.0 - 12080) / 26 * 5 / 10);
    EXPECT_EQ(FormatDisplay(p.r.TaxLiability, 2), "795.98");
}

TEST(WeeklyModel, BonusAgainstAnExcessRebate) {
    const struct {
        double salary, bonus, periodTax;
    } cases[] = {
        // Regular tax below the rebate: the bonus tax less this week's share of the excess.
        {100, 10000, 1800 + (936.0 - 12080) / 52},
        // A bonus alone: the tax on the bonus less Rebate / N ...
        {0, 10000, 1800 - 12080.0 / 52},
        // ... or 0 when that share covers it.
        {0, 1000, 0},
    };
    for (const auto& c : cases) {
        Period p(kWeeklyConstants);
        p.s.Age = 30;
        p.s.Salary = c.salary;
        p.s.Bonus = c.bonus;
        ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
        EXPECT_DOUBLE_EQ(p.s.PeriodTax, c.periodTax) << c.salary << " " << c.bonus;
        EXPECT_EQ(p.s.TaxDeduction, p.s.PeriodTax);
        EXPECT_EQ(p.m.AnnualTaxable, 52 * c.salary);  // without the bonus
    }
}

TEST(WeeklyModel, LevyNeverBelowZeroAndTotalNeverBelowZero) {
    Period p(kFortNightConstants);
    p.s.Salary = 1000;
    p.s.PensionContrib = 3000;
    ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
    EXPECT_EQ(p.r.SkillsLevy, 0);
    EXPECT_EQ(p.s.PeriodTax, 0);

    // A credit above the tax: "Total tax deduction" is 0, the credit still shows.
    Period q(kWeeklyConstants);
    q.s.Age = 40;
    q.s.Salary = 1400;
    q.s.EmployeeMedAid = 1;
    q.s.MedAidBeneficiaries = 1;
    ASSERT_EQ(q.calculate(), PeriodStatus::Completed);
    EXPECT_GT(q.s.PeriodTax, 0);
    EXPECT_LT(q.s.PeriodTax, 60.5);
    EXPECT_EQ(q.r.TaxCredit, 60.5);
    EXPECT_EQ(q.r.TotalTax, 0);
}

TEST(WeeklyModel, TravelAllowanceAtTheInclusionRate) {
    Period p(kFortNightConstants);
    p.setup.TAIncRate8020 = 0.2;
    p.s.TravelAllowance = 1000;
    p.s.Commission = 500;
    ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
    EXPECT_EQ(p.s.TaxableTravelAllowance, 200);
    EXPECT_EQ(p.m.AnnualTaxable, 26 * 700.0);      // commission is taxed
    EXPECT_EQ(p.r.EmployeeUIFAmount, 200 * 1.0 / 100);       // but is no UIF remuneration
    EXPECT_EQ(p.r.SkillsLevy, 700 * 1.0 / 100);       // and is part of the levy's base
}

// The calculation needs no program-wide values; on them it leaves the tax table on the
// annualised income without the bonus, and the same state and results.
TEST(WeeklyModel, TaxTableLeftOnTheIncomeWithoutTheBonus) {
    Period p(kWeeklyConstants);
    p.s.Age = 40;
    p.s.Salary = 5000;
    p.s.Bonus = 10000;
    PeriodState alone = p.s;
    PeriodResults aloneResults;
    ASSERT_EQ(CalculatePeriod(p.k, p.setup, alone, aloneResults), PeriodStatus::Completed);
    ASSERT_EQ(p.calculate(), PeriodStatus::Completed);
    EXPECT_EQ(p.s, alone);
    EXPECT_EQ(p.r, aloneResults);
    EXPECT_EQ(alone.AnnualTaxable, 260000);
    EXPECT_EQ(p.m.AnnualTaxable, 260000);
    EXPECT_EQ(p.m.AnnualTax, alone.AnnualTaxWithoutBonus);
    EXPECT_EQ(p.m.BracketRate, 30);
    EXPECT_EQ(p.m.BracketPortion, 375);
}

}  // namespace
}  // namespace gravon::periodic
