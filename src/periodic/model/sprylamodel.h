#pragma once
// The Spryla quick tax breakdown, free of any window: the annual tax on one taxable income
// as the tax table states it (tax at the bracket's floor, the portion at the marginal
// rate, total, rebate for the age, commitment, average rates). BreakDown works on an
// income and an age; the window's routines keep everything in the program-wide state:
// the income is AnnualTaxable itself, the age SprylaAge.
//
// Units: rand a year; rates in percent.

#include "taxyear/module1.h"
#include "taxyear/printrow.h"
#include "taxyear/taxtable.h"

namespace gravon::periodic {

// The breakdown of an annual taxable income for an age.
struct SprylaBreakdown {
    double primaryRebate = 0;
    double extraRebate = 0;   // the secondary and tertiary rebates the age gives
    double rebate = 0;        // the two together, whole rand
    TaxBracket bracket;       // the tax table's rate, tax at the floor, portion and tax
    double totalTax = 0;
    double commitment = 0;    // the tax less the rebate, not below 0
    double avgRate = 0;       // percent; the marginal rate when there is no tax
    double avgRateAfter = 0;  // percent, after the rebate, not below 0; 0 when there is no tax
};

// Any income is accepted; the averages divide only when the tax is above 0.
SprylaBreakdown BreakDown(double income, int age);

// The breakdown of AnnualTaxable for SprylaAge into the program-wide values: sets the rebates, SprylaTotalTax,
// SprylaCommitment (not below 0), both average rates (the one after rebates not below 0)
// and the tax table's outputs. Any income is accepted; the averages divide only when the
// tax is above 0.
void NEWCALC(Module1& m);

// "&Calculate": SprylaIncome takes AnnualTaxable, then NEWCALC.
void SprylaCalculate(Module1& m);

// The spryla print row, its fields in the order of the table, from the values of the
// last calculation. AGE is a whole number, the rest Doubles.
PrintRow SprylaPrintFields(const Module1& m);

}  // namespace gravon::periodic
