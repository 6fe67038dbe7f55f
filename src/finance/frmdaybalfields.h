#pragma once
// The daily balance window's fields, in the order they take the focus: the capital and
// the rate (program-wide values), the two results, the two dates, and the end-date and
// rate spinners. The capital, the rate and the dates are program-wide values (the window
// binds the date boxes itself); the results are the window's own figures, and their
// binding only reads (the window writes the box).

#include "finance/financefields.h"
#include "finance/model/dailybalance.h"

namespace gravon {

// What the daily balance's boxes are bound to.
struct DayBalRecord {
    Module1* state = nullptr;  // the program-wide values
    DayBalance figures;        // the window's own: DayCount, AccruedInterest
};

inline constexpr Field<DayBalRecord> kDayBalFields[] = {
    {.kind = FieldKind::Number, .name = "numCapAmount", .place = {2400, 360, 1455}, .caption = {"Capital amount"},
     .lead = {"R"}, .format = Unbounded(AmountFormat(9, 2)), .bind = StateFigure<DayBalRecord, &Module1::DayBalCapital>(),
     .leave = LeaveRule::BlankToZero},
    {.kind = FieldKind::Number, .name = "numIntRate", .place = {2400, 1440, 735}, .caption = {"Interest rate"},
     .lead = {":"}, .unit = {"% p.a."}, .format = PercentFormat(2, 3, 40),
     .bind = StateFigure<DayBalRecord, &Module1::DayBalRate>(), .leave = LeaveRule::BlankToZero,
     .message = "The maximum Interest Rate allowed is 40%", .title = "Incorrect Interest Rate!"},
    {.kind = FieldKind::Result, .name = "numAnsDB1", .place = {2400, 1920, 1455}, .caption = {"Interest accrued"},
     .lead = {"R"}, .format = AmountFormat(11, 2),
     .bind = {.get = [](const DayBalRecord& r) { return double(r.figures.AccruedInterest); }}},
    {.kind = FieldKind::Result, .name = "numAnsDB2", .place = {2400, 2280, 735}, .caption = {"Number of days"},
     .lead = {":"}, .digits = Digits::Whole, .format = AmountFormat(6, 0),
     .bind = {.get = [](const DayBalRecord& r) { return double(r.figures.DayCount); }}},
    {.kind = FieldKind::Date, .name = "dtStartDate", .place = {2400, 720, 1215}, .caption = {"Start date"},
     .lead = {":"}},
    {.kind = FieldKind::Date, .name = "dtEndDate", .place = {2400, 1080, 1215}, .caption = {"End date"}, .lead = {":"}},
    {.kind = FieldKind::Spinner, .name = "spDate", .place = {3720, 1050, 495, 315}},
    {.kind = FieldKind::Label, .name = "lbl_spDate", .place = {4320, 1080, 735}, .text = "Date"},
    {.kind = FieldKind::Spinner, .name = "spRate", .place = {4320, 1410, 495, 315}},
};

// The controls the window takes from its table.
namespace daybalrows {
inline constexpr auto numCapAmount = Row<NumBox>(kDayBalFields, "numCapAmount");
inline constexpr auto numIntRate = Row<NumBox>(kDayBalFields, "numIntRate");
inline constexpr auto numAnsDB1 = Row<NumBox>(kDayBalFields, "numAnsDB1");
inline constexpr auto numAnsDB2 = Row<NumBox>(kDayBalFields, "numAnsDB2");
inline constexpr auto dtStartDate = Row<DateBox>(kDayBalFields, "dtStartDate");
inline constexpr auto dtEndDate = Row<DateBox>(kDayBalFields, "dtEndDate");
inline constexpr auto spDate = Row<Spinner>(kDayBalFields, "spDate");
inline constexpr auto spRate = Row<Spinner>(kDayBalFields, "spRate");
}  // namespace daybalrows

}  // namespace gravon
