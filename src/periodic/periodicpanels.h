#pragma once
// What the five employees' tax windows (frmAnnual, frmMonthly, frmFortNight, frmWeekly,
// frmDaily) share on screen and on paper: the Setup panel Frame3 over the five settings
// they use, the print panel fraPrint with its language options and employee name, and
// the bilingual print record written from a table of fields. Their base class
// (periodic/periodicwindow.h) makes the panels and wires them to its buttons:
//
//   setupPanel_ = new PeriodicSetup(this, setupPlace, setup_);
//   setupPanel_->setButtons({cmdOk, cmdCalculate, cmdSettings, cmdPrint});
//   setupPanel_->setCalculation([this] { cmdCalculate_Click(); });
//   fraPrint = new PeriodicPrintPanel(this, printPlace, ReportLanguage, EmployeeName,
//                                     [this] { return WritePrintRecord(); });
//
// and writes a window's record (PeriodicRecord over the window's table) with
// WritePeriodicRecord. Places are twips.

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

#include "periodic/periodiccaptions.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "platform/setuppanel.h"
#include "store/storeresult.h"
#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"

class QPushButton;

namespace gravon {

struct AppContext;
class ChildWindow;

// ---- Date boxes -------------------------------------------------------------------------

// After a rejection: a box the user emptied (no digit left) shows its last accepted date
// again, so no calculation ever meets an empty date. Other entries stay for correcting.
void RestoreEmptiedDate(DateBox* box);

// ---- The age rule ----------------------------------------------------------------------

// On leaving the age box: from 65 the medical aid members box and its caption are disabled
// and the box set to 0; below 65 both are enabled again. `caption` may be null.
void ApplyMembersAgeRule(int age, NumBox* members, QWidget* caption);

// ---- The Setup panel -------------------------------------------------------------------

// Where the panel and its lower rows stand in a window.
struct PeriodicSetupPlace {
    int left = 0;            // of Frame3 in the window
    int top = 0;
    int rateCaptionTop = 0;  // "Travel allowance inclusion rate :"
    int optionsTop = 0;      // "80%" and "20%"
    int okTop = 0;           // "O&K"
};

inline constexpr PeriodicSetupPlace kAnnualSetupPlace{600, 1440, 1220, 1440, 1800};
inline constexpr PeriodicSetupPlace kMonthlySetupPlace{840, 1080, 1230, 1470, 1800};
inline constexpr PeriodicSetupPlace kDailySetupPlace{480, 1440, 1220, 1440, 1800};
inline constexpr PeriodicSetupPlace kFortNightSetupPlace{720, 1440, 1300, 1560, 1880};
inline constexpr PeriodicSetupPlace kWeeklySetupPlace = kFortNightSetupPlace;

// The panel's rows and option pair: one table for all five windows.
std::span<const Field<SetupValues>> PeriodicSetupRows();
SetupPanelLayout PeriodicSetupLayout(const PeriodicSetupPlace& place);

// The Setup panel of a periodic window and its flow: reading the five fields at opening,
// showing them, "&Settings" and "O&K".
class PeriodicSetup : public QObject {
    Q_OBJECT
public:
    // The window's buttons that the panel disables while it shows.
    struct Buttons {
        QPushButton* ok = nullptr;
        QPushButton* calculate = nullptr;
        QPushButton* settings = nullptr;
        QPushButton* print = nullptr;
    };

    // The panel is made hidden at its place in `window`, bound to `values` (the window's
    // own SetupValues, which must outlive it).
    PeriodicSetup(ChildWindow* window, const PeriodicSetupPlace& place, SetupValues& values);

    SetupPanel* panel() const { return Frame3; }
    void setButtons(const Buttons& buttons) { buttons_ = buttons; }
    // What "O&K" runs last: the window's "&Calculate".
    void setCalculation(std::function<void()> calculate) { calculate_ = std::move(calculate); }

    // First step of the window's load handler: the five fields from the Setup row. A
    // settings file that cannot be read is named in a critical message; the window goes
    // on with the installed defaults (or, when those cannot be read either, the values it
    // had).
    StoreResult ReadSetup();
    // The values into the panel's boxes and the matching option (exact 0.8 or 0.2).
    void ShowSetupValues();

