/*
 * Tests for the travel allowance model, run against a Module1 that has been through InitGlobals.
 * Each test sets fields of AllowanceInput and some switches, then calls CalcAllowance over a pair
 * of day serials. CalcAllowance writes AllowanceResult and PeriodDays and returns the result
 * panels the window would show. Worked cases are played box by box through the window's field
 * tables and compared as displayed text. Other tests pin down single rules directly: the distance
 * split, deemed-cost rates and proration, caps, the actual-cost fallback, finiteness under extreme
 * input, the wear-and-tear/lease exclusion and half-to-even display rounding.
 */
#include "vehicle/model/travelallowance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "taxyear/numbers.h"
#include "vehicle/frmcarall1fields.h"
#include "vehicle/travelallowancecases.h"

namespace gravon {
namespace {

// Both ends count, so kEnd - kStart + 1 = 41698 - 41334 + 1 = 365 days, the PeriodDays the
// full-year tests expect.
constexpr double kStart = 41334;  // 01/03/2013
constexpr double kEnd = 41698;    // 28/02/2014

// Each test takes its own copy, so no case sees inputs or results left behind by another.
Module1 Fresh() {
    Module1 m;
    InitGlobals(m);
    return m;
}

// What a box shows for a figure of the given decimals, without leading blanks.
std::string Shown(double value, int decimals) { return FormatDisplay(ShownFigure(value, decimals), decimals); }

// Plays a worked case on the model as the window's handlers would, through the window's
// field tables, recording what every result box shows and the message, if any.
struct Played {
    // The transparent comparator std::less<> lets find take the string_view box names of the cases
    // without building a std::string.
    std::map<std::string, std::string, std::less<>> shows;
    std::string message;
};

// The field an input box of the window fills, or null.
double AllowanceInputRecord::*InputField(std::string_view box) {
    // Null both when the name is not in kCarAll1Fields and when its entry has no numeric binding,
    // so Play treats either as an unknown input box.
    const Field<AllowanceInputRecord>* f = FindField<AllowanceInputRecord>(kCarAll1Fields, box);
    return f ? f->bind.amount : nullptr;
}

// What each box of a result panel shows.
template <class Panel, std::size_t N>
void Record(Played& out, const Panel& panel, const Field<Panel> (&fields)[N]) {
    // Fields whose bind.amount is null are skipped. A later calculation overwrites boxes of the
    // same name, so the map holds what the last Calculate showed.
    for (const Field<Panel>& f : fields)
        if (f.bind.amount) out.shows[f.name] = Shown(panel.*f.bind.amount, f.format.decimals);
}

// Option3 and Option4 choose the method through RecordsKept (0 and 1), and clicks on anything but
// cmdCalculate change nothing else. A panel that CalcAllowance does not return leaves its boxes
// unrecorded, and WorkedCases then stops at the ASSERT for any box it expects.
Played Play(const test::AllowanceCase& c) {
    Module1 m = Fresh();
    Played out;
    for (const auto& step : c.steps) {
        if (step.kind == test::AllowanceStep::Click) {
            if (step.control == "Option3") m.AllowanceInput.RecordsKept = 0;
            if (step.control == "Option4") m.AllowanceInput.RecordsKept = 1;
            if (step.control != "cmdCalculate") continue;
            // Every played case is priced over the full year from kStart to kEnd.
            const AllowanceShown shown = CalcAllowance(m, kStart, kEnd);
            // The period box shows whole days, so it is formatted with 0 decimals.
            out.shows["silgEdit12"] = Shown(m.AllowanceInput.PeriodDays, 0);
            if (shown.deemed) Record(out, *shown.deemed, kDeemedCostFields);
            if (shown.actual) Record(out, *shown.actual, kActualCostFields);
        } else if (step.control == "Text1") {
            // The description box holds free text and is stored as typed, not read as a number.
            m.CarDescription = step.text;
        } else {
            const auto field = InputField(step.control);
            // An unknown box fails the test but is skipped, so the rest of the case still plays.
            EXPECT_NE(field, nullptr) << step.control;
            if (!field) continue;
            // out.message is overwritten, so only the last refused payment's message is kept.
            if (StoreAllowanceInput(m.AllowanceInput, field, ReadNumber(step.text)) == InputStore::SinglePayment) {
                out.message = "Only one amount for either Wear & Tear or Lease payments will be accepted";
                StoreAllowanceInput(m.AllowanceInput, field, 0);  // the window puts the box back to 0
            }
        }
    }
    return out;
}

// Only the boxes a case lists are checked, and each must show exactly the expected text. An
// unlisted box can show anything.
TEST(TravelAllowance, WorkedCases) {
    for (const auto& c : test::AllowanceCases()) {
        SCOPED_TRACE(std::string(c.name));
        const Played played = Play(c);
        for (const auto& expected : c.shows) {
            const auto it = played.shows.find(expected.box);
            ASSERT_NE(it, played.shows.end()) << expected.box;
            EXPECT_EQ(it->second, expected.text) << expected.box;
        }
        EXPECT_EQ(played.message, c.message.text);
    }
}

// One row of SplitDistance: total km, period days and log-book km in, then the business and
// private km expected out.
struct SplitCase {
    double total, days, recorded;
    double business, privateKm;
};

TEST(TravelAllowance, SplitDistanceRules) {
    const SplitCase cases[] = {
        // Log book: its distance is business, capped at the total (and never below 0).
        {30000, 365, 12000, 12000, 18000},
        {30000, 100, 5000, 5000, 25000},
        {30000, 365, 35000, 30000, 0},
        {-500, 365, 100, 0, -500},
        // Part year below 32 001 km, at most 32 000 x D / 365: 18 000 x D / 365 private.
        {5000, 100, 0, 68.5, 4931.5},
        {4000, 100, 0, 0, 4000},
        // ... above it: (32 000 - 18 000) x D / 365 business, down to the cent.
        {10000, 100, 0, 3835.61, 10000 - 3835.61},
        {32000, 100, 0, 3835.61, 32000 - 3835.61},
        // From 32 001 km: 14 000 x D / 365 business, unrounded; the rest down to the cent.
        {32001, 100, 0, 14000.0 * 100 / 365, 28165.38},
        {40000, 365, 0, 14000, 26000},
        {32000.5, 365, 0, 14000, 18000.5},
        // Full year up to 32 000 km: 18 000 private, all private below 18 000.
        {32000, 365, 0, 14000, 18000},
        {30000, 365, 0, 12000, 18000},
        {18000, 365, 0, 0, 18000},
        {17999, 365, 0, 0, 17999},
        {-500, 365, 0, 0, -500},
    };
    // Worked example for 32 001 km over 100 days: business 14 000 x 100 / 365 = 3835.6164..., and
    // the rest, 28 165.3835..., is cut down to 28 165.38. The 1e-9 tolerance means the cut to the
    // cent must be exact.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " km, " << c.days << " days, " << c.recorded);
        const DistanceSplit s = SplitDistance(c.total, c.days, c.recorded);
        EXPECT_NEAR(s.BusinessKm, c.business, 1e-9);
        EXPECT_NEAR(s.PrivateKm, c.privateKm, 1e-9);
    }
}

// The deemed-cost inputs of the band 4 example: 200 000 car, 30 000 km, 18 000 business.
Module1 DeemedExample() {
    Module1 m = Fresh();
    m.AllowanceInput.VehicleValue = 200000;
    m.AllowanceInput.AllowanceReceived = 72000;
    m.AllowanceInput.ClosingKm = 40000;
    m.AllowanceInput.OpeningKm = 10000;
    m.AllowanceInput.RecordedBusinessKm = 18000;
    return m;
}

// The fixed rate is 65 667 / 30 000 km = 2.1889 rand, or 218.89 cents a km. TotalCostRate is
// rounded to one decimal: 218.89 + 98.7 + 39.4 = 356.99, which is kept as 357.0. The claim uses
// the unrounded sum: 18 000 x 356.99 / 100 = 64 258.20.
TEST(TravelAllowance, DeemedCostRatesWithFuelAndMaintenanceSwitched) {
    struct Case {
        Integer fuel, maintenance;
        double fuelRate, maintenanceRate, totalRate, claim;
    } cases[] = {
        {1, 1, 98.7, 39.4, 357.0, 18000 * (218.89 + 98.7 + 39.4) / 100},
        {0, 1, 0, 39.4, 258.3, 18000 * (218.89 + 39.4) / 100},
        {1, 0, 98.7, 0, 317.6, 18000 * (218.89 + 98.7) / 100},
        {0, 0, 0, 0, 218.9, 18000 * 218.89 / 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fuel " << c.fuel << ", maintenance " << c.maintenance);
        Module1 m = DeemedExample();
        m.IncludeFuel = c.fuel;
        m.IncludeMaintenance = c.maintenance;
        const AllowanceShown shown = CalcAllowance(m, kStart, kEnd);
        const AllowanceResultRecord& r = m.AllowanceResult;
        EXPECT_EQ(r.FixedCostPerYear, 65667);
        EXPECT_NEAR(r.FixedCostRate, 218.89, 1e-9);
        EXPECT_NEAR(r.FuelRate, c.fuelRate, 1e-9);
        EXPECT_NEAR(r.MaintenanceRate, c.maintenanceRate, 1e-9);
        EXPECT_NEAR(r.TotalCostRate, c.totalRate, 1e-9);
        EXPECT_NEAR(r.DeductionClaim, c.claim, 1e-6);
        // The deemed panel carries the same figures as the model result.
        ASSERT_TRUE(shown.deemed);
        EXPECT_EQ(shown.deemed->FuelRate, r.FuelRate);
        // With DeemedExample's inputs, only the deemed panel comes back.
        EXPECT_FALSE(shown.actual);
    }
}

// The calculation over typed records leaves the state alone; on Module1 it gives the same,
// and a method keeps the result fields it does not write.
TEST(TravelAllowance, RunOverRecordsMatchesTheStateAndKeepsTheOtherMethodsFields) {
    Module1 m = DeemedExample();
    m.IncludeFuel = 0;
    m.AllowanceResult.TotalCost = 123;  // the actual-cost method's
    const Module1 before = m;
    // RunAllowance works on copies of the two records and takes its switches as flags; .fuel =
    // false matches IncludeFuel = 0.
    const AllowanceRun run = RunAllowance(m.AllowanceInput, m.AllowanceResult, {.fuel = false}, kStart, kEnd);
    EXPECT_EQ(m.AllowanceInput, before.AllowanceInput);
    EXPECT_EQ(m.AllowanceResult, before.AllowanceResult);
    EXPECT_EQ(run.input.PeriodDays, 365);
    // The deemed method does not write TotalCost, so the 123 set for the actual-cost method
    // survives.
    EXPECT_EQ(run.result.TotalCost, 123);
    EXPECT_EQ(run.result.FuelRate, 0);
    // CalcAllowance must match RunAllowance after writing its records back into the state.
    CalcAllowance(m, kStart, kEnd);
    EXPECT_EQ(m.AllowanceResult, run.result);
    EXPECT_EQ(m.AllowanceInput, run.input);
}

TEST(TravelAllowance, DeemedCostPartYearProratesTheFixedCostOnly) {
    Module1 m = DeemedExample();
    // kStart + 99 counts both ends, so the period is 100 days.
    CalcAllowance(m, kStart, kStart + 99);  // 100 days
    const AllowanceResultRecord& r = m.AllowanceResult;
    EXPECT_EQ(m.AllowanceInput.PeriodDays, 100);
    // 65 667 / 30 000 x 100 / 365 = 0.5996986... rand, cut to 0.599698.
    EXPECT_NEAR(r.FixedCostRate, 59.9698, 1e-9);
    EXPECT_NEAR(r.FuelRate, 98.7, 1e-9);
    EXPECT_NEAR(r.MaintenanceRate, 39.4, 1e-9);
    // 59.9698 + 98.7 + 39.4 = 198.0698, which rounds to one decimal as 198.1.
    EXPECT_NEAR(r.TotalCostRate, 198.1, 1e-9);
    EXPECT_NEAR(r.DeductionClaim, 18000 * (59.9698 + 98.7 + 39.4) / 100, 1e-6);
}

TEST(TravelAllowance, DeemedCostBelowOneKilometreHasNoFixedCost) {
    Module1 m = DeemedExample();
    // With no total distance, the fixed cost has no kilometres to spread over, so its rate is 0.
    m.AllowanceInput.ClosingKm = 10000;  // no distance on the odometer
    CalcAllowance(m, kStart, kEnd);
    EXPECT_EQ(m.AllowanceResult.FixedCostRate, 0);
    EXPECT_EQ(m.AllowanceResult.BusinessKm, 0);  // the log book cannot exceed the total
    EXPECT_EQ(m.AllowanceResult.DeductionClaim, 0);
    // Only fuel and maintenance are left: 98.7 + 39.4 = 138.1.
    EXPECT_NEAR(m.AllowanceResult.TotalCostRate, 138.1, 1e-9);
}

TEST(TravelAllowance, ClaimCappedAtTheAllowance) {
    // Deemed: 64 258.20 against 50 000 received.
    Module1 deemed = DeemedExample();
    deemed.AllowanceInput.AllowanceReceived = 50000;
    CalcAllowance(deemed, kStart, kEnd);
    EXPECT_EQ(deemed.AllowanceResult.DeductionClaim, 50000);
    EXPECT_EQ(deemed.AllowanceInput.AllowanceReceived, 50000);

    // Nothing received: capped at 9 999 999.97 on both methods' main paths.
    Module1 big = Fresh();
    big.AllowanceInput.VehicleValue = 500000;
    big.AllowanceInput.ClosingKm = 9999999;
    big.AllowanceInput.RecordedBusinessKm = 9999999;
    CalcAllowance(big, kStart, kEnd);
    EXPECT_EQ(big.AllowanceResult.DeductionClaim, kNoAllowanceCap);
    // The same inputs switched to the actual-cost method must hit the same cap.
    big.AllowanceInput.RecordsKept = 1;
    big.AllowanceInput.FuelCost = big.AllowanceInput.OtherCost = 9999999;
    CalcAllowance(big, kStart, kEnd);
    EXPECT_EQ(big.AllowanceResult.DeductionClaim, kNoAllowanceCap);
    // With business km equal to the total, there is no private share of the costs.
    EXPECT_EQ(big.AllowanceResult.PrivateUseCost, 0);  // worked before the cap
}

// The actual-cost method without any distance: private use from the vehicle value.
TEST(TravelAllowance, ActualCostFallBackOnTheVehicleValue) {
    struct Case {
        double value, costs, days, allowance;
        Integer fuel, maintenance;
        double privateUse, claim;
    } cases[] = {
        // 100 000 x 0.025 x 12 = 30 000, less 2 640 fuel and 2 160 maintenance.
        {100000, 50000, 365, 0, 1, 1, 25200, 24800},
        {100000, 50000, 365, 0, 0, 1, 27840, 22160},
        {100000, 50000, 365, 0, 1, 0, 27360, 22640},
        {100000, 50000, 73, 0, 1, 1, 5040, 44960},      // a fifth of the year
        {100000, 10000, 365, 0, 1, 1, 0, 0},            // private use above the costs
        {100000, 50000, 365, 20000, 1, 1, 25200, 20000},  // capped at the allowance
        {0, 59999994, 365, 0, 1, 1, 0, 59999994},       // no cap without an allowance
    };
    // With no odometer readings, private use is 2.5% of the value a month, for the part of the
    // year covered. Example for 73 days: 25 200 x 73 / 365 = 5040. The claim is the costs less
    // private use, floored at 0 and capped only when an allowance was received.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.costs << " " << c.days);
        Module1 m = Fresh();
        m.AllowanceInput.RecordsKept = 1;
        m.AllowanceInput.VehicleValue = c.value;
        m.AllowanceInput.FuelCost = c.costs;
        m.AllowanceInput.AllowanceReceived = c.allowance;
        m.IncludeFuel = c.fuel;
        m.IncludeMaintenance = c.maintenance;
        const AllowanceShown shown = CalcAllowance(m, kStart, kStart + c.days - 1);
        EXPECT_NEAR(m.AllowanceResult.PrivateUseCost, c.privateUse, 1e-6);
        EXPECT_NEAR(m.AllowanceResult.DeductionClaim, c.claim, 1e-6);
        EXPECT_EQ(m.AllowanceResult.TotalCost, c.costs);
        ASSERT_TRUE(shown.actual);
        // The actual panel shows the claim in its travel expenses box too.
        EXPECT_EQ(shown.actual->TravelExpenses, shown.actual->DeductionClaim);
    }
}

// The actual-cost inputs: one cost and the distance.
Module1 ActualCost(double cost, double openingKm, double closingKm, double recordedKm) {
    Module1 m = Fresh();
    m.AllowanceInput.RecordsKept = 1;
    m.AllowanceInput.FuelCost = cost;
    m.AllowanceInput.OpeningKm = openingKm;
    m.AllowanceInput.ClosingKm = closingKm;
    m.AllowanceInput.RecordedBusinessKm = recordedKm;
    CalcAllowance(m, kStart, kEnd);
    return m;
}

TEST(TravelAllowance, ActualCostNeedsMoreThanOneKilometre) {
    // With exactly 1 km travelled, nothing is claimed and all 9000 is private use.
    Module1 m = ActualCost(9000, 100, 101, 0);
    EXPECT_EQ(m.AllowanceResult.DeductionClaim, 0);
    EXPECT_EQ(m.AllowanceResult.PrivateUseCost, 9000);
    m.AllowanceInput.ClosingKm = 101.5;
    m.AllowanceInput.RecordedBusinessKm = 0.75;
    CalcAllowance(m, kStart, kEnd);
    // Above 1 km the claim is costs x business / total: 9000 x 0.75 / 1.5 = 4500.
    EXPECT_NEAR(m.AllowanceResult.DeductionClaim, 9000 * 0.75 / 1.5, 1e-9);
}

TEST(TravelAllowance, LogBookAboveTheTotalClaimsNoMoreThanTheCosts) {
    // The 15 000 log-book km is capped at the 10 000 km total, so the business share is whole and
    // all 20 000 of costs is claimed.
    const Module1 m = ActualCost(20000, 0, 10000, 15000);
    EXPECT_EQ(m.AllowanceResult.BusinessKm, 10000);
    EXPECT_EQ(m.AllowanceResult.PrivateKm, 0);
    EXPECT_EQ(m.AllowanceResult.DeductionClaim, 20000);
    EXPECT_EQ(m.AllowanceResult.PrivateUseCost, 0);
}

// Zeroing either the vehicle value or the log-book distance skips the deemed method. Its panel
// still comes back, with every numeric box 0, and the results from the earlier run are reset to a
// default record.
TEST(TravelAllowance, SkippedDeemedCostClearsItsResults) {
    for (double AllowanceInputRecord::*missing :
         {&AllowanceInputRecord::VehicleValue, &AllowanceInputRecord::RecordedBusinessKm}) {
        Module1 m = DeemedExample();
        CalcAllowance(m, kStart, kEnd);
        ASSERT_GT(m.AllowanceResult.DeductionClaim, 0);
        m.AllowanceInput.*missing = 0;
        const AllowanceShown shown = CalcAllowance(m, kStart, kEnd);
        ASSERT_TRUE(shown.deemed);
        for (const auto& f : kDeemedCostFields) {
            if (f.bind.amount) { EXPECT_EQ((*shown.deemed).*f.bind.amount, 0) << f.name; }
        }
        EXPECT_EQ(m.AllowanceResult, AllowanceResultRecord{});
    }
}

// With no log book the deemed method cannot run. The actual method then splits the 30 000 km by
// the full-year rule into 12 000 business km and claims 30 000 x 12 000 / 30 000 = 12 000.
TEST(TravelAllowance, ActualCostRunsWhenTheDeemedCostCannot) {
    Module1 m = DeemedExample();
    m.AllowanceInput.RecordsKept = 1;
    m.AllowanceInput.RecordedBusinessKm = 0;
    m.AllowanceInput.FuelCost = 30000;
    const AllowanceShown shown = CalcAllowance(m, kStart, kEnd);
    ASSERT_TRUE(shown.deemed);
    EXPECT_EQ(shown.deemed->DeductionClaim, 0);
    ASSERT_TRUE(shown.actual);
    EXPECT_EQ(shown.actual->BusinessKm, 12000);  // 30 000 km, 18 000 private
    EXPECT_EQ(shown.actual->DeductionClaim, 12000);
    // With the deemed cost's inputs all there it runs only when chosen.
    m.AllowanceInput.RecordedBusinessKm = 18000;
    // With RecordsKept 1, the deemed panel is not returned and its fixed cost is not computed.
    const AllowanceShown again = CalcAllowance(m, kStart, kEnd);
    EXPECT_FALSE(again.deemed);
    EXPECT_EQ(m.AllowanceResult.FixedCostPerYear, 0);
}

// 1e308 - (-1e308) overflows a double, so the odometer total itself is not finite. Every result
// figure, and every numeric box of the actual panel, must still come out finite under both
// methods.
TEST(TravelAllowance, NoStepLeavesAnInfinityOrNaN) {
    Module1 m = Fresh();
    m.AllowanceInput.RecordsKept = 1;
    m.AllowanceInput.FuelCost = m.AllowanceInput.RepairCost = 1e308;
    m.AllowanceInput.ClosingKm = 1e308;
    m.AllowanceInput.OpeningKm = -1e308;
    m.AllowanceInput.RecordedBusinessKm = 5;
    m.AllowanceInput.VehicleValue = 1e308;
    for (const Integer method : {1, 0}) {
        m.AllowanceInput.RecordsKept = method;
        const AllowanceShown shown = CalcAllowance(m, kStart, kEnd);
        const AllowanceResultRecord& r = m.AllowanceResult;
        for (double v : {r.BusinessKm, r.PrivateKm, r.TotalKm, r.TotalCost, r.PrivateUseCost, r.DeductionClaim,
                         r.FixedCostPerYear, r.FuelRate, r.FixedCostRate, r.MaintenanceRate, r.TotalCostRate}) {
            EXPECT_TRUE(std::isfinite(v)) << method;
        }
        if (shown.actual) {
            for (const auto& f : kActualCostFields) {
                if (f.bind.amount) { EXPECT_TRUE(std::isfinite((*shown.actual).*f.bind.amount)); }
            }
        }
    }
    // Day serials that are no numbers leave the period as it was.
    m.AllowanceInput.PeriodDays = 200;
    // A NaN start serial gives no day count, so the 200 set above is kept.
    CalcAllowance(m, std::nan(""), kEnd);
    EXPECT_EQ(m.AllowanceInput.PeriodDays, 200);
    EXPECT_EQ(ShownFigure(std::nan(""), 0), 0);
}

// A nonzero amount is refused with SinglePayment, and its field left at 0, while the other payment
// is nonzero. A negative amount is refused as NotStored. 0 is always stored, and once wear and
// tear is back to 0 a lease payment is accepted.
TEST(TravelAllowance, WearAndTearAndLeasePaymentsExcludeEachOther) {
    AllowanceInputRecord in;
    const auto wear = InputField("silgEdit10");
    const auto lease = InputField("silgEdit11");
    EXPECT_EQ(wear, &AllowanceInputRecord::WearAndTear);
    EXPECT_EQ(lease, &AllowanceInputRecord::LeasePayments);
    EXPECT_EQ(StoreAllowanceInput(in, wear, 16000), InputStore::Stored);
    EXPECT_EQ(StoreAllowanceInput(in, lease, 5000), InputStore::SinglePayment);
    EXPECT_EQ(in.LeasePayments, 0);
    EXPECT_EQ(StoreAllowanceInput(in, lease, -5), InputStore::NotStored);
    EXPECT_EQ(StoreAllowanceInput(in, lease, 0), InputStore::Stored);
    EXPECT_EQ(StoreAllowanceInput(in, wear, 0), InputStore::Stored);
    EXPECT_EQ(StoreAllowanceInput(in, lease, 5000), InputStore::Stored);
    EXPECT_EQ(StoreAllowanceInput(in, wear, 1), InputStore::SinglePayment);
    EXPECT_EQ(in.WearAndTear, 0);
    EXPECT_EQ(in.LeasePayments, 5000);
}

// At 0 decimals, exact halves go to the even whole number: 30.5 shows as 30 and 31.5 as 32. A
// double just below 356.99 still shows 357.0 at one decimal, not 356.9 or 357.1.
TEST(TravelAllowance, FiguresShownHalfToEven) {
    EXPECT_EQ(ShownFigure(30.5, 0), 30);
    EXPECT_EQ(ShownFigure(31.5, 0), 32);
    EXPECT_EQ(ShownFigure(31.499999999, 0), 31);
    EXPECT_EQ(Shown(356.98999999999995, 1), "357.0");
}

}  // namespace
}  // namespace gravon
