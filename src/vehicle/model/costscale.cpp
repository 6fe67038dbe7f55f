#include "vehicle/model/costscale.h"

namespace gravon {

const std::array<VehicleCostBand, kVehicleCostBands>& VehicleCostScale() { return TaxYear2014().vehicleCostScale; }

const VehicleCostBand& FindVehicleCostBand(double vehicleValue) {
    const auto& scale = VehicleCostScale();
    for (const auto& band : scale)
        if (vehicleValue <= band.upTo) return band;
    return scale.back();  // only a NaN value gets here
}

}  // namespace gravon
