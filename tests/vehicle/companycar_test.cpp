// The company car calculation and list on the program-wide state: the worked case played
// through the model as the window plays it, the inclusion and payroll figures, the fuel
// rate bands, the split by days, the adjustment's floor, the steps that cannot be worked
// out, the printout's recalculation and the list operations.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"
#include "vehicle/compcarcases.h"
#include "vehicle/frm2012compcarfields.h"
#include "vehicle/model/companycar.h"

using namespace gravon;

namespace {

// The window's part, played on the model through the window's field table: list buttons,
// typing into a box, and what each box shows (the last value written into it or typed).
class Session {
public:
    Session() {
        InitGlobals(m);
        const int k = OpenVehicleList(m);
        showEntry(k);
        if (m.VehicleCount >= 1) calc();
    }

    void click(std::string_view button) {
        if (button == "cmdAdd") {
            if (!MayAddVehicle(m)) return;
            calc();
            showEntry(AppendVehicle(m));
            calc();
        } else if (button == "cmdCalculate") {
            GiveOnlyEntryTheTotal(m);
            if (m.VehicleCount == 1) shown_["numFB3802ThisCar"] = WholeBoxValue(m.Actual3802);
            calc();
            calc();
        } else if (button == "cmdDelete") {
            showEntry(DeleteVehicle(m, w));
            calc();
        } else if (button == "cmdBack" || button == "cmdForward") {
            calc();
            const int k = button == "cmdBack" ? StepBack(m) : StepForward(m);
            if (k >= 0) showEntry(k);
            calc();
        } else {
            ADD_FAILURE() << "no button " << button;
        }
    }

    void type(std::string_view box, std::string_view text) {
        VehicleEntry& e = m.VehicleRecord.at(static_cast<std::size_t>(m.CurrentVehicle));
        const Field<VehicleEntry>* f = FindField<VehicleEntry>(kCompCarFields, box);
        if (!f) {
            ADD_FAILURE() << "no input box " << box;
            return;
        }
        if (f->kind == FieldKind::Text) {
            e.*f->bind.text = std::string(text);
            return;
        }
        const double value = std::trunc(ReadNumber(text));
        shown_[std::string(box)] = value;
        if (box == "numActual3802")
            m.Actual3802 = value;
        else if (f->kind == FieldKind::Number && f->bind.amount)
            e.*f->bind.amount = value;
        else
            ADD_FAILURE() << "no input box " << box;
    }

    void play(const std::vector<test::CompCarStep>& steps) {
        for (const auto& step : steps) {
            if (step.kind == test::CompCarStep::Click)
                click(step.control);
            else
                type(step.control, step.text);
        }
    }

    // What a number box shows: its whole number, no leading blank.
    std::string shows(std::string_view box) const {
        const auto it = shown_.find(std::string(box));
        if (it == shown_.end()) return "(never written)";
        std::string text = FormatDisplay(WholeBoxValue(it->second), 0);
        text.erase(0, text.find_first_not_of(' '));
        return text;
    }

    VehicleEntry& entry(int k) { return m.VehicleRecord.at(static_cast<std::size_t>(k)); }
    const VehicleResult& result(int k) const { return w.VehicleResults.at(static_cast<std::size_t>(k)); }

    Module1 m;
    CompCarWork w;

private:
    void showEntry(int k) {
        const VehicleEntry& e = entry(k);
        for (const Field<VehicleEntry>& f : kCompCarFields)
            if (f.kind == FieldKind::Number && f.bind.amount) shown_[f.name] = e.*f.bind.amount;
        shown_["numActual3802"] = m.Actual3802;
        if (e.SARSTable != 1) shown_["numFuelComponent"] = 0;
    }
    void calc() {
        for (const FigureShown& shown : CompCarCalc(m, w)) shown_[std::string(BoxOf(shown.figure))] = shown.value;
    }

    std::map<std::string, double> shown_;
};

// A session holding `n` entries, each with a registration.
Session WithEntries(int n) {
    Session s;
    for (int k = 1; k <= n; ++k) {
        s.click("cmdAdd");
        s.type("txtCCRegNumber", "CAR " + std::to_string(k));
    }
    return s;
}

}  // namespace

