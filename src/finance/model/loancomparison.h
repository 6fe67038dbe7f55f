#pragma once
// Loan comparison: one bond amount at one yearly rate over terms of 5 to 30 years, the
// monthly repayment, total interest and total paid of each. Units: rand, percent a year
// (Single), months.

#include <array>
#include <string>

#include "taxyear/module1.h"

namespace gravon {

struct ComparisonTerm {
    Integer months = 0;    // 60, 120, ... 360
    std::string label;     // "5 yrs." ... "30 yrs."
    double repayment = 0;  // monthly repayment
    double interest = 0;   // months x repayment - amount; not floored (minus the amount at rate 0)
    double total = 0;      // months x repayment
};

inline constexpr int kComparisonTerms = 6;
using TermComparison = std::array<ComparisonTerm, kComparisonTerms>;

// BCPayCalc: the annuity repayment i x amount / (1 - (1 + i)^-n), i = rate / 12 / 100 in
// double precision from the Single rate; 0 when the amount, the term or the rate is 0.
double BCPayCalc(double amount, Single ratePercent, Integer termMonths);

// CompareTerms: the six terms 60, 120, ... 360 months, in that order.
TermComparison CompareTerms(double amount, Single ratePercent);

// The print guard: both the amount and the rate above 0.
bool ComparisonPrintable(const Module1& m);

}  // namespace gravon
