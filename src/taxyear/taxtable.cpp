/*
 * Takes the first row whose ceiling is at least the income, or else the last row, and adds the
 * rate on the part above that row's floor to its base tax.
 */
#include "taxyear/taxtable.h"

namespace gravon {

TaxBracket LookupTaxBracket(double x, const TaxYear& year) {
    const auto& rows = year.taxTable;
    const TaxTableRow* row = &rows.back();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (x <= rows[i].ceiling) {
            row = &rows[i];
            break;
        }
    }
    TaxBracket b;
    b.rate = row->rate;
    b.baseTax = row->baseTax;
    // For example, 200000 falls in row 2: (200000 - 165600) x 25 / 100 = 8600, so the tax is
    // 38408.
    b.portion = (x - row->floor) * b.rate / 100;
    b.tax = b.baseTax + b.portion;
    return b;
}

}  // namespace gravon