TEST(CompCarWorkedCases, EveryBoxShowsTheWorkedFigure) {
    for (const auto& c : test::CompCarCases()) {
        SCOPED_TRACE(std::string(c.name));
        Session s;
        s.play(c.steps);
        for (const auto& expected : c.shows) {
            const std::string got = s.shows(expected.box);
            if (!expected.alsoAccepted.empty() && got == expected.alsoAccepted) continue;
            EXPECT_EQ(got, expected.text) << expected.box;
        }
    }
}

// A single car for the whole year without a log book: the inclusion and the code 3802
// amount are the rounded price x 0.42 (0.39 with a maintenance plan); the adjustment is
// the rounded difference to the code 3802 total.
TEST(CompCarCalc, WholeYearInclusionIsTheRoundedShareOfThePrice) {
    struct Case {
        double price;
        Integer plan;
        double actual3802;
        double inclusion;
        double adjustment;
    } cases[] = {
        {300000, 0, 100000, 126000, 26000},
        {300000, 1, 100000, 117000, 17000},
        {123457, 0, 0, 51852, 51852},        // 51851.94
        {123457, 1, 50000, 48148, -1852},    // 48148.23
        {250001, 0, 200000, 105000, -95000},  // 105000.42
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Session s = WithEntries(1);
        s.entry(1).CCPrice = c.price;
        s.entry(1).MaintIncluded = c.plan;
        s.m.Actual3802 = c.actual3802;
        s.click("cmdCalculate");
        EXPECT_EQ(s.result(1).CCMonths, 365);
        EXPECT_EQ(s.result(1).TrueInclusion, c.inclusion);
        EXPECT_EQ(s.result(1).IRP53802, c.inclusion);
        EXPECT_EQ(s.entry(1).AdjustTaxableInc, c.adjustment);
        EXPECT_EQ(s.entry(1).FB3802ThisCar, c.actual3802);
    }
}

// Worked in the order of the formulas, a value can sit a hair from a half: the inclusion
// of 75 without a plan is 31.4999... (31), its code 3802 amount 31.5000...1 (32).
TEST(CompCarCalc, HalvesAreJudgedOnTheComputedValue) {
    Session s = WithEntries(1);
    s.entry(1).CCPrice = 75;
    s.click("cmdCalculate");
    EXPECT_EQ(s.result(1).TrueInclusion, 31);
    EXPECT_EQ(s.result(1).IRP53802, 32);
    EXPECT_EQ(s.shows("numTrueInclusion"), "31");
}

// Monthly amounts are rounded after the 80/20 share, fortnightly and weekly ones before:
// those can carry tenths of a rand.
TEST(CompCarCalc, PayrollAmounts) {
    struct Case {
        double price;
        Integer plan;
        double mon80, mon20, fort80, fort20, week80, week20;
    } cases[] = {
        {300000, 0, 8400, 2100, 0.8 * 4846, 0.2 * 4846, 0.8 * 2423, 0.2 * 2423},
        {200000, 1, 5200, 1300, 2400, 600, 1200, 300},
        {123457, 0, 3457, 864, 0.8 * 1994, 0.2 * 1994, 0.8 * 997, 0.2 * 997},  // 4321 a month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Session s = WithEntries(1);
        s.entry(1).CCPrice = c.price;
        s.entry(1).MaintIncluded = c.plan;
        s.click("cmdCalculate");
        const VehicleResult& r = s.result(1);
        EXPECT_EQ(r.MonFB80, c.mon80);
        EXPECT_EQ(r.MonFB20, c.mon20);
        EXPECT_DOUBLE_EQ(r.FortFB80, c.fort80);
        EXPECT_DOUBLE_EQ(r.FortFB20, c.fort20);
        EXPECT_DOUBLE_EQ(r.WeekFB80, c.week80);
        EXPECT_DOUBLE_EQ(r.WeekFB20, c.week20);
    }
}

