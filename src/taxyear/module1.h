#pragma once
// Program-wide state: the one set of values that lives for the whole run and belongs to
// no window. The application owns one Module1 and hands it to the windows that use it;
// tests make their own.

#include <cstdint>
#include <string>
#include <vector>

namespace gravon {

using Integer = std::int16_t;  // a 16-bit signed whole number
using Long = std::int32_t;     // a 32-bit signed whole number
using Single = float;          // single precision, where a calculator keeps a value so

// The travel allowance inputs (one record of several the travel allowance window keeps).
struct AllowanceInputRecord {
    Integer RecordsKept = 0;  // "Accurate record kept": 0 No, 1 Yes
    double VehicleValue = 0;
    double AllowanceReceived = 0;
    double ClosingKm = 0;
    double OpeningKm = 0;
    double RecordedBusinessKm = 0;
    double FuelCost = 0;
    double RepairCost = 0;
    double InsuranceCost = 0;
    double OtherCost = 0;
    double WearAndTear = 0;
    double LeasePayments = 0;
    double PeriodDays = 0;

    bool operator==(const AllowanceInputRecord&) const = default;
};

// The results of the last travel allowance calculation.
struct AllowanceResultRecord {
    double BusinessKm = 0;
    double PrivateKm = 0;
    double TotalKm = 0;
    double TotalCost = 0;
    double PrivateUseCost = 0;
    double DeductionClaim = 0;
    double FixedCostPerYear = 0;
    double FuelRate = 0;
    double FixedCostRate = 0;
    double MaintenanceRate = 0;
    double TotalCostRate = 0;

    bool operator==(const AllowanceResultRecord&) const = default;
};

// One entry of the company car list. Its fields belong to the company car calculator,
// which adds them when it is built; the list itself outlives "Initialise All".
struct VehicleEntry {
    bool operator==(const VehicleEntry&) const = default;
};

// The travel allowance window keeps several input records: the one its boxes fill and
// the working copy each calculation takes of it.
inline constexpr int kAllowanceInputRecords = 3;

struct Module1 {
    // Shared values, never reset.
    std::string CrysprinPath;  // full path of the print database
    std::string SettingsPath;  // full path of the settings database
    Integer PrintDestination = 0;  // 0 preview window, 1 printer
    std::string MsgText;
    std::string MsgTitle;
    bool ViewAbout = false;  // show the about box at start-up

    // The tax table's input and outputs (see TaxTableLookup).
    double AnnualTaxable = 0;
    double AnnualTax = 0;
    double BracketRate = 0;
    double BracketBaseTax = 0;
    double BracketPortion = 0;

    // Spryla quick tax window.
    Integer SprylaAge = 0;
    double SprylaIncome = 0;
    double SprylaPrimaryRebate = 0;
    double SprylaExtraRebate = 0;
    double SprylaRebate = 0;
    double SprylaTotalTax = 0;
    double SprylaCommitment = 0;
    double SprylaAvgRate = 0;
    double SprylaAvgRateAfter = 0;

    // Travel allowance.
    std::string CarDescription;
    AllowanceInputRecord AllowanceInput[kAllowanceInputRecords];
    Integer AllowanceMode = 0;
    AllowanceResultRecord AllowanceResult;
    Integer IncludeFuel = 0;
    Integer IncludeMaintenance = 0;
    Integer PrintLanguage = 0;  // vehicle windows' print language, 0 English

    // Company car.
    Integer VehicleCount = 0;
    Integer CurrentVehicle = 0;
    Integer ShownVehicle = 0;
    Integer AutoSplit3802 = 0;
    double Actual3802 = 0;
    Integer DateErrorPending = 0;  // 1 while an end date rejection is pending
    std::vector<VehicleEntry> VehicleRecord;  // element 0 holds a new entry's values

    // Inflation.
    double InflationPresentCost = 0;
    double InflationPeriod = 0;  // whole years
    double InflationRate = 0;    // percent a year
    double InflationFutureValue = 0;
    double InflationBuyingPower = 0;

    // Loan buster and loan comparison.
    double BusterPrincipal = 0;
    double BusterExtraPayment = 0;
    Single BusterRate = 0;  // percent a year
    double ComparisonAmount = 0;
    Single ComparisonRate = 0;  // percent a year

    // Loans.
    double LoanPrincipal = 0;
    double LoanPeriod = 0;  // months
    double LoanRate = 0;    // percent a year
    double LoanRepayment = 0;
    double SavedPrincipal = 0;
    std::string LoanCalcMode;     // "Monthly repayment", "Principal amount", ...
    std::string FinChargesState;  // "UP" totals hidden, "DOWN" shown
    Integer AnnualGridReady = 0;  // a tagged value in the original; it only ever holds an Integer
    Integer MonthlyGridReady = 0;
    Integer ScheduleKind = 0;  // 1 whole years only, 2 whole years and a part year
    Integer ScheduleYear = 0;
    Integer LastWholeYear = 0;
    Integer ScheduleYears = 0;
    // The loans window's schedule tables; their columns belong to the loans calculator.
    std::vector<std::vector<double>> LoanSchedules;

    // Daily balance.
    Single DayBalCapital = 0;
    Single DayBalRate = 0;  // percent a year
    Long DayBalStartDate = 0;  // day serials; -36522 (1 January 1800) means no date set
    Long DayBalEndDate = 0;
    double DayBalRateStep = 0;

    bool operator==(const Module1&) const = default;
};

// Day serial meaning "no date set" for the daily balance calculator: 1 January 1800.
inline constexpr Long kNoDateSerial = -36522;

// Put every calculator value back to its default. Leaves the paths, PrintDestination,
// the message values, ViewAbout, AnnualTaxable, BracketBaseTax, BracketPortion and the
// values single calculators keep across a reset (Spryla age, income, rebates, the
// vehicle list itself, DateErrorPending, LoanPrincipal, the loan schedules) as they are.
// The screen hourglass around it is the caller's (see the GUI wrapper).
void InitGlobals(Module1& m);

// The tax table on the program-wide values: reads AnnualTaxable and overwrites
// BracketRate, BracketBaseTax, BracketPortion and AnnualTax.
void TaxTableLookup(Module1& m);

}  // namespace gravon
