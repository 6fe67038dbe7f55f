#pragma once
// The company car calculation: for every car in the program-wide list (Module1's
// VehicleRecord, entries 1 to VehicleCount, element 0 the values a new entry starts from)
// the taxable value of its private use, the fuel and expense claims, the adjustment
// against the code 3802 fringe benefit already on the IRP5s, and the payroll amounts.
// Amounts are rand, distances km, dates day serials; the whole-rand results are rounded
// half to even. A step that cannot be worked out (a division by a zero distance or day
// count, an entry outside the list, a value out of range) is skipped: what it would have
// written keeps its value, and the run goes on.
//
// The window binds its inputs to the list: a change stores into entry CurrentVehicle.
// The routines here change the list as the window's writes into its inputs would, and
// hand back the figures the window shows (CompCarDisplay).

#include <array>
#include <string>
#include <vector>

#include "taxyear/module1.h"

namespace gravon {

// The list holds at most this many entries.
inline constexpr int kMaxVehicles = 32767;

// Per-entry results the window keeps (element i for entry i).
struct VehicleResult {
    double PrivateDistance = 0;  // km: TotalDistance - BusDistance
    double TrueInclusion = 0;
    double Arr_FuelClaim = 0;  // fuel claim, in the private share
    double TotAddExpense = 0;  // additional expenses, in the private share
    double FuelExp = 0;        // fuel claim plus additional expenses
    Integer CCMonths = 0;      // days of use
    double SARSDeductionClaim = 0;
    double IRP53802 = 0;  // code 3802 amount for the days of use
    double MonFB80 = 0;
    double MonFB20 = 0;
    double FortFB80 = 0;
    double FortFB20 = 0;
    double WeekFB80 = 0;
    double WeekFB20 = 0;

    bool operator==(const VehicleResult&) const = default;
};

// The company car window's own working fields.
struct CompCarWork {
    double TotAdjustTaxableInc = 0;      // sum of the entries' AdjustTaxableInc
    double TotAdjustTaxableIncSARS = 0;  // sum of the entries' SARSDeductionClaim
    Integer DeleteIndex = 0;
    double CalcFuelRate = 0;   // rand per km, FUEL_COMPONENT_TABLE's
    double PrintFuelRate = 0;  // rand per km, PRINT_FUEL_COMPONENT_TABLE's
    Integer PrintIndex = 0;    // the entry PrintCalc is working on
    Integer CalcIndex = 0;     // the entry CompCarCalc is working on
    std::vector<VehicleResult> VehicleResults;  // elements 0 to VehicleCount
};

// The figures the calculation shows: the results of the current entry, the totals and
// three of its inputs (its code 3802 share and its two distances).
enum class CompCarFigure {
    Share3802,
    TotalDistance,
    BusinessDistance,
    PrivateDistance,
    DaysOfUse,
    TrueInclusion,
    InclusionBeforeClaims,  // the true inclusion again, above the claims taken off it
    FuelComponent,
    FuelClaim,
    AdditionalExpenses,
    FuelAndExpenses,
    Adjustment,
    SarsClaim,
    TotalAdjustment,
    TotalSarsClaim,
    Code3802Amount,
    Monthly80,
    Monthly20,
    Fortnightly80,
    Fortnightly20,
    Weekly80,
    Weekly20,
};
inline constexpr int kCompCarFigures = 22;

// One figure shown, and the figures of a run in the order shown (a figure shown twice
// shows the later value). The list already holds what the inputs among them store, so
// the window shows them without storing again.
struct FigureShown {
    CompCarFigure figure;
    double value;

