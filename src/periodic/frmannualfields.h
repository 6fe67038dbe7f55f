/*
 * Lays out the annual window as two tables of Field entries: the inputs, which write into
 * AnnualValues, and the results, which are read from AnnualResults. Rows above the month frame are
 * placed by AnnualRow, rows under it by AnnualBelow, and the results by AnnualResult, which builds
 * on AnnualBelow, so resizing the frame shifts everything below it. The twelve month labels and
 * boxes come from the MembersLabel and MembersBox templates. The annualrows and annualresultrows
 * handles find controls by the names in these tables, so a renamed field must be renamed in its
 * handle too.
 */
#pragma once
// The fields of frmAnnual, top to bottom: the inputs, the frame of the members of each
// month with its copying button and the two date boxes, each bound to its working value,
// and the result boxes, bound to what the calculation gives. The window builds both
// tables; the model test replays the worked cases through them by the same names.

#include <optional>

#include "periodic/model/annualmodel.h"
#include "platform/field.h"

namespace gravon::periodic {

// Rows above the frame start 120 down and are 240 apart: row 0 is at 120, row 6 at 1560 and row 7
// at 1800, which is the frame's top.
constexpr int AnnualRow(int r) { return 120 + r * 240; }
// The month frame stands in the place of the eighth row; the rows below follow it.
inline constexpr int kAnnualFrameTop = AnnualRow(7);
// The frame height feeds AnnualBelow, so a taller frame moves every row under it.
inline constexpr int kAnnualFrameHeight = 1335;
// Rows under the frame start 105 below its bottom edge. 1800 + 1335 + 105 gives 3240 for row 0,
// the deduction result, then 3480 for pension, 3720 for R/A, and 3960 and 4200 for the two dates.
// AnnualBelow(5), at 4440, is the base from which AnnualResult(0) lands at 4560.
constexpr int AnnualBelow(int r) { return kAnnualFrameTop + kAnnualFrameHeight + 105 + r * 240; }
// The result rows; row 4 is where the buttons stand.
constexpr int AnnualResult(int r) { return AnnualBelow(5) + 120 + r * 240; }

// Used by salary, commission, bonus, travel allowance, pension and R/A: nine digits, up to
// 999999999.
inline constexpr BoxFormat kAnnualWhole = WholeFormat(9, 999999999);
// The medical aid contributions take 8 digits and have no lower limit.
inline constexpr BoxFormat kAnnualMedAid{.decimals = 0, .wholeDigits = 8, .fractionDigits = 0,
                                         .minimum = std::nullopt, .maximum = 99999999};
// Both result formats are unbounded. kAnnualShownWhole is used only by the deduction box
// silgEdit15, and the other result boxes use kAnnualShown.
inline constexpr BoxFormat kAnnualShown = Unbounded(AmountFormat(15));
inline constexpr BoxFormat kAnnualShownWhole = Unbounded(WholeFormat(15, 0));
// The date boxes stand in the box column.
inline constexpr int kAnnualBoxLeft = 3720;

// The members of a calendar month (1 = January) in its box; the frame reads the tax year
// from March on the left to February on the right.
template <int Month>
constexpr Field<AnnualValues> MembersLabel() {
    // The names are indexed by calendar month with index 0 left empty, so Month must lie from 1 to
    // 12.
    constexpr const char* names[13] = {nullptr, "lblMonth_1", "lblMonth_2", "lblMonth_3", "lblMonth_4",
                                       "lblMonth_5", "lblMonth_6", "lblMonth_7", "lblMonth_8",
                                       "lblMonth_9", "lblMonth_10", "lblMonth_11", "lblMonth_12"};
    constexpr const char* captions[13] = {nullptr, "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // March maps to column 0 and February to column 11. For example, Month 1 gives column 10,
    // which is placed at 120 + 10 * 380 = 3920, with the label at top 240 above its box.
    constexpr int column = Month >= 3 ? Month - 3 : Month + 9;
    return {.kind = FieldKind::Label, .name = names[Month], .place = {120 + column * 380, 240, 360, 240},
            .text = captions[Month], .in = "Frame1"};
}
template <int Month>
constexpr Field<AnnualValues> MembersBox() {
    constexpr const char* names[13] = {nullptr, "numAnnCalcBens_1", "numAnnCalcBens_2", "numAnnCalcBens_3",
                                       "numAnnCalcBens_4", "numAnnCalcBens_5", "numAnnCalcBens_6",
                                       "numAnnCalcBens_7", "numAnnCalcBens_8", "numAnnCalcBens_9",
                                       "numAnnCalcBens_10", "numAnnCalcBens_11", "numAnnCalcBens_12"};
    constexpr int column = Month >= 3 ? Month - 3 : Month + 9;
    // The box allows two digits up to 99, and the kMaxMembers cap is applied by the window, not by
    // this format. The binding reads and writes MembersByMonth[Month], converting through double
    // and Integer.
    return {.name = names[Month], .place = {120 + column * 380, 480, 360, 285}, .digits = Digits::Whole,
            .format = WholeFormat(2, 99),
            .bind = {.get = [](const AnnualValues& v) { return double(v.MembersByMonth[Month]); },
                     .set = [](AnnualValues& v, double members) { v.MembersByMonth[Month] = Integer(members); }},
            .in = "Frame1", .initial = 0};
}

// The entries run in top-to-bottom order. The frame entry comes before the labels, boxes and
// button that name it through .in, and the month fields run from March to February. The two date
// fields carry no format and no initial value.
inline constexpr Field<AnnualValues> kAnnualFields[] = {
    {.name = "silgEdit1", .place = {.top = AnnualRow(0)}, .caption = {"Age"}, .digits = Digits::Whole,
     .format = WholeFormat(3, 999), .bind = {.whole = &AnnualValues::EmployeeAge}, .initial = 0},
    {.name = "silgEdit2", .place = {.top = AnnualRow(1)}, .caption = {"Salary/remuneration"}, .digits = Digits::Whole,
     .format = kAnnualWhole, .bind = {.amount = &AnnualValues::Salary}, .initial = 0},
    {.name = "numEmpERMedAidCont", .place = {.top = AnnualRow(2)}, .caption = {"Employer's med aid contrib."},
     .digits = Digits::Whole, .format = kAnnualMedAid, .bind = {.amount = &AnnualValues::EmployerMedAid}, .initial = 0},
    {.name = "numEmpEEMedAidCont", .place = {.top = AnnualRow(3)}, .caption = {"Employee's med aid contrib."},
     .digits = Digits::Whole, .format = kAnnualMedAid, .bind = {.amount = &AnnualValues::EmployeeMedAid}, .initial = 0},
    {.name = "numDirFees", .place = {.top = AnnualRow(4)}, .caption = {"Commissions"}, .digits = Digits::Whole,
     .format = kAnnualWhole, .bind = {.amount = &AnnualValues::Commission}, .initial = 0},
    {.name = "silgEdit4", .place = {.top = AnnualRow(5)}, .caption = {"Bonus"}, .digits = Digits::Whole,
     .format = kAnnualWhole, .bind = {.amount = &AnnualValues::BonusAmount}, .initial = 0},
    {.name = "silgEdit8", .place = {.top = AnnualRow(6)}, .caption = {"Travel allowance received"},
     .digits = Digits::Whole, .format = kAnnualWhole, .bind = {.amount = &AnnualValues::TravelAllowance}, .initial = 0},
    {.kind = FieldKind::Frame, .name = "Frame1", .place = {120, kAnnualFrameTop, 4815, kAnnualFrameHeight},
     .text = "Number of Medical Aid Beneficiaries "},
    MembersLabel<3>(), MembersBox<3>(), MembersLabel<4>(), MembersBox<4>(),
    MembersLabel<5>(), MembersBox<5>(), MembersLabel<6>(), MembersBox<6>(),
    MembersLabel<7>(), MembersBox<7>(), MembersLabel<8>(), MembersBox<8>(),
    MembersLabel<9>(), MembersBox<9>(), MembersLabel<10>(), MembersBox<10>(),
    MembersLabel<11>(), MembersBox<11>(), MembersLabel<12>(), MembersBox<12>(),
    MembersLabel<1>(), MembersBox<1>(), MembersLabel<2>(), MembersBox<2>(),
    {.kind = FieldKind::Button, .name = "cmdDuplicate", .place = {840, 855, 3135, 375},
     .text = "Duplicate March to all 12 months ", .in = "Frame1"},
    {.name = "silgEdit6", .place = {.top = AnnualBelow(1)}, .caption = {"Allowable pension contributions"},
     .digits = Digits::Whole, .format = kAnnualWhole, .bind = {.amount = &AnnualValues::PensionAllowed}, .initial = 0},
    {.name = "silgEdit7", .place = {.top = AnnualBelow(2)}, .caption = {"Allowable R/A contributions"},
     .digits = Digits::Whole, .format = kAnnualWhole, .bind = {.amount = &AnnualValues::RAAllowed}, .initial = 0},
    {.kind = FieldKind::Date, .name = "dtStartDate", .place = {kAnnualBoxLeft, AnnualBelow(3)},
     .caption = {"Start date"}, .bind = {.amount = &AnnualValues::StartDate}},
    {.kind = FieldKind::Date, .name = "dtEndDate", .place = {kAnnualBoxLeft, AnnualBelow(4)},
     .caption = {"End date"}, .bind = {.amount = &AnnualValues::EndDate}},
};

// silgEdit15 sits at AnnualBelow(0), just under the frame among the inputs, although it belongs to
// the result table. The other four use AnnualResult rows 0 to 3, which leaves row 4 for the
// buttons.
inline constexpr Field<AnnualResults> kAnnualResultFields[] = {
    {.kind = FieldKind::Result, .name = "silgEdit15", .place = {.top = AnnualBelow(0)},
     .caption = {"Med Aid contribution deduction"}, .digits = Digits::Whole, .format = kAnnualShownWhole,
     .bind = {.amount = &AnnualResults::MedAidDeduction}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numMAns", .place = {.top = AnnualResult(0)}, .caption = {"Tax liability"},
     .format = kAnnualShown, .bind = {.amount = &AnnualResults::TaxLiability}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numTaxCredit", .place = {.top = AnnualResult(1)}, .caption = {"Tax credit"},
     .format = kAnnualShown, .bind = {.amount = &AnnualResults::TaxCredit}, .initial = 0},
    {.kind = FieldKind::Result, .name = "numTaxLiability", .place = {.top = AnnualResult(2)},
     .caption = {"Total tax deduction"}, .format = kAnnualShown, .bind = {.amount = &AnnualResults::TotalTax},
     .initial = 0},
    {.kind = FieldKind::Result, .name = "numAns_1", .place = {.top = AnnualResult(3)}, .caption = {"PAYE"},
     .format = kAnnualShown, .bind = {.amount = &AnnualResults::Paye}, .initial = 0},
};

// The controls the window takes from its table.
namespace annualrows {
// Each handle names a field of kAnnualFields; the window's constructor takes its controls through
// these handles.
inline constexpr auto silgEdit1 = Row<NumBox>(kAnnualFields, "silgEdit1");
inline constexpr auto silgEdit2 = Row<NumBox>(kAnnualFields, "silgEdit2");
inline constexpr auto numEmpERMedAidCont = Row<NumBox>(kAnnualFields, "numEmpERMedAidCont");
inline constexpr auto numEmpEEMedAidCont = Row<NumBox>(kAnnualFields, "numEmpEEMedAidCont");
inline constexpr auto numDirFees = Row<NumBox>(kAnnualFields, "numDirFees");
inline constexpr auto silgEdit4 = Row<NumBox>(kAnnualFields, "silgEdit4");
inline constexpr auto silgEdit8 = Row<NumBox>(kAnnualFields, "silgEdit8");
inline constexpr auto silgEdit6 = Row<NumBox>(kAnnualFields, "silgEdit6");
inline constexpr auto silgEdit7 = Row<NumBox>(kAnnualFields, "silgEdit7");
inline constexpr auto cmdDuplicate = Row<Button>(kAnnualFields, "cmdDuplicate");
inline constexpr auto dtStartDate = Row<DateBox>(kAnnualFields, "dtStartDate");
inline constexpr auto dtEndDate = Row<DateBox>(kAnnualFields, "dtEndDate");
// The members boxes of January to December.
inline constexpr auto numAnnCalcBens = Rows<NumBox, 12>(kAnnualFields, "numAnnCalcBens_", 1);
}  // namespace annualrows

// The controls the window takes from its table.
namespace annualresultrows {
// This is the only result box the window keeps a pointer to; the printed record reads
// MedAidBensnum from it.
inline constexpr auto silgEdit15 = Row<NumBox>(kAnnualResultFields, "silgEdit15");
}  // namespace annualresultrows

}  // namespace gravon::periodic
