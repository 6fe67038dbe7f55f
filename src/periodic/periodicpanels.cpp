/*
 * Holds the on-screen and print pieces that the periodic tax windows share. PeriodicSetup builds a
 * SetupPanel from one fixed row table plus the travel allowance rate option pair, and reads and
 * saves the window's SetupValues under the Periodic fields. On "O&K" it re-enables the window's
 * four buttons and runs the window's calculation, so setButtons and setCalculation must be called
 * before then, or those steps are skipped. PeriodicPrintPanel holds the language options and the
 * name box. PrintInLanguage sets the window's report language and calls the window's writer under
 * an hourglass. WritePeriodicRecord runs the report only after the record's row is written.
 */
#include "taxyear/taxyear2014.h"
#include "periodic/periodicpanels.h"

#include <QCoreApplication>
#include <algorithm>
#include <QPushButton>

#include "periodic/model/periodiccommon.h"
#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/form.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "report/reportfoot.h"
#include "report/reportrun.h"
#include "store/settings.h"
#include "taxyear/dayserial.h"

namespace gravon {

// ---- Date boxes -------------------------------------------------------------------------

void RestoreEmptiedDate(DateBox* box) {
    const QString shown = box->displayText();
    // A shown text with no digit at all, such as an emptied box, is replaced by redrawing the last
    // accepted value; any text with a digit is left as typed so the user can correct it.
    if (std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); })) box->setValue(box->value());
}

// ---- The age rule ----------------------------------------------------------------------

void ApplyMembersAgeRule(int age, NumBox* members, QWidget* caption) {
    // Below the senior age the box is only re-enabled, not restored, so a count zeroed earlier
    // stays 0 until the user types a new one.
    const bool underSenior = !periodic::IsSeniorAge(age);
    if (caption) caption->setEnabled(underSenior);
    members->setEnabled(underSenior);
    if (!underSenior) members->setValue(0);
}

// ---- The Setup panel -------------------------------------------------------------------

namespace {

// This is the "%" unit beside the three percent rows, at left 3120 twips, just right of the boxes,
// which end at 2160 + 855 = 3015.
constexpr Beside kPercent{"%", nullptr, 3120, 255};
// The rows stand 240 twips apart (240, 480, 720, 960), which matches the layout's rowHeight of 255
// closely enough.
constexpr Field<SetupValues> kSetupRows[] = {
    {.name = "numEmpEUIF", .place = {0, 240}, .caption = {"Employee UIF portion"}, .unit = kPercent,
     .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployeeUIF}},
    {.name = "numEmpRUIF", .place = {0, 480}, .caption = {"Employer UIF portion"}, .unit = kPercent,
     .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerUIF}},
    {.name = "numUIFLimit", .place = {0, 720}, .caption = {"UIF monthly limit"}, .unit = {"  R", nullptr, 1800, 345},
     .format = AmountFormat(6, 0, 999999), .bind = {.amount = &SetupValues::UIFLimit}},
    {.name = "numSkillPercent", .place = {0, 960}, .caption = {"Skills levy"}, .unit = kPercent,
     .format = PercentFormat(), .bind = {.amount = &SetupValues::SkillLevy}},
};
// The UIF limit is saved as its box shows it.
constexpr const char* kSavedFromText[] = {"numUIFLimit"};

// The two options carry the 2014 tax year's usual and reduced inclusion fractions; the option
// whose value equals TAIncRate8020 is the one shown selected.
SetupOptionPair RatePair(const PeriodicSetupPlace& place) {
    SetupOptionPair pair;
    pair.captionName = QStringLiteral("lblTAIncRate8020");
    pair.caption = QStringLiteral("Travel allowance inclusion rate :");
    pair.captionPlace = {120, place.rateCaptionTop, 3015, 255};
    pair.field = &SetupValues::TAIncRate8020;
    pair.first = {QStringLiteral("optTAIncRate80"), QStringLiteral("80%"), TaxYear2014().inclusion.usual, {240, place.optionsTop, 735, 255}};
    pair.second = {QStringLiteral("optTAIncRate20"), QStringLiteral("20%"), TaxYear2014().inclusion.reduced, {1080, place.optionsTop, 735, 255}};
    return pair;
}

}  // namespace

std::span<const Field<SetupValues>> PeriodicSetupRows() { return kSetupRows; }

