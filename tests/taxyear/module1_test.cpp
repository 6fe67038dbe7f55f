#include <gtest/gtest.h>

#include "taxyear/module1.h"

using namespace gravon;

namespace {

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
    m.AllowanceInput[1].VehicleValue = 150000;
    m.AllowanceInput[0].RecordsKept = 1;
    m.AllowanceMode = 2;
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
    m.LoanSchedules = {{1, 2}, {3}};
    m.DayBalCapital = 1;
    m.DayBalRate = 2;
    m.DayBalStartDate = 41334;
    m.DayBalEndDate = 41698;
    m.DayBalRateStep = 1;
    return m;
}

}  // namespace

TEST(InitGlobals, SetsTheDefaultsAndKeepsTheListedValues) {
    const Module1 before = WellUsedState();
    Module1 m = before;
    InitGlobals(m);

    // Defaults that are not zero.
    EXPECT_EQ(m.LoanCalcMode, "Monthly repayment");
    EXPECT_EQ(m.FinChargesState, "UP");
    EXPECT_EQ(m.DayBalStartDate, -36522);
    EXPECT_EQ(m.DayBalEndDate, -36522);
    EXPECT_EQ(m.DayBalRateStep, 0.25);
    EXPECT_EQ(m.IncludeFuel, 1);
    EXPECT_EQ(m.IncludeMaintenance, 1);

    // Zeroed.
    EXPECT_EQ(m.AnnualTax, 0);
    EXPECT_EQ(m.BracketRate, 0);
    EXPECT_EQ(m.SprylaPrimaryRebate, 0);
    EXPECT_EQ(m.SprylaTotalTax, 0);
    EXPECT_EQ(m.SprylaCommitment, 0);
    EXPECT_EQ(m.SprylaAvgRate, 0);
    EXPECT_EQ(m.CarDescription, "");
    for (const auto& record : m.AllowanceInput) EXPECT_EQ(record, AllowanceInputRecord{});
    EXPECT_EQ(m.AllowanceResult, AllowanceResultRecord{});
    EXPECT_EQ(m.AllowanceMode, 0);
    EXPECT_EQ(m.VehicleCount, 0);
    EXPECT_EQ(m.CurrentVehicle, 0);
    EXPECT_EQ(m.ShownVehicle, 0);
    EXPECT_EQ(m.AutoSplit3802, 0);
    EXPECT_EQ(m.Actual3802, 0);
    EXPECT_EQ(m.InflationPresentCost + m.InflationPeriod + m.InflationRate + m.InflationFutureValue +
                  m.InflationBuyingPower,
              0);
    EXPECT_EQ(m.BusterPrincipal + m.BusterExtraPayment + m.BusterRate + m.ComparisonAmount + m.ComparisonRate, 0);
    EXPECT_EQ(m.LoanPeriod + m.LoanRate + m.LoanRepayment + m.SavedPrincipal, 0);
    EXPECT_EQ(m.AnnualGridReady + m.MonthlyGridReady, 0);
    EXPECT_EQ(m.ScheduleKind + m.ScheduleYear + m.LastWholeYear + m.ScheduleYears, 0);
    EXPECT_EQ(m.DayBalCapital + m.DayBalRate, 0);

    // Left alone.
    EXPECT_EQ(m.CrysprinPath, before.CrysprinPath);
    EXPECT_EQ(m.SettingsPath, before.SettingsPath);
    EXPECT_EQ(m.PrintDestination, before.PrintDestination);
    EXPECT_EQ(m.MsgText, before.MsgText);
    EXPECT_EQ(m.MsgTitle, before.MsgTitle);
    EXPECT_EQ(m.ViewAbout, before.ViewAbout);
    EXPECT_EQ(m.AnnualTaxable, before.AnnualTaxable);
    EXPECT_EQ(m.BracketBaseTax, before.BracketBaseTax);
    EXPECT_EQ(m.BracketPortion, before.BracketPortion);
    EXPECT_EQ(m.SprylaAge, before.SprylaAge);
    EXPECT_EQ(m.SprylaIncome, before.SprylaIncome);
    EXPECT_EQ(m.SprylaRebate, before.SprylaRebate);
    EXPECT_EQ(m.SprylaExtraRebate, before.SprylaExtraRebate);
    EXPECT_EQ(m.SprylaAvgRateAfter, before.SprylaAvgRateAfter);
    EXPECT_EQ(m.PrintLanguage, before.PrintLanguage);
    EXPECT_EQ(m.DateErrorPending, before.DateErrorPending);
    EXPECT_EQ(m.VehicleRecord, before.VehicleRecord);
    EXPECT_EQ(m.LoanPrincipal, before.LoanPrincipal);
    EXPECT_EQ(m.LoanSchedules, before.LoanSchedules);
}

TEST(InitGlobals, ResettingTwiceEqualsOnce) {
    Module1 once = WellUsedState();
    InitGlobals(once);
    Module1 twice = once;
    InitGlobals(twice);
    EXPECT_EQ(once, twice);
}
