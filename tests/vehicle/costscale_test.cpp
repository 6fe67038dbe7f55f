#include "vehicle/model/costscale.h"

#include <gtest/gtest.h>

#include "vehicle/model/travelallowance.h"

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

// What the program prices with the scale: the deemed-cost method takes the band of the
// vehicle's value (its fixed cost a year and its fuel and maintenance rates, these in
// cents a km) and leaves the actual-cost method's figures and the inputs alone.
TEST(VehicleCostScale, DeemedCostTakesTheBandsThreeFigures) {
    Module1 m;
    InitGlobals(m);
    m.AllowanceInput.VehicleValue = 480001;
    m.AllowanceInput.ClosingKm = 40000;
    m.AllowanceInput.OpeningKm = 10000;
    m.AllowanceInput.RecordedBusinessKm = 18000;
    m.AllowanceResult.TotalCost = 12345;
    m.AllowanceResult.PrivateUseCost = 7;
    const AllowanceInputRecord input = m.AllowanceInput;
    CalcAllowance(m, TaxYear2014().firstDay, TaxYear2014().lastDay);
    const AllowanceResultRecord& r = m.AllowanceResult;
    EXPECT_EQ(r.FixedCostPerYear, 118078);
    EXPECT_NEAR(r.FuelRate, 147.7, 1e-9);
    EXPECT_NEAR(r.MaintenanceRate, 70.5, 1e-9);
    EXPECT_EQ(r.TotalCost, 12345);
    EXPECT_EQ(r.PrivateUseCost, 7);
    AllowanceInputRecord expected = input;
    expected.PeriodDays = 365;
    EXPECT_EQ(m.AllowanceInput, expected);
}

}  // namespace
}  // namespace gravon
