#include "periodic/model/sprylamodel.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "periodic/frmsprylafields.h"
#include "periodic/weeklysprylacases.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {
namespace {

const Field<Module1>& Box(std::string_view name) {
    const Field<Module1>* f = FindField<Module1>(kSprylaFields, name);
    if (!f) throw std::invalid_argument(std::string(name));
    return *f;
}
std::string Shows(const Field<Module1>& f, const Module1& m) { return FormatDisplay(f.bind.get(m), f.format.decimals); }

std::map<std::string, double> Fields(const Module1& m) {
    std::map<std::string, double> out;
    for (const auto& [name, value] : SprylaPrintFields(m))
        out[name] = std::holds_alternative<int>(value) ? std::get<int>(value) : std::get<double>(value);
    return out;
}

TEST(SprylaModel, WorkedCases) {
    for (const test::WorkedCase& c : test::SprylaCases()) {
        SCOPED_TRACE(c.name);
        Module1 m;
        for (const auto& [name, text] : c.inputs) {
            ASSERT_TRUE(Box(name).bind.set) << name;
            Box(name).bind.set(m, ReadNumber(text));
        }
        SprylaCalculate(m);
        for (const auto& [name, text] : c.shows) EXPECT_EQ(Shows(Box(name), m), text) << name;
    }
}

TEST(SprylaModel, Breakdowns) {
    const struct {
        double income;
        int age;
        double baseTax, rate, totalTax, rebate, commitment, avgRate, avgAfter;
    } cases[] = {
        // No income: the first bracket's marginal rate stands for the average.
        {0, 40, 0, 18, 0, 12080, 0, 18, 0},
        {165600, 40, 0, 18, 29808, 12080, 17728, 18, 17728 / 165600.0 * 100},
        {165600.01, 40, 29808, 25, 29808 + 0.01 * 25 / 100, 12080, 29808 + 0.01 * 25 / 100 - 12080,
         (29808 + 0.01 * 25 / 100) / 165600.01 * 100, (29808 + 0.01 * 25 / 100 - 12080) / 165600.01 * 100},
        // Tax below the rebate: commitment 0, the true average before, 0 after.
        {50000, 40, 0, 18, 9000, 12080, 0, 18, 0},
        {260000, 64, 53096, 30, 53471, 12080, 41391, 53471 / 260000.0 * 100, 41391 / 260000.0 * 100},
        {260000, 65, 53096, 30, 53471, 18830, 34641, 53471 / 260000.0 * 100, 34641 / 260000.0 * 100},
        {260000, 74, 53096, 30, 53471, 18830, 34641, 53471 / 260000.0 * 100, 34641 / 260000.0 * 100},
        {260000, 75, 53096, 30, 53471, 21080, 32391, 53471 / 260000.0 * 100, 32391 / 260000.0 * 100},
    };
    for (const auto& c : cases) {
        Module1 m;
        m.AnnualTaxable = c.income;
        m.SprylaAge = static_cast<Integer>(c.age);
        SprylaCalculate(m);
        SCOPED_TRACE(std::to_string(c.income) + " age " + std::to_string(c.age));
        EXPECT_EQ(m.SprylaIncome, c.income);
        EXPECT_EQ(m.BracketBaseTax, c.baseTax);
        EXPECT_EQ(m.BracketRate, c.rate);
        EXPECT_DOUBLE_EQ(m.SprylaTotalTax, c.totalTax);
        EXPECT_EQ(m.SprylaPrimaryRebate, 12080);
        EXPECT_EQ(m.SprylaExtraRebate, c.rebate - 12080);
        EXPECT_EQ(m.SprylaRebate, c.rebate);
        EXPECT_DOUBLE_EQ(m.SprylaCommitment, c.commitment);
        EXPECT_DOUBLE_EQ(m.SprylaAvgRate, c.avgRate);
        EXPECT_DOUBLE_EQ(m.SprylaAvgRateAfter, c.avgAfter);
        EXPECT_EQ(m.AnnualTaxable, c.income);  // the income stays as it was
        // The program-wide values are the breakdown of the income and the age alone.
        const SprylaBreakdown b = BreakDown(c.income, c.age);
        EXPECT_EQ(b.totalTax, m.SprylaTotalTax);
        EXPECT_EQ(b.bracket.portion, m.BracketPortion);
        EXPECT_EQ(b.rebate, m.SprylaRebate);
        EXPECT_EQ(b.avgRateAfter, m.SprylaAvgRateAfter);
    }
}

// The income box keeps the value behind its whole-rand format; the age is rounded half
// to even.
TEST(SprylaModel, TypingSetsIncomeAndAge) {
    Module1 m;
    Box("sidbEdit1_0").bind.set(m, 123456.78);
    EXPECT_EQ(m.AnnualTaxable, 123456.78);
    EXPECT_EQ(m.SprylaIncome, 123456.78);
    EXPECT_EQ(Shows(Box("sidbEdit1_0"), m), "123457");
    Box("sidbEdit1_1").bind.set(m, 64.5);
    EXPECT_EQ(m.SprylaAge, 64);
    // Every other control ignores typing.
    for (const Field<Module1>& f : kSprylaFields) {
        if (f.name != std::string_view("sidbEdit1_0") && f.name != std::string_view("sidbEdit1_1")) {
            EXPECT_EQ(f.bind.set, nullptr) << f.name;
        }
    }
}

// After "&Initialise All" and no new calculation, the row carries zeros where the reset
// cleared the values and the last calculation's figures elsewhere.
TEST(SprylaModel, PrintFieldsAfterInitialiseAll) {
    Module1 m;
    m.AnnualTaxable = 260000;
    m.SprylaAge = 40;
    SprylaCalculate(m);
    std::map<std::string, double> f = Fields(m);
    EXPECT_EQ(f.size(), 11u);
    EXPECT_EQ(f["TAXCOM4/2"], 41391.0 / 12);
    EXPECT_EQ(f["TAXINCOME"], 260000);
    EXPECT_EQ(f["AGE"], 40);

    InitGlobals(m);
    f = Fields(m);
    for (const char* zero : {"TOTTAX", "TAXCOM4", "TAXCOM4/2", "AVRATE", "MARGRATE"}) EXPECT_EQ(f[zero], 0) << zero;
    EXPECT_EQ(f["AGE"], 40);
    EXPECT_EQ(f["TAXINCOME"], 260000);
    EXPECT_EQ(f["TAXTOPAY"], 53096);
    EXPECT_EQ(f["PORTION"], 375);
    EXPECT_EQ(f["REBATE"], 12080);
    EXPECT_DOUBLE_EQ(f["AVRATEAFT"], 41391 / 260000.0 * 100);

    // The next calculation works everything out again from the income and the age.
    SprylaCalculate(m);
    EXPECT_EQ(Fields(m)["TOTTAX"], 53471);
}

// The income left by another calculator (which may be negative) is broken down as it
// stands; no division by a zero or negative income.
TEST(SprylaModel, NegativeIncomeFromAnotherWindow) {
    Module1 m;
    m.AnnualTaxable = -5000;
    SprylaCalculate(m);
    EXPECT_EQ(m.SprylaTotalTax, -900);
    EXPECT_EQ(m.SprylaCommitment, 0);
    EXPECT_EQ(m.SprylaAvgRate, 18);
    EXPECT_EQ(m.SprylaAvgRateAfter, 0);
}

}  // namespace
}  // namespace gravon::periodic
