#include "package/packagewindow.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/reportrun.h"
#include "store/printstore.h"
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

const QColor kOrange(255, 128, 0);

// Amount inputs: " 0.00", eight digits before the point and two after, 0 to 99999999.99.
void MakeAmountInput(NumBox* box) {
    box->setDecimals(2);
    box->setDigits(8, 2);
    box->setBounds(0, 99999999.99);
}

// Result and copy boxes: " 0.00", yellow, read-only.
void MakeResult(NumBox* box, bool bounded = true) {
    box->setDecimals(2);
    box->setDigits(8, 2);
    if (bounded)
        box->setBounds(0, 99999999.99);
    else
        box->clearBounds();
    box->setResult(true);
}

// A percentage of the Setup panel: " 0.000", three digits before the point, 0 to 100.
void MakePercent(NumBox* box) {
    box->setDecimals(3);
    box->setDigits(3, 3);
    box->setBounds(0, 100);
}

// The sans font here runs wider than the one the layout was drawn for: a caption that
// would not fit its label's width is set a little smaller until it does.
void FitCaption(QLabel* label) {
    QFont font = label->font();
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void SetGrey(QPushButton* button) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, QColor(192, 192, 192));
    button->setPalette(p);
}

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

NumBox* PackageWindow::bindInput(NumBox* box, double& target) {
    connect(box, &NumBox::valueChanged, this, [box, &target] { target = box->value(); });
    return box;
}