// Only the OK button's top depends on the window; captions and boxes use the same columns in all
// five windows.
SetupPanelLayout PeriodicSetupLayout(const PeriodicSetupPlace& place) {
    SetupPanelLayout layout;
    layout.rows.caption = {nullptr, nullptr, 120, 2055};
    layout.rows.boxLeft = 2160;
    layout.rows.boxWidth = 855;
    layout.rows.rowHeight = 255;
    layout.ok = {1200, place.okTop, 975, 315};
    return layout;
}

PeriodicSetup::PeriodicSetup(ChildWindow* window, const PeriodicSetupPlace& place, SetupValues& values)
    : QObject(window), window_(window), values_(values) {
    const SetupOptionPair pairs[] = {RatePair(place)};
    Frame3 = new SetupPanel(window, PeriodicSetupLayout(place), PeriodicSetupRows(), kSavedFromText, pairs, values);
    // Only left and top vary between windows; the panel is always 3495 by 2250 twips.
    PlaceTwips(Frame3, place.left, place.top, 3495, 2250);
    connect(Frame3, &SetupPanel::okClicked, this, &PeriodicSetup::cmdSetupOK_Click);
}

StoreResult PeriodicSetup::ReadSetup() {
    // The name is qualified so the free function is called rather than this member of the same
    // name.
    const StoreResult read = gravon::ReadSetup(window_->app().folder, SetupFields::Periodic, values_);
    if (!read) MsgBox(window_, read.message, MsgIcon::Critical);
    return read;
}

void PeriodicSetup::ShowSetupValues() { Frame3->showValues(); }

void PeriodicSetup::cmdSettings_Click() {
    Frame3->showInFront();
    // Buttons that were never set are null and skipped, so without setButtons nothing is disabled.
    for (QPushButton* b : {buttons_.ok, buttons_.calculate, buttons_.settings, buttons_.print})
        if (b) b->setEnabled(false);
}

void PeriodicSetup::cmdSetupOK_Click() {
    // The save result is reported first, but hiding, re-enabling and calculating run whether or
    // not the save succeeded.
    TellStoreResult(window_, Frame3->save(window_->app().folder, SetupFields::Periodic));
    Frame3->hide();
    for (QPushButton* b : {buttons_.ok, buttons_.calculate, buttons_.settings, buttons_.print})
        if (b) b->setEnabled(true);
    // Pending events are handled before the calculation, so the hidden panel and re-enabled
    // buttons are processed before it starts.
    QCoreApplication::processEvents();
    if (calculate_) calculate_();
}

// ---- The print panel -------------------------------------------------------------------

namespace {

// This bundles the places of the controls that move from window to window; cancelLeft is the same
// 720 in all three.
PeriodicPrintPlace PrintPlace(int left, int top, int labelTop, const char* labelCaption, int labelWidth,
                              const char* hintName, int hintLeft, int nameBoxTop, int pdTop, int vrTop,
                              int cancelTop, int cancelWidth) {
    PeriodicPrintPlace p;
    p.left = left;
    p.top = top;
    p.nameLabel = {QStringLiteral("sivbLB1_32"), QString::fromLatin1(labelCaption), 120, labelTop, labelWidth, 255};
    p.nameHint = {QString::fromLatin1(hintName), QStringLiteral("(max.50 chrs.)"), hintLeft, labelTop, 1095, 255};
    p.nameBoxTop = nameBoxTop;
    p.printDirectTop = pdTop;
    p.viewReportTop = vrTop;
    p.cancelLeft = 720;
    p.cancelTop = cancelTop;
    p.cancelWidth = cancelWidth;
    return p;
}

}  // namespace

PeriodicPrintPlace AnnualPrintPlace() {
    return PrintPlace(840, 1155, 720, "Employee name :", 2175, "sivbLB1_14", 1560, 960, 1320, 1800, 2280, 1095);
}
PeriodicPrintPlace MonthlyPrintPlace() {
    return PrintPlace(1200, 960, 840, "Employee name : ", 1575, "sivbLB1_0", 1575, 1080, 1440, 1920, 2400, 1095);
}
PeriodicPrintPlace DailyPrintPlace() {
    // The daily place differs from the annual one in its 975-wide Cancel button and its lower
    // controls.
    return PrintPlace(840, 1200, 840, "Employee name :", 2175, "sivbLB1_1", 1560, 1080, 1440, 1920, 2400, 975);
}

