#pragma once
// The loans window's fields: the mode line, the four loan figures (program-wide values,
// each stored there as it changes), the two totals shown after "&Fin. charges", the mode
// frame and the buttons; and the controls of its print panel. The digits the period and
// rate boxes take go beyond their bounds (600 months, 50 %), so that a figure above them
// can be typed and answered with its message, which is kept in MsgText and MsgTitle.
// A total's binding only reads (the window writes the box).

#include "finance/financefields.h"
#include "finance/model/loansolver.h"

namespace gravon {

namespace loansfields {

constexpr int kCaptionLeft = 360, kCaptionWidth = 1695;
constexpr int kColonLeft = 2040, kColonWidth = 375;
constexpr int kUnitLeft = 4200;

// A button along the bottom, 375 twips high.
constexpr Field<Module1> Command(const char* name, const char* text, int left, int top, int width) {
    return {.kind = FieldKind::Button, .name = name, .place = {left, top, width, 375}, .text = text};
}

// A mode option in the mode frame.
constexpr Field<Module1> Mode(const char* name, int k) {
    return {.kind = FieldKind::Option, .name = name, .place = {120, 240 + 240 * k, 1935}, .text = kLoanModes[k],
            .in = "fraLoanCalcMode"};
}

}  // namespace loansfields

inline constexpr Field<Module1> kLoansFields[] = {
    {.kind = FieldKind::Label, .name = "Label12_2", .place = {240, 120, 855}, .text = "Loans :"},
    {.kind = FieldKind::Label, .name = "Label12_0",
     .place = {loansfields::kCaptionLeft, 480, loansfields::kCaptionWidth}, .text = "Calculate mode"},
    {.kind = FieldKind::Label, .name = "Label11_6", .place = {loansfields::kColonLeft, 480, loansfields::kColonWidth},
     .text = ": "},
    {.kind = FieldKind::Label, .name = "Label12_1", .place = {2760, 480, 2055}},  // the mode text

    {.kind = FieldKind::Number, .name = "numPrinAmount", .place = {2520, 960, 1575},
     .caption = {"Principal amount", "Label11_0"}, .lead = {": R", "Label11_7"},
     .format = AmountFormat(8, 2, 99999999.99), .bind = {.amount = &Module1::LoanPrincipal},
     .leave = LeaveRule::BlankToZero},
    {.kind = FieldKind::Number, .name = "numPeriod", .place = {3360, 1200, 735},
     .caption = {"Period", "Label11_1"}, .lead = {": ", "Label11_8"},
     .unit = {"months.", "Label11_13", loansfields::kUnitLeft, 735}, .digits = Digits::Whole,
     .format = BoxFormat{0, 3, 0, 0.0, 600.0}, .bind = {.amount = &Module1::LoanPeriod},
     .message = "The maximum period  allowed is 600 months", .title = "Incorrect Period!", .noted = KeepMessage},
    {.kind = FieldKind::Number, .name = "numIntRate", .place = {3360, 1440, 735},
     .caption = {"Interest rate", "Label11_2"}, .lead = {": ", "Label11_9"},
     .unit = {"% p.a.", "Label11_14", loansfields::kUnitLeft, 615}, .format = BoxFormat{3, 3, 3, 0.0, 50.0},
     .bind = {.amount = &Module1::LoanRate}, .leave = LeaveRule::BlankToZero,
     .message = "The maximum interest rate allowed is 50%", .title = "Incorrect Interest Rate!", .noted = KeepMessage},
    {.kind = FieldKind::Number, .name = "numMonRePay", .place = {2640, 1680, 1455},
     .caption = {"Monthly repayment", "Label11_3"}, .lead = {": R", "Label11_10"},
     .format = AmountFormat(7, 2, 9999999.99), .bind = {.amount = &Module1::LoanRepayment},
     .leave = LeaveRule::BlankToZero},

    // The two totals, hidden until "&Fin. charges".
    {.kind = FieldKind::Result, .name = "numAns1", .place = {2400, 2160, 1695},
     .caption = {"Total Interest", "Label11_4"}, .lead = {": R", "Label11_11"},
     .format = AmountFormat(9, 2), .bind = {.get = LoanTotalInterest}, .hidden = true},
    {.kind = FieldKind::Result, .name = "numAns2", .place = {2400, 2400, 1695},
     .caption = {"Total Repayments", "Label11_5"}, .lead = {": R", "Label11_12"},
     .format = AmountFormat(9, 2), .bind = {.get = LoanTotalRepayments}, .hidden = true},

    {.kind = FieldKind::Frame, .name = "fraLoanCalcMode", .place = {5040, 960, 2415, 1335}, .text = "Calculate Mode"},
    loansfields::Mode("optLoanCalc_0", 0),
    loansfields::Mode("optLoanCalc_1", 1),
    loansfields::Mode("optLoanCalc_2", 2),
    loansfields::Mode("optLoanCalc_3", 3),

    loansfields::Command("cmdOk", "&OK", 1080, 2880, 1095),
    loansfields::Command("cmdCalculate", "&Calculate", 1080, 3360, 1095),
    loansfields::Command("cmdFinCharge", "&Fin. charges", 2880, 2880, 1470),
    loansfields::Command("cmdPrint", "&Print", 2880, 3360, 1470),
    loansfields::Command("cmdAnnAmort", "&Annual Amort.", 5040, 2880, 1455),
    loansfields::Command("cmdMonAmort", "Mo&nthly Amort.", 5040, 3360, 1455),
};

// The controls the window takes from its tables.
namespace loansrows {
inline constexpr auto Label12_2 = Row<Label>(kLoansFields, "Label12_2");
inline constexpr auto Label12_1 = Row<Label>(kLoansFields, "Label12_1");
inline constexpr auto numPrinAmount = Row<NumBox>(kLoansFields, "numPrinAmount");
inline constexpr auto numPeriod = Row<NumBox>(kLoansFields, "numPeriod");
inline constexpr auto numIntRate = Row<NumBox>(kLoansFields, "numIntRate");
inline constexpr auto numMonRePay = Row<NumBox>(kLoansFields, "numMonRePay");
inline constexpr auto numAns1 = Row<NumBox>(kLoansFields, "numAns1");
inline constexpr auto numAns2 = Row<NumBox>(kLoansFields, "numAns2");
inline constexpr auto fraLoanCalcMode = Row<Frame>(kLoansFields, "fraLoanCalcMode");
inline constexpr auto optLoanCalc = Rows<OptionButton, 4>(kLoansFields, "optLoanCalc_");
inline constexpr auto cmdOk = Row<Button>(kLoansFields, "cmdOk");
inline constexpr auto cmdCalculate = Row<Button>(kLoansFields, "cmdCalculate");
inline constexpr auto cmdFinCharge = Row<Button>(kLoansFields, "cmdFinCharge");
inline constexpr auto cmdPrint = Row<Button>(kLoansFields, "cmdPrint");
inline constexpr auto cmdAnnAmort = Row<Button>(kLoansFields, "cmdAnnAmort");
inline constexpr auto cmdMonAmort = Row<Button>(kLoansFields, "cmdMonAmort");
}  // namespace loansrows

// Where the loans window's caption and colon labels stand.
inline constexpr Beside kLoansCaption{nullptr, nullptr, loansfields::kCaptionLeft, loansfields::kCaptionWidth};
inline constexpr Beside kLoansColon{nullptr, nullptr, loansfields::kColonLeft, loansfields::kColonWidth};

// The print panel's own controls, on the panel: whether a schedule is included, and which.
inline constexpr Field<Module1> kLoansPrintFields[] = {
    {.kind = FieldKind::Frame, .name = "fraIncAmort", .place = {240, 1200, 2295, 1095}, .shade = Shade::Cyan},
    {.kind = FieldKind::Option, .name = "Option1_0", .place = {120, 360, 1935}, .text = "Annual", .in = "fraIncAmort"},
    {.kind = FieldKind::Option, .name = "Option1_1", .place = {120, 720, 1935}, .text = "Monthly ",
     .in = "fraIncAmort"},
    {.kind = FieldKind::Check, .name = "Check1", .place = {360, 1200, 2055}, .text = "Include Amortization"},
};

namespace loansrows {
inline constexpr auto fraIncAmort = Row<Frame>(kLoansPrintFields, "fraIncAmort");
inline constexpr auto Option1 = Rows<OptionButton, 2>(kLoansPrintFields, "Option1_");
inline constexpr auto Check1 = Row<CheckBox>(kLoansPrintFields, "Check1");
}  // namespace loansrows

}  // namespace gravon
