#pragma once
// The travel allowance window (frmCarAll1) as data: the left half, an input a line with
// the field of AllowanceInputRecord it fills, the two check boxes and the buttons
// (kCarAll1Fields); the deemed-cost and the actual-cost result panels on the right, each
// box with the panel figure it shows and its decimals (kDeemedCostFields,
// kActualCostFields). The model test replays the worked cases through these names.
// Places are twips; every label of the window is bold.

#include <cstddef>

#include "platform/field.h"
#include "taxyear/module1.h"
#include "taxyear/taxyear2014.h"
#include "vehicle/model/travelallowance.h"

namespace gravon {

namespace carall1 {

constexpr int kWidth = 8820;
constexpr int kHeight = 4785;

// The left half: one line per input, top to bottom.
constexpr int kRowTop = 700;
constexpr int kRowStep = 270;
constexpr int RowTop(int row) { return kRowTop + row * kRowStep; }
constexpr int kBoxLeft = 2640, kBoxWidth = 1320;
constexpr int kLeadLeft = 2460;
constexpr BoxFormat kInputFormat = WholeFormat(7, 9999999);

// An input line: its caption, the "R" before an amount (a null lead: a distance), the box.
constexpr Field<AllowanceInputRecord> InputLine(const char* captionName, const char* caption, const char* leadName,
                                                const char* name, int row, double AllowanceInputRecord::*field) {
    return {.kind = FieldKind::Number,
            .name = name,
            .place = {kBoxLeft, RowTop(row), kBoxWidth},
            .caption = {caption, captionName},
            .lead = {leadName ? "R" : nullptr, leadName, kLeadLeft},
            .digits = Digits::Whole,
            .format = kInputFormat,
            .bind = {.amount = field}};
}

// The right half.
constexpr int kPanelLeft = 4200, kPanelCaptionWidth = 1845;
constexpr int kResultLeft = 6060, kResultWidth = 1200, kUnitLeft = 7320, kUnitWidth = 900;
constexpr int kTimesLeft = 6810;  // the "X" between the fractions, clear of "Kms." before it
constexpr int kActualTop = 480, kActualStep = 330;

template <class Panel>
constexpr Field<Panel> PanelLabel(const char* name, const char* caption, int left, int top, int width, int height = 0) {
    return {.kind = FieldKind::Label, .name = name, .place = {left, top, width, height}, .text = caption};
}

// A result box and the panel figure it shows: whole figures " 0", rates " 0.0". The day
// counts are whole-figure boxes.
template <class Panel>
constexpr Field<Panel> PanelBox(const char* name, FieldPlace place, double Panel::*figure, int decimals,
                                Digits digits = Digits::Decimal) {
    return {.kind = FieldKind::Result,
            .name = name,
            .place = place,
            .digits = digits,
            .format = BoxFormat{decimals, 9, decimals},
            .bind = {.amount = figure},
            .initial = 0};
}

template <class Panel>
constexpr Field<Panel> PanelLine(const char* name, int left, int top, int width, int thickness) {
    return {.kind = FieldKind::Line, .name = name, .place = {left, top, width, thickness}};
}

}  // namespace carall1

// The left half, the check boxes and the buttons. The window stores each input through
// StoreAllowanceInput (its `bind` names the field); the car, the method and the checks
// go to the program-wide state.
inline constexpr Field<AllowanceInputRecord> kCarAll1Fields[] = {
    {.kind = FieldKind::Label, .name = "Label1_0", .place = {120, 100, 600}, .text = "Car :"},
    {.kind = FieldKind::Text, .name = "Text1", .place = {780, 100, 3180, 285}},
    {.kind = FieldKind::Option, .name = "Option3", .place = {2640, 400, 700}, .text = "&No",
     .caption = {"Accurate record kept", "Label1_1"}},
    {.kind = FieldKind::Option, .name = "Option4", .place = {2640 + 720, 400, 700}, .text = "&Yes"},
    carall1::InputLine("Label1_2", "Original value of vehicle ", "Label4_0", "silgEdit1", 0,
                       &AllowanceInputRecord::VehicleValue),
    carall1::InputLine("Label1_3", "Allowance received        ", "Label4_1", "silgEdit2", 1,
                       &AllowanceInputRecord::AllowanceReceived),
    carall1::InputLine("Label1_4", "Close km reading", nullptr, "silgEdit3", 2, &AllowanceInputRecord::ClosingKm),
    carall1::InputLine("Label1_5", "Open km reading", nullptr, "silgEdit4", 3, &AllowanceInputRecord::OpeningKm),
    carall1::InputLine("Label1_6", "Business km", nullptr, "silgEdit5", 4, &AllowanceInputRecord::RecordedBusinessKm),
    carall1::InputLine("Label1_7", "Fuel/Oil                        ", "Label4_2", "silgEdit6", 5,
                       &AllowanceInputRecord::FuelCost),
    carall1::InputLine("Label1_8", "Repairs/Miantenance     ", "Label4_3", "silgEdit7", 6,
                       &AllowanceInputRecord::RepairCost),
    carall1::InputLine("Label1_9", "Insurance/Licence         ", "Label4_4", "silgEdit8", 7,
                       &AllowanceInputRecord::InsuranceCost),
    carall1::InputLine("Label1_10", "Other expenses             ", "Label4_5", "silgEdit9", 8,
                       &AllowanceInputRecord::OtherCost),
    carall1::InputLine("Label1_11", "Wear and tear               ", "Label4_6", "silgEdit10", 9,
                       &AllowanceInputRecord::WearAndTear),
    carall1::InputLine("Label1_12", "Lease payments             ", "Label4_7", "silgEdit11", 10,
                       &AllowanceInputRecord::LeasePayments),
    {.kind = FieldKind::Date, .name = "dtCarAlStartDate", .place = {carall1::kBoxLeft, carall1::RowTop(11), carall1::kBoxWidth},
     .caption = {"Start Date", "Label1_15"}},
    {.kind = FieldKind::Date, .name = "dtCarAlEndDate", .place = {carall1::kBoxLeft, carall1::RowTop(12), carall1::kBoxWidth},
     .caption = {"End Date", "Label1_14"}},
    {.kind = FieldKind::Number, .name = "silgEdit12", .place = {carall1::kBoxLeft, carall1::RowTop(13), carall1::kBoxWidth},
     .caption = {"Period (number of days)", "Label1_13"}, .digits = Digits::Whole,
     .format = WholeFormat(3, TaxYear2014().days()), .bind = {.amount = &AllowanceInputRecord::PeriodDays}},
    // Nothing is ever written to it: it hides the period in the actual-cost mode.
    {.kind = FieldKind::Number, .name = "silgEdit14", .place = {carall1::kBoxLeft, carall1::RowTop(13), carall1::kBoxWidth},
     .digits = Digits::Whole, .format = WholeFormat(3, TaxYear2014().days()), .hidden = true},
    // Takes the focus for a moment while Esc puts an input back.
    {.kind = FieldKind::Text, .name = "Text2", .place = {60, carall1::kHeight - 60, 30, 30}},
    // The rule between the halves, drawn upright.
    {.kind = FieldKind::Line, .name = "Line1", .place = {4080, 0, 30, carall1::kHeight}},
    // The right half is reached by Tab after the whole left one.
    {.kind = FieldKind::Check, .name = "Check1", .place = {4180, 120, 1980}, .text = "Include Fuel Costs", .tab = 1},
    {.kind = FieldKind::Check, .name = "Check2", .place = {6180, 120, 2600}, .text = "Include Maintenance Costs", .tab = 1},
    {.kind = FieldKind::Button, .name = "cmdOk", .place = {4560, 4260, 975, 375}, .text = "&OK"},
    {.kind = FieldKind::Button, .name = "cmdCalculate", .place = {5640, 4260, 1095, 375}, .text = "&Calculate"},
    {.kind = FieldKind::Button, .name = "cmdPrint", .place = {6840, 4260, 975, 375}, .text = "&Print"},
};

// The deemed-cost panel (accurate records not kept).
inline constexpr Field<DeemedCostPanel> kDeemedCostFields[] = {
    carall1::PanelLabel<DeemedCostPanel>("Label2_0", "Business distance", carall1::kPanelLeft, 480, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_1", "Private distance", carall1::kPanelLeft, 750, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_2", "Total distance", carall1::kPanelLeft, 1020, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_3", "Fixed cost", carall1::kPanelLeft, 1440, 1000),
    carall1::PanelLabel<DeemedCostPanel>("Label2_4", "Fixed cost", carall1::kPanelLeft, 2000, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_5", "Fuel costs", carall1::kPanelLeft, 2270, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_6", "Maintenance costs", carall1::kPanelLeft, 2540, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_7", "Total costs", carall1::kPanelLeft, 2810, carall1::kPanelCaptionWidth),
    // Its "R" ends the blanks just short of the box.
    carall1::PanelLabel<DeemedCostPanel>("Label2_8", "Deduction claim          R", carall1::kPanelLeft - 30, 3160,
                                         carall1::kPanelCaptionWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_9", "Kms.", carall1::kUnitLeft, 480, carall1::kUnitWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_10", "Kms.", carall1::kUnitLeft, 750, carall1::kUnitWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_11", "Kms.", carall1::kUnitLeft, 1020, carall1::kUnitWidth),
    // A larger "X" (the window sets its size).
    carall1::PanelLabel<DeemedCostPanel>("Label2_12", "X", carall1::kTimesLeft, 1410, 270, 360),
    carall1::PanelLabel<DeemedCostPanel>("Label2_13", "Kms.", 6330, 1620, 450),
    carall1::PanelLabel<DeemedCostPanel>("Label2_14", "days", 7710, 1320, 450),
    carall1::PanelLabel<DeemedCostPanel>("Label2_15", "days", 7710, 1620, 450),
    carall1::PanelLabel<DeemedCostPanel>("Label2_16", "cents/km", carall1::kUnitLeft, 2000, carall1::kUnitWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_17", "cents/km", carall1::kUnitLeft, 2270, carall1::kUnitWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_18", "cents/km", carall1::kUnitLeft, 2540, carall1::kUnitWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_19", "cents/km", carall1::kUnitLeft, 2810, carall1::kUnitWidth),
    carall1::PanelLabel<DeemedCostPanel>("Label2_20", "R", 5220, 1320, 150),
    // Beside "Business km" on the left: the log book matters to the deemed cost only.
    carall1::PanelLabel<DeemedCostPanel>("Label2_21", " (if kept)", 1260, carall1::RowTop(4), 1000),
    carall1::PanelBox("sidbEdit3_0", {carall1::kResultLeft, 480, carall1::kResultWidth}, &DeemedCostPanel::BusinessKm, 0),
    carall1::PanelBox("sidbEdit3_1", {carall1::kResultLeft, 750, carall1::kResultWidth}, &DeemedCostPanel::PrivateKm, 0),
    carall1::PanelBox("sidbEdit3_2", {carall1::kResultLeft, 1020, carall1::kResultWidth}, &DeemedCostPanel::TotalKm, 0),
    carall1::PanelBox("sidbEdit3_3", {5400, 1320, 900}, &DeemedCostPanel::FixedCostPerYear, 0),
    carall1::PanelBox("sidbEdit3_4", {5400, 1620, 900}, &DeemedCostPanel::FixedCostKm, 0),
    carall1::PanelBox("silgEdit13_4", {7080, 1320, 600}, &DeemedCostPanel::PeriodDays, 0, Digits::Whole),
    carall1::PanelBox("silgEdit13_6", {7080, 1620, 600}, &DeemedCostPanel::YearDays, 0, Digits::Whole),
    carall1::PanelBox("sidbEdit1_0", {carall1::kResultLeft, 2000, carall1::kResultWidth}, &DeemedCostPanel::FixedCostRate, 1),
    carall1::PanelBox("sidbEdit1_1", {carall1::kResultLeft, 2270, carall1::kResultWidth}, &DeemedCostPanel::FuelRate, 1),
    carall1::PanelBox("sidbEdit1_2", {carall1::kResultLeft, 2540, carall1::kResultWidth}, &DeemedCostPanel::MaintenanceRate, 1),
    carall1::PanelBox("sidbEdit1_3", {carall1::kResultLeft, 2810, carall1::kResultWidth}, &DeemedCostPanel::TotalCostRate, 1),
    carall1::PanelBox("sidbEdit1_4", {carall1::kResultLeft, 3160, carall1::kResultWidth}, &DeemedCostPanel::DeductionClaim, 0),
    carall1::PanelLine<DeemedCostPanel>("Line2_0", carall1::kResultLeft, 1035, carall1::kResultWidth, 15),
    carall1::PanelLine<DeemedCostPanel>("Line2_1", 5400, 1590, 900, 15),
    carall1::PanelLine<DeemedCostPanel>("Line2_2", 7080, 1590, 600, 15),
};

// The actual-cost panel (accurate records kept).
inline constexpr Field<ActualCostPanel> kActualCostFields[] = {
    carall1::PanelLabel<ActualCostPanel>("Label3_0", "Business Km's", carall1::kPanelLeft, 480, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<ActualCostPanel>("Label3_1", "Private Km's", carall1::kPanelLeft, 810, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<ActualCostPanel>("Label3_2", "Total Km's", carall1::kPanelLeft, 1140, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<ActualCostPanel>("Label3_3", "Total costs", carall1::kPanelLeft, 1470, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<ActualCostPanel>("Label3_4", "Less private use", carall1::kPanelLeft, 1800, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<ActualCostPanel>("Label3_5", "Travel expenses", carall1::kPanelLeft, 2130, carall1::kPanelCaptionWidth),
    carall1::PanelLabel<ActualCostPanel>("Label3_6", "Deduction claim", carall1::kPanelLeft, 2460, carall1::kPanelCaptionWidth),
    carall1::PanelBox("sidbEdit2_0", {carall1::kResultLeft, carall1::kActualTop + 0 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::BusinessKm, 0),
    carall1::PanelBox("sidbEdit2_1", {carall1::kResultLeft, carall1::kActualTop + 1 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::PrivateKm, 0),
    carall1::PanelBox("sidbEdit2_2", {carall1::kResultLeft, carall1::kActualTop + 2 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::TotalKm, 0),
    carall1::PanelBox("sidbEdit2_3", {carall1::kResultLeft, carall1::kActualTop + 3 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::TotalCost, 0),
    carall1::PanelBox("sidbEdit2_4", {carall1::kResultLeft, carall1::kActualTop + 4 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::PrivateUseCost, 0),
    carall1::PanelBox("sidbEdit2_5", {carall1::kResultLeft, carall1::kActualTop + 5 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::TravelExpenses, 0),
    carall1::PanelBox("sidbEdit2_6", {carall1::kResultLeft, carall1::kActualTop + 6 * carall1::kActualStep, carall1::kResultWidth},
                      &ActualCostPanel::DeductionClaim, 0),
    carall1::PanelLine<ActualCostPanel>("Line3_0", carall1::kResultLeft, 810 + 285, carall1::kResultWidth, 15),
    carall1::PanelLine<ActualCostPanel>("Line3_1", carall1::kResultLeft, 1140 + 285, carall1::kResultWidth, 30),
    carall1::PanelLine<ActualCostPanel>("Line3_2", carall1::kResultLeft, 1800 + 285, carall1::kResultWidth, 15),
    carall1::PanelLine<ActualCostPanel>("Line3_3", carall1::kResultLeft, 2130 + 285, carall1::kResultWidth, 45),
};

// A panel as its boxes show it: each figure rounded to its box's decimals (ShownFigure).
template <class Panel, std::size_t N>
Panel AsShown(Panel panel, const Field<Panel> (&fields)[N]) {
    for (const Field<Panel>& f : fields)
        if (f.bind.amount) panel.*f.bind.amount = ShownFigure(panel.*f.bind.amount, f.format.decimals);
    return panel;
}

// The controls the window takes from its table.
namespace carall1rows {
inline constexpr auto Text1 = Row<TextBox>(kCarAll1Fields, "Text1");
inline constexpr auto Option3 = Row<OptionButton>(kCarAll1Fields, "Option3");
inline constexpr auto Option4 = Row<OptionButton>(kCarAll1Fields, "Option4");
inline constexpr auto dtCarAlStartDate = Row<DateBox>(kCarAll1Fields, "dtCarAlStartDate");
inline constexpr auto dtCarAlEndDate = Row<DateBox>(kCarAll1Fields, "dtCarAlEndDate");
inline constexpr auto silgEdit14 = Row<NumBox>(kCarAll1Fields, "silgEdit14");
inline constexpr auto Text2 = Row<TextBox>(kCarAll1Fields, "Text2");
inline constexpr auto Line1 = Row<QFrame>(kCarAll1Fields, "Line1");
inline constexpr auto Check1 = Row<CheckBox>(kCarAll1Fields, "Check1");
inline constexpr auto Check2 = Row<CheckBox>(kCarAll1Fields, "Check2");
inline constexpr auto cmdOk = Row<Button>(kCarAll1Fields, "cmdOk");
inline constexpr auto cmdCalculate = Row<Button>(kCarAll1Fields, "cmdCalculate");
inline constexpr auto cmdPrint = Row<Button>(kCarAll1Fields, "cmdPrint");
// The rows whose labels go with the dates.
inline constexpr auto dated = RowsNamed<QWidget>(kCarAll1Fields, {"dtCarAlStartDate", "dtCarAlEndDate", "silgEdit12"});
}  // namespace carall1rows

// The controls the window takes from its table.
namespace deemedrows {
inline constexpr auto Label2_12 = Row<Label>(kDeemedCostFields, "Label2_12");
}  // namespace deemedrows

}  // namespace gravon
