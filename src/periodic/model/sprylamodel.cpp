#include "periodic/model/sprylamodel.h"

#include <cmath>

#include "periodic/model/periodiccommon.h"

namespace gravon::periodic {

void NEWCALC(Module1& m) {
    m.SprylaPrimaryRebate = kYear.rebates.primary;
    m.SprylaExtraRebate = AgeRebate(m.SprylaAge) - kYear.rebates.primary;
    m.SprylaRebate = std::floor(m.SprylaPrimaryRebate + m.SprylaExtraRebate);

    m.AnnualTax = 0;
    m.SprylaTotalTax = 0;
    m.SprylaCommitment = 0;
    TaxTableLookup(m);

    // No tax (an income of 0 or less): the marginal rate stands for the average.
    m.SprylaAvgRate = m.AnnualTax > 0 ? m.AnnualTax / m.AnnualTaxable * 100 : m.BracketRate;
    m.SprylaTotalTax = m.AnnualTax;
    m.SprylaCommitment = m.SprylaTotalTax - m.SprylaRebate;
    if (m.SprylaCommitment < 0) m.SprylaCommitment = 0;
    m.SprylaAvgRateAfter = m.AnnualTax > 0 ? (m.AnnualTax - m.SprylaRebate) / m.AnnualTaxable * 100 : 0;
    if (m.SprylaAvgRateAfter < 0) m.SprylaAvgRateAfter = 0;
}

void SprylaCalculate(Module1& m) {
    m.SprylaIncome = m.AnnualTaxable;
    NEWCALC(m);
}

std::vector<std::pair<std::string, SprylaFieldValue>> SprylaPrintFields(const Module1& m) {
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
