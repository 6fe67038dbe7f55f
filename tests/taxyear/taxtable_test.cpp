#include <gtest/gtest.h>

#include "taxyear/module1.h"
#include "taxyear/taxtable.h"

using namespace gravon;

struct TaxCase {
    double income;
    double tax;
    double rate;
    double baseTax;
};

// The bracket edges on both sides, including the half-rand steps of the published table.
TEST(TaxTableLookup, GivesTheTaxAndBracketOfEveryEdge) {
    const TaxCase cases[] = {
        {0, 0, 18, 0},
        {-1000, -180, 18, 0},
        {165600, 29808.00, 18, 0},
        {165600.01, 29808.0025, 25, 29808},
        {258750, 53095.50, 25, 29808},
        {258750.01, 53096.003, 30, 53096},
        {358110, 82904.00, 30, 53096},
        {358110.01, 82904.0035, 35, 82904},
        {500940, 132894.50, 35, 82904},
        {500940.01, 132894.0038, 38, 132894},
        {638600, 185204.80, 38, 132894},
        {638600.01, 185205.004, 40, 185205},
        {1000000, 329765.00, 40, 185205},
    };
    for (const auto& c : cases) {
        Module1 m;
        m.AnnualTaxable = c.income;
        TaxTableLookup(m);
        SCOPED_TRACE(c.income);
        EXPECT_NEAR(m.AnnualTax, c.tax, 1e-6);
        EXPECT_EQ(m.BracketRate, c.rate);
        EXPECT_EQ(m.BracketBaseTax, c.baseTax);
        EXPECT_DOUBLE_EQ(m.AnnualTax, m.BracketBaseTax + m.BracketPortion);
        EXPECT_EQ(m.AnnualTaxable, c.income);
    }
}

// The lookup reads AnnualTaxable and writes only its four outputs, whatever the state
// held before: a lookup after another gives what a lookup on a fresh state gives.
TEST(TaxTableLookup, WritesOnlyItsOutputsAndKeepsNothingFromBefore) {
    Module1 m;
    m.AnnualTaxable = 1000000;
    m.SprylaIncome = 5;
    m.LoanRate = 7.5;
    m.CarDescription = "Golf";
    TaxTableLookup(m);
    EXPECT_DOUBLE_EQ(m.BracketPortion, 144560);

    m.AnnualTaxable = 100000;
    Module1 expected = m;
    TaxTableLookup(m);
    Module1 fresh;
    fresh.AnnualTaxable = 100000;
    TaxTableLookup(fresh);
    expected.AnnualTax = fresh.AnnualTax;
    expected.BracketRate = fresh.BracketRate;
    expected.BracketBaseTax = fresh.BracketBaseTax;
    expected.BracketPortion = fresh.BracketPortion;
    EXPECT_TRUE(m == expected);
    EXPECT_EQ(m.AnnualTax, 18000);
    EXPECT_EQ(m.BracketPortion, 18000);
}
