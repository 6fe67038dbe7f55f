#include "taxyear/taxtable.h"

#include <array>

namespace gravon {

namespace {

struct TableRow {
    double floor;    // income above this ...
    double ceiling;  // ... up to and including this
    double rate;     // percent
    double baseTax;  // fixed figure of the published table, not the rows below summed
};

// The published 2013/14 rates. Row 1 has no floor and row 6 no ceiling: they are tested
// only by their other bound.
constexpr std::array<TableRow, 6> kRows{{
    {0, 165600, 18, 0},
    {165600, 258750, 25, 29808},
    {258750, 358110, 30, 53096},
    {358110, 500940, 35, 82904},
    {500940, 638600, 38, 132894},
    {638600, 0, 40, 185205},
}};

}  // namespace

TaxBracket LookupTaxBracket(double x) {
    const TableRow* row = &kRows.back();
    for (std::size_t i = 0; i + 1 < kRows.size(); ++i) {
        if (x <= kRows[i].ceiling) {
            row = &kRows[i];
            break;
        }
    }
    TaxBracket b;
    b.rate = row->rate;
    b.baseTax = row->baseTax;
    b.portion = (x - row->floor) * b.rate / 100;
    b.tax = b.baseTax + b.portion;
    return b;
}

}  // namespace gravon
