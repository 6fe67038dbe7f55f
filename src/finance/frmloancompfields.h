#pragma once
// The loan comparison window's fields: the bond amount and the yearly rate, both
// program-wide values. The grid of the six terms is the window's own.

#include "finance/financefields.h"

namespace gravon {

inline constexpr Field<Module1> kLoanCompFields[] = {
    {.kind = FieldKind::Number, .name = "numBAmt", .place = {2400, 360, 1455}, .caption = {"Bond amount"},
     .lead = {": R"}, .format = AmountFormat(8, 2, 99999999.99), .bind = {.amount = &Module1::ComparisonAmount},
     .leave = LeaveRule::BlankToZero},
    {.kind = FieldKind::Number, .name = "numIntRate", .place = {2400, 720, 735}, .caption = {"Interest rate"},
     .lead = {":"}, .unit = {"%p.a."}, .format = PercentFormat(2, 3, 50),
     .bind = SingleFigure<&Module1::ComparisonRate>(), .leave = LeaveRule::BlankToZero,
     .message = "The maximum interest rate allowed is 50%", .title = "Incorrect Interest Rate!"},
};

// The controls the window takes from its table.
namespace loancomprows {
inline constexpr auto numBAmt = Row<NumBox>(kLoanCompFields, "numBAmt");
inline constexpr auto numIntRate = Row<NumBox>(kLoanCompFields, "numIntRate");
}  // namespace loancomprows

}  // namespace gravon
