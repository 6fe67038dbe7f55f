#pragma once
// The salary package windows as data: the four variants (net-to-gross frmGravonAnn /
// frmGravonMon, gross-to-net frmMaplorAnn / frmMaplorMon), the table of fields each one is
// built from, the boxes of the "Cost to company" column that copy a box of the main
// column, and which figure of the calculation each result box shows. Plain C++, so the
// model test replays the worked cases through the names the windows use.
//
// The window is a grid of rows 240 twips apart: a caption, the "R" and box of the main
// column, and the "R" and box of the "Cost to company" column (Frame2). The rows that
// differ between the variants come from the variant's record.

#include <array>
#include <cstddef>
#include <span>

#include "package/model/packagemodel.h"
#include "platform/field.h"

namespace gravon {

// What differs between the four windows.
struct PackageVariant {
    const char* className;
    const char* caption;
    int widthTwips;
    int heightTwips;
    bool minimiseButton;
    PackageDirection direction;
    PackagePeriod period;
    const char* amountCaption;   // caption of the numNetMonSalReq row
    const char* resultCaption;   // caption of the numGrossSal row
    const char* skillsCaption;   // caption of the skills levy row
    bool medDeductRow;           // the "Medical deductions" row is shown
    int pmemsMaximum;            // numPMems: 0 to 999 (annual) or 99 (monthly)
    int pmemsDigits;
    int frame1Left, frame1Top, frame1Width;  // the print panel
    int frame3Left, frame3Top;   // the Setup panel
    const char* taRateCaption;   // caption of the travel allowance inclusion rate row
    int taRateOptionsTop, taRateLabelTop;
    int uifRLabelLeft;           // the "  R" label before numUIFLimit
    const char* monAnn;          // heading of the printout
    const char* monAnnSal;       // wording of the amount field of the printout
    const char* reportTemplate;  // "Gravon.rpt" or "Maplor.rpt"
    const char* titleStem;       // the preview title's stem
};

inline constexpr PackageVariant kGravonAnnVariant{
    .className = "frmGravonAnn",
    .caption = "Gravon : Annual Calculation",
    .widthTwips = 7590,
    .heightTwips = 6810,
    .minimiseButton = true,
    .direction = PackageDirection::NetToGross,
    .period = PackagePeriod::Annual,
    .amountCaption = "Net annual salary required",
    .resultCaption = "Gross salary",
    .skillsCaption = "Skills levy",
    .medDeductRow = true,
    .pmemsMaximum = 999,
    .pmemsDigits = 3,
    .frame1Left = 2348,
    .frame1Top = 1680,
    .frame1Width = 2895,
    .frame3Left = 1388,
    .frame3Top = 960,
    .taRateCaption = "Travel allowance inclusion rate :",
    .taRateOptionsTop = 2280,
    .taRateLabelTop = 2295,
    .uifRLabelLeft = 2880,
    .monAnn = "Gravon Salary Package Calculation : Annual",
    .monAnnSal = "Net annual salary required",
    .reportTemplate = "Gravon.rpt",
    .titleStem = "Gravon2014 Annual",
};

inline constexpr PackageVariant kGravonMonVariant{
    .className = "frmGravonMon",
    .caption = "Gravon : Monthly Calculation",
    .widthTwips = 7590,
    .heightTwips = 6735,
    .minimiseButton = false,
    .direction = PackageDirection::NetToGross,
    .period = PackagePeriod::Monthly,
    .amountCaption = "Net monthly salary required",
    .resultCaption = "Gross salary",
    .skillsCaption = "Skills levy",
    .medDeductRow = true,
    .pmemsMaximum = 99,
    .pmemsDigits = 2,
    .frame1Left = 2288,
    .frame1Top = 1440,
    .frame1Width = 3015,
    .frame3Left = 1388,
    .frame3Top = 1080,
    .taRateCaption = "Travel allowance inclusion rate",
    .taRateOptionsTop = 2280,
    .taRateLabelTop = 2295,
    .uifRLabelLeft = 2880,
    .monAnn = "Gravon Salary Package Calculation : Monthly",
    .monAnnSal = "Net monthly salary required",
    .reportTemplate = "Gravon.rpt",
    .titleStem = "Gravon2014 Monthly",
};

inline constexpr PackageVariant kMaplorAnnVariant{
    .className = "frmMaplorAnn",
    .caption = "Maplor : Annual Calculation",
    .widthTwips = 7590,
    .heightTwips = 6420,
    .minimiseButton = true,
    .direction = PackageDirection::GrossToNet,
    .period = PackagePeriod::Annual,
    .amountCaption = "Total package amount",
    .resultCaption = "Net salary(take-home)",
    .skillsCaption = "Skills levy",
    .medDeductRow = false,
    .pmemsMaximum = 999,
    .pmemsDigits = 3,
    .frame1Left = 2520,
    .frame1Top = 1560,
    .frame1Width = 2895,
    .frame3Left = 1680,
    .frame3Top = 750,
    .taRateCaption = "Travel allowance inclusion rate :",
    .taRateOptionsTop = 2280,
    .taRateLabelTop = 2295,
    .uifRLabelLeft = 2880,
    .monAnn = "Maplor Salary Package Calculation : Annual",
    .monAnnSal = "Net annual salary required",
    .reportTemplate = "Maplor.rpt",
    .titleStem = "Maplor2011 Annual",
};

inline constexpr PackageVariant kMaplorMonVariant{
    .className = "frmMaplorMon",
    .caption = "Maplor : Monthly Calculation",
    .widthTwips = 7590,
    .heightTwips = 6405,
    .minimiseButton = true,
    .direction = PackageDirection::GrossToNet,
    .period = PackagePeriod::Monthly,
    .amountCaption = "Total package amount",
    .resultCaption = "Net salary(take-home)",
    .skillsCaption = "Skills Development Levy",
    .medDeductRow = false,
    .pmemsMaximum = 99,
    .pmemsDigits = 2,
    .frame1Left = 2348,
    .frame1Top = 1755,
    .frame1Width = 2895,
    .frame3Left = 1388,
    .frame3Top = 975,
    .taRateCaption = "Travel allowance inclusion rate :",
    .taRateOptionsTop = 2265,
    .taRateLabelTop = 2280,
    .uifRLabelLeft = 2520,
    .monAnn = "Maplor Salary Package Calculation : Monthly",
    .monAnnSal = "Net monthly salary required",
    .reportTemplate = "Maplor.rpt",
    .titleStem = "Maplor2011 Monthly",
};

// ---- The grid -------------------------------------------------------------------------

inline constexpr int kPackageRowHeight = 240;
inline constexpr int kPackageCaptionLeft = 240;
inline constexpr int kPackageCaptionWidth = 3300;
inline constexpr int kPackageRLeft = 3600;  // the "R" before the main column
inline constexpr int kPackageRWidth = 225;
inline constexpr int kPackageBoxLeft = 3840;
inline constexpr int kPackageBoxWidth = 1335;
inline constexpr int kPackageDescriptionMaxLength = 50;  // txtOtherDet_0 .. _3

constexpr int PackageRowTop(int row) { return 120 + row * 240; }

// A window's table: its fields in the order they are made (the frame of the cost column
// first, the buttons last).
struct PackageFieldTable {
    std::array<Field<PackageInputs>, 64> fields{};
    std::size_t count = 0;

