#include "periodic/weeklywindow.h"

#include "periodic/model/periodiccommon.h"
#include "periodic/periodicpanels.h"
#include "platform/appcontext.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "taxyear/numbers.h"

namespace gravon {

// ---- The two variants ------------------------------------------------------------------

const WeeklyVariant kFortNightVariant{
    .constants = periodic::kFortNightConstants,
    .setupPlace = kFortNightSetupPlace,
    .typeEnglish = "Fortnightly Check",
    .typeAfrikaans = "Twee Weeklikse Inkomste",
    .normalEnglish = "Normal fortnight",
    .normalAfrikaans = "Normale twee weke",
    .thisEnglish = "This fortnight",
    .thisAfrikaans = "Hierdie twee weke",
    .reportTemplate = "FortNightly.rpt",
    .titleStem = "FortNightly",
};

const WeeklyVariant kWeeklyVariant{
    .constants = periodic::kWeeklyConstants,
    .setupPlace = kWeeklySetupPlace,
    .typeEnglish = "Weekly Check",
    .typeAfrikaans = "Weeklikse Inkomste",
    .normalEnglish = "Normal work week",
    .normalAfrikaans = "Normale werk week",
    .thisEnglish = "This work week",
    .thisAfrikaans = "Hierdie werk week",
    .reportTemplate = "Weekly.rpt",
    .titleStem = "Weekly",
};

namespace {

// The window's grid, twips.
constexpr int kWidth = 4860;
constexpr int kHeight = 5715;
constexpr int kFirstRowTop = 120;
constexpr int kRowStep = 255;
constexpr int kRowHeight = 255;
constexpr int kCaptionLeft = 120;
constexpr int kCaptionWidth = 2775;
constexpr int kRLeft = 2940;
constexpr int kRWidth = 225;
constexpr int kBoxLeft = 3180;
constexpr int kBoxWidth = 1335;
constexpr int kWholeBoxWidth = 615;  // age, members and day counts

// The print panel: the daily window's inner layout, at this window's place.
PeriodicPrintPlace WeeklyPrintPlace() {
    PeriodicPrintPlace place = DailyPrintPlace();
    place.left = 1080;
    place.top = 1200;
    place.nameHint.name = QStringLiteral("sivbLB1_0");
    place.nameHint.left = 1560;
    place.nameHint.width = 1095;
    return place;
}

// The IRP5Week row: caption fields with their texts, value fields by name. Rows 1, 11
// and 12 carry the variant's texts.
std::vector<PeriodicRecordField> RecordFields(const WeeklyVariant& v) {
    return {
        {"TypeAM", v.typeEnglish, v.typeAfrikaans},
        {"Employee", " For : ", "Vir : ", true},
        {"Age", "Age : ", "Ouderdom : "},
        {"AgeNum"},
        {"Sal", "Remuneration/salary", "Besoldiging"},
        {"SalNum"},
        {"DirFees", "Commissions", "Kommissie"},
        {"DirFeesNum"},
        {"TravAll", "Travel allowance ", "Reistoelae ontvang"},
        {"RecBefNum"},
        {"Bonus", "Bonus", "Bonus"},
        {"BonusNum"},
        {"MedExp", "Medical expenses", "Mediese onkoste"},
        {"MedExpNum"},
        {"PenCont", "Allowable pension contributions", "Toelaatbare pension bydrae"},
        {"PenContNum"},
        {"RACont", "Allowable R/A contributions", "Toelaatbare U/T bydrae"},
        {"RAContNum"},
        {"SDate", v.normalEnglish, v.normalAfrikaans},
        {"SDateNum"},
        {"EDate", v.thisEnglish, v.thisAfrikaans},
        {"EDateNum"},
        {"UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer"},
        {"UIFEMPENum"},
        {"UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer"},
        {"UIFEMPRNum"},
        {"SDL", "S.D.L.", "S.D.L."},
        {"SDLNum"},
        {"EOE", "(E.& O.E.)", "(B.& F.W.)"},
        {"Taxliability", "Tax liability", "Belasting verpligting"},
        {"Taxliabilitynum"},
        {"EmpERMedAidCont", "Employer's med aid contrib.", "Werkgewer se bydrae aan mediesefonds"},
        {"EmpERMedAidContnum"},
        {"EmpEEMedAidCont", "Employee's med aid contrib.", "Werknemer se bydrae aan mediesefonds"},
        {"EmpEEMedAidContnum"},
        {"AnnCalcBens3", "Medical aid fund beneficiaries", "Getal mediesefondslede en afhanklikes"},
        {"AnnCalcBens3num"},
        {"MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking"},
        {"MedAidBensnum"},
        {"TaxCredit", "Tax credit", "Belastingkrediet"},
        {"Taxcreditnum"},
        {"Total", "Total tax deduction", "Totaal belasting"},
        {"TotalNum"},
    };
}

// A number as the original's number-to-text gave it: a leading blank in place of a plus
// sign (14 gives " 14").
QString NumberText(double value) {
    const QString digits = QString::fromStdString(FormatPlain(value));
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

}  // namespace

// ---- Building the window ---------------------------------------------------------------

WeeklyWindow::WeeklyWindow(AppContext& app, const WeeklyVariant& variant)
    : ChildWindow(app, QString::fromLatin1(variant.constants.className), QString::fromLatin1(variant.constants.caption),
                  kWidth, kHeight),
      variant_(variant),
      boxes_(periodic::PeriodBoxes(variant.constants)),
      recordFields_(RecordFields(variant)),
      s_(periodic::OpeningPeriodState(variant.constants)) {
    setFont(BoldFont());
    buildRows();

    setup = new PeriodicSetup(this, variant_.setupPlace, setup_);
    setup->setButtons({cmdOk, cmdCalculate, cmdSettings, cmdPrint});
    setup->setCalculation([this] { cmdCalculate_Click(); });
    connect(cmdSettings, &QPushButton::clicked, setup, &PeriodicSetup::cmdSettings_Click);

    fraPrint = new PeriodicPrintPanel(this, WeeklyPrintPlace(), PrintLang, EmployeeName,
                                      [this] { return WritePrintRecord(); });
    connect(cmdPrint, &QPushButton::clicked, fraPrint, &PeriodicPrintPanel::cmdPrint_Click);
}

void WeeklyWindow::buildRows() {
    int row = 0;
    for (const periodic::PeriodBox& spec : boxes_) {
        const QString name = QString::fromLatin1(spec.name);
        const int top = spec.belowVisibleArea ? kHeight + 240 : kFirstRowTop + row * kRowStep;
        if (!spec.belowVisibleArea) ++row;

        const QString labelName = spec.labelName ? QString::fromLatin1(spec.labelName) : QStringLiteral("lbl_") + name;
        auto* caption = new Label(this, labelName, QString::fromLatin1(spec.caption));
        PlaceTwips(caption, kCaptionLeft, top, kCaptionWidth, kRowHeight);
        if (spec.randLabel)
            PlaceTwips(new Label(this, QStringLiteral("lblR_") + name, QStringLiteral("R")), kRLeft, top, kRWidth,
                       kRowHeight);

        auto* box = new NumBox(this, name, spec.whole ? NumBox::Kind::Whole : NumBox::Kind::Double);
        const bool narrow = spec.whole && spec.maximum < 1000;  // age, members, days
        PlaceTwips(box, kBoxLeft, top, narrow ? kWholeBoxWidth : kBoxWidth, kRowHeight);
        if (spec.result) {
            MakeResult(box, Unbounded(AmountFormat(15, spec.decimals)));
        } else {
            BoxFormat format = AmountFormat(spec.wholeDigits, spec.decimals, spec.maximum);
            format.fractionDigits = spec.fractionDigits;
            ApplyFormat(box, format);
            connect(box, &NumBox::valueChanged, this, [this, box, set = spec.set] { set(s_, box->value()); });
            if (spec.blankToZero) ZeroWhenReadsZeroOnLeaving(box);
        }
        boxControls_.push_back(box);
    }
    silgEdit14 = findChild<NumBox*>(QStringLiteral("silgEdit14"));
    numMedAidBens = findChild<NumBox*>(QStringLiteral("numMedAidBens"));
    sivbLB1_1 = findChild<QWidget*>(QStringLiteral("sivbLB1_1"));
    silgEdit15 = findChild<NumBox*>(QStringLiteral("silgEdit15"));
    numMAns1 = findChild<NumBox*>(QStringLiteral("numMAns1"));
    numMAns2 = findChild<NumBox*>(QStringLiteral("numMAns2"));
    numMAns3 = findChild<NumBox*>(QStringLiteral("numMAns3"));
    connect(silgEdit14, &NumBox::lostFocus, this, &WeeklyWindow::applyAgeRule);

    const PeriodicButtons b = MakePeriodicButtons(this, kFirstRowTop + row * kRowStep + 60);
    cmdOk = b.cmdOk;
    cmdCalculate = b.cmdCalculate;
    cmdSettings = b.cmdSettings;
    cmdPrint = b.cmdPrint;
    connect(cmdCalculate, &QPushButton::clicked, this, &WeeklyWindow::cmdCalculate_Click);
}

// ---- Opening and the rules on leaving a box -----------------------------------------------

void WeeklyWindow::Form_Load() {
    setup->ReadSetup();
    s_ = periodic::OpeningPeriodState(variant_.constants);
    EmployeeName.clear();
    // Each box's binding sets its field again from the box, which gives the same value.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].get) boxControls_[i]->setValue(boxes_[i].get(s_));
    fraPrint->nameBox()->setText(EmployeeName);
    setup->ShowSetupValues();
    cmdCalculate_Click();
}

void WeeklyWindow::applyAgeRule() {
    ApplyMembersAgeRule(s_.Age, numMedAidBens, sivbLB1_1);
}

// ---- Calculate ---------------------------------------------------------------------------

void WeeklyWindow::cmdCalculate_Click() {
    const periodic::PeriodStatus status = CalculatePeriod(variant_.constants, setup_, s_, r_, app().state);
    const auto showResults = [this](bool beforeDayCheck) {
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i].result && boxes_[i].shownBeforeDayCheck == beforeDayCheck)
                boxControls_[i]->setValue(r_.*boxes_[i].result);
    };
    showResults(true);
    if (status != periodic::PeriodStatus::Completed) {
        const std::string_view text = status == periodic::PeriodStatus::TooManyDays
                                          ? variant_.constants.dayCountMessage
                                          : variant_.constants.noDaysMessage;
        MsgBox(this, QString::fromUtf8(text.data(), qsizetype(text.size())), MsgIcon::Critical,
               QString::fromUtf8(periodic::kDayCountTitle.data(), qsizetype(periodic::kDayCountTitle.size())));
        cmdCalculate->setFocus();
        return;
    }
    if (periodic::IsSeniorAge(s_.Age)) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
        sivbLB1_1->setEnabled(false);
    }
    showResults(false);
}