void PackageWindow::buildMainRows() {
    const bool grossToNet = variant_.direction == PackageDirection::GrossToNet;
    int row = 0;

    // The rows of the "Cost to company" column lie in Frame2; its height is fixed once the
    // last of its rows is known.
    Frame2 = new Frame(this, QStringLiteral("Frame2"), QStringLiteral("Cost to company"), palette().color(QPalette::Window));

    const auto caption = [this](const QString& name, const QString& text, int r, int left = kCaptionLeft,
                                int width = kCaptionWidth) {
        auto* label = new Label(this, name, text);
        PlaceTwips(label, left, RowTop(r), width, kRowHeight);
        FitCaption(label);
        return label;
    };
    const auto mainBox = [this](const QString& name, int r, NumBox::Kind kind = NumBox::Kind::Double,
                                bool rLabel = true) {
        if (rLabel) {
            auto* r1 = new Label(this, QStringLiteral("lblR_") + name, QStringLiteral("R"));
            PlaceTwips(r1, kMainRLeft, RowTop(r), kRWidth, kRowHeight);
        }
        auto* box = new NumBox(this, name, kind);
        PlaceTwips(box, kMainLeft, RowTop(r), kColumnWidth, kRowHeight);
        return box;
    };
    const auto ccBox = [this](const QString& name, int r) {
        auto* r1 = new Label(Frame2, QStringLiteral("lblR_") + name, QStringLiteral("R"));
        PlaceTwips(r1, kCCRLeft, RowTop(r) - kFrame2Top, kRWidth, kRowHeight);
        auto* box = new NumBox(Frame2, name);
        PlaceTwips(box, kCCLeft, RowTop(r) - kFrame2Top, kColumnWidth, kRowHeight);
        return box;
    };

    // Taxpayer's age.
    caption(QStringLiteral("lbl_numAge"), QStringLiteral("Taxpayer's age"), row);
    numAge = mainBox(QStringLiteral("numAge"), row, NumBox::Kind::Whole, false);
    numAge->setDigits(3, 0);
    numAge->setBounds(0, 999);
    connect(numAge, &NumBox::valueChanged, this, [this] { in_.TaxpayerAge = static_cast<Integer>(numAge->wholeValue()); });
    ++row;

    // The amount required (net-to-gross) or the package (gross-to-net).
    caption(QStringLiteral("lbl_numNetMonSalReq"), QString::fromLatin1(variant_.amountCaption), row);
    numNetMonSalReq = mainBox(QStringLiteral("numNetMonSalReq"), row);
    MakeAmountInput(numNetMonSalReq);
    if (grossToNet) {
        numCCNetMonSalReq = ccBox(QStringLiteral("numCCNetMonSalReq"), row);
        MakeResult(numCCNetMonSalReq);
        connect(numNetMonSalReq, &NumBox::valueChanged, this, [this] {
            in_.PackageAmount = numNetMonSalReq->value();
            numCCNetMonSalReq->setValue(numNetMonSalReq->value());
        });
    } else {
        bindInput(numNetMonSalReq, in_.NetRequired);
    }
    ++row;

    caption(QStringLiteral("lbl_numCompCar"), QStringLiteral("Company car value"), row);
    numCompCar = bindInput(mainBox(QStringLiteral("numCompCar"), row), in_.CarValue);
    MakeAmountInput(numCompCar);
    numCCCompCar = bindInput(ccBox(QStringLiteral("numCCCompCar"), row), in_.CarCostToCompany);
    MakeAmountInput(numCCCompCar);
    ++row;

    caption(QStringLiteral("lbl_numTravAll"), QStringLiteral("Travel allowance"), row);
    numTravAll = mainBox(QStringLiteral("numTravAll"), row);
    MakeAmountInput(numTravAll);
    numCCTravAll = ccBox(QStringLiteral("numCCTravAll"), row);
    MakeResult(numCCTravAll);
    connect(numTravAll, &NumBox::valueChanged, this, [this] {
        in_.TravelAllowance = numTravAll->value();
        numCCTravAll->setValue(numTravAll->value());
    });
    ++row;

    caption(QStringLiteral("lbl_numMedAidCont"), QStringLiteral("Med. aid fund contributions"), row);
    numMedAidCont = bindInput(mainBox(QStringLiteral("numMedAidCont"), row), in_.EmployeeMedAid);
    MakeAmountInput(numMedAidCont);
    numCCMedAidCont = bindInput(ccBox(QStringLiteral("numCCMedAidCont"), row), in_.EmployerMedAid);
    MakeAmountInput(numCCMedAidCont);
    ++row;

    caption(QStringLiteral("lbl_numPMems"), QStringLiteral("Med. aid fund beneficiaries"), row);
    numPMems = mainBox(QStringLiteral("numPMems"), row, NumBox::Kind::Whole, false);
    numPMems->setDigits(variant_.pmemsDigits, 0);
    numPMems->setBounds(0, variant_.pmemsMaximum);
    connect(numPMems, &NumBox::valueChanged, this, [this] { in_.MedAidMembers = numPMems->wholeValue(); });
    ++row;

    caption(QStringLiteral("lbl_numOTaxFB"), QStringLiteral("Other taxable f/benefits"), row);
    numOTaxFB = mainBox(QStringLiteral("numOTaxFB"), row);
    MakeAmountInput(numOTaxFB);
    numCCOTaxFB = ccBox(QStringLiteral("numCCOTaxFB"), row);
    MakeResult(numCCOTaxFB);
    connect(numOTaxFB, &NumBox::valueChanged, this, [this] {
        in_.OtherFringeBenefits = numOTaxFB->value();
        numCCOTaxFB->setValue(numOTaxFB->value());
    });
    ++row;

    caption(QStringLiteral("lbl_numPenDeduct"), QStringLiteral("Pension deducted"), row);
    numPenDeduct = mainBox(QStringLiteral("numPenDeduct"), row);
    MakeResult(numPenDeduct);
    numCCPenDeduct = ccBox(QStringLiteral("numCCPenDeduct"), row);
    MakeResult(numCCPenDeduct);
    ++row;

    caption(QStringLiteral("lbl_numProvFund"), QStringLiteral("Provident fund"), row);
    numProvFund = mainBox(QStringLiteral("numProvFund"), row);
    MakeResult(numProvFund);
    numCCProvFund = ccBox(QStringLiteral("numCCProvFund"), row);
    MakeResult(numCCProvFund);
    ++row;

    // The R/A row with its directive options: "&No" left, "&Yes" right, one group.
    caption(QStringLiteral("lbl_numRADeduct"), QStringLiteral("R/A ded. (directive?)"), row, kCaptionLeft, 2160);
    Option3_1 = new OptionButton(this, QStringLiteral("Option3_1"), QStringLiteral("&No"));
    PlaceTwips(Option3_1, 2220, RowTop(row), 600, kRowHeight);
    Option3_0 = new OptionButton(this, QStringLiteral("Option3_0"), QStringLiteral("&Yes"));
    PlaceTwips(Option3_0, 2820, RowTop(row), 720, kRowHeight);
    Option3_1->select();
    // One-character strings built whole: GCC 12 warns falsely on assigning a literal here.
    connect(Option3_0, &OptionButton::selected, this, [this] { in_.RADirectiveFlag = std::string(1, 'y'); });
    connect(Option3_1, &OptionButton::selected, this, [this] { in_.RADirectiveFlag = std::string(1, 'n'); });
    numRADeduct = bindInput(mainBox(QStringLiteral("numRADeduct"), row), in_.RADeduction);
    MakeAmountInput(numRADeduct);
    ++row;

    // Medical deductions: a row of the net-to-gross windows; the gross-to-net windows keep
    // the box hidden at 0 and move the rows below up.
    auto* medCaption = new Label(this, QStringLiteral("lbl_numMedDeduct"), QStringLiteral("Medical deductions"));
    numMedDeduct = bindInput(new NumBox(this, QStringLiteral("numMedDeduct")), in_.MedicalDeductions);
    MakeAmountInput(numMedDeduct);
    if (variant_.medDeductRow) {
        PlaceTwips(medCaption, kCaptionLeft, RowTop(row), kCaptionWidth, kRowHeight);
        auto* r1 = new Label(this, QStringLiteral("lblR_numMedDeduct"), QStringLiteral("R"));
        PlaceTwips(r1, kMainRLeft, RowTop(row), kRWidth, kRowHeight);
        PlaceTwips(numMedDeduct, kMainLeft, RowTop(row), kColumnWidth, kRowHeight);
        ++row;
    } else {
        medCaption->hide();
        numMedDeduct->hide();
    }

    caption(QStringLiteral("lbl_numUIFCont"), QStringLiteral("UIF contribution"), row);
    numUIFCont = mainBox(QStringLiteral("numUIFCont"), row);
    MakeResult(numUIFCont);
    numCCUIFCont = ccBox(QStringLiteral("numCCUIFCont"), row);
    MakeResult(numCCUIFCont);
    ++row;

    caption(QStringLiteral("lbl_numCCSkillLev"), QString::fromLatin1(variant_.skillsCaption), row);
    numCCSkillLev = ccBox(QStringLiteral("numCCSkillLev"), row);
    MakeResult(numCCSkillLev);
    ++row;

    caption(QStringLiteral("lbl_numMAns"), QStringLiteral("Tax due"), row);
    numMAns = mainBox(QStringLiteral("numMAns"), row);
    MakeResult(numMAns, false);
    ++row;

    caption(QStringLiteral("lbl_numTaxCredit"), QStringLiteral("Tax credit"), row);
    numTaxCredit = mainBox(QStringLiteral("numTaxCredit"), row);
    MakeResult(numTaxCredit, false);
    ++row;

    caption(QStringLiteral("lbl_numTaxDeduct"), QStringLiteral("Tax deduction"), row);
    numTaxDeduct = mainBox(QStringLiteral("numTaxDeduct"), row);
    MakeResult(numTaxDeduct);
    ++row;

    auto* heading = caption(QStringLiteral("lbl_OtherExpenses"), QStringLiteral("Other Expenses :"), row);
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    heading->setFont(underlined);
    ++row;

    for (int k = 0; k < 4; ++k) {
        const QString index = QString::number(k);
        txtOtherDet[k] = new TextBox(this, QStringLiteral("txtOtherDet_") + index, kDescriptionMaxLength);
        PlaceTwips(txtOtherDet[k], kCaptionLeft, RowTop(row), kDescriptionWidth, kRowHeight);
        numOtherDet[k] = mainBox(QStringLiteral("numOtherDet_") + index, row);
        MakeAmountInput(numOtherDet[k]);
        numOtherDetCC[k] = ccBox(QStringLiteral("numOtherDetCC_") + index, row);
        MakeResult(numOtherDetCC[k]);
        connect(numOtherDet[k], &NumBox::valueChanged, this, [this, k] {
            in_.OtherExpense[k] = numOtherDet[k]->value();
            numOtherDetCC[k]->setValue(numOtherDet[k]->value());
            UpdateOtherExpenseTotal(in_);
        });
        ++row;
    }
    PlaceTwips(Frame2, kFrame2Left, kFrame2Top, kFrame2Width, RowTop(row) + 60 - kFrame2Top);

    caption(QStringLiteral("lbl_numGrossSal"), QString::fromLatin1(variant_.resultCaption), row);
    numGrossSal = mainBox(QStringLiteral("numGrossSal"), row);
    MakeResult(numGrossSal);
    ++row;

    // The total, left of the main column, with the hidden once-off car note to its right
    // and on the line below.
    auto* totalCaption = caption(QStringLiteral("lbl_numTotCostComp"), QStringLiteral("Total cost to company R"), row,
                                 kCaptionLeft, kTotalLeft - kCaptionLeft - 15);
    totalCaption->setFont(BoldFont(7.5));
    totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numTotCostComp = new NumBox(this, QStringLiteral("numTotCostComp"));
    PlaceTwips(numTotCostComp, kTotalLeft, RowTop(row), kColumnWidth, kRowHeight);
    MakeResult(numTotCostComp);
    sivbLB1_11 = new Label(this, QStringLiteral("sivbLB1_11"), QStringLiteral("(plus a \"once-off\" cost of R"));
    sivbLB1_11->setFont(BoldFont(7.5));
    PlaceTwips(sivbLB1_11, 3660, RowTop(row), 2400, kRowHeight);
    numOnceOff = new NumBox(this, QStringLiteral("numOnceOff"));
    PlaceTwips(numOnceOff, 6060, RowTop(row), 1275, kRowHeight);
    MakeResult(numOnceOff);
    sivbLB1_5 = new Label(this, QStringLiteral("sivbLB1_5"),
                          QStringLiteral("for the company car and this does not include fuel, maintenance etc)."));
    sivbLB1_5->setFont(BoldFont(7.5));
    // The whole line below: from the total's box to the window's edge it does not fit.
    PlaceTwips(sivbLB1_5, kCaptionLeft, RowTop(row + 1), variant_.widthTwips - kCaptionLeft - 120, kRowHeight);
    FitCaption(sivbLB1_5);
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
        Label2[element]->setFont(BoldFont(7.5));
        PlaceTwips(Label2[element], 120, 300 + 240 * i, 7110, 240);
    }
    cmdRAOK = new Button(Frame4, QStringLiteral("cmdRAOK"), QStringLiteral("&OK"));
    PlaceTwips(cmdRAOK, 3180, 1800, 975, 345);
    connect(cmdRAOK, &QPushButton::clicked, Frame4, &QWidget::hide);
    Frame4->hide();
}

