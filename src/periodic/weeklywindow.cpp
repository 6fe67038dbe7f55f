#include "periodic/weeklywindow.h"

#include <array>

#include "periodic/model/periodiccommon.h"
#include "platform/appcontext.h"
#include "platform/msgbox.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

// A number as text with a leading blank in place of a plus sign (14 gives " 14").
QString NumberText(double value) {
    const QString digits = QString::fromStdString(FormatPlain(value));
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

// The texts of the IRP5Week row that are the window's own: the type and the two day counts.
struct WeekTexts {
    const char* typeEnglish;
    const char* typeAfrikaans;
    const char* normalEnglish;
    const char* normalAfrikaans;
    const char* thisEnglish;
    const char* thisAfrikaans;
};

}  // namespace

// ---- The print rows ---------------------------------------------------------------------

// The stored inputs and the last calculation's results, never the boxes; only the UIF and
// skills levy amounts are read back from what their boxes show, and the deduction as the
// whole number its box holds.
struct WeeklyWindow::PrintTable {
    using W = WeeklyWindow;

    // The IRP5Week row with a window's own texts.
    static constexpr auto WeekRecord = [](WeekTexts t) consteval {
        return PeriodRecord<W>(
            {
                {"TypeAM", t.typeEnglish, t.typeAfrikaans},
                Caption("Employee", true),
                Caption("Age"),
                {"AgeNum", [](const W& w) { return int(w.state().Age); }},
                {"TravAll", "Travel allowance ", "Reistoelae ontvang"},
                {"RecBefNum", [](const W& w) { return w.state().TravelAllowance; }},
                {"SDate", t.normalEnglish, t.normalAfrikaans},
                {"SDateNum", [](const W& w) { return NumberText(w.state().NormalDays); }},
                {"EDate", t.thisEnglish, t.thisAfrikaans},
                {"EDateNum", [](const W& w) { return NumberText(w.state().ThisDays); }},
            },
            {
                .SalNum = [](const W& w) { return w.state().Salary; },
                .DirFeesNum = [](const W& w) { return w.state().Commission; },
                .BonusNum = [](const W& w) { return w.state().Bonus; },
                .MedExpNum = [](const W& w) { return w.state().MedicalExpenses; },
                .PenContNum = [](const W& w) { return w.state().PensionContrib; },
                .RAContNum = [](const W& w) { return w.state().RAContrib; },
                .UIFEMPENum = [](const W& w) { return w.numMAns1->shownValue(); },
                .UIFEMPRNum = [](const W& w) { return w.numMAns2->shownValue(); },
                .SDLNum = [](const W& w) { return w.numMAns3->shownValue(); },
                .Taxliabilitynum = [](const W& w) { return w.state().PeriodTax; },
                .EmpERMedAidContnum = [](const W& w) { return w.state().EmployerMedAid; },
                .EmpEEMedAidContnum = [](const W& w) { return w.state().EmployeeMedAid; },
                .AnnCalcBens3num = [](const W& w) { return int(w.state().MedAidBeneficiaries); },
                .MedAidBensnum = [](const W& w) { return w.silgEdit15->wholeValue(); },
                .Taxcreditnum = [](const W& w) { return w.state().MedicalCredit; },
                .TotalNum = [](const W& w) {
                    return periodic::TotalTaxDeduction(w.state().PeriodTax, w.state().MedicalCredit);
                },
            });
    };

    static constexpr auto kFortNight = WeekRecord({"Fortnightly Check", "Twee Weeklikse Inkomste", "Normal fortnight",
                                                   "Normale twee weke", "This fortnight", "Hierdie twee weke"});
    static constexpr auto kWeekly = WeekRecord({"Weekly Check", "Weeklikse Inkomste", "Normal work week",
                                                "Normale werk week", "This work week", "Hierdie werk week"});
};

PrintRecordBuilder WeeklyWindow::PrintRecord(PrintLanguage language) const {
    return PeriodicRecord<WeeklyWindow>(variant_.record, language, EmployeeName, *this);
}

// ---- The two variants ------------------------------------------------------------------

const WeeklyVariant kFortNightVariant{
    .constants = periodic::kFortNightConstants,
    .fields = periodic::kFortNightFields,
    .className = "frmFortNight",
    .caption = "Fortnightly",
    .dayCountMessage = "The number of 'Normal fortnight' days must be = to or larger than 'This fortnight'.",
    .noDaysMessage = "The number of 'This fortnight' days must be at least 1.",
    .setupPlace = kFortNightSetupPlace,
    .record = WeeklyWindow::PrintTable::kFortNight,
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
    .record = WeeklyWindow::PrintTable::kWeekly,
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

}  // namespace

// ---- Building the window ---------------------------------------------------------------

WeeklyWindow::WeeklyWindow(AppContext& app, const WeeklyVariant& variant)
    : PeriodicWindow(app, QString::fromLatin1(variant.className), QString::fromLatin1(variant.caption), kWidth,
                     kHeight, {"IRP5Week", variant.reportTemplate, variant.titleStem}),
      variant_(variant),
      record_{periodic::OpeningPeriodState(variant.constants), {}} {
    form_ = BuildForm(this, variant_.fields, kLayout, record_);
    silgEdit14 = form_.get(periodic::weeklyrows::silgEdit14);
    numMedAidBens = form_.get(periodic::weeklyrows::numMedAidBens);
    sivbLB1_1 = form_.beside(periodic::weeklyrows::numMedAidBens).front();  // its caption
    silgEdit15 = form_.get(periodic::weeklyrows::silgEdit15);
    numMAns1 = form_.get(periodic::weeklyrows::numMAns1);
    numMAns2 = form_.get(periodic::weeklyrows::numMAns2);
    numMAns3 = form_.get(periodic::weeklyrows::numMAns3);
    // Leaving the age box enables or disables the beneficiaries for the age.
    connect(silgEdit14, &NumBox::lostFocus, this, &WeeklyWindow::applyAgeRule);

    BuildFrame(periodic::kBelowPeriodRows + 60, variant_.setupPlace, WeeklyPrintPlace());
}

// ---- Opening and the rules on leaving a box -----------------------------------------------

void WeeklyWindow::SetDefaults() {
    record_.state = periodic::OpeningPeriodState(variant_.constants);
    // Each box's binding sets its field again from the box, which gives the same value.
    ShowBound(form_, variant_.fields, record_);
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
    silgEdit15->setValue(record_.results.MedAidDeduction);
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

}  // namespace gravon
