#pragma once
// The travel allowance calculation: what an employee who receives a travel allowance may
// claim against it for the tax year (taxyear/taxyear2014.h), on the vehicle's actual costs (accurate
// records kept) or on the deemed cost of the vehicle cost scale. RunAllowance works over
// typed records; CalcAllowance runs it on the program-wide state (Module1's
// AllowanceInput, IncludeFuel and IncludeMaintenance in, AllowanceResult out), each
// method writing only its own result fields.

#include <array>
#include <optional>

#include "taxyear/module1.h"
#include "taxyear/taxyear2014.h"

namespace gravon {

// Days of the tax year; a period of fewer days is a part year.
inline constexpr double kTaxYearDays = TaxYear2014().days();
// The claim's cap when no allowance was given (rand).
inline constexpr double kNoAllowanceCap = 9999999.97;

// Business and private kilometres of a total distance.
struct DistanceSplit {
    double BusinessKm = 0;
    double PrivateKm = 0;
};

// The business/private split of `totalKm` travelled in `periodDays` days (1 to 365) when
// the log book shows `recordedBusinessKm` (0: none kept). A log-book distance is taken
// as business distance, but never more than the total distance nor below 0. Without one
// the year's prescribed distances apply: its private distance a year (its business
// distance above its high total), each scaled by periodDays / kTaxYearDays.
DistanceSplit SplitDistance(double totalKm, double periodDays, double recordedBusinessKm);

// The running costs counted (IncludeFuel, IncludeMaintenance): the deemed cost's fuel and
// maintenance rates, and what the actual-cost method takes off a private use valued on
// the vehicle.
struct CostsIncluded {
    bool fuel = true;
    bool maintenance = true;
};

// The actual-cost method. Writes BusinessKm, PrivateKm, TotalKm, TotalCost,
// PrivateUseCost and DeductionClaim (rand and km).
void CalcActualCostAllowance(const AllowanceInputRecord& in, CostsIncluded included, AllowanceResultRecord& out);

// The deemed-cost method. Writes BusinessKm, PrivateKm, TotalKm, FixedCostPerYear,
// FuelRate, MaintenanceRate, FixedCostRate, TotalCostRate (cents per km, the total
// rounded to one decimal) and DeductionClaim (rand).
void CalcDeemedCostAllowance(const AllowanceInputRecord& in, CostsIncluded included, AllowanceResultRecord& out);

// What the deemed-cost result panel shows, figure by figure.
struct DeemedCostPanel {
    double BusinessKm = 0;
    double PrivateKm = 0;
    double TotalKm = 0;
    double FixedCostPerYear = 0;  // over the total distance ...
    double FixedCostKm = 0;
    double PeriodDays = 0;  // ... times the period's days over the year's
    double YearDays = 0;
    double FixedCostRate = 0;  // cents per km
    double FuelRate = 0;
    double MaintenanceRate = 0;
    double TotalCostRate = 0;
    double DeductionClaim = 0;  // rand
};

// What the actual-cost result panel shows, figure by figure.
struct ActualCostPanel {
    double BusinessKm = 0;
    double PrivateKm = 0;
    double TotalKm = 0;
    double TotalCost = 0;
    double PrivateUseCost = 0;
    double TravelExpenses = 0;
    double DeductionClaim = 0;
};

// The panels one calculation writes; a panel not written keeps what it showed.
struct AllowanceShown {
    std::optional<DeemedCostPanel> deemed;
    std::optional<ActualCostPanel> actual;
};

// The window's calculation for the period startSerial .. endSerial (day serials):
// PeriodDays = end - start + 1 into the inputs, then the chosen method on the results of
// the last calculation. The deemed-cost method needs a vehicle value, a period and a
// log-book distance: when one is 0 its panel shows 0 and its results are cleared
// (whichever method is chosen), so a printout shows what the window shows. The
// actual-cost method runs whenever it is chosen.
struct AllowanceRun {
    AllowanceInputRecord input;
    AllowanceResultRecord result;
    AllowanceShown shown;
};
AllowanceRun RunAllowance(AllowanceInputRecord input, AllowanceResultRecord result, CostsIncluded included,
                          double startSerial, double endSerial);

// RunAllowance on Module1: its AllowanceInput (PeriodDays written back), IncludeFuel and
// IncludeMaintenance, and its AllowanceResult.
AllowanceShown CalcAllowance(Module1& m, double startSerial, double endSerial);

// The six costs, which only the actual-cost method uses.
inline constexpr std::array<double AllowanceInputRecord::*, 6> kActualCosts{
    &AllowanceInputRecord::FuelCost,    &AllowanceInputRecord::RepairCost,  &AllowanceInputRecord::InsuranceCost,
    &AllowanceInputRecord::OtherCost,   &AllowanceInputRecord::WearAndTear, &AllowanceInputRecord::LeasePayments,
};

// Store an input's value into its field. Wear and tear and lease payments exclude each
// other: a value above 0 while the other holds one above 0 is refused (SinglePayment:
// the window says so and puts the input back to 0); a value below 0 in either of them is
// not stored (NotStored).
enum class InputStore { Stored, NotStored, SinglePayment };
InputStore StoreAllowanceInput(AllowanceInputRecord& in, double AllowanceInputRecord::*field, double value);

// A result as its box holds it: rounded to the box's decimals, halves to even.
double ShownFigure(double value, int decimals);

}  // namespace gravon