// A price on a band's upper bound takes that band's fuel rate, a rand more the next one's.
TEST(CompCarCalc, FuelComponentByTheCostScaleBand) {
    struct Case {
        double price;
        double rate;
    } cases[] = {{0, 0.814}, {60000, 0.814}, {60001, 0.861}, {480000, 1.477}, {480001, 1.477}, {900000, 1.477}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Session s = WithEntries(1);
        VehicleEntry& e = s.entry(1);
        e.CCPrice = c.price;
        e.TotalDistance = 10000;
        e.BusDistance = 4000;
        e.ActualExpEmployee = 7777;
        e.SARSTable = 1;
        s.click("cmdCalculate");
        const double component = RoundHalfEven(10000 * c.rate);
        EXPECT_DOUBLE_EQ(s.w.CalcFuelRate, c.rate);
        EXPECT_EQ(e.FuelComponent, component);
        EXPECT_EQ(s.result(1).Arr_FuelClaim, RoundHalfEven(component * 0.6));  // the private share
    }
}

TEST(CompCarCalc, PartYearsCountTheirDays) {
    Session s = WithEntries(1);
    VehicleEntry& e = s.entry(1);
    e.CCPrice = 200000;
    e.CCStartDate = DaySerial(2013, 6, 1);
    e.CCEndDate = DaySerial(2013, 11, 30);
    s.click("cmdCalculate");
    EXPECT_EQ(s.result(1).CCMonths, 183);
    EXPECT_EQ(s.result(1).TrueInclusion, 42115);  // 42 / 36500 of the price a day: 42115.07
    EXPECT_EQ(s.result(1).IRP53802, 42115);
    EXPECT_EQ(s.result(1).MonFB80, 5600);  // the monthly amounts do not depend on the days

    e.CCStartDate = e.CCEndDate = DaySerial(2014, 2, 28);  // one day
    s.click("cmdCalculate");
    EXPECT_EQ(s.result(1).CCMonths, 1);
    EXPECT_EQ(s.result(1).TrueInclusion, 230);  // 230.14
}

// With auto-split the code 3802 total is shared by days of use; a blank entry's days
// count but it gets no share, so the shares then add up to less than the total.
TEST(CompCarCalc, SplitByDaysOverThreeCars) {
    Session s = WithEntries(3);
    EXPECT_EQ(s.m.AutoSplit3802, 1);
    s.m.Actual3802 = 90000;
    s.entry(1).CCPrice = 300000;
    s.entry(2).CCPrice = 200000;
    s.entry(2).CCStartDate = DaySerial(2013, 9, 1);  // 181 days
    s.entry(3).CCPrice = 100000;
    s.entry(3).CCEndDate = DaySerial(2013, 6, 8);  // 100 days
    s.click("cmdCalculate");
    const double days = 365 + 181 + 100;
    EXPECT_DOUBLE_EQ(s.entry(1).FB3802ThisCar, 365 / days * 90000);
    EXPECT_DOUBLE_EQ(s.entry(2).FB3802ThisCar, 181 / days * 90000);
    EXPECT_DOUBLE_EQ(s.entry(3).FB3802ThisCar, 100 / days * 90000);
    EXPECT_NEAR(s.entry(1).FB3802ThisCar + s.entry(2).FB3802ThisCar + s.entry(3).FB3802ThisCar, 90000, 1e-6);
    // The adjustment is taken against the unrounded share.
    EXPECT_EQ(s.entry(2).AdjustTaxableInc, RoundHalfEven(RoundHalfEven(42.0 / 36500 * 200000 * 181) - 181 / days * 90000));

    s.entry(3).CCPrice = 0;  // now blank: its days still count
    s.click("cmdBack");       // shows entry 2 and recalculates
    EXPECT_EQ(s.entry(3).FB3802ThisCar, 0);
    EXPECT_DOUBLE_EQ(s.entry(1).FB3802ThisCar + s.entry(2).FB3802ThisCar, (365 + 181) / days * 90000);
}

