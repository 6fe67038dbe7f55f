#include "vehicle/model/companycar.h"

#include <cmath>
#include <optional>

#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"
#include "taxyear/taxyear2014.h"
#include "vehicle/model/costscale.h"

namespace gravon {

namespace {

// The year whose figures the company car works with.
constexpr const TaxYear& kYear = TaxYear2014();

// Days of the year the payroll amounts are spread over, and its pay periods.
constexpr double kYearDays = kYear.days();
constexpr double kFortnights = 26;
constexpr double kWeeks = 52;

// The monthly value of the benefit: the year's percent of the price, the lower one with
// a maintenance plan; as a percent and as a share.
double MonthlyPercent(const VehicleEntry& e) { return kYear.carBenefitPercent(e.MaintIncluded == 1); }
double MonthlyRate(const VehicleEntry& e) { return kYear.carBenefitShare(e.MaintIncluded == 1); }

// A quotient that can be formed: no zero divisor, a finite result.
std::optional<double> Quotient(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    const double q = numerator / denominator;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

// Store a computed value; a value out of range (infinite, NaN) skips the store.
void Store(double& target, double value) {
    if (std::isfinite(value)) target = value;
}

// Whole rand, half to even.
double Round(double value) { return RoundHalfEven(value); }

// The days of use as the Integer they are kept in; nothing when out of its range.
std::optional<Integer> DaysOfUse(const VehicleEntry& e) {
    const double days = RoundHalfEven(e.CCEndDate - e.CCStartDate + 1);
    if (!std::isfinite(days) || days < -32768 || days > 32767) return std::nullopt;
    return static_cast<Integer>(days);
}

int Count(int count) { return count > 0 ? count : 0; }
int Count(const Module1& m) { return Count(m.VehicleCount); }

template <class Entries>
auto* EntryIn(Entries& entries, int k) {
    return k < 0 || k >= static_cast<int>(entries.size()) ? nullptr : &entries[static_cast<std::size_t>(k)];
}

VehicleResult* ResultAt(CompCarWork& w, int k) {
    if (k < 0 || k >= static_cast<int>(w.VehicleResults.size())) return nullptr;
    return &w.VehicleResults[static_cast<std::size_t>(k)];
}

// The days of use of every entry added up (D of the split by days). No run changes a
// date, so it is the same for every entry of a run.
double AllDaysOfUse(const CompCarList& l) {
    double allDays = 0;
    const int n = Count(l.count);
    for (int j = 1; j <= n; ++j)
        if (const VehicleEntry* other = EntryIn(l.entries, j)) allDays += other->CCEndDate - other->CCStartDate + 1;
    return allDays;
}

// The cost scale fuel rate of entry k (rand per km) into `rate`; nothing outside the list.
void FuelRateOf(const std::vector<VehicleEntry>& entries, int k, double& rate) {
    if (const VehicleEntry* e = EntryIn(entries, k)) rate = FindVehicleCostBand(e->CCPrice).fuelRate;
}

// Which run the entry steps belong to.
enum class Run { Calc, Print };

// The entry steps of both runs for entry i, after its days of use are known: distances,
// the code 3802 share (allDays: AllDaysOfUse), inclusion, fuel and expense claims,
// adjustment, SARS claim and payroll amounts.
void EntrySteps(CompCarList& l, CompCarWork& w, int i, Run run, double allDays) {
    VehicleEntry& e = l.entries[static_cast<std::size_t>(i)];
    VehicleResult& r = w.VehicleResults[static_cast<std::size_t>(i)];

    // c, d, e: the distances. A business distance above the total is taken as the total.
    if (e.EndMileage > 0) Store(e.TotalDistance, e.EndMileage - e.StartMileage);
    if (e.BusDistance > e.TotalDistance) e.BusDistance = e.TotalDistance;
    Store(r.PrivateDistance, e.TotalDistance - e.BusDistance);
    const std::optional<double> privateShare = Quotient(r.PrivateDistance, e.TotalDistance);

    // f: the share of the code 3802 total. Split by days of use over every entry (blank
    // ones count their days but get no share), or without the split: the print gives each
    // car the whole total, the calculation leaves the shares as they are.
    if (l.autoSplit) {
        if (run == Run::Calc && IsBlank(e)) {
            e.FB3802ThisCar = 0;
        } else if (const auto part = Quotient(r.CCMonths, allDays)) {
            Store(e.FB3802ThisCar, *part * l.actual3802);
        }
    } else if (run == Run::Print) {
        e.FB3802ThisCar = l.actual3802;
    }

    // g: the true inclusion for the days of use, in the private share with a log book.
    const double base = (MonthlyPercent(e) * 12 / (kYearDays * 100)) * e.CCPrice * r.CCMonths;
    if (e.BussMilage == 1) {
        if (privateShare) Store(r.TrueInclusion, Round(base * *privateShare));
    } else {
        Store(r.TrueInclusion, Round(base));
    }

    // h: the fuel cost, by the cost scale or as paid, and its claim in the private share.
    double fuelCost = e.ActualExpEmployee;
    if (e.SARSTable == 1) {
        double rate = 0;
        if (run == Run::Calc) {
            w.CalcIndex = static_cast<Integer>(i);
            FuelRateOf(l.entries, i, w.CalcFuelRate);
            rate = w.CalcFuelRate;
        } else {
            w.PrintIndex = static_cast<Integer>(i);
            FuelRateOf(l.entries, i, w.PrintFuelRate);
            rate = w.PrintFuelRate;
        }
        Store(e.FuelComponent, Round(e.TotalDistance * rate));
        fuelCost = e.FuelComponent;
    } else {
        e.FuelComponent = 0;
    }
    if (privateShare) Store(r.Arr_FuelClaim, Round((fuelCost - e.FuelReimbEmployer) * *privateShare));

    // i: the additional expenses in the private share.
    if (privateShare)
        Store(r.TotAddExpense, Round((e.EmpPaidInsurance + e.EmpPaidLicence + e.EmpPaidMaintenance) * *privateShare));

    // j: the claims reduce the adjustment only when a business distance is given.
    r.FuelExp = e.BusDistance > 0 ? Round(r.Arr_FuelClaim + r.TotAddExpense) : 0;

    // k: the adjustment, never taking off more than the code 3802 total.
    Store(e.AdjustTaxableInc, Round(r.TrueInclusion - r.FuelExp - e.FB3802ThisCar));
    if (-l.actual3802 > e.AdjustTaxableInc) e.AdjustTaxableInc = -l.actual3802;

    // l: the claim SARS awards against taxable income, only with a log book.
    r.SARSDeductionClaim = 0;
    if (e.BusDistance > 0 && e.TotalDistance > 0) {
        if (const auto business = Quotient(e.BusDistance, e.TotalDistance))
            Store(r.SARSDeductionClaim, -(*business * e.FB3802ThisCar + r.FuelExp));
        if (e.BussMilage == 0) r.SARSDeductionClaim = 0;
    }

    // m: the payroll amounts from the monthly value of the benefit. The monthly ones are
    // rounded after the usual (80 %) or reduced (20 %) share is taken, the others before it.
    const double monthly = e.CCPrice * MonthlyRate(e);
    const double usual = kYear.inclusion.usual;
    const double reduced = kYear.inclusion.reduced;
    Store(r.IRP53802, Round(monthly * 12 * (r.CCMonths / kYearDays)));
    Store(r.MonFB80, Round(monthly * usual));
    Store(r.MonFB20, Round(monthly * reduced));
    const double fortnight = Round(monthly * 12 / kFortnights);
    const double week = Round(monthly * 12 / kWeeks);
    Store(r.FortFB80, usual * fortnight);
    Store(r.FortFB20, reduced * fortnight);
    Store(r.WeekFB80, usual * week);
    Store(r.WeekFB20, reduced * week);
}

CompCarTotals SumTotalsOf(const std::vector<VehicleEntry>& entries, int count, const CompCarWork& w) {
    CompCarTotals totals;
    const int n = Count(count);
    for (int i = 1; i <= n; ++i)
        if (const VehicleEntry* e = EntryIn(entries, i)) totals.TotAdjustTaxableInc += e->AdjustTaxableInc;
    for (int i = 1; i <= n && i < static_cast<int>(w.VehicleResults.size()); ++i)
        totals.TotAdjustTaxableIncSARS += w.VehicleResults[static_cast<std::size_t>(i)].SARSDeductionClaim;
    return totals;
}

void Totals(const CompCarList& l, CompCarWork& w) {
    const CompCarTotals totals = SumTotalsOf(l.entries, l.count, w);
    w.TotAdjustTaxableInc = totals.TotAdjustTaxableInc;
    w.TotAdjustTaxableIncSARS = totals.TotAdjustTaxableIncSARS;
}

// No log book, no SARS table, the whole tax year.
void MakeBlankForTaxYear(VehicleEntry& e) {
    e.SARSTable = 0;
    e.BussMilage = 0;
    e.CCStartDate = kYear.firstDay;
    e.CCEndDate = kYear.lastDay;
}

}  // namespace

double WholeBoxValue(double value) { return std::isfinite(value) ? RoundHalfEven(value) : 0; }

VehicleEntry* EntryAt(Module1& m, int k) { return EntryIn(m.VehicleRecord, k); }

const VehicleEntry* EntryAt(const Module1& m, int k) { return EntryIn(m.VehicleRecord, k); }

bool IsBlank(const VehicleEntry& e) { return e.TotalDistance == 0 && e.CCPrice == 0; }

void FUEL_COMPONENT_TABLE(const Module1& m, CompCarWork& w) { FuelRateOf(m.VehicleRecord, w.CalcIndex, w.CalcFuelRate); }

void PRINT_FUEL_COMPONENT_TABLE(const Module1& m, CompCarWork& w) {
    FuelRateOf(m.VehicleRecord, w.PrintIndex, w.PrintFuelRate);
}

CompCarRun RunCompCarCalc(CompCarList l, CompCarWork w) {
    const int n = Count(l.count);
    w.VehicleResults.assign(static_cast<std::size_t>(n) + 1, VehicleResult{});
    CompCarDisplay shown;
    const auto show = [&shown](CompCarFigure figure, double value) { shown.push_back({figure, value}); };

    const int c = l.current;
    VehicleEntry* current = EntryIn(l.entries, c);
    const double allDays = AllDaysOfUse(l);

    // The share box shows the current share as it stands before this run (the whole total
    // without the split) and passes its whole number on.
    if (current) {
        const double share = l.autoSplit ? current->FB3802ThisCar : l.actual3802;
        current->FB3802ThisCar = WholeBoxValue(share);
        show(CompCarFigure::Share3802, share);
    }

    for (int i = 1; i <= n; ++i) {
        if (!EntryIn(l.entries, i)) continue;
        w.CalcIndex = static_cast<Integer>(i);
        VehicleEntry& e = l.entries[static_cast<std::size_t>(i)];
        if (const auto days = DaysOfUse(e)) w.VehicleResults[static_cast<std::size_t>(i)].CCMonths = *days;

        // A blank current entry: zero distances and share, the totals, and no more.
        if (current && c <= n && IsBlank(*current)) {
            current->TotalDistance = 0;
            current->BusDistance = 0;
            current->FB3802ThisCar = 0;
            for (CompCarFigure figure :
                 {CompCarFigure::TotalDistance, CompCarFigure::BusinessDistance, CompCarFigure::PrivateDistance,
                  CompCarFigure::TrueInclusion, CompCarFigure::InclusionBeforeClaims, CompCarFigure::FuelComponent,
                  CompCarFigure::FuelClaim, CompCarFigure::AdditionalExpenses, CompCarFigure::FuelAndExpenses,
                  CompCarFigure::Adjustment, CompCarFigure::Share3802, CompCarFigure::Code3802Amount,
                  CompCarFigure::Monthly80, CompCarFigure::Monthly20, CompCarFigure::Fortnightly80, CompCarFigure::Fortnightly20,
                  CompCarFigure::Weekly80, CompCarFigure::Weekly20})
                show(figure, 0);
            Totals(l, w);
            show(CompCarFigure::TotalAdjustment, w.TotAdjustTaxableInc);
            show(CompCarFigure::TotalSarsClaim, w.TotAdjustTaxableIncSARS);
            return {std::move(l.entries), std::move(w), std::move(shown)};
        }
        EntrySteps(l, w, i, Run::Calc, allDays);
    }

    Totals(l, w);

    // The current entry and the totals. The business distance box keeps what was typed,
    // the share box what it showed before the run.
    if (current) {
        show(CompCarFigure::Adjustment, current->AdjustTaxableInc);
        if (const VehicleResult* r = ResultAt(w, c)) show(CompCarFigure::SarsClaim, r->SARSDeductionClaim);
    }
    show(CompCarFigure::TotalAdjustment, w.TotAdjustTaxableInc);
    show(CompCarFigure::TotalSarsClaim, w.TotAdjustTaxableIncSARS);
    if (current) {
        current->TotalDistance = WholeBoxValue(current->TotalDistance);
        show(CompCarFigure::TotalDistance, current->TotalDistance);
        show(CompCarFigure::PrivateDistance, current->TotalDistance - current->BusDistance);
    }
    if (const VehicleResult* r = ResultAt(w, c)) {
        show(CompCarFigure::DaysOfUse, r->CCMonths);
        show(CompCarFigure::TrueInclusion, r->TrueInclusion);
        show(CompCarFigure::InclusionBeforeClaims, r->TrueInclusion);
        if (current) show(CompCarFigure::FuelComponent, current->FuelComponent);
        show(CompCarFigure::FuelClaim, r->Arr_FuelClaim);
        show(CompCarFigure::AdditionalExpenses, r->TotAddExpense);
        show(CompCarFigure::FuelAndExpenses, r->FuelExp);
        show(CompCarFigure::Code3802Amount, r->IRP53802);
        show(CompCarFigure::Monthly80, r->MonFB80);
        show(CompCarFigure::Monthly20, r->MonFB20);
        show(CompCarFigure::Fortnightly80, r->FortFB80);
        show(CompCarFigure::Fortnightly20, r->FortFB20);
        show(CompCarFigure::Weekly80, r->WeekFB80);
        show(CompCarFigure::Weekly20, r->WeekFB20);
    }
    return {std::move(l.entries), std::move(w), std::move(shown)};
}

CompCarRun RunPrintCalc(CompCarList l, CompCarWork w) {
    const int n = Count(l.count);
    w.VehicleResults.assign(static_cast<std::size_t>(n) + 1, VehicleResult{});
    const double allDays = AllDaysOfUse(l);
    for (int i = 1; i <= n; ++i) {
        VehicleEntry* e = EntryIn(l.entries, i);
        if (!e) continue;
        w.PrintIndex = static_cast<Integer>(i);
        if (const auto days = DaysOfUse(*e)) w.VehicleResults[static_cast<std::size_t>(i)].CCMonths = *days;
        if (IsBlank(*e)) continue;
        EntrySteps(l, w, i, Run::Print, allDays);
    }
    return {std::move(l.entries), std::move(w), {}};
}

namespace {

// The list of the program-wide state, taken out of it for a run, and put back.
CompCarList TakeList(Module1& m) {
    return {std::move(m.VehicleRecord), m.VehicleCount, m.CurrentVehicle, m.Actual3802, m.AutoSplit3802 == 1};
}
CompCarDisplay PutBack(Module1& m, CompCarWork& w, CompCarRun run) {
    m.VehicleRecord = std::move(run.entries);
    w = std::move(run.work);
    return std::move(run.shown);
}

}  // namespace

CompCarDisplay CompCarCalc(Module1& m, CompCarWork& w) { return PutBack(m, w, RunCompCarCalc(TakeList(m), std::move(w))); }

void PrintCalc(Module1& m, CompCarWork& w) { PutBack(m, w, RunPrintCalc(TakeList(m), std::move(w))); }

CompCarTotals SumTotals(const Module1& m, const CompCarWork& w) { return SumTotalsOf(m.VehicleRecord, m.VehicleCount, w); }

void GiveOnlyEntryTheTotal(Module1& m) {
    if (m.VehicleCount != 1) return;
    if (VehicleEntry* e = EntryAt(m, m.CurrentVehicle)) e->FB3802ThisCar = WholeBoxValue(m.Actual3802);
}

// ---- The list ------------------------------------------------------------------------

int OpenVehicleList(Module1& m) {
    if (m.VehicleCount < 1) {
        m.ShownVehicle = 0;
        m.CurrentVehicle = 0;
        m.AutoSplit3802 = 0;
        m.VehicleRecord.resize(1);
        m.VehicleCount = 0;
        MakeBlankForTaxYear(m.VehicleRecord[0]);
        return 0;
    }
    // A list longer than its elements cannot be: entries beyond them are dropped.
    if (static_cast<int>(m.VehicleRecord.size()) <= m.VehicleCount)
        m.VehicleCount = static_cast<Integer>(m.VehicleRecord.size() - 1);
    m.CurrentVehicle = 1;
    m.ShownVehicle = 1;
    ShowVehicle(m, 1);
    return 1;
}

void ShowVehicle(Module1& m, int k) {
    VehicleEntry* e = EntryAt(m, k);
    if (e && e->SARSTable == 1) e->ActualExpEmployee = 0;
}

bool MayAddVehicle(const Module1& m) {
    if (m.VehicleCount >= kMaxVehicles) return false;
    const VehicleEntry* e = EntryAt(m, m.CurrentVehicle);
    return m.CurrentVehicle == 0 || (e && !e->CCRegNumber.empty());
}

int AppendVehicle(Module1& m) {
    const int n = Count(m) + 1;
    if (m.VehicleRecord.empty()) m.VehicleRecord.resize(1);
    m.VehicleRecord.resize(static_cast<std::size_t>(n));
    m.VehicleRecord.emplace_back();  // element n, empty
    m.CurrentVehicle = static_cast<Integer>(n);
    m.VehicleCount = static_cast<Integer>(n);
    if (m.VehicleCount >= 2) m.AutoSplit3802 = 1;

    // The boxes are filled from element 0, so the new entry takes its values.
    VehicleEntry& from = m.VehicleRecord[0];
    from.SARSTable = 0;
    VehicleEntry& e = m.VehicleRecord[static_cast<std::size_t>(n)];
    for (const auto text : kVehicleTextInputs)
        if (text != &VehicleEntry::YearOfManfact) e.*text = from.*text;
    for (const auto number : kVehicleNumberInputs) e.*number = WholeBoxValue(from.*number);
    e.MaintIncluded = from.MaintIncluded;
    MakeBlankForTaxYear(e);
    m.ShownVehicle = static_cast<Integer>(n);
    return n;
}

int DeleteVehicle(Module1& m, CompCarWork& w) {
    w.DeleteIndex = m.CurrentVehicle;
    const int n = Count(m);
    if (n >= 1 && w.DeleteIndex >= 1 && w.DeleteIndex <= n && EntryAt(m, n)) {
        std::vector<VehicleEntry> rebuilt(1);  // element 0 blank, dates 0
        for (int i = 1; i <= n; ++i)
            if (i != w.DeleteIndex) rebuilt.push_back(m.VehicleRecord[static_cast<std::size_t>(i)]);
        m.VehicleRecord = std::move(rebuilt);
        m.VehicleCount = static_cast<Integer>(n - 1);
    }
    if (m.VehicleRecord.empty()) m.VehicleRecord.resize(1);
    if (m.VehicleCount >= 1) {
        m.ShownVehicle = 1;
        m.CurrentVehicle = 1;
        ShowVehicle(m, 1);
        return 1;
    }
    m.ShownVehicle = 0;
    m.CurrentVehicle = 0;
    m.Actual3802 = 0;
    MakeBlankForTaxYear(m.VehicleRecord[0]);
    return 0;
}

int StepBack(Module1& m) {
    m.CurrentVehicle = m.ShownVehicle;
    if (m.CurrentVehicle <= 0 || m.VehicleCount < 1) return -1;
    m.CurrentVehicle = static_cast<Integer>(m.CurrentVehicle - 1);
    if (m.CurrentVehicle == 0 || m.CurrentVehicle > m.VehicleCount) m.CurrentVehicle = m.VehicleCount;
    ShowVehicle(m, m.CurrentVehicle);
    m.ShownVehicle = m.CurrentVehicle;
    return m.CurrentVehicle;
}

int StepForward(Module1& m) {
    m.CurrentVehicle = m.ShownVehicle;
    if (m.CurrentVehicle > m.VehicleCount || m.VehicleCount < 1) return -1;
    m.CurrentVehicle = static_cast<Integer>(m.CurrentVehicle + 1);
    if (m.CurrentVehicle > m.VehicleCount) m.CurrentVehicle = 1;
    ShowVehicle(m, m.CurrentVehicle);
    m.ShownVehicle = m.CurrentVehicle;
    return m.CurrentVehicle;
}

}  // namespace gravon
