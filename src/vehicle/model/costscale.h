#pragma once
// The 2013/14 vehicle cost scale: nine bands on the vehicle's value, each with a fixed
// cost a year and a fuel and a maintenance rate a kilometre. The travel allowance and
// the company car calculators both price distance with it.

#include <array>

#include "taxyear/module1.h"

namespace gravon {

struct VehicleCostBand {
    int band;                // 1 to 9
    double upTo;             // vehicle value up to and including (rand); the last band has none
    double fixedCost;        // rand a year
    double fuelRate;         // rand per km
    double maintenanceRate;  // rand per km
};

inline constexpr int kVehicleCostBands = 9;

// The nine bands in order. A band covers values above the previous band's upper bound up
// to and including its own; the first has no lower bound and the ninth no upper bound
// (its upTo is infinity). The last two bands hold the same figures.
const std::array<VehicleCostBand, kVehicleCostBands>& VehicleCostScale();

// The band a vehicle value (rand) falls in: 0 and negative values in band 1, anything
// above 480 000 in band 9.
const VehicleCostBand& FindVehicleCostBand(double vehicleValue);

// The band of AllowanceInput.VehicleValue into AllowanceResult's FixedCostPerYear,
// FuelRate and MaintenanceRate (rand a year, rand per km). Nothing else changes.
void LookupVehicleCostScale(Module1& m);

}  // namespace gravon
