#pragma once
// The fortnightly and weekly tax windows: one window class, WeeklyWindow, in two variants
// (frmFortNight "Fortnightly", frmWeekly "Weekly") made by a table of what differs
// between them (the period constants, the table of its boxes in periodic/weeklyfields.h,
// its caption and day-count messages, the print texts, template and preview title).
//
// The window binds every input box to one field of the window state (PeriodState) and
// each Setup box to SetupValues: a box's valueChanged stores its value at once, also when
// the window's own code writes the box. Opening reads the Setup record, sets the defaults
// and calculates once; after that only "&Calculate" (the default button) and the Setup
// panel's "O&K" calculate. Printing never recalculates. Closing discards everything.

#include <QString>
#include <span>
#include <vector>

#include "periodic/model/weeklymodel.h"
#include "periodic/periodicpanels.h"
#include "periodic/weeklyfields.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "store/storeresult.h"
#include "taxyear/setupvalues.h"

namespace gravon {

// What differs between the two windows beyond the calculation's constants.
struct WeeklyVariant {
    const periodic::PeriodConstants& constants;
    std::span<const Field<periodic::PeriodRecord>> fields;
    const char* className;        // "frmFortNight" / "frmWeekly"
    const char* caption;          // the window's caption
    const char* dayCountMessage;  // ThisDays above NormalDays
    const char* noDaysMessage;    // ThisDays of 0
    const PeriodicSetupPlace& setupPlace;
    // Print texts (English, Afrikaans).
    const char* typeEnglish;
    const char* typeAfrikaans;
    const char* normalEnglish;
    const char* normalAfrikaans;
    const char* thisEnglish;
    const char* thisAfrikaans;
    const char* reportTemplate;  // "FortNightly.rpt" / "Weekly.rpt"
    const char* titleStem;       // the preview title's stem
};

extern const WeeklyVariant kFortNightVariant;
extern const WeeklyVariant kWeeklyVariant;

class WeeklyWindow : public ChildWindow {
    Q_OBJECT
public:
    WeeklyWindow(AppContext& app, const WeeklyVariant& variant);

    const WeeklyVariant& variant() const { return variant_; }

    // Reads the five Setup fields, sets the opening state into the boxes, calculates once.
    void Form_Load() override;

    // The working values, for tests.
    const periodic::PeriodState& state() const { return record_.state; }
    const SetupValues& setupValues() const { return setup_; }
    const QString& employeeName() const { return EmployeeName; }

private:
    void buildForm();
    void cmdCalculate_Click();
    void applyAgeRule();
    StoreResult WritePrintRecord();

    const WeeklyVariant& variant_;
    const std::vector<PeriodicRecordField> recordFields_;  // the IRP5Week row
    periodic::PeriodRecord record_;
    SetupValues setup_;
    QString EmployeeName;
    Integer PrintLang = 0;  // 0 English, 1 Afrikaans

    FormControls form_;
    NumBox* silgEdit14 = nullptr;       // age
    NumBox* numMedAidBens = nullptr;
    QWidget* sivbLB1_1 = nullptr;       // the beneficiaries box's label
    NumBox* silgEdit15 = nullptr;
    NumBox* numMAns1 = nullptr;
    NumBox* numMAns2 = nullptr;
    NumBox* numMAns3 = nullptr;

    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdSettings = nullptr;
    Button* cmdPrint = nullptr;

    PeriodicSetup* setup = nullptr;       // the Setup panel Frame3
    PeriodicPrintPanel* fraPrint = nullptr;
};

class frmFortNight : public WeeklyWindow {
    Q_OBJECT
public:
    explicit frmFortNight(AppContext& app) : WeeklyWindow(app, kFortNightVariant) {}
};
class frmWeekly : public WeeklyWindow {
    Q_OBJECT
public:
    explicit frmWeekly(AppContext& app) : WeeklyWindow(app, kWeeklyVariant) {}
};

}  // namespace gravon
