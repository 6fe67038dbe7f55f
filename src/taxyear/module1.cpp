/*
 * Resets a Module1's calculator values to their defaults and runs the income tax table on its
 * taxable income. Both functions write only fields of the Module1 passed in and hold no state of
 * their own.
 */
#include "taxyear/module1.h"

#include "taxyear/taxtable.h"

namespace gravon {

void InitGlobals(Module1& m) {
    m.AnnualTax = 0;
    m.BracketRate = 0;

    m.SprylaPrimaryRebate = 0;
    m.SprylaTotalTax = 0;
    m.SprylaCommitment = 0;
    m.SprylaAvgRate = 0;

    m.CarDescription.clear();
    m.AllowanceInput = AllowanceInputRecord{};
    m.AllowanceResult = AllowanceResultRecord{};
    // After a reset both inclusion flags are 1, not the 0 a newly built Module1 holds, so a reset
    // includes the fuel and maintenance rates.
    m.IncludeFuel = 1;
    m.IncludeMaintenance = 1;

    m.VehicleCount = 0;
    m.CurrentVehicle = 0;
    m.ShownVehicle = 0;
    m.AutoSplit3802 = 0;
    m.Actual3802 = 0;

    m.InflationPresentCost = 0;
    m.InflationPeriod = 0;
    m.InflationRate = 0;
    m.InflationFutureValue = 0;
    m.InflationBuyingPower = 0;

    m.BusterPrincipal = 0;
    m.BusterExtraPayment = 0;
    m.BusterRate = 0;
    m.ComparisonAmount = 0;
    m.ComparisonRate = 0;

    m.LoanPeriod = 0;
    m.LoanRate = 0;
    m.LoanRepayment = 0;
    m.SavedPrincipal = 0;
    m.LoanCalcMode = "Monthly repayment";
    m.FinChargesState = "UP";
    m.AnnualGridReady = 0;
    m.MonthlyGridReady = 0;
    m.ScheduleKind = 0;
    m.ScheduleYear = 0;
    m.LastWholeYear = 0;
    m.ScheduleYears = 0;

    m.DayBalCapital = 0;
    m.DayBalRate = 0;
    // Both dates go to the no-date serial rather than 0, because serial 0 is itself a real date
    // (30 December 1899).
    m.DayBalStartDate = kNoDateSerial;
    m.DayBalEndDate = kNoDateSerial;
    // The rate step restarts at 0.25, whereas a newly built Module1 holds 0.
    m.DayBalRateStep = 0.25;
}

void TaxTableLookup(Module1& m) {
    const TaxBracket b = LookupTaxBracket(m.AnnualTaxable);
    m.BracketRate = b.rate;
    m.BracketBaseTax = b.baseTax;
    m.BracketPortion = b.portion;
    m.AnnualTax = b.tax;
}

}  // namespace gravon
