/*
 * Declares every control of the monthly window as constexpr data: its row, caption, leading label,
 * number format and the member it reads or writes. The input table binds MonthlyValues and the
 * result table binds MonthlyResults, and BuildForm turns each table into widgets. The monthlyrows
 * and monthlyresultrows handles are found by name in the tables, and the window uses them to pull
 * single controls back out. Every row position comes from MonthlyRow, so inserting a row means
 * renumbering the rows after it by hand.
 */
#pragma once
// The fields of frmMonthly, top to bottom: the inputs and the two date boxes, each bound
// to its working value, and the result boxes, bound to what the calculation gives. The
// window builds both tables; the model test replays the worked cases through them by the
// same names.

#include <optional>

#include "periodic/model/monthlymodel.h"
#include "platform/field.h"

namespace gravon::periodic {

// Row 19 is where the buttons stand.
constexpr int MonthlyRow(int r) { return 120 + r * 240; }

// Every whole-rand input takes up to 8 digits, at most 99 999 999, with no lower limit.
inline constexpr BoxFormat kMonthlyWhole{.decimals = 0, .wholeDigits = 8, .fractionDigits = 0,
                                         .minimum = std::nullopt, .maximum = 99999999};
// Result boxes use 15-digit formats passed through Unbounded. They are separate from the 8-digit
// limit that typed amounts keep.
inline constexpr BoxFormat kMonthlyShown = Unbounded(AmountFormat(15));
inline constexpr BoxFormat kMonthlyShownWhole = Unbounded(WholeFormat(15, 0));
// The date boxes stand in the box column.
inline constexpr int kMonthlyBoxLeft = 2940;

// Row tops step by 240 from 120: the age box stands at 120, the salary at 360, and the dates at
// 2760 and 3000. The age takes 3 digits up to 999, and the members box 2 digits up to 99.
// silgEdit15 is a Result kind among the inputs: the window writes its value from the model's
// outcome on each calculation. A renamed box must also be renamed in its Row handle below.
inline constexpr Field<MonthlyValues> kMonthlyFields[] = {
    {.name = "silgEdit9", .place = {.top = MonthlyRow(0)}, .caption = {"Age"}, .digits = Digits::Whole,
     .format = WholeFormat(3, 999), .bind = {.whole = &MonthlyValues::EmployeeAge}, .initial = 0},
    {.name = "silgEdit10", .place = {.top = MonthlyRow(1)}, .caption = {"Salary/remuneration"}, .lead = {"R"},
     .digits = Digits::Whole, .format = kMonthlyWhole, .bind = {.amount = &MonthlyValues::Salary}, .initial = 0},
    {.name = "numEmpERMedAidCont", .place = {.top = MonthlyRow(2)}, .caption = {"Employer's med aid contrib."},
     .lead = {"R"}, .digits = Digits::Whole, .format = kMonthlyWhole,
     .bind = {.amount = &MonthlyValues::EmployerMedAid}, .initial = 0},
    {.name = "numEmpEEMedAidCont", .place = {.top = MonthlyRow(3)}, .caption = {"Employee's med aid contrib."},
     .lead = {"R"}, .digits = Digits::Whole, .format = kMonthlyWhole,
     .bind = {.amount = &MonthlyValues::EmployeeMedAid}, .initial = 0},
    {.name = "numComm", .place = {.top = MonthlyRow(4)}, .caption = {"Commissions"}, .lead = {"R"},
     .digits = Digits::Whole, .format = kMonthlyWhole, .bind = {.amount = &MonthlyValues::Commission}, .initial = 0},
    {.name = "silgEdit12", .place = {.top = MonthlyRow(5)}, .caption = {"Bonus"}, .lead = {"R"},
     .digits = Digits::Whole, .format = kMonthlyWhole, .bind = {.amount = &MonthlyValues::BonusAmount}, .initial = 0},
    {.name = "silgEdit13", .place = {.top = MonthlyRow(6), .width = 810}, .caption = {"Travel Allowance R"},
     .digits = Digits::Whole, .format = kMonthlyWhole, .bind = {.amount = &MonthlyValues::TravelAllowance},
     .initial = 0},
    {.name = "numMedAidBens", .place = {.top = MonthlyRow(7)},
     .caption = {"Medical aid fund beneficiaries", "sivbLB1_14"},
     .digits = Digits::Whole, .format = WholeFormat(2, 99), .bind = {.whole = &MonthlyValues::MedAidMembers},
     .initial = 0},
    // The deduction box is the window's, and its working value follows it.
    {.kind = FieldKind::Result, .name = "silgEdit15", .place = {.top = MonthlyRow(8)},
     .caption = {"Med Aid contribution deduction"}, .lead = {"R"}, .digits = Digits::Whole,
     .format = kMonthlyShownWhole, .bind = {.amount = &MonthlyValues::MedAidDeduction}, .initial = 0},
    {.name = "silgEdit16", .place = {.top = MonthlyRow(9)}, .caption = {"Allowable pension contributions"},
     .lead = {"R"}, .digits = Digits::Whole, .format = kMonthlyWhole,
     .bind = {.amount = &MonthlyValues::PensionAllowed}, .initial = 0},
    {.name = "silgEdit17", .place = {.top = MonthlyRow(10)}, .caption = {"Allowable R/A contributions"},
     .lead = {"R"}, .digits = Digits::Whole, .format = kMonthlyWhole, .bind = {.amount = &MonthlyValues::RAAllowed},
     .initial = 0},
    {.kind = FieldKind::Date, .name = "dtMStartDate", .place = {kMonthlyBoxLeft, MonthlyRow(11)},
     .caption = {"Start date"}, .bind = {.amount = &MonthlyValues::StartDate}},
    {.kind = FieldKind::Date, .name = "dtMEndDate", .place = {kMonthlyBoxLeft, MonthlyRow(12)},
     .caption = {"End date"}, .bind = {.amount = &MonthlyValues::EndDate}},
};

// numMAns1 to numMAns3 and the total stand in rows 13 to 18, below the date boxes of rows 11 and
// 12. numMTAAns has no caption. It sits on the travel row at 3795, just right of the travel box,
// which is narrowed to 810 and so ends at 2940 + 810 = 3750. This is why the travel box carries
// its "R" in its caption instead of a lead.
inline constexpr Field<MonthlyResults> kMonthlyResultFields[] = {
    {.kind = FieldKind::Result, .name = "numMTAAns", .place = {3795, MonthlyRow(6), 810},
     .digits = Digits::Whole, .format = kMonthlyShownWhole, .bind = {.amount = &MonthlyResults::TaxableTravelWhole},
     .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns1", .place = {.top = MonthlyRow(13)},
     .caption = {"UIF contribution Employee"}, .lead = {"R"}, .format = kMonthlyShown,
     .bind = {.amount = &MonthlyResults::EmployeeUIFAmount}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns2", .place = {.top = MonthlyRow(14)},
     .caption = {"UIF contribution Employer"}, .lead = {"R"}, .format = kMonthlyShown,
     .bind = {.amount = &MonthlyResults::EmployerUIFAmount}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns3", .place = {.top = MonthlyRow(15)}, .caption = {"S.D.L."},
     .lead = {"R"}, .format = kMonthlyShown, .bind = {.amount = &MonthlyResults::SkillsLevy}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns", .place = {.top = MonthlyRow(16)}, .caption = {"Tax liability"},
     .lead = {"R"}, .format = kMonthlyShown, .bind = {.amount = &MonthlyResults::TaxLiability}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numTaxCredit", .place = {.top = MonthlyRow(17)}, .caption = {"Tax credit"},
     .lead = {"R"}, .format = kMonthlyShown, .bind = {.amount = &MonthlyResults::TaxCredit}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numTaxLiability", .place = {.top = MonthlyRow(18)},
     .caption = {"Total tax deduction"}, .lead = {"R"}, .format = kMonthlyShown,
     .bind = {.amount = &MonthlyResults::TotalTax}, .initial = 0},
};

// The controls the window takes from its table.
namespace monthlyrows {
// Each handle is worked out at compile time from the table and a name, and FormControls::get
// returns the control it names as the given type. Only boxes the window touches by name have a
// handle; the two medical aid contribution boxes have none.
inline constexpr auto silgEdit9 = Row<NumBox>(kMonthlyFields, "silgEdit9");
inline constexpr auto silgEdit10 = Row<NumBox>(kMonthlyFields, "silgEdit10");
inline constexpr auto numComm = Row<NumBox>(kMonthlyFields, "numComm");
inline constexpr auto silgEdit12 = Row<NumBox>(kMonthlyFields, "silgEdit12");
inline constexpr auto silgEdit13 = Row<NumBox>(kMonthlyFields, "silgEdit13");
inline constexpr auto numMedAidBens = Row<NumBox>(kMonthlyFields, "numMedAidBens");
inline constexpr auto silgEdit15 = Row<NumBox>(kMonthlyFields, "silgEdit15");
inline constexpr auto silgEdit16 = Row<NumBox>(kMonthlyFields, "silgEdit16");
inline constexpr auto silgEdit17 = Row<NumBox>(kMonthlyFields, "silgEdit17");
inline constexpr auto dtMStartDate = Row<DateBox>(kMonthlyFields, "dtMStartDate");
inline constexpr auto dtMEndDate = Row<DateBox>(kMonthlyFields, "dtMEndDate");
}  // namespace monthlyrows

// The controls the window takes from its table.
namespace monthlyresultrows {
// Only three result boxes get handles: the UIF and S.D.L. boxes, whose shown values the print
// table reads.
inline constexpr auto numMAns1 = Row<NumBox>(kMonthlyResultFields, "numMAns1");
inline constexpr auto numMAns2 = Row<NumBox>(kMonthlyResultFields, "numMAns2");
inline constexpr auto numMAns3 = Row<NumBox>(kMonthlyResultFields, "numMAns3");
}  // namespace monthlyresultrows

}  // namespace gravon::periodic