    // "&Settings": the panel in front of everything (the print panel included), the four
    // buttons disabled.
    void cmdSettings_Click();
    // "O&K": save the five fields (UIFLimit from its box's text), hide the panel, enable
    // the four buttons, let waiting events run, calculate. A save that fails is named in
    // a critical message; the rest still runs (nothing in the window is lost).
    void cmdSetupOK_Click();

private:
    ChildWindow* window_;
    SetupValues& values_;
    SetupPanel* Frame3 = nullptr;
    Buttons buttons_;
    std::function<void()> calculate_;
};

// ---- The print panel -------------------------------------------------------------------

// Where the panel and the controls that move from window to window stand.
struct PeriodicPrintPlace {
    int left = 0;  // of fraPrint in the window
    int top = 0;
    PrintPanelControl nameLabel;  // "Employee name :"
    PrintPanelControl nameHint;   // "(max.50 chrs.)"
    int nameBoxTop = 0;
    int printDirectTop = 0;
    int viewReportTop = 0;
    int cancelLeft = 0;
    int cancelTop = 0;
    int cancelWidth = 0;
};

PeriodicPrintPlace AnnualPrintPlace();
PeriodicPrintPlace MonthlyPrintPlace();
// The daily window's inner layout, which the fortnightly and weekly windows carry too
// (with their own left and top).
PeriodicPrintPlace DailyPrintPlace();

class PeriodicPrintPanel : public PrintPanel {
    Q_OBJECT
public:
    // Binds the name box to `employeeName` (at every change) and sets `reportLanguage`
    // before each print; both are the window's members and must outlive the panel.
    // `writePrintRecord` is the window's print writer; a failure it returns is named in a
    // critical message once the hourglass has gone.
    using Writer = std::function<StoreResult()>;
    PeriodicPrintPanel(ChildWindow* window, const PeriodicPrintPlace& place, Integer& reportLanguage,
                       QString& employeeName, Writer writePrintRecord);

    OptionButton* Option1 = nullptr;  // "&English print"
    OptionButton* Option2 = nullptr;  // "&Afrikaans print"

    // "&Print": the panel in front; nothing is calculated or disabled.
    void cmdPrint_Click();
    // Hourglass on the screen, the language from the options, the window's writer, then
    // the pointer restored (on every path), a write failure shown, the panel hidden.
    // With neither option selected the writer does not run.
    void PrintInLanguage();

private:
    ChildWindow* window_;
    Integer& reportLanguage_;
    Writer writePrintRecord_;
};

// ---- The print record ------------------------------------------------------------------

// Where a value field's value comes from: a routine over the window (a function, or a
// lambda without captures) whose result is the field's type: an int (whole number), a double (number)
// or a QString (text, such as a date already written as dd/mm/yyyy). A routine of any
// other result does not compile, and there is no empty value to leave a field without.
template <class Window>
class PeriodicValue {
public:
    template <class Get>
    constexpr PeriodicValue(Get get) {
        using Value = std::invoke_result_t<const Get&, const Window&>;
        if constexpr (std::is_same_v<Value, int>) whole = get;
        else if constexpr (std::is_same_v<Value, double>) number = get;
        else if constexpr (std::is_same_v<Value, QString>) text = get;
        else static_assert(sizeof(Get) == 0, "a value field's routine gives an int, a double or a QString");
    }

    int (*whole)(const Window&) = nullptr;
    double (*number)(const Window&) = nullptr;
    QString (*text)(const Window&) = nullptr;

private:
    template <class>
    friend struct PeriodicRecordField;
    constexpr PeriodicValue() = default;  // a caption field's
};

// A caption field as a record table lists it: its English and Afrikaans text, followed by
// the employee's name where `name` is set.
struct PeriodicCaption {
    const char* field;
    const char* english;
    const char* afrikaans;
    bool name = false;
};

// One field of a window's print record, as its table lists it: a caption field, or a
// value field with where its value comes from.
template <class Window>
struct PeriodicRecordField {
    constexpr PeriodicRecordField(PeriodicCaption caption)
        : field(caption.field), english(caption.english), afrikaans(caption.afrikaans), name(caption.name) {}
    constexpr PeriodicRecordField(const char* field, const char* english, const char* afrikaans, bool name = false)
        : PeriodicRecordField(PeriodicCaption{field, english, afrikaans, name}) {}
    constexpr PeriodicRecordField(const char* field, PeriodicValue<Window> value) : field(field), value(value) {}

