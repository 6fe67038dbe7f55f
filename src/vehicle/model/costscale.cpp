#include "vehicle/model/costscale.h"

#include <limits>

namespace gravon {

const std::array<VehicleCostBand, kVehicleCostBands>& VehicleCostScale() {
    static constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();
    static const std::array<VehicleCostBand, kVehicleCostBands> scale{{
        {1, 60000, 19310, 0.814, 0.262},
        {2, 120000, 38333, 0.861, 0.295},
        {3, 180000, 52033, 0.908, 0.328},
        {4, 240000, 65667, 0.987, 0.394},
        {5, 300000, 78192, 1.136, 0.463},
        {6, 360000, 90668, 1.303, 0.544},
        {7, 420000, 104374, 1.347, 0.677},
        {8, 480000, 118078, 1.477, 0.705},
        {9, kNoUpperBound, 118078, 1.477, 0.705},
    }};
    return scale;
}

const VehicleCostBand& FindVehicleCostBand(double vehicleValue) {
    const auto& scale = VehicleCostScale();
    for (const auto& band : scale)
        if (vehicleValue <= band.upTo) return band;
    return scale.back();  // only a NaN value gets here
}

void LookupVehicleCostScale(Module1& m) {
    const VehicleCostBand& band = FindVehicleCostBand(m.AllowanceInput.VehicleValue);
    m.AllowanceResult.FixedCostPerYear = band.fixedCost;
    m.AllowanceResult.FuelRate = band.fuelRate;
    m.AllowanceResult.MaintenanceRate = band.maintenanceRate;
}

}  // namespace gravon