void PackageWindow::buildSetupPanel() {
    Frame3 = new Frame(this, QStringLiteral("Frame3"), QStringLiteral("Setup"), kOrange);
    PlaceTwips(Frame3, variant_.frame3Left, variant_.frame3Top, 4815, 3735);

    struct Row {
        const char* caption;
        const char* box;
        NumBox** member;
        double SetupValues::*field;
        bool normalise;
        int top;
    };
    const Row rows[] = {
        {"Employee pension contribution", "numPenContPerc", &numPenContPerc, &SetupValues::PensionCont, true, 240},
        {"Employer's pension contribution", "numPenPercentage", &numPenPercentage, &SetupValues::EmployerPenCont, true, 480},
        {"Employee UIF portion", "numEmpEUIF", &numEmpEUIF, &SetupValues::EmployeeUIF, true, 720},
        {"Employer UIF portion", "numEmpRUIF", &numEmpRUIF, &SetupValues::EmployerUIF, true, 960},
        {"UIF monthly limit", "numUIFLimit", &numUIFLimit, &SetupValues::UIFLimit, false, 1200},
        {"Skills levy", "numSkillPercent", &numSkillPercent, &SetupValues::SkillLevy, true, 1440},
        {"Employee provident contribution", "numProvContPerc", &numProvContPerc, &SetupValues::ProvCont, false, 1680},
        {"Employer's provident contribution", "numCCProvContPerc", &numCCProvContPerc, &SetupValues::EmployerProvCont, false, 1920},
    };
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.box);
        auto* label = new Label(Frame3, QStringLiteral("lbl_") + name, QString::fromLatin1(row.caption));
        PlaceTwips(label, 120, row.top, 3015, 255);
        FitCaption(label);
        auto* box = new NumBox(Frame3, name);
        PlaceTwips(box, 3240, row.top, 855, 255);
        *row.member = box;
        const bool isLimit = row.member == &numUIFLimit;
        if (isLimit) {
            box->setDecimals(0);
            box->setDigits(6, 0);
            box->setBounds(0, 999999);
            auto* r1 = new Label(Frame3, QStringLiteral("lblR_") + name, QStringLiteral("  R"));
            PlaceTwips(r1, variant_.uifRLabelLeft, row.top, 345, 255);
        } else {
            MakePercent(box);
            auto* percent = new Label(Frame3, QStringLiteral("lblPercent_") + name, QStringLiteral("%"));
            PlaceTwips(percent, 4200, row.top, 255, 255);
        }
        double SetupValues::*field = row.field;
        connect(box, &NumBox::valueChanged, this, [this, box, field] { setup_.*field = box->value(); });
        // An empty entry, or one that reads as 0, becomes the value 0 on leaving the box;
        // any other entry stays as typed.
        if (row.normalise)
            connect(box, &NumBox::lostFocus, this, [box] {
                if (ReadNumber(box->text().toStdString()) == 0) box->setValue(0);
            });
    }

    auto* taLabel = new Label(Frame3, QStringLiteral("lbl_optTAIncRate"), QString::fromLatin1(variant_.taRateCaption));
    PlaceTwips(taLabel, 120, variant_.taRateLabelTop, 3015, 255);
    FitCaption(taLabel);
    optTAIncRate80 = new OptionButton(Frame3, QStringLiteral("optTAIncRate80"), QStringLiteral("80%"));
    PlaceTwips(optTAIncRate80, 3240, variant_.taRateOptionsTop, 735, 255);
    optTAIncRate20 = new OptionButton(Frame3, QStringLiteral("optTAIncRate20"), QStringLiteral("20%"));
    PlaceTwips(optTAIncRate20, 3960, variant_.taRateOptionsTop, 735, 255);

    const auto container = [this](const QString& name, int top, const QString& caption) {
        auto* frame = new Frame(Frame3, name, QString(), kOrange);
        frame->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
        // 120 twips wider than 4455, so that its right option is as wide as the travel
        // allowance row's "20%" (735) and its caption is not cut off; the container shows
        // nothing of its own.
        PlaceTwips(frame, 120, top, 4575, 255);
        auto* label = new Label(frame, QStringLiteral("lbl_") + name, caption);
        PlaceTwips(label, 0, 15, 3015, 240);
        FitCaption(label);
        return frame;
    };
    Frame5 = container(QStringLiteral("Frame5"), 2640, QStringLiteral("Company car fringe benefit rate "));
    optCompCarFBRate80 = new OptionButton(Frame5, QStringLiteral("optCompCarFBRate80"), QStringLiteral("80%"));
    PlaceTwips(optCompCarFBRate80, 3120, 0, 720, 255);
    optCompCarFBRate20 = new OptionButton(Frame5, QStringLiteral("optCompCarFBRate20"), QStringLiteral("20%"));
    PlaceTwips(optCompCarFBRate20, 3840, 0, 735, 255);
    Frame7 = container(QStringLiteral("Frame7"), 3000, QStringLiteral("Company car has maintenance plan "));
    optCompCarMPYes = new OptionButton(Frame7, QStringLiteral("optCompCarMPYes"), QStringLiteral("Yes"));
    PlaceTwips(optCompCarMPYes, 3120, 0, 720, 255);
    optCompCarMPNo = new OptionButton(Frame7, QStringLiteral("optCompCarMPNo"), QStringLiteral("No"));
    PlaceTwips(optCompCarMPNo, 3840, 0, 735, 255);

    // As created: "80%", "80%" and "Yes" (before any handler is connected).
    optTAIncRate80->select();
    optCompCarFBRate80->select();
    optCompCarMPYes->select();
    connect(optTAIncRate80, &OptionButton::selected, this, [this] { setup_.TAIncRate8020 = 0.8; });
    connect(optTAIncRate20, &OptionButton::selected, this, [this] { setup_.TAIncRate8020 = 0.2; });
    connect(optCompCarFBRate80, &OptionButton::selected, this, [this] { setup_.CompCarFBRate8020 = 0.8; });
    connect(optCompCarFBRate20, &OptionButton::selected, this, [this] { setup_.CompCarFBRate8020 = 0.2; });
    connect(optCompCarMPYes, &OptionButton::selected, this, [this] { setup_.CompCarMPYesNo = true; });
    connect(optCompCarMPNo, &OptionButton::selected, this, [this] { setup_.CompCarMPYesNo = false; });

    cmdSetupOK = new Button(Frame3, QStringLiteral("cmdSetupOK"), QStringLiteral("O&K"));
    SetGrey(cmdSetupOK);
    PlaceTwips(cmdSetupOK, 1920, 3360, 975, 300);
    connect(cmdSetupOK, &QPushButton::clicked, this, &PackageWindow::cmdSetupOK_Click);
    Frame3->hide();
}

