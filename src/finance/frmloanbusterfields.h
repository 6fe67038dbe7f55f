/*
 * Describes the loan buster's boxes as a table for the platform builder. Each right-hand result
 * sits at the same top as a left-hand row (360, 600, 840, 1080, 1320, 1560) and has no caption of
 * its own. Inputs bind to Module1 through StateFigure, except the period, whose get/set pair works
 * on the window's figures. Results have read-only bindings: Figure for the window's figures, and
 * StateResult for the right column's copies of the principal and rate. The rows namespace finds
 * each control by its name in the table.
 */
#pragma once
// The loan buster window's fields: the loan as agreed in the left-hand column, the same
// loan with the extra payment in the right-hand one (which shares the rows' captions).
// Principal, rate and extra payment are program-wide values; the period and the results
// are the window's own figures. A result's binding only reads (the window writes the box).

#include "finance/financefields.h"
#include "finance/model/loanbuster.h"

namespace gravon {

// What the loan buster's boxes are bound to.
struct BusterRecord {
    // Null until the window sets it before building the table.
    Module1* state = nullptr;  // the program-wide values
    // Holds the period input and every result that BBCalc computes.
    BusterFigures figures;     // the window's own
};

namespace busterfields {

// Left edges in twips of the two columns' boxes.
constexpr int kLeft = 2400;   // the loan as agreed
constexpr int kRight = 4320;  // with the extra payment
// Eight digits with two decimals, up to 99999999.99. Used for the principal and the extra payment.
constexpr BoxFormat kAmount = AmountFormat(8, 2, 99999999.99);
// Eleven digits with two decimals, with no maximum given. Used for the money results.
constexpr BoxFormat kResult = AmountFormat(11, 2);
// Shared by the rate input and its copy in the right column, so both show the rate in the same
// way.
constexpr BoxFormat kRate = PercentFormat(2, 3, 50);
constexpr const char* kRateMessage = "The maximum interest rate allowed is 50%";
constexpr const char* kRateTitle = "Incorrect Interest Rate!";

// The member pointer is a template argument, so the lambda captures nothing and reads the figure
// from whatever record it is given. Only double members fit, which is why the Integer periods use
// their own lambdas. With no set, a box bound this way only reads.
template <double BusterFigures::*figure>
constexpr Binding<BusterRecord> Figure() {
    return {.get = [](const BusterRecord& r) { return r.figures.*figure; }};
}

}  // namespace busterfields

// The period's set truncates with static_cast, so 120.9 would store 120. "numAns1_7" is in the
// left column at 2400, between the rules the window draws at 2265 and 2730.
inline constexpr Field<BusterRecord> kLoanBusterFields[] = {
    {.kind = FieldKind::Number, .name = "numPrinAmount", .place = {busterfields::kLeft, 360, 1455},
     .caption = {"Principal amount"}, .lead = {": R"}, .format = busterfields::kAmount,
     .bind = StateFigure<BusterRecord, &Module1::BusterPrincipal>(),
     .leave = LeaveRule::BlankToZero},
    {.kind = FieldKind::Number, .name = "numPeriod", .place = {busterfields::kLeft, 600, 735}, .caption = {"Period"},
     .lead = {":"}, .digits = Digits::Whole, .format = AmountFormat(3, 0, 600),
     .bind = {.get = [](const BusterRecord& r) { return double(r.figures.BusterPeriod); },
              .set = [](BusterRecord& r, double v) { r.figures.BusterPeriod = static_cast<Integer>(v); }},
     .message = "The maximum period  allowed is 600 months", .title = "Incorrect Period!"},
    {.kind = FieldKind::Number, .name = "numIntRate", .place = {busterfields::kLeft, 840, 735},
     .caption = {"Interest rate"}, .lead = {":"}, .format = busterfields::kRate,
     .bind = StateFigure<BusterRecord, &Module1::BusterRate>(),
     .leave = LeaveRule::BlankToZero, .message = busterfields::kRateMessage, .title = busterfields::kRateTitle},
    {.kind = FieldKind::Result, .name = "numMonRePay", .place = {busterfields::kLeft, 1080, 1455},
     .caption = {"Monthly repayment"}, .lead = {": R"}, .format = busterfields::kResult,
     .bind = busterfields::Figure<&BusterFigures::BaseRepayment>()},
    {.kind = FieldKind::Result, .name = "numAns1_0", .place = {busterfields::kLeft, 1320, 1455},
     .caption = {"Total interest"}, .lead = {": R"}, .format = busterfields::kResult,
     .bind = busterfields::Figure<&BusterFigures::BaseInterest>()},
    {.kind = FieldKind::Result, .name = "numAns1_1", .place = {busterfields::kLeft, 1560, 1455},
     .caption = {"Total repayments"}, .lead = {": R"}, .format = busterfields::kResult,
     .bind = busterfields::Figure<&BusterFigures::BaseTotal>()},
    {.kind = FieldKind::Number, .name = "numXtraPay", .place = {busterfields::kLeft, 1920, 1455},
     .caption = {"Extra voluntary payments"}, .lead = {": R"}, .format = busterfields::kAmount,
     .bind = StateFigure<BusterRecord, &Module1::BusterExtraPayment>(),
     .leave = LeaveRule::BlankToZero},
    {.kind = FieldKind::Result, .name = "numAns1_7", .place = {busterfields::kLeft, 2400, 1455},
     .caption = {"Total saving"}, .lead = {": R"}, .format = busterfields::kResult,
     .bind = busterfields::Figure<&BusterFigures::TotalSaving>()},
    {.kind = FieldKind::Result, .name = "numAns1_2", .place = {busterfields::kRight, 360, 1455},
     .format = busterfields::kResult, .bind = StateResult<BusterRecord, &Module1::BusterPrincipal>()},
    {.kind = FieldKind::Result, .name = "numAns2", .place = {busterfields::kRight, 600, 735}, .unit = {"months"},
     .digits = Digits::Whole, .format = AmountFormat(3, 0),
     .bind = {.get = [](const BusterRecord& r) { return double(r.figures.NewPeriod); }}},
    {.kind = FieldKind::Result, .name = "numAns1_3", .place = {busterfields::kRight, 840, 735}, .unit = {"% p.a."},
     .format = busterfields::kRate, .bind = StateResult<BusterRecord, &Module1::BusterRate>()},
    {.kind = FieldKind::Result, .name = "numAns1_4", .place = {busterfields::kRight, 1080, 1455},
     .format = busterfields::kResult, .bind = busterfields::Figure<&BusterFigures::NewRepayment>()},
    {.kind = FieldKind::Result, .name = "numAns1_5", .place = {busterfields::kRight, 1320, 1455},
     .format = busterfields::kResult, .bind = busterfields::Figure<&BusterFigures::NewInterest>()},
    {.kind = FieldKind::Result, .name = "numAns1_6", .place = {busterfields::kRight, 1560, 1455},
     .format = busterfields::kResult, .bind = busterfields::Figure<&BusterFigures::NewTotal>()},
};

// The controls the window takes from its table.
namespace loanbusterrows {
// Each name must match a field's name in kLoanBusterFields.
inline constexpr auto numPrinAmount = Row<NumBox>(kLoanBusterFields, "numPrinAmount");
inline constexpr auto numPeriod = Row<NumBox>(kLoanBusterFields, "numPeriod");
inline constexpr auto numIntRate = Row<NumBox>(kLoanBusterFields, "numIntRate");
inline constexpr auto numMonRePay = Row<NumBox>(kLoanBusterFields, "numMonRePay");
inline constexpr auto numXtraPay = Row<NumBox>(kLoanBusterFields, "numXtraPay");
inline constexpr auto numAns2 = Row<NumBox>(kLoanBusterFields, "numAns2");
// Takes the eight boxes whose names start with "numAns1_".
inline constexpr auto numAns1 = Rows<NumBox, 8>(kLoanBusterFields, "numAns1_");
}  // namespace loanbusterrows

}  // namespace gravon