    const char* field;
    const char* english = nullptr;
    const char* afrikaans = nullptr;
    bool name = false;
    PeriodicValue<Window> value;  // none for a caption field
};

// A caption field with its texts from the periodic records' dictionary
// (periodiccaptions.h), followed by the employee's name where `name` is set. A field the
// dictionary does not hold does not compile.
consteval PeriodicCaption Caption(const char* field, bool name = false) {
    const PrintCaption* c = FindPrintCaption(kPeriodicCaptions, field);
    return {c->field, c->english, c->afrikaans, name};
}

// Where a window takes the values of PeriodRecordFields, one member a value field: a
// window that leaves one out does not compile.
template <class Window>
struct PeriodValues {
    PeriodicValue<Window> SalNum, DirFeesNum, BonusNum, MedExpNum, PenContNum, RAContNum, UIFEMPENum, UIFEMPRNum,
        SDLNum, Taxliabilitynum, EmpERMedAidContnum, EmpEEMedAidContnum, AnnCalcBens3num, MedAidBensnum,
        Taxcreditnum, TotalNum;
};

// The fields the record of every period shorter than the year (month, fortnight, week,
// day) writes after its own: the income, UIF and skills levy, the tax and the medical
// scheme fees credit, with the window's values.
template <class Window>
consteval auto PeriodRecordFields(const PeriodValues<Window>& v) {
    return std::array<PeriodicRecordField<Window>, 33>{{
        Caption("Sal"),
        {"SalNum", v.SalNum},
        Caption("DirFees"),
        {"DirFeesNum", v.DirFeesNum},
        Caption("Bonus"),
        {"BonusNum", v.BonusNum},
        Caption("MedExp"),
        {"MedExpNum", v.MedExpNum},
        Caption("PenCont"),
        {"PenContNum", v.PenContNum},
        Caption("RACont"),
        {"RAContNum", v.RAContNum},
        Caption("UIFEMPE"),
        {"UIFEMPENum", v.UIFEMPENum},
        Caption("UIFEMPR"),
        {"UIFEMPRNum", v.UIFEMPRNum},
        Caption("SDL"),
        {"SDLNum", v.SDLNum},
        Caption("EOE"),
        Caption("Taxliability"),
        {"Taxliabilitynum", v.Taxliabilitynum},
        Caption("EmpERMedAidCont"),
        {"EmpERMedAidContnum", v.EmpERMedAidContnum},
        Caption("EmpEEMedAidCont"),
        {"EmpEEMedAidContnum", v.EmpEEMedAidContnum},
        Caption("AnnCalcBens3"),
        {"AnnCalcBens3num", v.AnnCalcBens3num},
        Caption("MedAidBens"),
        {"MedAidBensnum", v.MedAidBensnum},
        Caption("TaxCredit"),
        {"Taxcreditnum", v.Taxcreditnum},
        Caption("Total"),
        {"TotalNum", v.TotalNum},
    }};
}

// A period's record: its own fields, then PeriodRecordFields with `values`.
template <class Window, std::size_t N>
consteval auto PeriodRecord(const PeriodicRecordField<Window> (&own)[N], const PeriodValues<Window>& values) {
    const auto shared = PeriodRecordFields(values);
    constexpr std::size_t kAll = N + std::tuple_size_v<decltype(shared)>;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<PeriodicRecordField<Window>, kAll>{(I < N ? own[I] : shared[I - N])...};
    }(std::make_index_sequence<kAll>());
}

// A day serial as a date field's text, dd/mm/yyyy.
QString PrintDate(double serial);

// The foot of every periodic record: the two captions of the printout's foot line
// (ReportFootCaptions), in the record's language.
void AddPeriodicFoot(PrintRecordBuilder& rec);

// The record of `window` in the table's order, the captions in `language`, the values
// read from the window, followed by the printout's foot line (AddPeriodicFoot).
template <class Window>
PrintRecordBuilder PeriodicRecord(std::type_identity_t<std::span<const PeriodicRecordField<Window>>> fields,
                                  PrintLanguage language, const QString& employeeName, const Window& window) {
    PrintRecordBuilder rec(language);
    for (const PeriodicRecordField<Window>& f : fields) {
        const QString field = QString::fromLatin1(f.field);
        if (f.value.whole) rec.whole(field, f.value.whole(window));
        else if (f.value.number) rec.number(field, f.value.number(window));
        else if (f.value.text) rec.text(field, f.value.text(window));
        else rec.caption(field, QString::fromUtf8(f.english), QString::fromUtf8(f.afrikaans),
                         f.name ? employeeName : QString());
    }
    AddPeriodicFoot(rec);
    return rec;
}

// Writes the record into the single row of `table`, then runs the report (ReportRun with
// the template and the preview title's stem; the report control names its own failures).
// A row that could not be written is returned and no report runs: the previous print's
// figures must not print as these.
StoreResult WritePeriodicRecord(AppContext& app, const PrintRecordBuilder& record, const QString& table,
                                const QString& templateFile, const QString& titleStem);

}  // namespace gravon
