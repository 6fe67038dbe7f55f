#pragma once
// The controls of the Spryla window: the ten boxes sidbEdit1(0) to sidbEdit1(9), bound to
// the program-wide values, and its three buttons. The income and the age take typing; the
// breakdown is shown in result boxes, each keeping its value unrounded behind its format.
// Plain data, so the model test replays the worked case through the window's own names.

#include "platform/field.h"
#include "taxyear/module1.h"
#include "taxyear/numbers.h"

namespace gravon::periodic {

namespace spryla_fields {

// A breakdown figure in the figures' column (with an "R" in front).
constexpr Field<Module1> Figure(const char* name, int top, const char* caption, double (*get)(const Module1&)) {
    return {.kind = FieldKind::Result, .name = name, .place = {3060, top, 1335}, .caption = {caption, nullptr, 240, 2535},
            .lead = {"R", nullptr, 2820, 225}, .format = AmountFormat(8, 0), .bind = {.get = get}};
}
// An average rate on the right, with a "%" after it.
constexpr Field<Module1> Rate(const char* name, int top, const char* caption, double (*get)(const Module1&)) {
    return {.kind = FieldKind::Result, .name = name, .place = {7740, top, 615}, .caption = {caption, nullptr, 4800, 2895},
            .unit = {"%", nullptr, 8400, 255}, .format = AmountFormat(2, 1), .bind = {.get = get}};
}
constexpr Field<Module1> Command(const char* name, int left, const char* text) {
    return {.kind = FieldKind::Button, .name = name, .place = {left, 3000, 1335, 375}, .text = text};
}

// The income shows whole rands and keeps the cents typed: one cent above a bracket's
// ceiling falls in the next bracket.
constexpr BoxFormat kIncomeFormat = [] {
    BoxFormat format = AmountFormat(8, 0, 99999999);
    format.keepsTypedFraction = true;
    return format;
}();

}  // namespace spryla_fields

inline constexpr Field<Module1> kSprylaFields[] = {
    // Typing the income sets the program-wide AnnualTaxable as well.
    {.name = "sidbEdit1_0", .place = {3060, 240, 1335}, .caption = {"Taxable Income", nullptr, 240, 2535},
     .lead = {"R", nullptr, 2820, 225}, .format = spryla_fields::kIncomeFormat,
     .bind = {.get = [](const Module1& m) { return m.AnnualTaxable; },
              .set = [](Module1& m, double v) {
                  m.SprylaIncome = v;
                  m.AnnualTaxable = v;
              }}},
    // The age is held as it is used: a whole number, halves to even.
    {.name = "sidbEdit1_1", .place = {3060, 600, 615}, .caption = {"Age", nullptr, 240, 2535},
     .digits = Digits::Whole, .format = WholeFormat(2, 99),
     .bind = {.get = [](const Module1& m) { return double(m.SprylaAge); },
              .set = [](Module1& m, double v) { m.SprylaAge = static_cast<Integer>(RoundHalfEven(v)); }}},
    spryla_fields::Figure("sidbEdit1_2", 960, "Tax on taxable income", [](const Module1& m) { return m.BracketBaseTax; }),
    {.kind = FieldKind::Result, .name = "sidbEdit1_3", .place = {2175, 1320, 375},
     .caption = {"+ Portion @ M/Rate (", nullptr, 240, 1935}, .format = AmountFormat(2, 0),
     .bind = {.get = [](const Module1& m) { return m.BracketRate; }}},
    {.kind = FieldKind::Result, .name = "sidbEdit1_4", .place = {3060, 1320, 1335},
     .caption = {"%) R", nullptr, 2580, 465}, .format = AmountFormat(8, 0),
     .bind = {.get = [](const Module1& m) { return m.BracketPortion; }}},
    // Below a thin line.
    spryla_fields::Figure("sidbEdit1_5", 1680, "Total tax", [](const Module1& m) { return m.SprylaTotalTax; }),
    spryla_fields::Figure("sidbEdit1_6", 2040, "Less rebates", [](const Module1& m) { return m.SprylaRebate; }),
    // Below a thick line.
    spryla_fields::Figure("sidbEdit1_7", 2400, "Tax commitment", [](const Module1& m) { return m.SprylaCommitment; }),
    spryla_fields::Rate("sidbEdit1_8", 240, "Average rate before rebates    ",
                        [](const Module1& m) { return m.SprylaAvgRate; }),
    spryla_fields::Rate("sidbEdit1_9", 600, "Average rate after rebates       ",
                        [](const Module1& m) { return m.SprylaAvgRateAfter; }),
    spryla_fields::Command("cmdOk", 240, "&OK"),
    spryla_fields::Command("cmdCalculate", 1740, "&Calculate"),
    spryla_fields::Command("cmPrint", 3240, "&Print"),
};

// The controls the window takes from its table.
namespace sprylarows {
inline constexpr auto cmdOk = Row<Button>(kSprylaFields, "cmdOk");
inline constexpr auto cmdCalculate = Row<Button>(kSprylaFields, "cmdCalculate");
inline constexpr auto cmPrint = Row<Button>(kSprylaFields, "cmPrint");
}  // namespace sprylarows

}  // namespace gravon::periodic
