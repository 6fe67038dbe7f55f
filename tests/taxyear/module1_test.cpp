#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "taxyear/module1.h"

using namespace gravon;

namespace {

// The number of fields of an aggregate: the most initialisers its braces take.
struct AnyField {
    template <class T>
    operator T() const;  // only named in unevaluated code
};
template <class T, std::size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyField{})...}; };
}
template <class T, std::size_t N = 0>
constexpr std::size_t FieldCount() {
    if constexpr (TakesInitialisers<T>(std::make_index_sequence<N + 1>{}))
        return FieldCount<T, N + 1>();
    else
        return N;
}

// Every value the reset leaves alone, set to something that is not a default.
Module1 WellUsedState() {
    Module1 m;
    m.CrysprinPath = "/p/Crysprin.db";
    m.SettingsPath = "/p/Settings.db";
    m.PrintDestination = 1;
    m.MsgText = "text";
    m.MsgTitle = "title";
    m.ViewAbout = true;
    m.AnnualTaxable = 240000;
    m.AnnualTax = 51000;
    m.BracketRate = 25;
    m.BracketBaseTax = 29808;
    m.BracketPortion = 18600;
    m.SprylaAge = 66;
    m.SprylaIncome = 1;
    m.SprylaExtraRebate = 2;
    m.SprylaRebate = 3;
    m.SprylaAvgRateAfter = 4;
    m.SprylaPrimaryRebate = 5;
    m.SprylaTotalTax = 6;
    m.SprylaCommitment = 7;
    m.SprylaAvgRate = 8;
    m.CarDescription = "Golf";
    m.AllowanceInput.VehicleValue = 150000;
    m.AllowanceInput.RecordsKept = 1;
    m.AllowanceResult.TotalKm = 30000;
    m.IncludeFuel = 0;
    m.IncludeMaintenance = 0;
    m.PrintLanguage = 1;
    m.VehicleCount = 2;
    m.CurrentVehicle = 1;
    m.ShownVehicle = 2;
    m.AutoSplit3802 = 1;
    m.Actual3802 = 900;
    m.DateErrorPending = 1;
    m.VehicleRecord.resize(3);
    m.VehicleRecord[1].CCRegNumber = "CA 100-001";
    m.VehicleRecord[2].CCPrice = 300000;
    m.VehicleRecord[2].CCEndDate = 41698;
    m.InflationPresentCost = 1;
    m.InflationPeriod = 2;
    m.InflationRate = 3;
    m.InflationFutureValue = 4;
    m.InflationBuyingPower = 5;
    m.BusterPrincipal = 1;
    m.BusterExtraPayment = 2;
    m.BusterRate = 3;
    m.ComparisonAmount = 4;
    m.ComparisonRate = 5;
    m.LoanPrincipal = 500000;
    m.LoanPeriod = 240;
    m.LoanRate = 8.5;
    m.LoanRepayment = 4339;
    m.SavedPrincipal = 1;
    m.LoanCalcMode = "Interest rate";
    m.FinChargesState = "DOWN";
    m.AnnualGridReady = 1;
    m.MonthlyGridReady = 1;
    m.ScheduleKind = 2;
    m.ScheduleYear = 3;
    m.LastWholeYear = 4;
    m.ScheduleYears = 5;
    m.MonthCapital[1] = 1;
    m.MonthInterest[2] = 2;
    m.ScheduleBalance[600] = 3;
    m.YearCapital[50] = 4;
    m.YearInterest[1000] = 5;
    m.DayBalCapital = 1;
    m.DayBalRate = 2;
    m.DayBalStartDate = 41334;
    m.DayBalEndDate = 41698;
    m.DayBalRateStep = 1;
    return m;
}

}  // namespace

// The fixture above sets every field of Module1 to a value that is no default; so many
// fields are set there. A field added to Module1 fails this test until the fixture sets
// it and the reset test below says whether "Initialise All" keeps it.
constexpr std::size_t kFieldsTheFixtureSets = 66;

TEST(InitGlobals, TheFixtureSetsEveryField) {
    EXPECT_EQ(FieldCount<Module1>(), kFieldsTheFixtureSets)
        << "Module1 gained or lost a field: set it in WellUsedState and list it in the reset test";
}

// After the reset the state is a new one, but for the reset's own defaults and the
// values that outlive it; so no value of a calculator survives unnoticed.
TEST(InitGlobals, GivesANewStateButForTheKeptValues) {
    const Module1 before = WellUsedState();
    Module1 m = before;
    InitGlobals(m);

    Module1 expected;
    // The defaults that are not those of a new state.
    expected.IncludeFuel = 1;
    expected.IncludeMaintenance = 1;
    expected.LoanCalcMode = "Monthly repayment";
    expected.FinChargesState = "UP";
    expected.DayBalStartDate = kNoDateSerial;
    expected.DayBalEndDate = kNoDateSerial;
    expected.DayBalRateStep = 0.25;
    // What "Initialise All" keeps.
    expected.CrysprinPath = before.CrysprinPath;
    expected.SettingsPath = before.SettingsPath;
    expected.PrintDestination = before.PrintDestination;
    expected.MsgText = before.MsgText;
    expected.MsgTitle = before.MsgTitle;
    expected.ViewAbout = before.ViewAbout;
    expected.AnnualTaxable = before.AnnualTaxable;
    expected.BracketBaseTax = before.BracketBaseTax;
    expected.BracketPortion = before.BracketPortion;
    expected.SprylaAge = before.SprylaAge;
    expected.SprylaIncome = before.SprylaIncome;
    expected.SprylaRebate = before.SprylaRebate;
    expected.SprylaExtraRebate = before.SprylaExtraRebate;
    expected.SprylaAvgRateAfter = before.SprylaAvgRateAfter;
    expected.PrintLanguage = before.PrintLanguage;
    expected.DateErrorPending = before.DateErrorPending;
    expected.VehicleRecord = before.VehicleRecord;
    expected.LoanPrincipal = before.LoanPrincipal;
    expected.MonthCapital = before.MonthCapital;
    expected.MonthInterest = before.MonthInterest;
    expected.ScheduleBalance = before.ScheduleBalance;
    expected.YearCapital = before.YearCapital;
    expected.YearInterest = before.YearInterest;

    EXPECT_TRUE(m == expected) << "the reset left a calculator value as it was, or changed a kept one";
    // The reset's defaults, told apart for a clearer failure.
    EXPECT_EQ(m.LoanCalcMode, expected.LoanCalcMode);
    EXPECT_EQ(m.DayBalStartDate, kNoDateSerial);
    EXPECT_EQ(m.IncludeFuel, 1);
    EXPECT_EQ(m.VehicleRecord, before.VehicleRecord);
}
