#include "vehicle/model/costscale.h"

#include <gtest/gtest.h>

namespace gravon {
namespace {

struct BandCase {
    double value;
    int band;
    double fixedCost, fuelRate, maintenanceRate;
};

// Both edges of every band: the upper bound belongs to the band, a cent above it to the next.
const BandCase kBandEdges[] = {
    {-1, 1, 19310, 0.814, 0.262},
    {0, 1, 19310, 0.814, 0.262},
    {60000, 1, 19310, 0.814, 0.262},
    {60000.01, 2, 38333, 0.861, 0.295},
    {60001, 2, 38333, 0.861, 0.295},
    {120000, 2, 38333, 0.861, 0.295},
    {120001, 3, 52033, 0.908, 0.328},
    {180000, 3, 52033, 0.908, 0.328},
    {180001, 4, 65667, 0.987, 0.394},
    {240000, 4, 65667, 0.987, 0.394},
    {240001, 5, 78192, 1.136, 0.463},
    {300000, 5, 78192, 1.136, 0.463},
    {300001, 6, 90668, 1.303, 0.544},
    {360000, 6, 90668, 1.303, 0.544},
    {360001, 7, 104374, 1.347, 0.677},
    {420000, 7, 104374, 1.347, 0.677},
    {420001, 8, 118078, 1.477, 0.705},
    {480000, 8, 118078, 1.477, 0.705},
    {480001, 9, 118078, 1.477, 0.705},
    {9999999, 9, 118078, 1.477, 0.705},
};

TEST(VehicleCostScale, EveryBandEdge) {
    for (const auto& c : kBandEdges) {
        SCOPED_TRACE(c.value);
        const VehicleCostBand& band = FindVehicleCostBand(c.value);
        EXPECT_EQ(band.band, c.band);
        EXPECT_EQ(band.fixedCost, c.fixedCost);
        EXPECT_EQ(band.fuelRate, c.fuelRate);
        EXPECT_EQ(band.maintenanceRate, c.maintenanceRate);
    }
}

TEST(VehicleCostScale, LookupWritesOnlyTheBandsThreeFigures) {
    Module1 m;
    InitGlobals(m);
    m.AllowanceInput.VehicleValue = 480001;
    m.AllowanceResult.TotalKm = 12345;
    m.AllowanceResult.FixedCostRate = 7;
    LookupVehicleCostScale(m);
    AllowanceResultRecord expected;
    expected.TotalKm = 12345;
    expected.FixedCostRate = 7;
    expected.FixedCostPerYear = 118078;
    expected.FuelRate = 1.477;
    expected.MaintenanceRate = 0.705;
    EXPECT_EQ(m.AllowanceResult, expected);
    EXPECT_EQ(m.AllowanceInput.VehicleValue, 480001);
}

}  // namespace
}  // namespace gravon