namespace {

PrintPanelLayout PrintLayout(const PeriodicPrintPlace& p) {
    PrintPanelLayout layout;
    layout.hasNameBox = true;
    layout.nameLabel = p.nameLabel;
    layout.nameHint = p.nameHint;
    layout.nameBox = {QStringLiteral("Text1"), QString(), 240, p.nameBoxTop, 2295, 285};
    // The limit of 50 matches the "(max.50 chrs.)" hint.
    layout.nameMaxLength = 50;
    layout.printDirect = {QStringLiteral("cmdPD"), QStringLiteral("P&rint directly to printer"), 120,
                          p.printDirectTop, 2415, 375};
    layout.viewReport = {QStringLiteral("cmdVR"), QStringLiteral("&View/Export report"), 120, p.viewReportTop,
                         2415, 375};
    layout.cancel = {QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), p.cancelLeft, p.cancelTop,
                     p.cancelWidth, 300};
    return layout;
}

}  // namespace

PeriodicPrintPanel::PeriodicPrintPanel(ChildWindow* window, const PeriodicPrintPlace& place, Integer& reportLanguage,
                                       QString& employeeName, Writer writePrintRecord)
    : PrintPanel(window, QStringLiteral("fraPrint"), PrintLayout(place)),
      window_(window),
      reportLanguage_(reportLanguage),
      writePrintRecord_(std::move(writePrintRecord)) {
    // The panel is 2775 twips square in every window; only its left and top come from the place.
    PlaceTwips(this, place.left, place.top, 2775, 2775);
    static constexpr Field<Unbound> kLanguages[] = {
        {.kind = FieldKind::Option, .name = "Option1", .place = {120, 240, 1575, 255}, .text = "&English print"},
        {.kind = FieldKind::Option, .name = "Option2", .place = {120, 480, 1575, 255}, .text = "&Afrikaans print"},
    };
    const FormControls languages = BuildForm(this, kLanguages);
    Option1 = languages.get(Row<OptionButton>(kLanguages, "Option1"));
    Option2 = languages.get(Row<OptionButton>(kLanguages, "Option2"));
    // English is preselected, so the writer runs unless neither option ends up checked.
    Option1->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, nameBox(), cancelButton()})
        w->setFont(BoldFont());
    // The hint is looked up by the name the place gives; if no child has that name, it keeps its
    // default font.
    if (QWidget* hint = findChild<QWidget*>(place.nameHint.name)) {
        QFont serif = HintFont();
        serif.setBold(false);
        hint->setFont(serif);
    }

    // Every edit copies the whole text into the window's member, so the record always sees the
    // current name without reading the box.
    connect(nameBox(), &TextBox::changed, this, [this, &employeeName] { employeeName = nameBox()->text(); });
    // Both print destinations end in PrintInLanguage; the destination comes from the application
    // state.
    printTo(window_->app().state.PrintDestination, [this] { PrintInLanguage(); });
    // Cancel only hides the panel; nothing is written and the language is left unchanged.
    connect(this, &PrintPanel::cancelled, this, &QWidget::hide);
}

void PeriodicPrintPanel::cmdPrint_Click() { showInFront(); }

void PeriodicPrintPanel::PrintInLanguage() {
    StoreResult written;
    {
        ScreenHourglass hourglass;  // restored when this block ends, however the writer ends
        // With neither option selected nothing is written and no report runs.
        if (Option1->isChecked() || Option2->isChecked()) {
            // Afrikaans is stored as 1, and any other checked case as 0.
            reportLanguage_ = Option2->isChecked() ? 1 : 0;
            if (writePrintRecord_) written = writePrintRecord_();
        }
    }
    // This runs outside the block, so the hourglass has already been restored before any message
    // appears.
    TellStoreResult(window_, written);
    hide();
}

// ---- The print record ------------------------------------------------------------------

QString PrintDate(double serial) { return QString::fromStdString(FormatDate(static_cast<int>(serial))); }

// The foot captions are appended after every table field, so they always come last in the record.
void AddPeriodicFoot(PrintRecordBuilder& rec) {
    // The printout's own foot line, in its language, from the table's last two fields.
    rec.captions(ReportFootCaptions());
}

StoreResult WritePeriodicRecord(AppContext& app, const PrintRecordBuilder& record, const QString& table,
                                const QString& templateFile, const QString& titleStem) {
    const StoreResult written = record.write(app.folder, table);
    // The report runs only on a successful write, so a failed row never prints the previous
    // record's figures.
    if (written) ReportRun(app, templateFile, titleStem);
    return written;
}

}  // namespace gravon
