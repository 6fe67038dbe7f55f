#include "periodic/model/sprylamodel.h"

#include <cmath>

#include "periodic/model/periodiccommon.h"
#include "taxyear/numbers.h"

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

const std::array<SprylaBox, kSprylaBoxCount> kSprylaBoxes{{
    {"Taxable Income", 0, 8, [](const Module1& m) { return m.AnnualTaxable; },
     [](Module1& m, double v) {
         m.SprylaIncome = v;
         m.AnnualTaxable = v;
     }},
    {"Age", 0, 2, [](const Module1& m) { return double(m.SprylaAge); },
     [](Module1& m, double v) { m.SprylaAge = static_cast<Integer>(RoundHalfEven(v)); }},
    {"Tax on taxable income", 0, 8, [](const Module1& m) { return m.BracketBaseTax; }, nullptr},
    {"+ Portion @ M/Rate (", 0, 2, [](const Module1& m) { return m.BracketRate; }, nullptr},
    {"%) R", 0, 8, [](const Module1& m) { return m.BracketPortion; }, nullptr},
    {"Total tax", 0, 8, [](const Module1& m) { return m.SprylaTotalTax; }, nullptr},
    {"Less rebates", 0, 8, [](const Module1& m) { return m.SprylaRebate; }, nullptr},
    {"Tax commitment", 0, 8, [](const Module1& m) { return m.SprylaCommitment; }, nullptr},
    {"Average rate before rebates    ", 1, 2, [](const Module1& m) { return m.SprylaAvgRate; }, nullptr},
    {"Average rate after rebates       ", 1, 2, [](const Module1& m) { return m.SprylaAvgRateAfter; }, nullptr},
}};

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
