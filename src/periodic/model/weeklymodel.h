#pragma once
// The fortnightly and weekly tax calculation, free of any window: one design with two sets
// of period constants (frmFortNight: 26 periods a year, frmWeekly: 52). The window state,
// the tax procedure CalcTax, the click of "&Calculate" (day check, medical credit, tax, UIF,
// skills levy) and the table of the window's boxes and what each is bound to.
//
// Units: every amount is rand of the pay period, a Double, never rounded here; the Setup
// percentages are percent numbers (1 means 1 %), UIFLimit is rand a month, TAIncRate8020
// a fraction (0.8, 0.2). Day counts are working days of a period.

#include <string_view>
#include <vector>

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"

namespace gravon::periodic {

// What differs between the fortnightly and the weekly window's calculation and texts.
struct PeriodConstants {
    const char* className;      // "frmFortNight" / "frmWeekly"
    const char* caption;        // the window's caption
    int periodsPerYear;         // N: 26 / 52
    int creditDivisor;          // D: the monthly medical credit / 2 or / 4
    int defaultDays;            // NormalDays and ThisDays when the window opens
    int maxDays;                // the two day-count boxes take 0 to this
    int dayDigits;              // ... in this many digits
    const char* normalCaption;  // "Normal fortnight" / "Normal work week"
    const char* thisCaption;    // "This fortnight" / "This work week"
    std::string_view dayCountMessage;  // ThisDays above NormalDays
    std::string_view noDaysMessage;    // ThisDays of 0
};

extern const PeriodConstants kFortNightConstants;
extern const PeriodConstants kWeeklyConstants;

// Title of both day-count messages (critical icon, focus back on "&Calculate").
inline constexpr std::string_view kDayCountTitle = "Incorrect Number of Days";

// The window state of one open window. Inputs are set by the boxes, the rest by the
// calculation; Setup values are kept apart in the window's SetupValues.
struct PeriodState {
    Integer Age = 0;
    double Salary = 0;
    double EmployerMedAid = 0;
    double EmployeeMedAid = 0;
    double Commission = 0;
    double Bonus = 0;
    double TravelAllowance = 0;
    double TaxableTravelAllowance = 0;  // TravelAllowance x TAIncRate8020
    Integer MedAidBeneficiaries = 0;    // members of the fund, principal member included
    double PensionContrib = 0;
    double RAContrib = 0;
    double NormalDays = 0;  // working days in a normal period
    double ThisDays = 0;    // working days in this period
    double MedicalExpenses = 0;  // no box; always 0, only printed

    double Rebate = 0;                 // annual rebate for the age
    double AnnualTaxWithBonus = 0;     // annual tax before rebates, annualised income + bonus
    double AnnualTaxWithoutBonus = 0;  // ... annualised income alone
    double PeriodTax = 0;              // the period's tax before the medical credit
    double TaxDeduction = 0;           // a copy of PeriodTax
    double MedicalCredit = 0;          // the period's medical scheme fees tax credit

    bool operator==(const PeriodState&) const = default;
};

// The opening state: every amount and the age 0, both day counts the period's default.
PeriodState OpeningPeriodState(const PeriodConstants& k);

// What the result boxes show after a calculation (the UIF and skills levy amounts exist
// only here and in their boxes).
struct PeriodResults {
    double silgEdit15 = 0;       // medical aid contribution deduction (from 65)
    double numMAns1 = 0;         // employee's UIF
    double numMAns2 = 0;         // employer's UIF
    double numMAns3 = 0;         // skills development levy, not below 0
    double numMAns = 0;          // PeriodTax
    double numTaxCredit = 0;     // MedicalCredit
    double numTaxLiability = 0;  // PeriodTax - MedicalCredit, not below 0
    double sidbEdit1 = 0;        // TaxDeduction

    bool operator==(const PeriodResults&) const = default;
};

enum class PeriodStatus {
    Completed,
    TooManyDays,   // ThisDays above NormalDays: dayCountMessage, nothing calculated
    NoDaysWorked,  // ThisDays of 0 (it divides): noDaysMessage, nothing calculated
};

// The tax procedure: annualise the period's taxable income (N x NormalDays / ThisDays),
// tax it with and without the bonus, take the rebate for the age, bring it back to one
// period scaled to the days worked, and add the bonus tax in full. Leaves the annualised
// income without the bonus in m.AnnualTaxable. ThisDays must not be 0.
void CalcTax(const PeriodConstants& k, const SetupValues& setup, PeriodState& s, Module1& m);

// The period's medical scheme fees tax credit: the monthly credit / D below 65 when
// either contribution is above 0, else 0.
double PeriodMedicalCredit(const PeriodConstants& k, const PeriodState& s);

// The click of "&Calculate". silgEdit15 of `results` is always set (it is shown before
// the day check); the other results, the state's results and AnnualTaxable only when the
// status is Completed. From 65 a completed calculation sets MedAidBeneficiaries to 0.
PeriodStatus CalculatePeriod(const PeriodConstants& k, const SetupValues& setup, PeriodState& s,
                             PeriodResults& results, Module1& m);

// ---- The window's boxes ----------------------------------------------------------------

// How a box is formatted and bounded, and what it is bound to.
struct PeriodBox {
    const char* name;      // objectName
    const char* caption;   // the label to its left
    bool whole;            // a whole-number box
    int decimals;          // display format: 0 " 0", 2 " 0.00"
    int wholeDigits;       // input boxes: digits before the point
    int fractionDigits;    // ... and after it
    double maximum;        // input boxes: 0 to this
    bool randLabel;        // an "R" in front
    bool blankToZero;      // leaving the box applies the blank-to-zero rule
    // Inputs: store the box's value, and what the box holds of the state.
    void (*set)(PeriodState&, double);
    double (*get)(const PeriodState&);
    // Results: the figure it shows (null for inputs).
    double PeriodResults::*result;
    bool shownBeforeDayCheck;  // written even when the day check stops the calculation
    const char* labelName;     // objectName of its caption label (null: "lbl_" + name)
    bool belowVisibleArea;     // placed below the window's visible area
};

// The boxes top to bottom, with the variant's day-count captions and bounds.
std::vector<PeriodBox> PeriodBoxes(const PeriodConstants& k);

// The box of that name in `boxes`, or null.
const PeriodBox* FindPeriodBox(const std::vector<PeriodBox>& boxes, std::string_view name);

}  // namespace gravon::periodic
