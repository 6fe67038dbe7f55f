#pragma once
// The Spryla quick tax breakdown, free of any window: the annual tax on one taxable income
// as the tax table states it (tax at the bracket's floor, the portion at the marginal
// rate, total, rebate for the age, commitment, average rates). Everything lives in the
// program-wide state: the income is AnnualTaxable itself, the age SprylaAge.
//
// Units: rand a year; rates in percent.

#include <string>
#include <variant>
#include <vector>

#include "taxyear/module1.h"

namespace gravon::periodic {

// The breakdown of AnnualTaxable for SprylaAge: sets the rebates, SprylaTotalTax,
// SprylaCommitment (not below 0), both average rates (the one after rebates not below 0)
// and the tax table's outputs. Any income is accepted; the averages divide only when the
// tax is above 0.
void NEWCALC(Module1& m);

// "&Calculate": SprylaIncome takes AnnualTaxable, then NEWCALC.
void SprylaCalculate(Module1& m);

// The fields of the spryla print row, in the order of the table, from the values of the
// last calculation. AGE is a whole number, the rest Doubles.
using SprylaFieldValue = std::variant<Integer, double>;
std::vector<std::pair<std::string, SprylaFieldValue>> SprylaPrintFields(const Module1& m);

}  // namespace gravon::periodic