    bool operator==(const FigureShown&) const = default;
};
using CompCarDisplay = std::vector<FigureShown>;

// The inputs of an entry that a new entry takes from element 0: its number inputs
// (whole numbers) and its texts; and the stored length of each text.
inline constexpr std::array<double VehicleEntry::*, 11> kVehicleNumberInputs{
    &VehicleEntry::CCPrice,          &VehicleEntry::EndMileage,       &VehicleEntry::StartMileage,
    &VehicleEntry::TotalDistance,    &VehicleEntry::BusDistance,      &VehicleEntry::FB3802ThisCar,
    &VehicleEntry::ActualExpEmployee, &VehicleEntry::FuelReimbEmployer, &VehicleEntry::EmpPaidInsurance,
    &VehicleEntry::EmpPaidLicence,   &VehicleEntry::EmpPaidMaintenance,
};
inline constexpr std::array<std::string VehicleEntry::*, 4> kVehicleTextInputs{
    &VehicleEntry::CCRegNumber, &VehicleEntry::CCMake, &VehicleEntry::CCModel, &VehicleEntry::YearOfManfact};
constexpr int TextLength(std::string VehicleEntry::*text) { return text == &VehicleEntry::CCRegNumber ? 10 : 25; }

// The whole number a number box holds for a value written into it (half to even).
double WholeBoxValue(double value);

// Entry k of the list, or null when k is outside the stored elements.
VehicleEntry* EntryAt(Module1& m, int k);
const VehicleEntry* EntryAt(const Module1& m, int k);

// Blank: no price and no total distance yet.
bool IsBlank(const VehicleEntry& e);

// The fuel rates (rand per km) of the cost scale band of the price of entry CalcIndex
// (into CalcFuelRate) or PrintIndex (into PrintFuelRate). Write nothing else.
void FUEL_COMPONENT_TABLE(const Module1& m, CompCarWork& w);
void PRINT_FUEL_COMPONENT_TABLE(const Module1& m, CompCarWork& w);

// The list a run works over: its elements (element 0 the values a new entry starts
// from), the entries in use (VehicleCount), the entry edited (CurrentVehicle), the code
// 3802 total (Actual3802) and whether it is split by days (AutoSplit3802).
struct CompCarList {
    std::vector<VehicleEntry> entries;
    int count = 0;
    int current = 0;
    double actual3802 = 0;
    bool autoSplit = false;
};
// What a run leaves: the list's elements, the working fields, and the figures shown.
struct CompCarRun {
    std::vector<VehicleEntry> entries;
    CompCarWork work;
    CompCarDisplay shown;
};
// CompCarCalc and PrintCalc over a list of their own (PrintCalc shows nothing).
CompCarRun RunCompCarCalc(CompCarList list, CompCarWork work);
CompCarRun RunPrintCalc(CompCarList list, CompCarWork work);

// Recalculate every entry and return what the window shows of entry CurrentVehicle and
// of the totals. Also stores the current entry's code 3802 share as its box passes it on
// (the whole total without auto-split). A blank current entry gets zero distances and
// share, and ends the run after the totals: nothing else is recalculated.
CompCarDisplay CompCarCalc(Module1& m, CompCarWork& w);

// Recalculate for the printout, showing nothing: every entry that is not blank is worked
// out whole (payroll amounts included) from its own inputs, each with its share of the
// code 3802 total (the whole total for each when auto-split is off); blank entries get
// zero results and keep their stored ones.
void PrintCalc(Module1& m, CompCarWork& w);

// The sums over the list of the entries' stored adjustments and of their SARS claims as
// the last run left them (what CompCarCalc shows as the totals, and the printout prints).
struct CompCarTotals {
    double TotAdjustTaxableInc = 0;
    double TotAdjustTaxableIncSARS = 0;
};
CompCarTotals SumTotals(const Module1& m, const CompCarWork& w);

// Calculating on request, first step: with exactly one entry, the current entry's share becomes
// the whole code 3802 total. The window then runs CompCarCalc twice.
void GiveOnlyEntryTheTotal(Module1& m);

// ---- The list ------------------------------------------------------------------------

// Opening the window: an empty list is cut back to element 0, which gets no log book, no
// SARS table and the whole tax year; otherwise entry 1 becomes the current and shown one.
// Returns the entry to show (0 or 1).
int OpenVehicleList(Module1& m);

// Showing entry k (CurrentVehicle already k): an entry on the SARS table gets its actual
// fuel expenses cleared, as its boxes pass it on.
void ShowVehicle(Module1& m, int k);

// Adding an entry is allowed when the current entry has a registration (or the list is
// empty) and the list is not full.
bool MayAddVehicle(const Module1& m);
// Append entry n = VehicleCount + 1 made from element 0's values with no log book, no
// SARS table and the whole tax year; it becomes the current and shown entry. From two
// entries on the code 3802 total is split by days. Returns n.
int AppendVehicle(Module1& m);

// Deleting: remove entry CurrentVehicle (nothing when the list is empty), then show
// entry 1, or element 0 (made blank for the whole tax year) when no entry remains, with
// the code 3802 total then 0. Returns the entry to show.
int DeleteVehicle(Module1& m, CompCarWork& w);

// Stepping back and forward: from ShownVehicle to the previous or next entry, wrapping
// around. Returns the entry to show, or -1 when there is none (an empty list).
int StepBack(Module1& m);
int StepForward(Module1& m);

}  // namespace gravon