// Without auto-split each calculation gives the shown car the whole total while the
// others keep their earlier shares.
TEST(CompCarCalc, WithoutSplitOnlyTheShownCarGetsTheTotal) {
    Session s = WithEntries(2);
    s.entry(1).CCPrice = s.entry(2).CCPrice = 100000;
    s.entry(1).FB3802ThisCar = 1000;
    s.m.AutoSplit3802 = 0;
    s.m.Actual3802 = 30000;
    s.click("cmdCalculate");  // entry 2 is shown
    EXPECT_EQ(s.entry(2).FB3802ThisCar, 30000);
    EXPECT_EQ(s.entry(1).FB3802ThisCar, 1000);
    EXPECT_EQ(s.entry(1).AdjustTaxableInc, 42000 - 1000);
}

TEST(CompCarCalc, AdjustmentNeverBelowTheNegativeTotal) {
    Session s = WithEntries(1);
    VehicleEntry& e = s.entry(1);
    e.CCPrice = 10000;  // inclusion 4200
    e.TotalDistance = 1000;
    e.BusDistance = 500;
    e.ActualExpEmployee = 20000;  // claim 10000
    e.BussMilage = 0;
    s.m.Actual3802 = 3000;
    s.click("cmdCalculate");
    EXPECT_EQ(s.result(1).FuelExp, 10000);
    EXPECT_EQ(e.AdjustTaxableInc, -3000);  // not 4200 - 10000 - 3000
    EXPECT_EQ(s.shows("numTotAdjustTaxableInc"), "-3000");
}

// With a log book the inclusion and the claims are all taken in the private share, and
// SARS awards the business share of the code 3802 amount plus the claims.
TEST(CompCarCalc, LogBookTakesThePrivateShare) {
    Session s = WithEntries(1);
    VehicleEntry& e = s.entry(1);
    e.CCPrice = 300000;
    e.EndMileage = 30000;
    e.StartMileage = 10000;  // 20 000 km
    e.BusDistance = 5000;
    e.ActualExpEmployee = 12000;
    e.FuelReimbEmployer = 2000;
    e.EmpPaidInsurance = 4000;
    e.EmpPaidLicence = 500;
    e.EmpPaidMaintenance = 1500;
    e.BussMilage = 1;
    s.m.Actual3802 = 100000;
    s.click("cmdCalculate");
    const VehicleResult& r = s.result(1);
    EXPECT_EQ(e.TotalDistance, 20000);
    EXPECT_EQ(r.PrivateDistance, 15000);
    EXPECT_EQ(r.TrueInclusion, 94500);  // 126000 x 0.75
    EXPECT_EQ(r.Arr_FuelClaim, 7500);
    EXPECT_EQ(r.TotAddExpense, 4500);
    EXPECT_EQ(r.FuelExp, 12000);
    EXPECT_EQ(e.AdjustTaxableInc, 94500 - 12000 - 100000);
    EXPECT_DOUBLE_EQ(r.SARSDeductionClaim, -(0.25 * 100000 + 12000));
    EXPECT_EQ(s.shows("numTotalDistance"), "20000");
    EXPECT_EQ(s.shows("numAdjustTaxableIncSARS"), "-37000");

    // Without business distance the claims are worked out but reduce nothing.
    e.BusDistance = 0;
    s.click("cmdCalculate");
    EXPECT_EQ(s.result(1).Arr_FuelClaim, 10000);
    EXPECT_EQ(s.result(1).FuelExp, 0);
    EXPECT_EQ(s.result(1).SARSDeductionClaim, 0);
}

// A business distance above the total is taken as the total: no private distance, and
// the box keeps showing the typed figure.
TEST(CompCarCalc, BusinessDistanceCappedAtTheTotal) {
    Session s = WithEntries(1);
    s.type("numCCPrice", "300000");
    s.type("numTotalDistance", "8000");
    s.type("numBusDistance", "9000");
    s.click("cmdCalculate");
    EXPECT_EQ(s.entry(1).BusDistance, 8000);
    EXPECT_EQ(s.result(1).PrivateDistance, 0);
    EXPECT_EQ(s.shows("numPrivateDistance"), "0");
    EXPECT_EQ(s.shows("numBusDistance"), "9000");
}