void PackageWindow::buildPrintPanel() {
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"));
    PlaceTwips(Frame1, variant_.frame1Left, variant_.frame1Top, variant_.frame1Width, 2175);
    connect(Frame1, &PrintPanel::printDirect, this, [this] {
        app().state.PrintDestination = 1;
        FinishPrint();
    });
    connect(Frame1, &PrintPanel::viewReport, this, [this] {
        app().state.PrintDestination = 0;
        FinishPrint();
    });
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
    // Each box's binding sets its member again from the box, which gives the value read.
    numPenContPerc->setValue(setup_.PensionCont);
    numPenPercentage->setValue(setup_.EmployerPenCont);
    numEmpEUIF->setValue(setup_.EmployeeUIF);
    numEmpRUIF->setValue(setup_.EmployerUIF);
    numSkillPercent->setValue(setup_.SkillLevy);
    numProvContPerc->setValue(setup_.ProvCont);
    numCCProvContPerc->setValue(setup_.EmployerProvCont);
    numUIFLimit->setValue(setup_.UIFLimit);
    // Only an exact 0.8 or 0.2 selects its option; any other rate leaves "80%" selected as
    // created while the member keeps the stored rate.
    if (setup_.TAIncRate8020 == 0.8)
        optTAIncRate80->select();
    else if (setup_.TAIncRate8020 == 0.2)
        optTAIncRate20->select();
    if (setup_.CompCarFBRate8020 == 0.8)
        optCompCarFBRate80->select();
    else if (setup_.CompCarFBRate8020 == 0.2)
        optCompCarFBRate20->select();
    if (setup_.CompCarMPYesNo)
        optCompCarMPYes->select();
    else
        optCompCarMPNo->select();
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
    // The provident percentages and the UIF limit are saved from what their boxes show,
    // the other fields from the window's members.
    SetupValues saved = setup_;
    saved.ProvCont = ReadNumber(numProvContPerc->text().toStdString());
    saved.EmployerProvCont = ReadNumber(numCCProvContPerc->text().toStdString());
    saved.UIFLimit = ReadNumber(numUIFLimit->text().toStdString());
    const StoreResult result = SaveSetup(app().folder.settingsPath(), SetupFields::All, saved);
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
    PrintRecord row;
    const auto text = [&row](const char* field, const QString& value) { row.append({QString::fromLatin1(field), value}); };
    const auto number = [&row](const char* field, double value) { row.append({QString::fromLatin1(field), value}); };
    // A box's figure is printed as the box shows it: its text read as a number.
    const auto shown = [](const NumBox* box) { return ReadNumber(box->text().toStdString()); };
    const auto box = [&](const char* field, const NumBox* b) { number(field, shown(b)); };

    text("MonAnn", QString::fromLatin1(variant_.monAnn));
    text("TPName", Frame1->nameText());
    box("TPAge", numAge);
    text("MonAnnSal", QString::fromLatin1(variant_.monAnnSal));
    box("NetMonSal", numNetMonSalReq);
    if (numCCNetMonSalReq) box("CostToComp", numCCNetMonSalReq);
    box("CompCar", numCompCar);
    box("CompCarCC", numCCCompCar);
    box("TravAll", numTravAll);
    box("TravAllCC", numCCTravAll);
    box("MedAidCont", numMedAidCont);
    box("MedAidContCC", numCCMedAidCont);
    box("PMems", numPMems);
    box("AddBens", numAddBens);
    number("TaxFreeMedPrint", r_.TaxFreeMedical);
    box("OtherTaxFB", numOTaxFB);
    box("OtherTaxFBCC", numCCOTaxFB);
    box("PenDeduct", numPenDeduct);
    box("PenDeductCC", numCCPenDeduct);
    box("ProvDeduct", numProvFund);
    box("ProvDeductCC", numCCProvFund);
    text("RADirective", Option3_1->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"));
    box("RADeduct", numRADeduct);
    box("MedDeduct", numMedDeduct);
    box("UIFCont", numUIFCont);
    box("UIFContCC", numCCUIFCont);
    box("SkillLevy", numCCSkillLev);
    box("TaxDue", numMAns);
    box("TaxCredit", numTaxCredit);
    box("TaxDeduct", numTaxDeduct);
    text("PrinMembers", QStringLiteral("(R 720pm each)"));
    text("BenMembers", QStringLiteral("(R 440pm each)"));
    const bool anyExpense = in_.OtherExpenseTotal > 0;
    text("OEXPTXT", anyExpense ? QStringLiteral("Other Expenses :") : QString());
    for (int k = 0; k < 4; ++k) {
        const bool filled = anyExpense && shown(numOtherDet[k]) > 0;
        const QByteArray index = QByteArray::number(k);
        text(("ODedTxt" + index).constData(), filled ? txtOtherDet[k]->text() : QString());
        text(("ODedR" + index).constData(), filled ? QStringLiteral("R") : QString());
        number(("ODedNum" + index).constData(), filled ? shown(numOtherDet[k]) : 0);
        number(("ODedNumCC" + index).constData(), filled ? shown(numOtherDetCC[k]) : 0);
    }
    box("GSal", numGrossSal);
    box("TotCostComp", numTotCostComp);
    const bool onceOff = numOnceOff->value() > 0;
    text("PlusCompCar1", onceOff ? QStringLiteral("(plus a 'once-off' cost of R ") +
                                       QString::fromStdString(FormatPlain(numOnceOff->value()))
                                 : QString());
    text("PlusCompCar2", onceOff ? QStringLiteral("for the company car and this does not include fuel, maintenance etc).")
                                 : QString());

    const StoreResult written = WritePrintRow(app().folder.crysprinPath(), QStringLiteral("SalPackage"), row);
    if (!written) {
        // The row still holds the previous print: running the report would print someone
        // else's figures as these.
        MsgBox(this, written.message, MsgIcon::Critical);
        return;
    }
    ReportRun(app(), QString::fromLatin1(variant_.reportTemplate), QString::fromLatin1(variant_.titleStem));
}

}  // namespace gravon
