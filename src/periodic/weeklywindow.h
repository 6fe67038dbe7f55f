#pragma once
// The fortnightly and weekly tax windows: one window class, WeeklyWindow, in two variants
// (frmFortNight "Fortnightly", frmWeekly "Weekly") made by a table of what differs
// between them (the period constants, the table of its boxes in periodic/weeklyfields.h,
// its caption and day-count messages, its print record, template and preview title). The
// buttons, the Setup panel and the print panel are the periodic windows' base
// (periodic/periodicwindow.h).
//
// The window binds every input box to one field of the window state (PeriodState) and
// each Setup box to SetupValues: a box's valueChanged stores its value at once, also when
// the window's own code writes the box. Opening reads the Setup record, sets the defaults
// and calculates once; after that only "&Calculate" (the default button) and the Setup
// panel's "O&K" calculate. Printing never recalculates. Closing discards everything.

#include <QWidget>
#include <span>

#include "periodic/model/weeklymodel.h"
#include "periodic/periodicwindow.h"
#include "periodic/weeklyfields.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace gravon {

class WeeklyWindow;

// What differs between the two windows beyond the calculation's constants.
struct WeeklyVariant {
    const periodic::PeriodConstants& constants;
    std::span<const Field<periodic::PeriodRecord>> fields;
    const char* className;        // "frmFortNight" / "frmWeekly"
    const char* caption;          // the window's caption
    const char* dayCountMessage;  // ThisDays above NormalDays
    const char* noDaysMessage;    // ThisDays of 0
    const PeriodicSetupPlace& setupPlace;
    std::span<const PeriodicRecordField<WeeklyWindow>> record;  // the IRP5Week row with the window's texts
    const char* reportTemplate;  // "FortNightly.rpt" / "Weekly.rpt"
    const char* titleStem;       // the preview title's stem
};

extern const WeeklyVariant kFortNightVariant;
extern const WeeklyVariant kWeeklyVariant;

class WeeklyWindow : public PeriodicWindow {
    Q_OBJECT
public:
    WeeklyWindow(AppContext& app, const WeeklyVariant& variant);

    const WeeklyVariant& variant() const { return variant_; }

    // The click of "&Calculate": the day check, then the model's calculation into the
    // state and the result boxes.
    void cmdCalculate_Click() override;

    // The working values, for tests.
    const periodic::PeriodState& state() const { return record_.state; }

    // The IRP5Week rows of both windows: each field with where its value comes from
    // (weeklywindow.cpp).
    struct PrintTable;

private:
    void SetDefaults() override;
    PrintRecordBuilder PrintRecord(PrintLanguage language) const override;
    void applyAgeRule();

    const WeeklyVariant& variant_;
    periodic::PeriodRecord record_;

    FormControls form_;
    NumBox* silgEdit14 = nullptr;       // age
    NumBox* numMedAidBens = nullptr;
    QWidget* sivbLB1_1 = nullptr;       // the beneficiaries box's label
    NumBox* silgEdit15 = nullptr;
    NumBox* numMAns1 = nullptr;
    NumBox* numMAns2 = nullptr;
    NumBox* numMAns3 = nullptr;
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