// ---- Printing ----------------------------------------------------------------------------

StoreResult WeeklyWindow::WritePrintRecord() {
    // The stored inputs and the last calculation's results, never the boxes; only the
    // UIF and skills levy amounts are read back from what their boxes show, and the
    // deduction as the whole number its box holds.
    const double total = s_.PeriodTax - s_.MedicalCredit;
    const PeriodicRecordValues values{
        {QStringLiteral("AgeNum"), int(s_.Age)},
        {QStringLiteral("SalNum"), s_.Salary},
        {QStringLiteral("DirFeesNum"), s_.Commission},
        {QStringLiteral("RecBefNum"), s_.TravelAllowance},
        {QStringLiteral("BonusNum"), s_.Bonus},
        {QStringLiteral("MedExpNum"), s_.MedicalExpenses},
        {QStringLiteral("PenContNum"), s_.PensionContrib},
        {QStringLiteral("RAContNum"), s_.RAContrib},
        {QStringLiteral("SDateNum"), NumberText(s_.NormalDays)},
        {QStringLiteral("EDateNum"), NumberText(s_.ThisDays)},
        {QStringLiteral("UIFEMPENum"), numMAns1->shownValue()},
        {QStringLiteral("UIFEMPRNum"), numMAns2->shownValue()},
        {QStringLiteral("SDLNum"), numMAns3->shownValue()},
        {QStringLiteral("Taxliabilitynum"), s_.PeriodTax},
        {QStringLiteral("EmpERMedAidContnum"), s_.EmployerMedAid},
        {QStringLiteral("EmpEEMedAidContnum"), s_.EmployeeMedAid},
        {QStringLiteral("AnnCalcBens3num"), int(s_.MedAidBeneficiaries)},
        {QStringLiteral("MedAidBensnum"), silgEdit15->wholeValue()},
        {QStringLiteral("Taxcreditnum"), s_.MedicalCredit},
        {QStringLiteral("TotalNum"), total > 0 ? total : 0.0},
    };
    return WritePeriodicRecord(app(), recordFields_, LanguageOf(PrintLang), EmployeeName, values, QStringLiteral("IRP5Week"),
                               QString::fromLatin1(variant_.reportTemplate), QString::fromLatin1(variant_.titleStem));
}

}  // namespace gravon