// Steps that cannot be worked out are skipped; nothing becomes NaN or infinite.
TEST(CompCarCalc, StepsThatCannotBeWorkedOutAreSkipped) {
    Session s = WithEntries(1);
    VehicleEntry& e = s.entry(1);
    e.CCPrice = 300000;  // but no distance
    e.BussMilage = 1;
    e.ActualExpEmployee = 5000;
    e.EmpPaidInsurance = 1000;
    s.m.Actual3802 = 100000;
    s.click("cmdCalculate");
    const VehicleResult& r = s.result(1);
    EXPECT_EQ(r.TrueInclusion, 0);
    EXPECT_EQ(r.Arr_FuelClaim, 0);
    EXPECT_EQ(r.TotAddExpense, 0);
    EXPECT_EQ(r.FuelExp, 0);
    EXPECT_EQ(e.AdjustTaxableInc, -100000);
    EXPECT_EQ(r.IRP53802, 126000);  // the payroll amounts as usual
    EXPECT_EQ(r.MonFB80, 8400);

    // A period of no days in the only entry: the split cannot be formed and the share
    // stays; a period beyond the day count's range leaves the day count at 0.
    s.m.AutoSplit3802 = 1;
    e.FB3802ThisCar = 777;
    e.CCEndDate = e.CCStartDate - 1;
    for (int run = 0; run < 2; ++run) CompCarCalc(s.m, s.w);
    EXPECT_EQ(e.FB3802ThisCar, 777);
    e.CCStartDate = 0;
    e.CCEndDate = kTaxYearEnd;
    CompCarCalc(s.m, s.w);
    EXPECT_EQ(s.result(1).CCMonths, 0);
    for (const FigureShown& shown : CompCarCalc(s.m, s.w)) EXPECT_TRUE(std::isfinite(shown.value)) << BoxOf(shown.figure);

    // A current entry beyond the list writes only the totals.
    s.m.CurrentVehicle = 9;
    const CompCarDisplay shown = CompCarCalc(s.m, s.w);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].figure, CompCarFigure::TotalAdjustment);
}

// A run over a list of its own leaves the state alone and gives what the run on the
// state gives.
TEST(CompCarCalc, RunOverAListOfItsOwnMatchesTheRunOnTheState) {
    Session s = WithEntries(2);
    s.type("numCCPrice", "300000");
    s.type("numActual3802", "100000");
    const std::vector<VehicleEntry> before = s.m.VehicleRecord;
    const CompCarRun run =
        RunCompCarCalc({s.m.VehicleRecord, s.m.VehicleCount, s.m.CurrentVehicle, s.m.Actual3802, true}, s.w);
    EXPECT_EQ(s.m.VehicleRecord, before);
    const CompCarDisplay shown = CompCarCalc(s.m, s.w);
    EXPECT_EQ(s.m.VehicleRecord, run.entries);
    EXPECT_EQ(s.w.VehicleResults, run.work.VehicleResults);
    EXPECT_EQ(shown, run.shown);
    EXPECT_NE(run.entries, before);  // the run worked out the entries
}

// A blank current entry zeroes its distances and share and ends the run: the other
// entries are not recalculated and the total sums the stored adjustments.
TEST(CompCarCalc, BlankCurrentEntryEndsTheRun) {
    Session s = WithEntries(1);
    s.entry(1).CCPrice = 300000;
    s.m.Actual3802 = 100000;
    s.click("cmdCalculate");
    s.click("cmdAdd");  // entry 2, blank, shown
    s.type("txtCCRegNumber", "CAR 2");
    s.entry(2).BusDistance = 50;
    s.click("cmdCalculate");
    EXPECT_EQ(s.entry(2).BusDistance, 0);
    EXPECT_EQ(s.entry(2).FB3802ThisCar, 0);
    EXPECT_EQ(s.shows("numTotAdjustTaxableInc"), "26000");
    EXPECT_EQ(s.shows("numMonFB80"), "0");
    EXPECT_EQ(s.result(1).MonFB80, 0);  // entry 1 not recalculated
}