    constexpr Field<PackageInputs>& add(const Field<PackageInputs>& f) { return fields[count++] = f; }
    constexpr std::span<const Field<PackageInputs>> all() const { return {fields.data(), count}; }
};

namespace detail {

template <int k>
void SetOtherExpense(PackageInputs& in, double value) {
    in.OtherExpense[k] = value;
    UpdateOtherExpenseTotal(in);
}
inline constexpr void (*kSetOtherExpense[4])(PackageInputs&, double) = {SetOtherExpense<0>, SetOtherExpense<1>,
                                                                 SetOtherExpense<2>, SetOtherExpense<3>};

}  // namespace detail

// The four lines of other expenses: the description, the amount and its copy in the
// cost column.
inline constexpr const char* kOtherExpenseTexts[4] = {"txtOtherDet_0", "txtOtherDet_1", "txtOtherDet_2",
                                                      "txtOtherDet_3"};
inline constexpr const char* kOtherExpenseBoxes[4] = {"numOtherDet_0", "numOtherDet_1", "numOtherDet_2",
                                                      "numOtherDet_3"};
inline constexpr const char* kOtherExpenseCostBoxes[4] = {"numOtherDetCC_0", "numOtherDetCC_1", "numOtherDetCC_2",
                                                          "numOtherDetCC_3"};

// The table of a variant. Input boxes are bound to their working value and leave their
// entry as typed; "&No" and "&Yes" of the R/A directive, the copies and the once-off note
// are the window's own work.
constexpr PackageFieldTable PackageFields(const PackageVariant& v) {
    using In = PackageInputs;
    using F = Field<In>;
    constexpr Beside r{"R"};
    constexpr Beside costR{"R", nullptr, 120, kPackageRWidth};  // inside Frame2
    constexpr int costLeft = 360;
    const bool grossToNet = v.direction == PackageDirection::GrossToNet;

    PackageFieldTable t;
    F& frame2 =
        t.add({.kind = FieldKind::Frame, .name = "Frame2", .place = {5520, 0, 1815, 0}, .text = "Cost to company"});
    int row = 0;
    // A box of the main column, and one of the cost column on the same row.
    const auto box = [&](F f) {
        f.place.top = PackageRowTop(row);
        t.add(f);
    };
    const auto costBox = [&](F f) {
        f.place = {costLeft, PackageRowTop(row), 0, 0};
        f.lead = costR;
        f.in = "Frame2";
        if (f.kind == FieldKind::Number) f.format = AmountFormat();
        t.add(f);
    };
    const auto label = [&](const char* name, const char* text, int width = kPackageCaptionWidth) {
        t.add({.kind = FieldKind::Label, .name = name, .place = {kPackageCaptionLeft, PackageRowTop(row), width},
               .text = text});
    };

    box({.name = "numAge", .caption = {"Taxpayer's age"}, .digits = Digits::Whole, .format = AmountFormat(3, 0, 999),
         .bind = {.whole = &In::TaxpayerAge}});
    ++row;
    box({.name = "numNetMonSalReq", .caption = {v.amountCaption}, .lead = r, .format = AmountFormat(),
         .bind = {.amount = grossToNet ? &In::PackageAmount : &In::NetRequired}});
    if (grossToNet) costBox({.kind = FieldKind::Result, .name = "numCCNetMonSalReq"});
    ++row;
    box({.name = "numCompCar", .caption = {"Company car value"}, .lead = r, .bind = {.amount = &In::CarValue}});
    costBox({.name = "numCCCompCar", .bind = {.amount = &In::CarCostToCompany}});
    ++row;
    box({.name = "numTravAll", .caption = {"Travel allowance"}, .lead = r, .bind = {.amount = &In::TravelAllowance}});
    costBox({.kind = FieldKind::Result, .name = "numCCTravAll"});
    ++row;
    box({.name = "numMedAidCont", .caption = {"Med. aid fund contributions"}, .lead = r,
         .bind = {.amount = &In::EmployeeMedAid}});
    costBox({.name = "numCCMedAidCont", .bind = {.amount = &In::EmployerMedAid}});
    ++row;
    box({.name = "numPMems", .caption = {"Med. aid fund beneficiaries"}, .digits = Digits::Whole,
         .format = AmountFormat(v.pmemsDigits, 0, v.pmemsMaximum), .bind = {.amount = &In::MedAidMembers}});
    ++row;
    box({.name = "numOTaxFB", .caption = {"Other taxable f/benefits"}, .lead = r,
         .bind = {.amount = &In::OtherFringeBenefits}});
    costBox({.kind = FieldKind::Result, .name = "numCCOTaxFB"});
    ++row;
    box({.kind = FieldKind::Result, .name = "numPenDeduct", .caption = {"Pension deducted"}, .lead = r});
    costBox({.kind = FieldKind::Result, .name = "numCCPenDeduct"});
    ++row;
    box({.kind = FieldKind::Result, .name = "numProvFund", .caption = {"Provident fund"}, .lead = r});
    costBox({.kind = FieldKind::Result, .name = "numCCProvFund"});
    ++row;
    // The directive's options, "&No" left, "&Yes" right, between the caption and the box.
    label("lbl_numRADeduct", "R/A ded. (directive?)", 2160);
    box({.kind = FieldKind::Option, .name = "Option3_1", .place = {2220, 0, 600}, .text = "&No"});
    box({.kind = FieldKind::Option, .name = "Option3_0", .place = {2820, 0, 720}, .text = "&Yes"});
    box({.name = "numRADeduct", .lead = r, .bind = {.amount = &In::RADeduction}});
    ++row;
    // A row of the net-to-gross windows only; the gross-to-net ones keep the box hidden at 0.
    if (v.medDeductRow) {
        box({.name = "numMedDeduct", .caption = {"Medical deductions"}, .lead = r,
              .bind = {.amount = &In::MedicalDeductions}});
        ++row;
    } else {
        box({.name = "numMedDeduct", .caption = {"Medical deductions"}, .bind = {.amount = &In::MedicalDeductions},
              .hidden = true});
    }
    box({.kind = FieldKind::Result, .name = "numUIFCont", .caption = {"UIF contribution"}, .lead = r});
    costBox({.kind = FieldKind::Result, .name = "numCCUIFCont"});
    ++row;
    label("lbl_numCCSkillLev", v.skillsCaption);
    costBox({.kind = FieldKind::Result, .name = "numCCSkillLev"});
    ++row;
    box({.kind = FieldKind::Result, .name = "numMAns", .caption = {"Tax due"}, .lead = r});
    ++row;
    box({.kind = FieldKind::Result, .name = "numTaxCredit", .caption = {"Tax credit"}, .lead = r});
    ++row;
    box({.kind = FieldKind::Result, .name = "numTaxDeduct", .caption = {"Tax deduction"}, .lead = r});
    ++row;

    label("lbl_OtherExpenses", "Other Expenses :");  // underlined by the window
    ++row;
    for (int k = 0; k < 4; ++k) {
        t.add({.kind = FieldKind::Text, .name = kOtherExpenseTexts[k],
               .place = {kPackageCaptionLeft, PackageRowTop(row), 3015}});
        box({.name = kOtherExpenseBoxes[k], .lead = r, .bind = {.set = detail::kSetOtherExpense[k]}});
        costBox({.kind = FieldKind::Result, .name = kOtherExpenseCostBoxes[k]});
        ++row;
    }
    frame2.place.height = PackageRowTop(row) + 60;

    box({.kind = FieldKind::Result, .name = "numGrossSal", .caption = {v.resultCaption}, .lead = r});
    ++row;
    // The total, left of the main column (its caption right-aligned by the window), with the
    // hidden once-off car note to its right and on the whole line below.
    constexpr int totalLeft = 2280;
    box({.kind = FieldKind::Result, .name = "numTotCostComp", .place = {totalLeft},
         .caption = {"Total cost to company R", nullptr, 0, totalLeft - kPackageCaptionLeft - 15}});
    box({.kind = FieldKind::Label, .name = "sivbLB1_11", .place = {3660, 0, 2400},
         .text = "(plus a \"once-off\" cost of R", .hidden = true});
    box({.kind = FieldKind::Result, .name = "numOnceOff", .place = {6060, 0, 1275}, .hidden = true});
    ++row;
    box({.kind = FieldKind::Label, .name = "sivbLB1_5",
         .place = {kPackageCaptionLeft, 0, v.widthTwips - kPackageCaptionLeft - 120},
         .text = "for the company car and this does not include fuel, maintenance etc).", .hidden = true});
    ++row;

    // Never shown: read only by the print record.
    t.add({.name = "numAddBens", .place = {kPackageBoxLeft, v.heightTwips + 240}, .digits = Digits::Whole,
           .format = BoxFormat{0, 15, 0, std::nullopt, std::nullopt}, .hidden = true});

    const int buttonsTop = PackageRowTop(row) + 60;
    const char* buttons[5][2] = {{"cmdOk", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdSettings", "&Settings"},
                                 {"cmdRAExpl", "&R/A Explained"}, {"cmdPrint", "&Print"}};
    for (int i = 0; i < 5; ++i)
        t.add({.kind = FieldKind::Button, .name = buttons[i][0], .place = {120 + 1455 * i, buttonsTop, 1395, 375},
               .text = buttons[i][1]});
    return t;
}

inline constexpr PackageFieldTable kGravonAnnFields = PackageFields(kGravonAnnVariant);
inline constexpr PackageFieldTable kGravonMonFields = PackageFields(kGravonMonVariant);
inline constexpr PackageFieldTable kMaplorAnnFields = PackageFields(kMaplorAnnVariant);
inline constexpr PackageFieldTable kMaplorMonFields = PackageFields(kMaplorMonVariant);

// The table of a variant's window.
constexpr std::span<const Field<PackageInputs>> PackageFieldsOf(const PackageVariant& v) {
    if (&v == &kGravonMonVariant) return kGravonMonFields.all();
    if (&v == &kMaplorAnnVariant) return kMaplorAnnFields.all();
    if (&v == &kMaplorMonVariant) return kMaplorMonFields.all();
    return kGravonAnnFields.all();
}

// A control of the package windows: every variant's table holds it, or with `some`, at
// least one of them (the window then asks whether it has it).
template <class Control>
consteval FieldRef<Control> PackageRow(std::string_view name, bool some = false) {
    const std::span<const Field<PackageInputs>> tables[] = {kGravonAnnFields.all(), kGravonMonFields.all(),
                                                           kMaplorAnnFields.all(), kMaplorMonFields.all()};
    std::span<const Field<PackageInputs>> holder = tables[0];
    std::size_t held = holder.size();
    for (const auto& table : tables) {
        const std::size_t at = detail::IndexOf(table, name);
        if (at == table.size() && !some) return Row<Control>(table, name);  // fails the build, naming the row
        if (at < table.size()) {
            holder = table;
            held = at;
        }
    }
    return detail::Checked<Control>(holder, held);
}

// The R/A Explained panel: the rule, limit A and its figures, B, C and its figures (the
// two figure lines are written by the window), and "&OK".
inline constexpr Field<PackageInputs> kRAPanelFields[] = {
    {.kind = FieldKind::Frame, .name = "Frame4", .place = {120, 1560, 7350, 2280},
     .text = "R/A Explained(Annual Figures Shown)", .shade = Shade::Cyan},
    {.kind = FieldKind::Label, .name = "Label2_0", .place = {120, 300, 7110, 240},
     .text = "The maximum R/A contribution allowed is the greater between A, B or C.", .in = "Frame4"},
    {.kind = FieldKind::Label, .name = "Label2_1", .place = {120, 540, 7110, 240},
     .text = "A:  R 3 500 less employee pension contributions ", .in = "Frame4"},
    {.kind = FieldKind::Label, .name = "Label2_4", .place = {120, 780, 7110, 240}, .text = "", .in = "Frame4"},
    {.kind = FieldKind::Label, .name = "Label2_2", .place = {120, 1020, 7110, 240}, .text = "B: R 1 750",
     .in = "Frame4"},
    {.kind = FieldKind::Label, .name = "Label2_3", .place = {120, 1260, 7110, 240},
     .text = "C: 15% of non-retirement funding income. ", .in = "Frame4"},
    {.kind = FieldKind::Label, .name = "Label2_5", .place = {120, 1500, 7110, 240}, .text = "", .in = "Frame4"},
    {.kind = FieldKind::Button, .name = "cmdRAOK", .place = {3180, 1800, 975, 345}, .text = "&OK", .in = "Frame4"},
};

// The boxes of the cost column that show what a box of the main column holds (only the
// gross-to-net windows have numCCNetMonSalReq).
struct PackageCopy {
    FieldRef<NumBox> copy;
    FieldRef<NumBox> source;
};
inline constexpr PackageCopy kPackageCopies[] = {
    {PackageRow<NumBox>("numCCNetMonSalReq", true), PackageRow<NumBox>("numNetMonSalReq")},
    {PackageRow<NumBox>("numCCTravAll"), PackageRow<NumBox>("numTravAll")},
    {PackageRow<NumBox>("numCCOTaxFB"), PackageRow<NumBox>("numOTaxFB")},
    {PackageRow<NumBox>("numOtherDetCC_0"), PackageRow<NumBox>("numOtherDet_0")},
    {PackageRow<NumBox>("numOtherDetCC_1"), PackageRow<NumBox>("numOtherDet_1")},
    {PackageRow<NumBox>("numOtherDetCC_2"), PackageRow<NumBox>("numOtherDet_2")},
    {PackageRow<NumBox>("numOtherDetCC_3"), PackageRow<NumBox>("numOtherDet_3")},
};

// The boxes a calculation writes and the figure each shows, in the order written (the
// once-off car note apart). numRADeduct is an input: the allowed amount becomes the next
// one entered.
struct PackageShown {
    FieldRef<NumBox> box;
    double PackageDisplay::*figure;
};
inline constexpr PackageShown kPackageShown[] = {
    {PackageRow<NumBox>("numPenDeduct"), &PackageDisplay::pension},
    {PackageRow<NumBox>("numCCPenDeduct"), &PackageDisplay::employerPension},
    {PackageRow<NumBox>("numProvFund"), &PackageDisplay::provident},
    {PackageRow<NumBox>("numCCProvFund"), &PackageDisplay::employerProvident},
    {PackageRow<NumBox>("numRADeduct"), &PackageDisplay::raDeduction},
    {PackageRow<NumBox>("numUIFCont"), &PackageDisplay::uif},
    {PackageRow<NumBox>("numCCUIFCont"), &PackageDisplay::employerUIF},
    {PackageRow<NumBox>("numCCSkillLev"), &PackageDisplay::skillsLevy},
    {PackageRow<NumBox>("numMAns"), &PackageDisplay::taxDue},
    {PackageRow<NumBox>("numTaxCredit"), &PackageDisplay::taxCredit},
    {PackageRow<NumBox>("numTaxDeduct"), &PackageDisplay::taxDeduction},
    {PackageRow<NumBox>("numGrossSal"), &PackageDisplay::salary},
    {PackageRow<NumBox>("numTotCostComp"), &PackageDisplay::totalCostToCompany},
};

// The result boxes a calculation empties first (to 0) before it runs.
inline constexpr FieldRef<NumBox> kPackageClearedFirst[] = {
    PackageRow<NumBox>("numPenDeduct"), PackageRow<NumBox>("numCCPenDeduct"), PackageRow<NumBox>("numProvFund"),
    PackageRow<NumBox>("numCCProvFund"), PackageRow<NumBox>("numUIFCont"), PackageRow<NumBox>("numCCUIFCont"),
    PackageRow<NumBox>("numCCSkillLev"), PackageRow<NumBox>("numTaxDeduct"), PackageRow<NumBox>("numGrossSal"),
    PackageRow<NumBox>("numTotCostComp"),
};

// The controls the window takes from its tables.
namespace packagerows {
inline constexpr auto numPMems = PackageRow<NumBox>("numPMems");
inline constexpr auto numMedDeduct = PackageRow<NumBox>("numMedDeduct");
inline constexpr auto Option3_0 = PackageRow<OptionButton>("Option3_0");
inline constexpr auto Option3_1 = PackageRow<OptionButton>("Option3_1");
inline constexpr auto sivbLB1_11 = PackageRow<Label>("sivbLB1_11");
inline constexpr auto numOnceOff = PackageRow<NumBox>("numOnceOff");
inline constexpr auto sivbLB1_5 = PackageRow<Label>("sivbLB1_5");
inline constexpr auto cmdOk = PackageRow<Button>("cmdOk");
inline constexpr auto cmdCalculate = PackageRow<Button>("cmdCalculate");
inline constexpr auto cmdSettings = PackageRow<Button>("cmdSettings");
inline constexpr auto cmdRAExpl = PackageRow<Button>("cmdRAExpl");
inline constexpr auto cmdPrint = PackageRow<Button>("cmdPrint");
inline constexpr auto lbl_OtherExpenses = PackageRow<Label>("lbl_OtherExpenses");
inline constexpr auto Frame4 = Row<Frame>(kRAPanelFields, "Frame4");
inline constexpr auto Label2_4 = Row<Label>(kRAPanelFields, "Label2_4");
inline constexpr auto Label2_5 = Row<Label>(kRAPanelFields, "Label2_5");
inline constexpr auto cmdRAOK = Row<Button>(kRAPanelFields, "cmdRAOK");
inline constexpr auto numAge = PackageRow<NumBox>("numAge");
inline constexpr auto numNetMonSalReq = PackageRow<NumBox>("numNetMonSalReq");
inline constexpr auto numCompCar = PackageRow<NumBox>("numCompCar");
inline constexpr auto numCCCompCar = PackageRow<NumBox>("numCCCompCar");
inline constexpr auto numTravAll = PackageRow<NumBox>("numTravAll");
inline constexpr auto numCCTravAll = PackageRow<NumBox>("numCCTravAll");
inline constexpr auto numMedAidCont = PackageRow<NumBox>("numMedAidCont");
inline constexpr auto numCCMedAidCont = PackageRow<NumBox>("numCCMedAidCont");
inline constexpr auto numAddBens = PackageRow<NumBox>("numAddBens");
inline constexpr auto numOTaxFB = PackageRow<NumBox>("numOTaxFB");
inline constexpr auto numCCOTaxFB = PackageRow<NumBox>("numCCOTaxFB");
inline constexpr auto numPenDeduct = PackageRow<NumBox>("numPenDeduct");
inline constexpr auto numCCPenDeduct = PackageRow<NumBox>("numCCPenDeduct");
inline constexpr auto numProvFund = PackageRow<NumBox>("numProvFund");
inline constexpr auto numCCProvFund = PackageRow<NumBox>("numCCProvFund");
inline constexpr auto numRADeduct = PackageRow<NumBox>("numRADeduct");
inline constexpr auto numUIFCont = PackageRow<NumBox>("numUIFCont");
inline constexpr auto numCCUIFCont = PackageRow<NumBox>("numCCUIFCont");
inline constexpr auto numCCSkillLev = PackageRow<NumBox>("numCCSkillLev");
inline constexpr auto numMAns = PackageRow<NumBox>("numMAns");
inline constexpr auto numTaxCredit = PackageRow<NumBox>("numTaxCredit");
inline constexpr auto numTaxDeduct = PackageRow<NumBox>("numTaxDeduct");
inline constexpr auto numGrossSal = PackageRow<NumBox>("numGrossSal");
inline constexpr auto numTotCostComp = PackageRow<NumBox>("numTotCostComp");
inline constexpr auto numCCNetMonSalReq = PackageRow<NumBox>("numCCNetMonSalReq", true);
inline constexpr auto txtOtherDet = []() consteval {
    std::array<FieldRef<TextBox>, 4> rows{};
    for (std::size_t k = 0; k < 4; ++k) rows[k] = PackageRow<TextBox>(kOtherExpenseTexts[k]);
    return rows;
}();
inline constexpr auto numOtherDet = []() consteval {
    std::array<FieldRef<NumBox>, 4> rows{};
    for (std::size_t k = 0; k < 4; ++k) rows[k] = PackageRow<NumBox>(kOtherExpenseBoxes[k]);
    return rows;
}();
inline constexpr auto numOtherDetCC = []() consteval {
    std::array<FieldRef<NumBox>, 4> rows{};
    for (std::size_t k = 0; k < 4; ++k) rows[k] = PackageRow<NumBox>(kOtherExpenseCostBoxes[k]);
    return rows;
}();
}  // namespace packagerows

}  // namespace gravon
