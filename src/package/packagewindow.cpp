#include "taxyear/taxyear2014.h"
#include "package/packagewindow.h"

#include <QCoreApplication>

#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "platform/reportrun.h"
#include "platform/setuppanel.h"
#include "store/settings.h"
#include "taxyear/numbers.h"

namespace gravon {

// ---- The four variants ---------------------------------------------------------------

const PackageVariant kGravonAnnVariant{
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

const PackageVariant kGravonMonVariant{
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

const PackageVariant kMaplorAnnVariant{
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

const PackageVariant kMaplorMonVariant{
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

namespace {

// The window's grid, twips.
constexpr int kFirstRowTop = 120;
constexpr int kRowStep = 240;
constexpr int kRowHeight = 240;
constexpr int kCaptionLeft = 240;
constexpr int kCaptionWidth = 3300;
constexpr int kMainRLeft = 3600;
constexpr int kMainLeft = 3840;
constexpr int kColumnWidth = 1335;
constexpr int kRWidth = 225;
constexpr int kFrame2Left = 5520;
constexpr int kFrame2Width = 1815;
constexpr int kFrame2Top = 0;
constexpr int kCCRLeft = 120;   // inside Frame2
constexpr int kCCLeft = 360;    // inside Frame2
constexpr int kTotalLeft = 2280;
constexpr int kDescriptionWidth = 3015;
constexpr int kDescriptionMaxLength = 50;

int RowTop(int row) { return kFirstRowTop + row * kRowStep; }

}  // namespace

// ---- Building the window -------------------------------------------------------------

PackageWindow::PackageWindow(AppContext& app, const PackageVariant& variant)
    : ChildWindow(app, QString::fromLatin1(variant.className), QString::fromLatin1(variant.caption),
                  variant.widthTwips, variant.heightTwips, variant.minimiseButton),
      variant_(variant) {
    setFont(BoldFont());
    buildMainRows();
    buildRAPanel();
    buildSetupPanel();
    buildPrintPanel();
    setDefaultButton(cmdCalculate);
}

// ---- The rows -------------------------------------------------------------------------

// One row of the window: its caption, the box of the main column and the box of the
// "Cost to company" column, each an input bound to its working value, a result, or (in
// the cost column) a copy that shows what the main box holds.
struct PackageRow {
    enum class RowBox { None, Input, Result };
    enum class CostBox { None, Input, Result, Copy };

    QString caption;
    const char* name = nullptr;  // the main box; null: only a cost-to-company box
    RowBox main = RowBox::None;
    NumBox::Kind kind = NumBox::Kind::Double;
    BoxFormat format = AmountFormat();
    bool rLabel = true;  // the "R" before the main box
    NumBox* PackageWindow::*box = nullptr;
    double PackageInputs::*field = nullptr;        // the main input's working value ...
    Integer PackageInputs::*wholeField = nullptr;  // ... or its whole one
    const char* ccName = nullptr;
    CostBox cc = CostBox::None;
    NumBox* PackageWindow::*ccBox = nullptr;
    double PackageInputs::*ccField = nullptr;  // the cost input's working value
    bool placed = true;  // false: made and bound, but hidden, taking no row
    int captionWidth = kCaptionWidth;
    void (PackageWindow::*beforeBox)(int row) = nullptr;  // controls between caption and box
};

NumBox* PackageWindow::makeMainBox(const QString& name, int row, NumBox::Kind kind, bool rLabel) {
    if (rLabel) {
        auto* r1 = new Label(this, QStringLiteral("lblR_") + name, QStringLiteral("R"));
        PlaceTwips(r1, kMainRLeft, RowTop(row), kRWidth, kRowHeight);
    }
    auto* box = new NumBox(this, name, kind);
    PlaceTwips(box, kMainLeft, RowTop(row), kColumnWidth, kRowHeight);
    return box;
}

NumBox* PackageWindow::makeCostBox(const QString& name, int row) {
    auto* r1 = new Label(Frame2, QStringLiteral("lblR_") + name, QStringLiteral("R"));
    PlaceTwips(r1, kCCRLeft, RowTop(row) - kFrame2Top, kRWidth, kRowHeight);
    auto* box = new NumBox(Frame2, name);
    PlaceTwips(box, kCCLeft, RowTop(row) - kFrame2Top, kColumnWidth, kRowHeight);
    return box;
}

void PackageWindow::buildRow(const PackageRow& spec, int& row) {
    const QString name = QString::fromLatin1(spec.name ? spec.name : spec.ccName);
    auto* label = new Label(this, QStringLiteral("lbl_") + name, spec.caption);
    if (spec.placed) {
        PlaceTwips(label, kCaptionLeft, RowTop(row), spec.captionWidth, kRowHeight);
    } else {
        label->hide();
    }
    if (spec.beforeBox) (this->*spec.beforeBox)(row);

    NumBox* box = nullptr;
    if (spec.main != PackageRow::RowBox::None) {
        if (spec.placed) {
            box = makeMainBox(name, row, spec.kind, spec.rLabel);
        } else {
            box = new NumBox(this, name, spec.kind);
            box->hide();
        }
        this->*spec.box = box;
        if (spec.field)
            connect(box, &NumBox::valueChanged, this, [this, box, f = spec.field] { in_.*f = box->value(); });
        if (spec.wholeField)
            connect(box, &NumBox::valueChanged, this,
                    [this, box, f = spec.wholeField] { in_.*f = static_cast<Integer>(box->wholeValue()); });
        if (spec.main == PackageRow::RowBox::Input)
            ApplyFormat(box, spec.format);
        else
            MakeResult(box, spec.format);
    }

    if (spec.cc != PackageRow::CostBox::None) {
        NumBox* cc = makeCostBox(QString::fromLatin1(spec.ccName), row);
        this->*spec.ccBox = cc;
        if (spec.ccField)
            connect(cc, &NumBox::valueChanged, this, [this, cc, f = spec.ccField] { in_.*f = cc->value(); });
        if (spec.cc == PackageRow::CostBox::Input)
            MakeAmountInput(cc);
        else
            MakeResult(cc);
        if (spec.cc == PackageRow::CostBox::Copy)
            connect(box, &NumBox::valueChanged, cc, [box, cc] { cc->setValue(box->value()); });
    }
    if (spec.placed) ++row;
}

// The R/A row's directive options, "&No" left, "&Yes" right, one group.
void PackageWindow::buildRADirective(int row) {
    Option3_1 = new OptionButton(this, QStringLiteral("Option3_1"), QStringLiteral("&No"));
    PlaceTwips(Option3_1, 2220, RowTop(row), 600, kRowHeight);
    Option3_0 = new OptionButton(this, QStringLiteral("Option3_0"), QStringLiteral("&Yes"));
    PlaceTwips(Option3_0, 2820, RowTop(row), 720, kRowHeight);
    Option3_1->select();
    // One-character strings built whole: GCC 12 warns falsely on assigning a literal here.
    connect(Option3_0, &OptionButton::selected, this, [this] { in_.RADirectiveFlag = std::string(1, 'y'); });
    connect(Option3_1, &OptionButton::selected, this, [this] { in_.RADirectiveFlag = std::string(1, 'n'); });
}

void PackageWindow::buildMainRows() {
    const bool grossToNet = variant_.direction == PackageDirection::GrossToNet;
    const auto text = [](const char* caption) { return QString::fromLatin1(caption); };
    using W = PackageWindow;
    using In = PackageInputs;
    using Cost = PackageRow::CostBox;
    constexpr PackageRow::RowBox input = PackageRow::RowBox::Input, result = PackageRow::RowBox::Result;
    constexpr NumBox::Kind whole = NumBox::Kind::Whole;
    const BoxFormat unbounded = Unbounded(AmountFormat());

    // The rows of the "Cost to company" column lie in Frame2; its height is fixed once the
    // last of its rows is known.
    Frame2 = new Frame(this, QStringLiteral("Frame2"), QStringLiteral("Cost to company"), palette().color(QPalette::Window));

    // The amount required (net-to-gross) or the package (gross-to-net, copied into the
    // cost column); "Medical deductions" is a row of the net-to-gross windows only, the
    // gross-to-net windows keep its box hidden at 0 and move the rows below up.
    const PackageRow amountRow =
        grossToNet ? PackageRow{.caption = text(variant_.amountCaption), .name = "numNetMonSalReq", .main = input,
                                .box = &W::numNetMonSalReq, .field = &In::PackageAmount,
                                .ccName = "numCCNetMonSalReq", .cc = Cost::Copy, .ccBox = &W::numCCNetMonSalReq}
                   : PackageRow{.caption = text(variant_.amountCaption), .name = "numNetMonSalReq", .main = input,
                                .box = &W::numNetMonSalReq, .field = &In::NetRequired};
    const PackageRow rows[] = {
        {.caption = text("Taxpayer's age"), .name = "numAge", .main = input, .kind = whole,
         .format = AmountFormat(3, 0, 999), .rLabel = false, .box = &W::numAge, .wholeField = &In::TaxpayerAge},
        amountRow,
        {.caption = text("Company car value"), .name = "numCompCar", .main = input, .box = &W::numCompCar,
         .field = &In::CarValue, .ccName = "numCCCompCar", .cc = Cost::Input, .ccBox = &W::numCCCompCar,
         .ccField = &In::CarCostToCompany},
        {.caption = text("Travel allowance"), .name = "numTravAll", .main = input, .box = &W::numTravAll,
         .field = &In::TravelAllowance, .ccName = "numCCTravAll", .cc = Cost::Copy, .ccBox = &W::numCCTravAll},
        {.caption = text("Med. aid fund contributions"), .name = "numMedAidCont", .main = input,
         .box = &W::numMedAidCont, .field = &In::EmployeeMedAid, .ccName = "numCCMedAidCont", .cc = Cost::Input,
         .ccBox = &W::numCCMedAidCont, .ccField = &In::EmployerMedAid},
        {.caption = text("Med. aid fund beneficiaries"), .name = "numPMems", .main = input, .kind = whole,
         .format = AmountFormat(variant_.pmemsDigits, 0, variant_.pmemsMaximum), .rLabel = false,
         .box = &W::numPMems, .field = &In::MedAidMembers},
        {.caption = text("Other taxable f/benefits"), .name = "numOTaxFB", .main = input, .box = &W::numOTaxFB,
         .field = &In::OtherFringeBenefits, .ccName = "numCCOTaxFB", .cc = Cost::Copy, .ccBox = &W::numCCOTaxFB},
        {.caption = text("Pension deducted"), .name = "numPenDeduct", .main = result, .box = &W::numPenDeduct,
         .ccName = "numCCPenDeduct", .cc = Cost::Result, .ccBox = &W::numCCPenDeduct},
        {.caption = text("Provident fund"), .name = "numProvFund", .main = result, .box = &W::numProvFund,
         .ccName = "numCCProvFund", .cc = Cost::Result, .ccBox = &W::numCCProvFund},
        {.caption = text("R/A ded. (directive?)"), .name = "numRADeduct", .main = input, .box = &W::numRADeduct,
         .field = &In::RADeduction, .captionWidth = 2160, .beforeBox = &W::buildRADirective},
        {.caption = text("Medical deductions"), .name = "numMedDeduct", .main = input, .box = &W::numMedDeduct,
         .field = &In::MedicalDeductions, .placed = variant_.medDeductRow},
        {.caption = text("UIF contribution"), .name = "numUIFCont", .main = result, .box = &W::numUIFCont,
         .ccName = "numCCUIFCont", .cc = Cost::Result, .ccBox = &W::numCCUIFCont},
        {.caption = text(variant_.skillsCaption), .ccName = "numCCSkillLev", .cc = Cost::Result,
         .ccBox = &W::numCCSkillLev},
        {.caption = text("Tax due"), .name = "numMAns", .main = result, .format = unbounded, .box = &W::numMAns},
        {.caption = text("Tax credit"), .name = "numTaxCredit", .main = result, .format = unbounded,
         .box = &W::numTaxCredit},
        {.caption = text("Tax deduction"), .name = "numTaxDeduct", .main = result, .box = &W::numTaxDeduct},
    };
    int row = 0;
    for (const PackageRow& spec : rows) buildRow(spec, row);

    const auto caption = [this](const QString& name, const QString& text, int r, int left = kCaptionLeft,
                                int width = kCaptionWidth) {
        auto* label = new Label(this, name, text);
        PlaceTwips(label, left, RowTop(r), width, kRowHeight);
        return label;
    };
    auto* heading = caption(QStringLiteral("lbl_OtherExpenses"), QStringLiteral("Other Expenses :"), row);
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    heading->setFont(underlined);
    ++row;

    for (int k = 0; k < 4; ++k) {
        const QString index = QString::number(k);
        txtOtherDet[k] = new TextBox(this, QStringLiteral("txtOtherDet_") + index, kDescriptionMaxLength);
        PlaceTwips(txtOtherDet[k], kCaptionLeft, RowTop(row), kDescriptionWidth, kRowHeight);
        numOtherDet[k] = makeMainBox(QStringLiteral("numOtherDet_") + index, row);
        MakeAmountInput(numOtherDet[k]);
        numOtherDetCC[k] = makeCostBox(QStringLiteral("numOtherDetCC_") + index, row);
        MakeResult(numOtherDetCC[k]);
        connect(numOtherDet[k], &NumBox::valueChanged, this, [this, k] {
            in_.OtherExpense[k] = numOtherDet[k]->value();
            numOtherDetCC[k]->setValue(numOtherDet[k]->value());
            UpdateOtherExpenseTotal(in_);
        });
        ++row;
    }
    PlaceTwips(Frame2, kFrame2Left, kFrame2Top, kFrame2Width, RowTop(row) + 60 - kFrame2Top);

    buildRow({.caption = text(variant_.resultCaption), .name = "numGrossSal", .main = result, .box = &W::numGrossSal},
             row);

    // The total, left of the main column, with the hidden once-off car note to its right
    // and on the line below.
    auto* totalCaption = caption(QStringLiteral("lbl_numTotCostComp"), QStringLiteral("Total cost to company R"), row,
                                 kCaptionLeft, kTotalLeft - kCaptionLeft - 15);
    totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numTotCostComp = new NumBox(this, QStringLiteral("numTotCostComp"));
    PlaceTwips(numTotCostComp, kTotalLeft, RowTop(row), kColumnWidth, kRowHeight);
    MakeResult(numTotCostComp);
    sivbLB1_11 = new Label(this, QStringLiteral("sivbLB1_11"), QStringLiteral("(plus a \"once-off\" cost of R"));
    PlaceTwips(sivbLB1_11, 3660, RowTop(row), 2400, kRowHeight);
    numOnceOff = new NumBox(this, QStringLiteral("numOnceOff"));
    PlaceTwips(numOnceOff, 6060, RowTop(row), 1275, kRowHeight);
    MakeResult(numOnceOff);
    sivbLB1_5 = new Label(this, QStringLiteral("sivbLB1_5"),
                          QStringLiteral("for the company car and this does not include fuel, maintenance etc)."));
    // The whole line below: from the total's box to the window's edge it does not fit.
    PlaceTwips(sivbLB1_5, kCaptionLeft, RowTop(row + 1), variant_.widthTwips - kCaptionLeft - 120, kRowHeight);
    sivbLB1_11->hide();
    numOnceOff->hide();
    sivbLB1_5->hide();
    row += 2;

    // Never shown: read only by the print record.
    numAddBens = new NumBox(this, QStringLiteral("numAddBens"), NumBox::Kind::Whole);
    PlaceTwips(numAddBens, kMainLeft, variant_.heightTwips + 240, kColumnWidth, kRowHeight);
    numAddBens->hide();

    buildButtons(RowTop(row) + 60);
}

void PackageWindow::buildButtons(int top) {
    constexpr int width = 1395, step = 1455, left = 120, height = 375;
    cmdOk = new Button(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    cmdCalculate = new Button(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"));
    cmdSettings = new Button(this, QStringLiteral("cmdSettings"), QStringLiteral("&Settings"));
    cmdRAExpl = new Button(this, QStringLiteral("cmdRAExpl"), QStringLiteral("&R/A Explained"));
    cmdPrint = new Button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    int i = 0;
    for (Button* b : {cmdOk, cmdCalculate, cmdSettings, cmdRAExpl, cmdPrint}) PlaceTwips(b, left + step * i++, top, width, height);

    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, &PackageWindow::cmdCalculate_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &PackageWindow::cmdSettings_Click);
    connect(cmdRAExpl, &QPushButton::clicked, this, &PackageWindow::cmdRAExpl_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &PackageWindow::cmdPrint_Click);
}

void PackageWindow::buildRAPanel() {
    Frame4 = new Frame(this, QStringLiteral("Frame4"), QStringLiteral("R/A Explained(Annual Figures Shown)"), PanelCyan());
    PlaceTwips(Frame4, 120, 1560, 7350, 2280);
    const char* texts[6] = {"The maximum R/A contribution allowed is the greater between A, B or C.",
                            "A:  R 3 500 less employee pension contributions ",
                            "B: R 1 750",
                            "C: 15% of non-retirement funding income. ",
                            "",
                            ""};
    // Top to bottom: elements 0, 1, 4 (computed), 2, 3, 5 (computed).
    const int order[6] = {0, 1, 4, 2, 3, 5};
    for (int i = 0; i < 6; ++i) {
        const int element = order[i];
        Label2[element] = new Label(Frame4, QStringLiteral("Label2_") + QString::number(element),
                                    QString::fromLatin1(texts[element]));
        PlaceTwips(Label2[element], 120, 300 + 240 * i, 7110, 240);
    }
    cmdRAOK = new Button(Frame4, QStringLiteral("cmdRAOK"), QStringLiteral("&OK"));
    PlaceTwips(cmdRAOK, 3180, 1800, 975, 345);
    connect(cmdRAOK, &QPushButton::clicked, Frame4, &QWidget::hide);
    Frame4->hide();
}

void PackageWindow::buildSetupPanel() {
    // The percentages become 0 on leaving when they read as 0; the provident percentages
    // and the UIF limit are saved from what their boxes show, the rest from the members.
    const Beside percent{"%", nullptr, 4200, 255};
    const Beside rand{"  R", nullptr, variant_.uifRLabelLeft, 345};
    constexpr LeaveRule zero = LeaveRule::ZeroWhenReadsZero, keep = LeaveRule::Nothing;
    const Field<SetupValues> rows[] = {
        {.name = "numPenContPerc", .place = {0, 240}, .caption = {"Employee pension contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::PensionCont}, .leave = zero},
        {.name = "numPenPercentage", .place = {0, 480}, .caption = {"Employer's pension contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerPenCont}, .leave = zero},
        {.name = "numEmpEUIF", .place = {0, 720}, .caption = {"Employee UIF portion"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployeeUIF}, .leave = zero},
        {.name = "numEmpRUIF", .place = {0, 960}, .caption = {"Employer UIF portion"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerUIF}, .leave = zero},
        {.name = "numUIFLimit", .place = {0, 1200}, .caption = {"UIF monthly limit"}, .unit = rand,
         .format = AmountFormat(6, 0, 999999), .bind = {.amount = &SetupValues::UIFLimit}, .leave = keep},
        {.name = "numSkillPercent", .place = {0, 1440}, .caption = {"Skills levy"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::SkillLevy}, .leave = zero},
        {.name = "numProvContPerc", .place = {0, 1680}, .caption = {"Employee provident contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::ProvCont}, .leave = keep},
        {.name = "numCCProvContPerc", .place = {0, 1920}, .caption = {"Employer's provident contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerProvCont}, .leave = keep},
    };
    constexpr const char* savedFromText[] = {"numUIFLimit", "numProvContPerc", "numCCProvContPerc"};
    // The two company car pairs lie in borderless containers 120 twips wider than 4455,
    // so that the right option is as wide as the travel allowance row's "20%" (735) and
    // the caption is not cut off.
    const auto carPair = [](const char* container, int top, const char* caption) {
        SetupOptionPair pair;
        pair.container = QString::fromLatin1(container);
        pair.containerPlace = {120, top, 4575, 255};
        pair.captionName = QStringLiteral("lbl_") + pair.container;
        pair.caption = QString::fromLatin1(caption);
        pair.captionPlace = {0, 15, 3015, 240};
        return pair;
    };
    SetupOptionPair fringeBenefit = carPair("Frame5", 2640, "Company car fringe benefit rate ");
    fringeBenefit.field = &SetupValues::CompCarFBRate8020;
    fringeBenefit.first = {QStringLiteral("optCompCarFBRate80"), QStringLiteral("80%"), TaxYear2014().inclusion.usual, {3120, 0, 720, 255}};
    fringeBenefit.second = {QStringLiteral("optCompCarFBRate20"), QStringLiteral("20%"), TaxYear2014().inclusion.reduced, {3840, 0, 735, 255}};
    SetupOptionPair maintenance = carPair("Frame7", 3000, "Company car has maintenance plan ");
    maintenance.flag = &SetupValues::CompCarMPYesNo;
    maintenance.first = {QStringLiteral("optCompCarMPYes"), QStringLiteral("Yes"), 1, {3120, 0, 720, 255}};
    maintenance.second = {QStringLiteral("optCompCarMPNo"), QStringLiteral("No"), 0, {3840, 0, 735, 255}};
    SetupOptionPair travel;
    travel.captionName = QStringLiteral("lbl_optTAIncRate");
    travel.caption = QString::fromLatin1(variant_.taRateCaption);
    travel.captionPlace = {120, variant_.taRateLabelTop, 3015, 255};
    travel.field = &SetupValues::TAIncRate8020;
    travel.first = {QStringLiteral("optTAIncRate80"), QStringLiteral("80%"), TaxYear2014().inclusion.usual, {3240, variant_.taRateOptionsTop, 720, 255}};
    travel.second = {QStringLiteral("optTAIncRate20"), QStringLiteral("20%"), TaxYear2014().inclusion.reduced, {3960, variant_.taRateOptionsTop, 735, 255}};
    const SetupOptionPair pairs[] = {travel, fringeBenefit, maintenance};
    Frame3 = new SetupPanel(this, SetupPanelLayout(), rows, savedFromText, pairs, setup_);
    PlaceTwips(Frame3, variant_.frame3Left, variant_.frame3Top, 4815, 3735);
    connect(Frame3, &SetupPanel::okClicked, this, &PackageWindow::cmdSetupOK_Click);
}

void PackageWindow::buildPrintPanel() {
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"));
    PlaceTwips(Frame1, variant_.frame1Left, variant_.frame1Top, variant_.frame1Width, 2175);
    Frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
    connect(Frame1, &PrintPanel::cancelled, this, [this] {
        Frame1->hide();
        setButtonsEnabled(true, false);
    });
}

// ---- Opening -------------------------------------------------------------------------

void PackageWindow::Form_Load() {
    const StoreResult read = ReadSetup(app().folder.settingsPath(), SetupFields::All, setup_);
    // A file that cannot be read leaves the zero settings; an unreadable field is 0 while
    // the others keep what was read.
    if (!read) MsgBox(this, read.message, MsgIcon::Critical);
    // Each box's binding sets its member again from the box, which gives the value read;
    // only an exact 0.8 or 0.2 selects its option (any other rate leaves "80%" selected as
    // created while the member keeps the stored rate).
    Frame3->showValues();
    ResetPackage();
}

void PackageWindow::ResetPackage() {
    in_ = PackageInputs{};
    r_ = PackageResults{};
}

// ---- Calculate and the R/A panel -------------------------------------------------------

void PackageWindow::cmdCalculate_Click() {
    PackageOutcome outcome;
    {
        WindowHourglass hourglass(this);
        for (NumBox* box : {numPenDeduct, numCCPenDeduct, numProvFund, numCCProvFund, numUIFCont, numCCUIFCont,
                            numCCSkillLev, numTaxDeduct, numGrossSal, numTotCostComp})
            box->setValue(0);
        sivbLB1_11->hide();
        numOnceOff->hide();
        sivbLB1_5->hide();
        numOnceOff->setValue(0);

        outcome = CalculatePackage(variant_.direction, variant_.period, setup_, in_, r_, app().state);
        if (outcome.status == PackageStatus::Completed) {
            // Through the boxes, so the binding keeps shown and working values equal.
            const PackageBoxEffects& fx = outcome.boxes;
            if (fx.touchPMems) numPMems->setEnabled(fx.pmemsEnabled);
            if (fx.zeroPMems) numPMems->setValue(0);
            if (fx.zeroMedDeduct) numMedDeduct->setValue(0);
        }
    }
    // No message while the hourglass shows.
    if (outcome.status == PackageStatus::FringeBenefitsExceedNet)
        MsgBox(this, QString::fromUtf8(kFringeBenefitsMessage.data(), kFringeBenefitsMessage.size()), MsgIcon::None);
    else if (outcome.status == PackageStatus::Unreachable)
        MsgBox(this, QString::fromUtf8(kUnreachableMessage.data(), kUnreachableMessage.size()), MsgIcon::Exclamation);

    WindowHourglass hourglass(this);
    const PackageDisplay d = PackageDisplayValues(variant_.direction, in_, r_);
    numPenDeduct->setValue(d.numPenDeduct);
    numCCPenDeduct->setValue(d.numCCPenDeduct);
    numProvFund->setValue(d.numProvFund);
    numCCProvFund->setValue(d.numCCProvFund);
    numRADeduct->setValue(d.numRADeduct);  // the allowed amount becomes the next one entered
    numUIFCont->setValue(d.numUIFCont);
    numCCUIFCont->setValue(d.numCCUIFCont);
    numCCSkillLev->setValue(d.numCCSkillLev);
    numMAns->setValue(d.numMAns);
    numTaxCredit->setValue(d.numTaxCredit);
    numTaxDeduct->setValue(d.numTaxDeduct);
    numGrossSal->setValue(d.numGrossSal);
    if (d.onceOffVisible) {
        numOnceOff->setValue(d.numOnceOff);
        sivbLB1_11->show();
        numOnceOff->show();
        sivbLB1_5->show();
    }
    numTotCostComp->setValue(d.numTotCostComp);
}

void PackageWindow::cmdRAExpl_Click() {
    const RAPanelLines lines = RAExplainedLines(variant_.period, r_);
    Label2[4]->setText(QString::fromStdString(lines.label2_4));
    Label2[5]->setText(QString::fromStdString(lines.label2_5));
    Frame4->showInFront();
}

// ---- The Setup panel -------------------------------------------------------------------

void PackageWindow::setButtonsEnabled(bool enabled, bool withPrint) {
    cmdOk->setEnabled(enabled);
    cmdCalculate->setEnabled(enabled);
    cmdSettings->setEnabled(enabled);
    if (withPrint) cmdPrint->setEnabled(enabled);
    cmdRAExpl->setEnabled(enabled);
}

void PackageWindow::cmdSettings_Click() {
    Frame3->showInFront();
    setButtonsEnabled(false, true);
}

void PackageWindow::cmdSetupOK_Click() {
    const StoreResult result = Frame3->save(app().folder.settingsPath(), SetupFields::All);
    if (!result) MsgBox(this, result.message, MsgIcon::Critical);
    Frame3->hide();
    setButtonsEnabled(true, true);
    QCoreApplication::processEvents();
    cmdCalculate_Click();
}

// ---- Printing --------------------------------------------------------------------------

void PackageWindow::cmdPrint_Click() {
    cmdCalculate_Click();
    Frame1->showInFront();
    setButtonsEnabled(false, false);
}

void PackageWindow::FinishPrint() {
    SalPackPrint();
    unsetCursor();
    Frame1->hide();
    setButtonsEnabled(true, false);
}

void PackageWindow::SalPackPrint() {
    // Box figures are printed as the boxes show them.
    PrintRecordBuilder rec;
    rec.text("MonAnn", QString::fromLatin1(variant_.monAnn))
        .text("TPName", Frame1->nameText())
        .shown("TPAge", numAge)
        .text("MonAnnSal", QString::fromLatin1(variant_.monAnnSal))
        .shown("NetMonSal", numNetMonSalReq);
    if (numCCNetMonSalReq) rec.shown("CostToComp", numCCNetMonSalReq);
    rec.shown("CompCar", numCompCar)
        .shown("CompCarCC", numCCCompCar)
        .shown("TravAll", numTravAll)
        .shown("TravAllCC", numCCTravAll)
        .shown("MedAidCont", numMedAidCont)
        .shown("MedAidContCC", numCCMedAidCont)
        .shown("PMems", numPMems)
        .shown("AddBens", numAddBens)
        .number("TaxFreeMedPrint", r_.TaxFreeMedical)
        .shown("OtherTaxFB", numOTaxFB)
        .shown("OtherTaxFBCC", numCCOTaxFB)
        .shown("PenDeduct", numPenDeduct)
        .shown("PenDeductCC", numCCPenDeduct)
        .shown("ProvDeduct", numProvFund)
        .shown("ProvDeductCC", numCCProvFund)
        .text("RADirective", Option3_1->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"))
        .shown("RADeduct", numRADeduct)
        .shown("MedDeduct", numMedDeduct)
        .shown("UIFCont", numUIFCont)
        .shown("UIFContCC", numCCUIFCont)
        .shown("SkillLevy", numCCSkillLev)
        .shown("TaxDue", numMAns)
        .shown("TaxCredit", numTaxCredit)
        .shown("TaxDeduct", numTaxDeduct)
        .text("PrinMembers", QStringLiteral("(R 720pm each)"))
        .text("BenMembers", QStringLiteral("(R 440pm each)"));
    const bool anyExpense = in_.OtherExpenseTotal > 0;
    rec.text("OEXPTXT", anyExpense ? QStringLiteral("Other Expenses :") : QString());
    for (int k = 0; k < 4; ++k) {
        const bool filled = anyExpense && numOtherDet[k]->shownValue() > 0;
        const QString index = QString::number(k);
        rec.text("ODedTxt" + index, filled ? txtOtherDet[k]->text() : QString())
            .text("ODedR" + index, filled ? QStringLiteral("R") : QString())
            .number("ODedNum" + index, filled ? numOtherDet[k]->shownValue() : 0)
            .number("ODedNumCC" + index, filled ? numOtherDetCC[k]->shownValue() : 0);
    }
    rec.shown("GSal", numGrossSal).shown("TotCostComp", numTotCostComp);
    const bool onceOff = numOnceOff->value() > 0;
    rec.text("PlusCompCar1", onceOff ? QStringLiteral("(plus a 'once-off' cost of R ") +
                                           QString::fromStdString(FormatPlain(numOnceOff->value()))
                                     : QString())
        .text("PlusCompCar2",
              onceOff ? QStringLiteral("for the company car and this does not include fuel, maintenance etc).") : QString());

    const StoreResult written = rec.write(app().folder.crysprinPath(), QStringLiteral("SalPackage"));
    if (!written) {
        // The row still holds the previous print: running the report would print someone
        // else's figures as these.
        MsgBox(this, written.message, MsgIcon::Critical);
        return;
    }
    ReportRun(app(), QString::fromLatin1(variant_.reportTemplate), QString::fromLatin1(variant_.titleStem));
}

}  // namespace gravon