// The printout recalculates every entry that is not blank from its own inputs: the
// payroll amounts are there also when the shown entry was blank, and without auto-split
// each car's adjustment is taken against the whole total it is printed with.
TEST(PrintCalc, EveryPrintedEntryIsItsOwnCalculation) {
    Session s = WithEntries(2);
    s.entry(1).CCPrice = 300000;
    s.entry(2).CCPrice = 200000;
    s.m.AutoSplit3802 = 0;
    s.m.Actual3802 = 100000;
    s.click("cmdAdd");  // entry 2 takes the whole total; a blank third entry is shown
    s.type("txtCCRegNumber", "CAR 3");
    s.m.AutoSplit3802 = 0;  // as clearing "Auto-calculate f/benefit splits" leaves it
    s.click("cmdCalculate");
    EXPECT_EQ(s.result(1).MonFB80, 0);  // the window's run ended at the blank entry
    EXPECT_EQ(s.entry(1).FB3802ThisCar, 0);
    EXPECT_EQ(s.entry(1).AdjustTaxableInc, 126000);

    PrintCalc(s.m, s.w);
    EXPECT_EQ(s.result(1).MonFB80, 8400);
    EXPECT_EQ(s.result(1).IRP53802, 126000);
    EXPECT_EQ(s.entry(1).FB3802ThisCar, 100000);
    EXPECT_EQ(s.entry(1).AdjustTaxableInc, 126000 - 100000);  // against the share it prints with
    EXPECT_EQ(s.entry(2).AdjustTaxableInc, 84000 - 100000);
    EXPECT_EQ(s.result(2).IRP53802, 84000);
    EXPECT_EQ(s.result(3), VehicleResult{.CCMonths = 365});

    // A price changed after the last calculation reaches every printed figure.
    s.entry(1).CCPrice = 400000;
    PrintCalc(s.m, s.w);
    EXPECT_EQ(s.result(1).TrueInclusion, 168000);
    EXPECT_EQ(s.result(1).IRP53802, 168000);
    EXPECT_EQ(s.result(1).MonFB80, 11200);
}

// ---- The list -------------------------------------------------------------------------

TEST(VehicleList, AddNeedsARegistrationAndStartsForTheWholeYear) {
    Session s;
    EXPECT_EQ(s.m.VehicleRecord.size(), 1u);
    s.m.VehicleRecord[0].CCMake = "Fleet";
    s.m.VehicleRecord[0].SARSTable = 1;
    s.click("cmdAdd");
    EXPECT_EQ(s.m.VehicleCount, 1);
    EXPECT_EQ(s.m.CurrentVehicle, 1);
    EXPECT_EQ(s.m.ShownVehicle, 1);
    EXPECT_EQ(s.entry(1).CCMake, "Fleet");
    EXPECT_EQ(s.entry(1).SARSTable, 0);
    EXPECT_EQ(s.entry(1).CCStartDate, kTaxYearStart);
    EXPECT_EQ(s.entry(1).CCEndDate, kTaxYearEnd);
    EXPECT_EQ(s.m.AutoSplit3802, 0);
    s.click("cmdAdd");  // no registration yet
    EXPECT_EQ(s.m.VehicleCount, 1);
    s.type("txtCCRegNumber", "CA 1");
    s.click("cmdAdd");
    EXPECT_EQ(s.m.VehicleCount, 2);
    EXPECT_EQ(s.m.AutoSplit3802, 1);
    EXPECT_EQ(s.m.VehicleRecord.size(), 3u);
}

