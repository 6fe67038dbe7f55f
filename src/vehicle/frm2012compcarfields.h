/*
 * The window's whole layout is a constant table of Field records, each made by a small constexpr
 * helper that fixes its kind, name, place, number format and, for inputs, a member pointer into
 * VehicleEntry. At build time the window walks kCompCarFields to create every control, styles each
 * by kind, and connects each bound input so typed changes land in that member. compcarrows picks
 * out by name the controls the window keeps pointers to. kCompCarFigureBoxes maps each
 * CompCarFigure index to a number box, so calculated figures are written by position. Renaming a
 * row means renaming it in every lookup here.
 */
#pragma once
// The company car window (frm2012CompCar) as data: its labels and boxes row by row, the
// left column first, then the right one (reached by Tab after the whole left one), the
// totals in Frame2 and the button row. Each input names the field of the list's entry it
// edits (`bind`); the window stores into entry CurrentVehicle itself, as the entry moves
// with the list. kCompCarFigureBoxes gives the box that shows each figure the
// calculation hands back. Places are twips.

#include <array>
#include <string>
#include <string_view>

#include "platform/field.h"
#include "taxyear/module1.h"
#include "vehicle/model/companycar.h"

namespace gravon {

namespace compcar {

// The window's size, handed to ChildWindow by the constructor; Frame2 spans kWidth - 240, leaving
// 120 twips on each side.
constexpr int kWidth = 12720;
constexpr int kHeight = 6885;
// A label taller than this counts as a note and is word-wrapped and top-aligned by buildControls;
// rows are 270 apart, so a one-row control leaves a 15-twip gap.
constexpr int kRowHeight = 255;
// Top of row r: Row(0) = 120, Row(14) = 3900, Row(17) = 4710; the 765-high note on row 17 ends at
// 5475, just above Frame2 at 5520.
constexpr int Row(int r) { return 120 + r * 270; }

constexpr int kLabelLeft = 120;  // the longest caption, "Total code 3802 f/benefits on IRP5's", fits
constexpr int kBoxLeft = 3000;
// Left boxes end at 3000 + 1335 = 4335, which leaves 105 twips before kExtraLeft.
constexpr int kBoxWidth = 1335;
// 3000 - 120 - 60 = 2820, so a left caption stops 60 twips short of its box.
constexpr int kLeftLabelWidth = kBoxLeft - kLabelLeft - 60;
constexpr int kExtraLeft = 4440;  // check boxes, notes and "kms" right of the left boxes
constexpr int kRightLabelLeft = 7080;
// The SARS table check box stands out left of the right column's labels, so that its
// caption, "Fuel component" and the box fit on one row with room between them.
constexpr int kSarsCheckLeft = kRightLabelLeft - 300;
// Right boxes end at 11280 + 1320 = 12600, which is kWidth less the same 120-twip margin as the
// left side.
constexpr int kRightBoxLeft = 11280;
constexpr int kRightBoxWidth = 1320;
// 11280 - 7080 - 60 = 4140 twips for a right-column caption.
constexpr int kRightLabelWidth = kRightBoxLeft - kRightLabelLeft - 60;
constexpr int k80Left = 10260;  // the 80 % boxes narrower, so the pay rows' captions fit
// 11280 - 10260 - 60 = 960 for each 80 % box, and the pay captions get 10260 - 7080 - 60 = 3120.
constexpr int k80Width = kRightBoxLeft - k80Left - 60;
constexpr int kPayLabelWidth = k80Left - kRightLabelLeft - 60;
// Frame2 is 600 high, so it ends at 6120, 120 twips above the button row.
constexpr int kFrame2Top = 5520;
constexpr int kButtonTop = 6240;

// Whole numbers of at most nine digits, 0 to 999 999 999, shown as " 0".
constexpr BoxFormat kWholeFormat = AmountFormat(9, 0, 999999999);

using E = VehicleEntry;

// A label; a note of more than one line (a taller place) wraps its words.
constexpr Field<E> Caption(const char* name, const char* text, int left, int top, int width, int height = 0) {
    // Height defaults to 0; only a height above kRowHeight makes the window wrap the label, as
    // with the 765-high note on row 17.
    return {.kind = FieldKind::Label, .name = name, .place = {left, top, width, height}, .text = text};
}
// An input of whole figures, and the field of the entry it edits (none: the window's own).
constexpr Field<E> Whole(const char* name, int left, int top, int width, double E::*field = nullptr) {
    // A null field leaves the binding empty, so bindInputs skips the box: numActual3802 is such a
    // box, and the window connects it to the shared Actual3802 value itself.
    return {.kind = FieldKind::Number,
            .name = name,
            .place = {left, top, width},
            .digits = Digits::Whole,
            .format = kWholeFormat,
            .bind = {.amount = field}};
}
// A result box has no binding, so nothing it shows is stored back; its value comes from the
// calculation through kCompCarFigureBoxes, and buildControls sets it bold like numbers and dates.
constexpr Field<E> Shown(const char* name, int left, int top, int width) {
    return {.kind = FieldKind::Result,
            .name = name,
            .place = {left, top, width},
            .digits = Digits::Whole,
            .format = kWholeFormat};
}
// The member pointer serves twice: bindInputs stores typed text into it, and buildControls takes
// the box's maximum length from TextLength of the same pointer.
constexpr Field<E> Entry(const char* name, int left, int top, int width, std::string E::*field) {
    return {.kind = FieldKind::Text, .name = name, .place = {left, top, width}, .bind = {.text = field}};
}
// The date is kept in a double member; showEntry casts it to int to fill the box, and the printout
// counts days as end - start + 1, so equal start and end dates give 1.
constexpr Field<E> Day(const char* name, int left, int top, int width, double E::*field) {
    return {.kind = FieldKind::Date, .name = name, .place = {left, top, width}, .bind = {.amount = field}};
}
// A check box and the entry's flag it edits, 0 or 1 (none: the window's own).
constexpr Field<E> Tick(const char* name, const char* text, int left, int top, int width, Integer E::*flag = nullptr) {
    // A tick stores 1 and an untick 0; showEntry ticks the box only for a stored 1, so any other
    // value shows unticked. chkAutoCalc3802 has no flag and is wired to AutoSplit3802 by the
    // window.
    return {.kind = FieldKind::Check, .name = name, .place = {left, top, width}, .text = text, .bind = {.whole = flag}};
}
// Every button is 1215 by 375 on the button row; their lefts step by 1335 (240, 1575, ... 8250),
// leaving 120 twips between neighbours.
constexpr Field<E> Push(const char* name, const char* text, int left) {
    return {.kind = FieldKind::Button, .name = name, .place = {left, kButtonTop, 1215, 375}, .text = text};
}
// A list button: it shows another entry, so a date being left is judged before it acts.
constexpr Field<E> ListPush(const char* name, const char* text, int left) {
    // Back, Add, Delete and Forward get judgesEntryFirst; Ok, Calculate and Print are plain
    // buttons.
    Field<E> f = Push(name, text, left);
    f.judgesEntryFirst = true;
    return f;
}
// The name must equal the Frame row's name; the four totals rows use tops of 240 within the
// frame's 600-twip height.
constexpr Field<E> InFrame2(Field<E> f) {
    f.in = "Frame2";
    return f;
}
// Takes any helper's result, so captions, inputs and check boxes alike join the second Tab group
// (tab 1); every other row keeps the default.
constexpr Field<E> RightColumn(Field<E> f) {
    f.tab = 1;
    return f;
}

// Table order is also the order buildControls creates and styles controls, bindInputs connects
// them and showEntry writes them; showEntry then sets the fuel box the SARS flag does not use to
// 0.
inline constexpr Field<VehicleEntry> kCompCarFields[] = {
    {.kind = FieldKind::Frame, .name = "Frame2", .place = {120, kFrame2Top, kWidth - 240, 600}},
    Caption("Label1_6", "Vehicle registration number", kLabelLeft, Row(0), kLeftLabelWidth),
    Entry("txtCCRegNumber", kBoxLeft, Row(0), kBoxWidth, &E::CCRegNumber),
    Tick("chkBussMilage", "Did you keep a log book detailing business mileage?", kLabelLeft, Row(1), 5400,
         &E::BussMilage),
    Caption("Label1_16", "Car Make", kLabelLeft, Row(2), kLeftLabelWidth),
    Entry("txtCCMake", kBoxLeft, Row(2), 2700, &E::CCMake),
    Caption("Label1_3", "Car Model", kLabelLeft, Row(3), kLeftLabelWidth),
    Entry("txtCCModel", kBoxLeft, Row(3), 2700, &E::CCModel),
    Caption("Label1_34", "Year of manufacture", kLabelLeft, Row(4), kLeftLabelWidth),
    Entry("txtYearOfManfact", kBoxLeft, Row(4), 735, &E::YearOfManfact),
    Caption("Label1_0", "Price of vehicle (incl VAT)", kLabelLeft, Row(5), kLeftLabelWidth),
    Whole("numCCPrice", kBoxLeft, Row(5), kBoxWidth, &E::CCPrice),
    Tick("chkMaintIncluded", "Maint. plan included?   ", kExtraLeft, Row(5), 2400, &E::MaintIncluded),
    Caption("Label1_7", "Start date ", kLabelLeft, Row(6), 765),
    Day("dtCCStartDate", 1005, Row(6), 1215, &E::CCStartDate),
    Caption("Label1_35", "End date", 2280, Row(6), 700),
    Day("dtCCEndDate", kBoxLeft, Row(6), 1215, &E::CCEndDate),
    Caption("Label1_8", "No of days ", 4320, Row(6), 960),
    Shown("numCCMonths", 5340, Row(6), 600),
    Caption("Label1_26", "End mileage", kLabelLeft, Row(7), kLeftLabelWidth),
    Whole("numEndMileage", kBoxLeft, Row(7), kBoxWidth, &E::EndMileage),
    Caption("Label1_9", "kms", kExtraLeft, Row(7), 480),
    Caption("Label1_25", "Start mileage", kLabelLeft, Row(8), kLeftLabelWidth),
    Whole("numStartMileage", kBoxLeft, Row(8), kBoxWidth, &E::StartMileage),
    Caption("Label1_10", "kms", kExtraLeft, Row(8), 480),
    Caption("Label1_30", "Total distance", kLabelLeft, Row(9), kLeftLabelWidth),
    Whole("numTotalDistance", kBoxLeft, Row(9), kBoxWidth, &E::TotalDistance),
    Caption("Label1_11", "kms", kExtraLeft, Row(9), 480),
    Caption("Label1_24", "Business distance", kLabelLeft, Row(10), kLeftLabelWidth),
    Whole("numBusDistance", kBoxLeft, Row(10), kBoxWidth, &E::BusDistance),
    Caption("Label1_12", "kms", kExtraLeft, Row(10), 480),
    Caption("Label1_13", "Private distance", kLabelLeft, Row(11), kLeftLabelWidth),
    Shown("numPrivateDistance", kBoxLeft, Row(11), kBoxWidth),
    Caption("Label1_14", "kms", kExtraLeft, Row(11), 480),
    Caption("Label1_15", "True inclusion amount", kLabelLeft, Row(12), kLeftLabelWidth),
    Shown("numTrueInclusion", kBoxLeft, Row(12), kBoxWidth),
    Caption("Label1_17", "(adjusted for private mileage)", kExtraLeft, Row(12), 2520),
    Caption("Label1_32", "Total code 3802 f/benefits on IRP5's", kLabelLeft, Row(13), kLeftLabelWidth),
    Whole("numActual3802", kBoxLeft, Row(13), kBoxWidth),
    Caption("Label1_36", "Code 3802 f/benefit for this car\t", kLabelLeft, Row(14), kLeftLabelWidth),
    Whole("numFB3802ThisCar", kBoxLeft, Row(14), kBoxWidth, &E::FB3802ThisCar),
    // A little left of the notes, so its caption keeps clear of the weekly amount's caption.
    Tick("chkAutoCalc3802", "Auto-calculate f/benefit splits", kExtraLeft - 60, Row(14), 2610),
    Caption("Label1_33", "True inclusion amount", kLabelLeft, Row(15), kLeftLabelWidth),
    Shown("numTrueInclusion_1", kBoxLeft, Row(15), kBoxWidth),
    Caption("Label1_31", "Less fuel & expenses", kLabelLeft, Row(16), kLeftLabelWidth),
    Shown("numFuelExp", kBoxLeft, Row(16), kBoxWidth),
    Caption("Label1_19", "Adjustment to taxable income", kLabelLeft, Row(17), kLeftLabelWidth),
    Shown("numAdjustTaxableInc", kBoxLeft, Row(17), kBoxWidth),
    Caption("Label1_38", "(SARS's claim awarded against taxable income)", kExtraLeft, Row(17), 1440, 765),
    Shown("numAdjustTaxableIncSARS", 5940, Row(17), 1020),

    RightColumn(Caption("Label1_1", "Fuel expenses paid by employee", kRightLabelLeft, Row(0), kRightLabelWidth)),
    RightColumn(
        Caption("Label1_20", "Actual fuel expenses paid by the employee", kRightLabelLeft, Row(1), kRightLabelWidth)),
    RightColumn(Whole("numActualExpEmployee", kRightBoxLeft, Row(1), kRightBoxWidth, &E::ActualExpEmployee)),
    RightColumn(
        Tick("chkSARSTable", "Or use SARS's cents/km fuel table? ", kSarsCheckLeft, Row(2), 3150, &E::SARSTable)),
    RightColumn(Caption("Label1_18", "Fuel component", kSarsCheckLeft + 3150, Row(2), 1275)),
    RightColumn(Shown("numFuelComponent", kRightBoxLeft, Row(2), kRightBoxWidth)),
    RightColumn(
        Caption("lable1_5", "Fuel expenses reimbursement\t by employer", kRightLabelLeft, Row(3), kRightLabelWidth)),
    RightColumn(Whole("numFuelReimbEmployer", kRightBoxLeft, Row(3), kRightBoxWidth, &E::FuelReimbEmployer)),
    RightColumn(Caption("Label1_4", "Fuel claim (adjusted for mileage)", kRightLabelLeft, Row(4), kRightLabelWidth)),
    RightColumn(Shown("numFuelClaim", kRightBoxLeft, Row(4), kRightBoxWidth)),
    RightColumn(Caption("Label1_2", "Additional expenses paid by taxpayer", kRightLabelLeft, Row(5), kRightLabelWidth)),
    RightColumn(Caption("Label1_28", "Employee paid ALL insurance costs", kRightLabelLeft, Row(6), kRightLabelWidth)),
    RightColumn(Whole("numEmpPaidInsurance", kRightBoxLeft, Row(6), kRightBoxWidth, &E::EmpPaidInsurance)),
    RightColumn(Caption("Label1_27", "Employee paid ALL licensing fees", kRightLabelLeft, Row(7), kRightLabelWidth)),
    RightColumn(Whole("numEmpPaidLicence", kRightBoxLeft, Row(7), kRightBoxWidth, &E::EmpPaidLicence)),
    RightColumn(Caption("Label1_22", "Employee paid ALL maintenance costs", kRightLabelLeft, Row(8), kRightLabelWidth)),
    RightColumn(Whole("numEmpPaidMaintenance", kRightBoxLeft, Row(8), kRightBoxWidth, &E::EmpPaidMaintenance)),
    RightColumn(Caption("Label1_21", "Total additional expenses (adjusted for mileage)", kRightLabelLeft, Row(9),
                        kRightLabelWidth)),
    RightColumn(Shown("numTotAddExpense", kRightBoxLeft, Row(9), kRightBoxWidth)),
    RightColumn(Caption("Label1_42", "IRP5 code 3802 amount for this car", kRightLabelLeft, Row(10), kRightLabelWidth)),
    RightColumn(Shown("numIRP53802", kRightBoxLeft, Row(10), kRightBoxWidth)),
    RightColumn(Caption("Label1_40", "80%", k80Left, Row(11), k80Width)),
    RightColumn(Caption("Label1_41", "20%", kRightBoxLeft, Row(11), kRightBoxWidth)),
    RightColumn(
        Caption("Label1_23", "Monthly f/benefit amount for this car", kRightLabelLeft, Row(12), kPayLabelWidth)),
    RightColumn(Shown("numMonFB80", k80Left, Row(12), k80Width)),
    RightColumn(Shown("numMonFB20", kRightBoxLeft, Row(12), kRightBoxWidth)),
    RightColumn(
        Caption("Label1_37", "Fortnightly f/benefit amount for this car ", kRightLabelLeft, Row(13), kPayLabelWidth)),
    RightColumn(Shown("numFortFB80", k80Left, Row(13), k80Width)),
    RightColumn(Shown("numFortFB20", kRightBoxLeft, Row(13), kRightBoxWidth)),
    RightColumn(Caption("Label1_39", "Weekly f/benefit amount for this car", kRightLabelLeft, Row(14), kPayLabelWidth)),
    RightColumn(Shown("numWeekFB80", k80Left, Row(14), k80Width)),
    RightColumn(Shown("numWeekFB20", kRightBoxLeft, Row(14), kRightBoxWidth)),

    InFrame2(Caption("Label1_5", "Total Adjustment to taxable income", 120, 240, 2790)),
    InFrame2(Shown("numTotAdjustTaxableInc", 2940, 240, kBoxWidth)),
    InFrame2(Caption("Label1_29", "(SARS's claim awarded against taxable income)", 4350, 240, 3780)),
    InFrame2(Shown("numTotAdjustTaxableIncSARS", 8160, 240, kBoxWidth)),

    Push("cmdOk", "&Ok", 240),
    ListPush("cmdBack", "&Back", 1575),
    ListPush("cmdAdd", "&Add", 2910),
    ListPush("cmdDelete", "&Delete", 4245),
    ListPush("cmdForward", "&Forward", 5580),
    Push("cmdCalculate", "&Calculate", 6915),
    Push("cmdPrint", "&Print", 8250),
};

}  // namespace compcar

using compcar::kCompCarFields;

// The controls the window takes from its table.
namespace compcarrows {
// Each reference finds its row by name; the type given is what form_.get returns, so it must agree
// with the helper that made that row, such as TextBox for an Entry row.
inline constexpr auto Frame2 = Row<Frame>(kCompCarFields, "Frame2");
inline constexpr auto txtCCRegNumber = Row<TextBox>(kCompCarFields, "txtCCRegNumber");
inline constexpr auto Label1_6 = Row<Label>(kCompCarFields, "Label1_6");
inline constexpr auto numActual3802 = Row<NumBox>(kCompCarFields, "numActual3802");
inline constexpr auto numFB3802ThisCar = Row<NumBox>(kCompCarFields, "numFB3802ThisCar");
inline constexpr auto numActualExpEmployee = Row<NumBox>(kCompCarFields, "numActualExpEmployee");
inline constexpr auto numFuelComponent = Row<NumBox>(kCompCarFields, "numFuelComponent");
inline constexpr auto numAdjustTaxableInc = Row<NumBox>(kCompCarFields, "numAdjustTaxableInc");
inline constexpr auto chkSARSTable = Row<CheckBox>(kCompCarFields, "chkSARSTable");
inline constexpr auto chkAutoCalc3802 = Row<CheckBox>(kCompCarFields, "chkAutoCalc3802");
inline constexpr auto dtCCStartDate = Row<DateBox>(kCompCarFields, "dtCCStartDate");
inline constexpr auto dtCCEndDate = Row<DateBox>(kCompCarFields, "dtCCEndDate");
inline constexpr auto cmdOk = Row<Button>(kCompCarFields, "cmdOk");
inline constexpr auto cmdBack = Row<Button>(kCompCarFields, "cmdBack");
inline constexpr auto cmdAdd = Row<Button>(kCompCarFields, "cmdAdd");
inline constexpr auto cmdDelete = Row<Button>(kCompCarFields, "cmdDelete");
inline constexpr auto cmdForward = Row<Button>(kCompCarFields, "cmdForward");
inline constexpr auto cmdCalculate = Row<Button>(kCompCarFields, "cmdCalculate");
inline constexpr auto cmdPrint = Row<Button>(kCompCarFields, "cmdPrint");
// A result box the calculation fills with the days of use; buildControls narrows it to two digits
// and no decimals.
inline constexpr auto numCCMonths = Row<NumBox>(kCompCarFields, "numCCMonths");
}  // namespace compcarrows

// The headings, underlined.
inline constexpr auto kCompCarHeadings = RowsNamed<Label>(kCompCarFields, {"Label1_1", "Label1_2"});

// The box that shows each figure of CompCarDisplay, in CompCarFigure's order.
inline constexpr std::array<FieldRef<NumBox>, kCompCarFigures> kCompCarFigureBoxes =
    RowsNamed<NumBox>(kCompCarFields, {
    "numFB3802ThisCar",
    "numTotalDistance",
    "numBusDistance",
    "numPrivateDistance",
    "numCCMonths",
    "numTrueInclusion",
    "numTrueInclusion_1",
    "numFuelComponent",
    "numFuelClaim",
    "numTotAddExpense",
    "numFuelExp",
    "numAdjustTaxableInc",
    "numAdjustTaxableIncSARS",
    "numTotAdjustTaxableInc",
    "numTotAdjustTaxableIncSARS",
    "numIRP53802",
    "numMonFB80",
    "numMonFB20",
    "numFortFB80",
    "numFortFB20",
    "numWeekFB80",
    "numWeekFB20",
});
// The name of the box that shows a figure, indexed by the figure's integer value: the first figure
// maps to "numFB3802ThisCar". That box, numTotalDistance and numBusDistance are bound inputs as
// well as figure boxes; applyDisplay writes them with quiet_ raised, so those writes are not
// stored back through the bindings.
constexpr std::string_view BoxOf(CompCarFigure figure) { return kCompCarFigureBoxes[static_cast<std::size_t>(figure)].name; }

}  // namespace gravon
