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
    .fields = periodic::kFortNightFields,
    .className = "frmFortNight",
    .caption = "Fortnightly",
    .dayCountMessage = "The number of 'Normal fortnight' days must be = to or larger than 'This fortnight'.",
    .noDaysMessage = "The number of 'This fortnight' days must be at least 1.",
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
    .fields = periodic::kWeeklyFields,
    .className = "frmWeekly",
    .caption = "Weekly",
    .dayCountMessage = "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.",
    .noDaysMessage = "The number of 'This work-week' days must be at least 1.",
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

// The window's size and its columns, twips.
constexpr int kWidth = 4860;
constexpr int kHeight = 5715;
constexpr FormLayout kLayout{.rowHeight = 255,
                             .boxWidth = 1335,
                             .caption = {nullptr, nullptr, 120, 2775},
                             .lead = {nullptr, nullptr, 2940, 225},
                             .boxLeft = 3180};

// Title of both day-count messages (critical icon, focus back on "&Calculate").
constexpr const char* kDayCountTitle = "Incorrect Number of Days";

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
        Caption("Employee", true),
        Caption("Age"),
        {"AgeNum"},
        Caption("Sal"),
        {"SalNum"},
        Caption("DirFees"),
        {"DirFeesNum"},
        {"TravAll", "Travel allowance ", "Reistoelae ontvang"},
        {"RecBefNum"},
        Caption("Bonus"),
        {"BonusNum"},
        Caption("MedExp"),
        {"MedExpNum"},
        Caption("PenCont"),
        {"PenContNum"},
        Caption("RACont"),
        {"RAContNum"},
        {"SDate", v.normalEnglish, v.normalAfrikaans},
        {"SDateNum"},
        {"EDate", v.thisEnglish, v.thisAfrikaans},
        {"EDateNum"},
        Caption("UIFEMPE"),
        {"UIFEMPENum"},
        Caption("UIFEMPR"),
        {"UIFEMPRNum"},
        Caption("SDL"),
        {"SDLNum"},
        Caption("EOE"),
        Caption("Taxliability"),
        {"Taxliabilitynum"},
        Caption("EmpERMedAidCont"),
        {"EmpERMedAidContnum"},
        Caption("EmpEEMedAidCont"),
        {"EmpEEMedAidContnum"},
        Caption("AnnCalcBens3"),
        {"AnnCalcBens3num"},
        Caption("MedAidBens"),
        {"MedAidBensnum"},
        Caption("TaxCredit"),
        {"Taxcreditnum"},
        Caption("Total"),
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
    : ChildWindow(app, QString::fromLatin1(variant.className), QString::fromLatin1(variant.caption), kWidth, kHeight),
      variant_(variant),
      recordFields_(RecordFields(variant)),
      record_{periodic::OpeningPeriodState(variant.constants), {}} {
    setFont(BoldFont());
    buildForm();

    setup = new PeriodicSetup(this, variant_.setupPlace, setup_);
    setup->setButtons({cmdOk, cmdCalculate, cmdSettings, cmdPrint});
    setup->setCalculation([this] { cmdCalculate_Click(); });
    connect(cmdSettings, &QPushButton::clicked, setup, &PeriodicSetup::cmdSettings_Click);

    fraPrint = new PeriodicPrintPanel(this, WeeklyPrintPlace(), PrintLang, EmployeeName,
                                      [this] { return WritePrintRecord(); });
    connect(cmdPrint, &QPushButton::clicked, fraPrint, &PeriodicPrintPanel::cmdPrint_Click);
}

void WeeklyWindow::buildForm() {
    form_ = BuildForm(this, variant_.fields, kLayout, record_);
    silgEdit14 = form_.box("silgEdit14");
    numMedAidBens = form_.box("numMedAidBens");
    sivbLB1_1 = form_.get<Label>("sivbLB1_1");
    silgEdit15 = form_.box("silgEdit15");
    numMAns1 = form_.box("numMAns1");
    numMAns2 = form_.box("numMAns2");
    numMAns3 = form_.box("numMAns3");
    // Leaving the age box enables or disables the beneficiaries for the age.
    connect(silgEdit14, &NumBox::lostFocus, this, &WeeklyWindow::applyAgeRule);

    const PeriodicButtons b = MakePeriodicButtons(this, periodic::kBelowPeriodRows + 60);
    cmdOk = b.cmdOk;
    cmdCalculate = b.cmdCalculate;
    cmdSettings = b.cmdSettings;
    cmdPrint = b.cmdPrint;
    connect(cmdCalculate, &QPushButton::clicked, this, &WeeklyWindow::cmdCalculate_Click);
}