TEST(VehicleList, AddIsRefusedQuietlyWhenTheListIsFull) {
    Session s;
    s.m.VehicleRecord.resize(kMaxVehicles + 1);
    for (int k = 1; k <= kMaxVehicles; ++k) s.entry(k).CCRegNumber = "REG";
    s.m.VehicleCount = kMaxVehicles;
    s.m.CurrentVehicle = s.m.ShownVehicle = kMaxVehicles;
    EXPECT_FALSE(MayAddVehicle(s.m));
    s.click("cmdAdd");
    EXPECT_EQ(s.m.VehicleCount, kMaxVehicles);
    EXPECT_EQ(s.m.VehicleRecord.size(), static_cast<std::size_t>(kMaxVehicles) + 1);
}

TEST(VehicleList, BackAndForwardWrapAround) {
    Session s = WithEntries(3);
    EXPECT_EQ(s.m.ShownVehicle, 3);
    s.click("cmdForward");
    EXPECT_EQ(s.m.ShownVehicle, 1);
    s.click("cmdBack");
    EXPECT_EQ(s.m.ShownVehicle, 3);
    s.click("cmdBack");
    EXPECT_EQ(s.m.CurrentVehicle, 2);
    EXPECT_EQ(s.m.ShownVehicle, 2);
}

TEST(VehicleList, DeletingTheMiddleOfThree) {
    Session s = WithEntries(3);
    s.click("cmdBack");  // entry 2
    s.click("cmdDelete");
    EXPECT_EQ(s.m.VehicleCount, 2);
    EXPECT_EQ(s.entry(1).CCRegNumber, "CAR 1");
    EXPECT_EQ(s.entry(2).CCRegNumber, "CAR 3");
    EXPECT_EQ(s.entry(0), VehicleEntry{});
    EXPECT_EQ(s.m.CurrentVehicle, 1);
    EXPECT_EQ(s.m.ShownVehicle, 1);
    EXPECT_EQ(s.m.VehicleRecord.size(), 3u);
}

TEST(VehicleList, DeletingTheLastEntryEmptiesTheList) {
    Session s = WithEntries(1);
    s.m.Actual3802 = 5000;
    s.click("cmdDelete");
    EXPECT_EQ(s.m.VehicleCount, 0);
    EXPECT_EQ(s.m.CurrentVehicle, 0);
    EXPECT_EQ(s.m.Actual3802, 0);
    EXPECT_EQ(s.entry(0).CCStartDate, kTaxYearStart);
    EXPECT_EQ(s.entry(0).CCEndDate, kTaxYearEnd);
}

// After "Initialise All" emptied the list under an open window, "&Delete" changes
// nothing: the count never falls below 0.
TEST(VehicleList, DeleteOnAnEmptyListDoesNothing) {
    Session s = WithEntries(3);
    InitGlobals(s.m);
    const std::vector<VehicleEntry> kept(s.m.VehicleRecord.begin() + 1, s.m.VehicleRecord.end());
    s.click("cmdDelete");
    EXPECT_EQ(s.m.VehicleCount, 0);
    EXPECT_EQ(s.m.CurrentVehicle, 0);
    EXPECT_EQ(s.m.ShownVehicle, 0);
    EXPECT_EQ(std::vector<VehicleEntry>(s.m.VehicleRecord.begin() + 1, s.m.VehicleRecord.end()), kept);
    s.click("cmdDelete");
    s.click("cmdForward");
    EXPECT_EQ(s.m.CurrentVehicle, 0);
    EXPECT_EQ(OpenVehicleList(s.m), 0);  // the next opening cuts the list back to element 0
    EXPECT_EQ(s.m.VehicleRecord.size(), 1u);
}

TEST(VehicleList, ShowingAnEntryOnTheSarsTableClearsItsFuelExpenses) {
    Session s = WithEntries(2);
    s.entry(1).SARSTable = 1;
    s.entry(1).ActualExpEmployee = 900;
    s.entry(2).ActualExpEmployee = 800;
    s.click("cmdForward");
    EXPECT_EQ(s.entry(1).ActualExpEmployee, 0);
    EXPECT_EQ(s.shows("numActualExpEmployee"), "0");
    s.click("cmdForward");
    EXPECT_EQ(s.entry(2).ActualExpEmployee, 800);
}
