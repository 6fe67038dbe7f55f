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

// The travel allowance inputs, as the travel allowance window's boxes fill them (rand,
// km and days). The calculation only reads them.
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

// The results of the travel allowance calculations. Each method writes only its own
// fields (rand, km; the rates in cents per km once the deemed-cost method has run).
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

// One entry of the company car list, as the company car window's boxes fill it (rand, km,
// day serials; the flags 0 or 1). AdjustTaxableInc and FuelComponent are the stored
// results of the entry's last calculation. The list itself outlives "Initialise All".
struct VehicleEntry {
    std::string CCRegNumber;  // up to 10 characters
    std::string CCMake;       // up to 25
    std::string CCModel;      // up to 25
    double CCPrice = 0;       // incl VAT
    Integer MaintIncluded = 0;  // 1: a maintenance plan is included
    double EndMileage = 0;      // odometer
    double StartMileage = 0;
    double TotalDistance = 0;
    double BusDistance = 0;
    double FB3802ThisCar = 0;  // this car's share of the code 3802 total
    double ActualExpEmployee = 0;
    Integer SARSTable = 0;  // 1: fuel priced by the cost scale's fuel rate
    double FuelReimbEmployer = 0;
    double EmpPaidInsurance = 0;
    double EmpPaidLicence = 0;
    double EmpPaidMaintenance = 0;
    double AdjustTaxableInc = 0;
    double FuelComponent = 0;
    Integer BussMilage = 0;  // 1: a log book of business mileage is kept
    std::string YearOfManfact;
    double CCStartDate = 0;  // period of use, day serials
    double CCEndDate = 0;

    bool operator==(const VehicleEntry&) const = default;
};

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
    AllowanceInputRecord AllowanceInput;
    AllowanceResultRecord AllowanceResult;
    Integer IncludeFuel = 0;         // 1 include the fuel rate, 0 leave it out
    Integer IncludeMaintenance = 0;  // 1 include the maintenance rate, 0 leave it out
    Integer PrintLanguage = 0;  // vehicle windows' print language, 0 English

    // Company car.
    Integer VehicleCount = 0;
    Integer CurrentVehicle = 0;
    Integer ShownVehicle = 0;
    Integer AutoSplit3802 = 0;
    double Actual3802 = 0;
    Integer DateErrorPending = 0;  // 1 while an end date rejection is pending
    // Elements 0 to VehicleCount once the window has sized it; element 0 holds a new
    // entry's values. "Initialise All" leaves it as it is.
    std::vector<VehicleEntry> VehicleRecord;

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
    Integer AnnualGridReady = 0;  // only ever holds an Integer
    Integer MonthlyGridReady = 0;
    Integer ScheduleKind = 0;  // 1 whole years only, 2 whole years and a part year
    Integer ScheduleYear = 0;
    Integer LastWholeYear = 0;
    Integer ScheduleYears = 0;
    // The loans window's schedule tables, index 0 unused: month m (capital and interest
    // part of its repayment, balance after it), then year y after the yearly pass (the
    // balance at the end of year y in ScheduleBalance). Kept through "Initialise All".
    static constexpr int kScheduleSize = 1001;  // indexes 0 to 1000
    std::vector<double> MonthCapital = std::vector<double>(kScheduleSize);
    std::vector<double> MonthInterest = std::vector<double>(kScheduleSize);
    std::vector<double> ScheduleBalance = std::vector<double>(kScheduleSize);
    std::vector<double> YearCapital = std::vector<double>(kScheduleSize);
    std::vector<double> YearInterest = std::vector<double>(kScheduleSize);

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