// ---- Opening and the rules on leaving a box -----------------------------------------------

void WeeklyWindow::Form_Load() {
    setup->ReadSetup();
    record_.state = periodic::OpeningPeriodState(variant_.constants);
    EmployeeName.clear();
    // Each box's binding sets its field again from the box, which gives the same value.
    ShowBound(form_, variant_.fields, record_);
    fraPrint->nameBox()->setText(EmployeeName);
    setup->ShowSetupValues();
    cmdCalculate_Click();
}

void WeeklyWindow::applyAgeRule() {
    ApplyMembersAgeRule(record_.state.Age, numMedAidBens, sivbLB1_1);
}

// ---- Calculate ---------------------------------------------------------------------------

void WeeklyWindow::cmdCalculate_Click() {
    periodic::PeriodState& s = record_.state;
    const periodic::PeriodStatus status =
        CalculatePeriod(variant_.constants, setup_, s, record_.results, app().state);
    // The deduction is shown before the day check, the other results only after it.
    silgEdit15->setValue(record_.results.medAidDeduction);
    if (status != periodic::PeriodStatus::Completed) {
        const char* text =
            status == periodic::PeriodStatus::TooManyDays ? variant_.dayCountMessage : variant_.noDaysMessage;
        MsgBox(this, QString::fromUtf8(text), MsgIcon::Critical, QString::fromLatin1(kDayCountTitle));
        cmdCalculate->setFocus();
        return;
    }
    if (periodic::IsSeniorAge(s.Age)) {
        numMedAidBens->setValue(0);
        numMedAidBens->setEnabled(false);
        sivbLB1_1->setEnabled(false);
    }
    ShowResults(form_, variant_.fields, record_);
}

// ---- Printing ----------------------------------------------------------------------------

StoreResult WeeklyWindow::WritePrintRecord() {
    // The stored inputs and the last calculation's results, never the boxes; only the
    // UIF and skills levy amounts are read back from what their boxes show, and the
    // deduction as the whole number its box holds.
    const periodic::PeriodState& s = record_.state;
    const double total = s.PeriodTax - s.MedicalCredit;
    const PeriodicRecordValues values{
        {QStringLiteral("AgeNum"), int(s.Age)},
        {QStringLiteral("SalNum"), s.Salary},
        {QStringLiteral("DirFeesNum"), s.Commission},
        {QStringLiteral("RecBefNum"), s.TravelAllowance},
        {QStringLiteral("BonusNum"), s.Bonus},
        {QStringLiteral("MedExpNum"), s.MedicalExpenses},
        {QStringLiteral("PenContNum"), s.PensionContrib},
        {QStringLiteral("RAContNum"), s.RAContrib},
        {QStringLiteral("SDateNum"), NumberText(s.NormalDays)},
        {QStringLiteral("EDateNum"), NumberText(s.ThisDays)},
        {QStringLiteral("UIFEMPENum"), numMAns1->shownValue()},
        {QStringLiteral("UIFEMPRNum"), numMAns2->shownValue()},
        {QStringLiteral("SDLNum"), numMAns3->shownValue()},
        {QStringLiteral("Taxliabilitynum"), s.PeriodTax},
        {QStringLiteral("EmpERMedAidContnum"), s.EmployerMedAid},
        {QStringLiteral("EmpEEMedAidContnum"), s.EmployeeMedAid},
        {QStringLiteral("AnnCalcBens3num"), int(s.MedAidBeneficiaries)},
        {QStringLiteral("MedAidBensnum"), silgEdit15->wholeValue()},
        {QStringLiteral("Taxcreditnum"), s.MedicalCredit},
        {QStringLiteral("TotalNum"), total > 0 ? total : 0.0},
    };
    return WritePeriodicRecord(app(), recordFields_, LanguageOf(PrintLang), EmployeeName, values, QStringLiteral("IRP5Week"),
                               QString::fromLatin1(variant_.reportTemplate), QString::fromLatin1(variant_.titleStem));
}

}  // namespace gravon
