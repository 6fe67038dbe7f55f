/*
 * Splits an annual taxable income into the figures of a tax-table breakdown for an age, then
 * copies them into Module1's Spryla fields. BreakDown only computes. NEWCALC reads AnnualTaxable
 * and SprylaAge and writes the breakdown plus AnnualTax. SprylaCalculate copies the income into
 * SprylaIncome before NEWCALC, and SprylaPrintFields reads the stored values, so it shows the last
 * calculation.
 */
#include "periodic/model/sprylamodel.h"

#include <cmath>

#include "periodic/model/periodiccommon.h"

namespace gravon::periodic {

SprylaBreakdown BreakDown(double income, int age) {
    SprylaBreakdown b;
    b.primaryRebate = kYear.rebates.primary;
    // The age rebate less the primary: 0 below the secondary rebate's age.
    b.extraRebate = AgeRebate(age) - kYear.rebates.primary;
    // The sum is floored, so 12080.5 becomes 12080.
    b.rebate = std::floor(b.primaryRebate + b.extraRebate);

    b.bracket = LookupTaxBracket(income);
    const double tax = b.bracket.tax;
    // No tax (an income of 0 or less): the marginal rate stands for the average.
    b.avgRate = tax > 0 ? tax / income * 100 : b.bracket.rate;
    b.totalTax = tax;
    b.commitment = b.totalTax - b.rebate;
    if (b.commitment < 0) b.commitment = 0;
    // Dividing only when tax is above 0 keeps an income of 0 from dividing by zero.
    b.avgRateAfter = tax > 0 ? (tax - b.rebate) / income * 100 : 0;
    if (b.avgRateAfter < 0) b.avgRateAfter = 0;
    return b;
}

void NEWCALC(Module1& m) {
    const SprylaBreakdown b = BreakDown(m.AnnualTaxable, m.SprylaAge);
    m.SprylaPrimaryRebate = b.primaryRebate;
    m.SprylaExtraRebate = b.extraRebate;
    m.SprylaRebate = b.rebate;
    m.BracketRate = b.bracket.rate;
    m.BracketBaseTax = b.bracket.baseTax;
    m.BracketPortion = b.bracket.portion;
    // AnnualTax is overwritten with the bracket's tax on AnnualTaxable.
    m.AnnualTax = b.bracket.tax;
    m.SprylaTotalTax = b.totalTax;
    m.SprylaCommitment = b.commitment;
    m.SprylaAvgRate = b.avgRate;
    m.SprylaAvgRateAfter = b.avgRateAfter;
}

void SprylaCalculate(Module1& m) {
    m.SprylaIncome = m.AnnualTaxable;
    NEWCALC(m);
}

PrintRow SprylaPrintFields(const Module1& m) {
    // TAXCOM4/2 is the commitment divided by 12, a monthly figure; AGE stays an integer.
    return {
        {"AGE", m.SprylaAge},
        {"TAXINCOME", m.SprylaIncome},
        {"TAXTOPAY", m.BracketBaseTax},
        {"MARGRATE", m.BracketRate},
        {"PORTION", m.BracketPortion},
        {"TOTTAX", m.SprylaTotalTax},
        {"REBATE", m.SprylaRebate},
        {"TAXCOM4", m.SprylaCommitment},
        {"AVRATE", m.SprylaAvgRate},
        {"AVRATEAFT", m.SprylaAvgRateAfter},
        {"TAXCOM4/2", m.SprylaCommitment / 12},
    };
}

}  // namespace gravon::periodic
