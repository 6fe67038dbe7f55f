/*
 * Tabulates one amount and rate over six fixed terms, each repayment from the shared annuity
 * formula.
 */
#include "finance/model/loancomparison.h"

#include "finance/model/loansolver.h"

namespace gravon {

double BCPayCalc(double amount, Single ratePercent, Integer termMonths) {
    return RepaymentFor(amount, termMonths, MonthlyRate(double(ratePercent)));
}

TermComparison CompareTerms(double amount, Single ratePercent) {
    TermComparison terms;
    for (int k = 0; k < kComparisonTerms; ++k) {
        ComparisonTerm& t = terms[k];
        // k = 0 .. 5 gives 60 .. 360 months; the label's years come from integer division, 360 /
        // 12 = 30.
        t.months = static_cast<Integer>(60 * (k + 1));
        t.repayment = BCPayCalc(amount, ratePercent, t.months);
        t.interest = t.months * t.repayment - amount;
        t.total = t.months * t.repayment;
        t.label = std::to_string(t.months / 12) + " yrs.";
    }
    return terms;
}

bool ComparisonPrintable(const Module1& m) { return m.ComparisonAmount > 0 && m.ComparisonRate > 0; }

}  // namespace gravon
