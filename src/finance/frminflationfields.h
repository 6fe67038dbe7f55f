#pragma once
// The inflation window's fields: the present cost, period and rate it projects, the two
// results, the marker shown instead of a future value too large to display and the two
// spinners. The inputs and results are program-wide values; a result's binding only
// reads (the window writes the box).

#include "finance/financefields.h"

namespace gravon {

inline constexpr Field<Module1> kInflationFields[] = {
    // Present cost: whole rand, eight digits; the rate may be negative (deflation).
    {.kind = FieldKind::Number, .name = "numPresCost", .place = {2400, 360, 1455}, .caption = {"Present cost"},
     .lead = {"R"}, .digits = Digits::Whole, .format = AmountFormat(8, 0, 99999999),
     .bind = {.amount = &Module1::InflationPresentCost}},
    {.kind = FieldKind::Number, .name = "numPeriod", .place = {2400, 720, 735}, .caption = {"Period"}, .lead = {":"},
     .unit = {"year/s."}, .digits = Digits::Whole, .format = AmountFormat(2, 0, 40),
     .bind = {.amount = &Module1::InflationPeriod}, .message = "The maximum period allowed 40 years",
     .title = "Incorrect Period!", .noted = KeepMessage},
    {.kind = FieldKind::Number, .name = "numInflaRate", .place = {2400, 1080, 735}, .caption = {"Inflation rate"},
     .lead = {":"}, .unit = {"% p.a."}, .format = BoxFormat{3, 2, 3, -5.0, 40.0},
     .bind = {.amount = &Module1::InflationRate}, .leave = LeaveRule::ShowInFormat,
     .message = "The range of the Inflation Rate is between -5% and 40%", .title = "Incorrect Inflation Rate!",
     .noted = KeepMessage},
    {.kind = FieldKind::Result, .name = "numAns1", .place = {2400, 1560, 1455}, .caption = {"Future value/cost"},
     .lead = {"R"}, .format = AmountFormat(11, 0),
     .bind = {.get = [](const Module1& m) { return m.InflationFutureValue; }}},
    {.kind = FieldKind::Result, .name = "numAns2", .place = {2400, 1920, 1455}, .caption = {"Buying power"},
     .lead = {"R"}, .format = AmountFormat(11, 0),
     .bind = {.get = [](const Module1& m) { return m.InflationBuyingPower; }}},
    {.kind = FieldKind::Label, .name = "Label2_12", .place = {2400, 1560, 2895}, .text = "Amount too large to display",
     .hidden = true},
    {.kind = FieldKind::Spinner, .name = "spPeriod", .place = {4335, 690, 495, 315}},
    {.kind = FieldKind::Spinner, .name = "spInflation", .place = {4335, 1050, 495, 315}},
};

// The controls the window takes from its table.
namespace inflationrows {
inline constexpr auto numPresCost = Row<NumBox>(kInflationFields, "numPresCost");
inline constexpr auto numPeriod = Row<NumBox>(kInflationFields, "numPeriod");
inline constexpr auto numInflaRate = Row<NumBox>(kInflationFields, "numInflaRate");
inline constexpr auto numAns1 = Row<NumBox>(kInflationFields, "numAns1");
inline constexpr auto numAns2 = Row<NumBox>(kInflationFields, "numAns2");
inline constexpr auto Label2_12 = Row<Label>(kInflationFields, "Label2_12");
inline constexpr auto spPeriod = Row<Spinner>(kInflationFields, "spPeriod");
inline constexpr auto spInflation = Row<Spinner>(kInflationFields, "spInflation");
}  // namespace inflationrows

}  // namespace gravon
