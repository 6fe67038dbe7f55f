#pragma once
// The vehicle cost scale of the tax year (taxyear/taxyear2014.h): nine bands on the
// vehicle's value, each with a fixed cost a year and a fuel and a maintenance rate a
// kilometre. The travel allowance and the company car calculators both price distance
// with it.

#include <array>

#include "taxyear/taxyear2014.h"

namespace gravon {

// The nine bands in order (VehicleCostBand, kVehicleCostBands). A band covers values
// above the previous band's upper bound up to and including its own; the first has no
// lower bound and the ninth no upper bound (its upTo is infinity). The last two bands
// hold the same figures.
const std::array<VehicleCostBand, kVehicleCostBands>& VehicleCostScale();

// The band a vehicle value (rand) falls in: 0 and negative values in band 1, anything
// above the eighth band's bound in band 9.
const VehicleCostBand& FindVehicleCostBand(double vehicleValue);

}  // namespace gravon
