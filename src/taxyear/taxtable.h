#pragma once
// The income tax table: annual tax before rebates for an annual taxable income.

#include "taxyear/taxyear2014.h"

namespace gravon {

// The bracket a taxable income falls into and the tax it gives.
struct TaxBracket {
    double rate = 0;     // marginal rate, percent
    double baseTax = 0;  // the table's fixed tax at the bracket's floor, rand a year
    double portion = 0;  // (income - floor) x rate / 100, rand a year
    double tax = 0;      // baseTax + portion: annual tax before rebates
};

// Apply the year's six-row table to an annual taxable income in rand. Any income is
// accepted; nothing is rounded or clamped, so a negative income gives a negative tax
// (row 1). An income equal to a ceiling belongs to the lower row.
TaxBracket LookupTaxBracket(double annualTaxable, const TaxYear& year = TaxYear2014());

}  // namespace gravon
