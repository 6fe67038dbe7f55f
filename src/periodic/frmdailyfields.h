/*
 * Lays out the daily window as two Field tables on one DailyRow grid. The inputs, which write into
 * DailyValues, fill rows 0 to 7, 9 and 10; the results, read from DailyResults, take row 8 and
 * rows 11 to 16. For example, DailyRow(10) is 2520, DailyRow(11) is 2880 after the first gap, and
 * DailyRow(14) is 3720 after both gaps. The dailyrows and dailyresultrows handles look up fields
 * by name, so a name must change here and there together.
 */
#pragma once
// The fields of frmDaily, top to bottom: the inputs, each bound to its working value, and
// the result boxes, bound to what the calculation gives. The window builds both tables;
// the model test replays the worked cases through them by the same names.

#include "periodic/model/dailymodel.h"
#include "platform/field.h"

namespace gravon::periodic {

// Rows 0 to 10 are the inputs; a gap before the UIF rows (11 to 13) and another before
// the tax rows (14 to 16). Row 17 is where the buttons stand.
constexpr int DailyRow(int r) { return 120 + r * 240 + (r >= 11 ? 120 : 0) + (r >= 14 ? 120 : 0); }

// The amount format for salary, both medical aid contributions, commission, bonus and travel
// allowance, with values up to 9999999.99.
inline constexpr BoxFormat kDailyAmount = AmountFormat(7, 2, 9999999.99);
// Both result formats are unbounded, and the whole one serves only the deduction box silgEdit15.
inline constexpr BoxFormat kDailyShown = Unbounded(AmountFormat(15));
inline constexpr BoxFormat kDailyShownWhole = Unbounded(WholeFormat(15, 0));

// Salary, commission, bonus and travel allowance leave with LeaveRule::ZeroWhenReadsZero, while
// the other inputs use the default rule. The members box names its caption sivbLB1_14, which the
// window fetches from beside it. Pension and R/A use eight-digit whole formats rather than
// kDailyAmount. The two medical aid contribution boxes have no handle in dailyrows.
inline constexpr Field<DailyValues> kDailyFields[] = {
    {.name = "silgEdit23", .place = {.top = DailyRow(0)}, .caption = {"Age"}, .digits = Digits::Whole,
     .format = WholeFormat(3, 999), .bind = {.whole = &DailyValues::EmployeeAge}, .initial = 0},
    {.name = "sidbEdit1", .place = {.top = DailyRow(1)}, .caption = {"Salary/remuneration"}, .format = kDailyAmount,
     .bind = {.amount = &DailyValues::Salary}, .leave = LeaveRule::ZeroWhenReadsZero, .initial = 0},
    {.name = "numEmpERMedAidCont", .place = {.top = DailyRow(2)}, .caption = {"Employer's med aid contrib."},
     .format = kDailyAmount, .bind = {.amount = &DailyValues::EmployerMedAid}, .initial = 0},
    {.name = "numEmpEEMedAidCont", .place = {.top = DailyRow(3)}, .caption = {"Employee's med aid contrib."},
     .format = kDailyAmount, .bind = {.amount = &DailyValues::EmployeeMedAid}, .initial = 0},
    {.name = "numComm", .place = {.top = DailyRow(4)}, .caption = {"Commissions"}, .format = kDailyAmount,
     .bind = {.amount = &DailyValues::Commission}, .leave = LeaveRule::ZeroWhenReadsZero, .initial = 0},
    {.name = "sidbEdit4", .place = {.top = DailyRow(5)}, .caption = {"Bonus"}, .format = kDailyAmount,
     .bind = {.amount = &DailyValues::BonusAmount}, .leave = LeaveRule::ZeroWhenReadsZero, .initial = 0},
    {.name = "sidbEdit6", .place = {.top = DailyRow(6)}, .caption = {"Travel allowance received"},
     .format = kDailyAmount, .bind = {.amount = &DailyValues::TravelAllowance}, .leave = LeaveRule::ZeroWhenReadsZero,
     .initial = 0},
    {.name = "numMedAidBens", .place = {.top = DailyRow(7)},
     .caption = {"Medical aid fund beneficiaries", "sivbLB1_14"},
     .digits = Digits::Whole, .format = WholeFormat(2, 99), .bind = {.whole = &DailyValues::MedAidMembers},
     .initial = 0},
    {.name = "silgEdit25", .place = {.top = DailyRow(9)}, .caption = {"Allowable pension contributions"},
     .digits = Digits::Whole, .format = WholeFormat(8, 99999999), .bind = {.amount = &DailyValues::PensionAllowed},
     .initial = 0},
    {.name = "silgEdit26", .place = {.top = DailyRow(10)}, .caption = {"Allowable R/A contributions"},
     .digits = Digits::Whole, .format = WholeFormat(8, 99999999), .bind = {.amount = &DailyValues::RAAllowed},
     .initial = 0},
};

// Row 8, between the members box and pension, holds the medical aid deduction result. The two UIF
// boxes and the S.D.L. box are the ones the print record reads as shown.
inline constexpr Field<DailyResults> kDailyResultFields[] = {
    {.kind = FieldKind::Result, .name = "silgEdit15", .place = {.top = DailyRow(8)},
     .caption = {"Med Aid contribution deduction"}, .digits = Digits::Whole, .format = kDailyShownWhole,
     .bind = {.amount = &DailyResults::MedAidDeduction}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns1", .place = {.top = DailyRow(11)},
     .caption = {"UIF contribution Employee"}, .format = kDailyShown,
     .bind = {.amount = &DailyResults::EmployeeUIFAmount}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns2", .place = {.top = DailyRow(12)},
     .caption = {"UIF contribution Employer"}, .format = kDailyShown,
     .bind = {.amount = &DailyResults::EmployerUIFAmount}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns3", .place = {.top = DailyRow(13)}, .caption = {"S.D.L."},
     .format = kDailyShown, .bind = {.amount = &DailyResults::SkillsLevy}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns", .place = {.top = DailyRow(14)}, .caption = {"Tax liability"},
     .format = kDailyShown, .bind = {.amount = &DailyResults::TaxLiability}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numTaxCredit", .place = {.top = DailyRow(15)}, .caption = {"Tax credit"},
     .format = kDailyShown, .bind = {.amount = &DailyResults::TaxCredit}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numTaxLiability", .place = {.top = DailyRow(16)},
     .caption = {"Total tax deduction"}, .format = kDailyShown, .bind = {.amount = &DailyResults::TotalTax},
     .initial = 0},
};

// The controls the window takes from its table.
namespace dailyrows {
// Handles to the inputs the window keeps, each naming a field of kDailyFields.
inline constexpr auto silgEdit23 = Row<NumBox>(kDailyFields, "silgEdit23");
inline constexpr auto sidbEdit1 = Row<NumBox>(kDailyFields, "sidbEdit1");
inline constexpr auto numComm = Row<NumBox>(kDailyFields, "numComm");
inline constexpr auto sidbEdit4 = Row<NumBox>(kDailyFields, "sidbEdit4");
inline constexpr auto sidbEdit6 = Row<NumBox>(kDailyFields, "sidbEdit6");
inline constexpr auto numMedAidBens = Row<NumBox>(kDailyFields, "numMedAidBens");
inline constexpr auto silgEdit25 = Row<NumBox>(kDailyFields, "silgEdit25");
inline constexpr auto silgEdit26 = Row<NumBox>(kDailyFields, "silgEdit26");
}  // namespace dailyrows

// The controls the window takes from its table.
namespace dailyresultrows {
// The result boxes the window keeps: the deduction box and the three UIF and levy boxes that are
// read when printing.
inline constexpr auto silgEdit15 = Row<NumBox>(kDailyResultFields, "silgEdit15");
inline constexpr auto numMAns1 = Row<NumBox>(kDailyResultFields, "numMAns1");
inline constexpr auto numMAns2 = Row<NumBox>(kDailyResultFields, "numMAns2");
inline constexpr auto numMAns3 = Row<NumBox>(kDailyResultFields, "numMAns3");
}  // namespace dailyresultrows

}  // namespace gravon::periodic
