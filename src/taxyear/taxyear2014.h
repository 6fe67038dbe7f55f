#pragma once
// The tax year the program works in, 1 March 2013 to 28 February 2014, as one table:
// the income tax table, the rebates by age, the medical scheme fees tax credits, the UIF
// and skills levy defaults, the fringe-benefit rates, the retirement annuity limits, the
// vehicle cost scale, the prescribed distances, the first and last day and the year's
// texts. Every calculator reads its figures from here; no other file holds them.
//
// Units: rand (a year unless a field says otherwise), percent numbers where a field says
// percent (3.5 means 3.5 %), fractions where it says share (0.8), km, day serials.

#include <array>
#include <limits>
#include <string_view>

namespace gravon {

// One row of the income tax table: an income above `floor` up to and including
// `ceiling` pays `baseTax` plus `rate` percent of the part above `floor`. The first row
// has no floor and the last no ceiling: each is used only by its other bound.
struct TaxTableRow {
    double floor;
    double ceiling;
    double rate;     // percent
    double baseTax;  // the published fixed figure, not the rows below summed
};

// The rebates, rand a year: the primary for every age, the secondary added from
// `secondaryAge`, the tertiary added as well from `tertiaryAge`.
struct AgeRebates {
    double primary;
    double secondary;
    double tertiary;
    int secondaryAge;
    int tertiaryAge;
};

// The medical scheme fees tax credit, rand a month for each member: `firstMembers` for
// each of the first `firstMemberCount` (the principal member and the first dependant),
// `furtherMembers` for each one after them.
struct MedicalCredits {
    double firstMembers;
    int firstMemberCount;
    double furtherMembers;
};

// The payroll levies a new installation's settings start from (percent of the
// remuneration; the UIF ceiling in rand a month).
struct PayrollLevies {
    double employeeUIF;
    double employerUIF;
    double uifMonthlyCeiling;
    double skillsLevy;
};

// The company car fringe benefit: percent of the car's price (incl VAT) a month, less
// with a maintenance plan.
struct CarBenefitRates {
    double monthlyPercent;
    double monthlyPercentWithMaintenancePlan;
};

// The shares of a travel allowance or a company car benefit that payroll taxes: the
// usual one, and the lower one where the business use is high.
struct InclusionShares {
    double usual;    // 0.8
    double reduced;  // 0.2
};

// The retirement annuity limits, rand a year: the greatest of A (`allowance` less the
// pension fund contributions), B (`minimum`) and C (`incomePercent` percent of the
// income that is no retirement funding income).
struct RetirementAnnuityLimits {
    double allowance;
    double minimum;
    double incomePercent;
};

// A band of the vehicle cost scale: vehicle values above the previous band's `upTo` up
// to and including its own (the first has no lower bound, the last no upper bound).
struct VehicleCostBand {
    int band;                // 1 to 9
    double upTo;             // rand; infinity for the last band
    double fixedCost;        // rand a year
    double fuelRate;         // rand per km
    double maintenanceRate;  // rand per km
};

inline constexpr int kVehicleCostBands = 9;

// The distances a year taken when no log book is kept (km): `privateKm` private;
// above `highTotalKm` in all, `businessKm` business.
struct PrescribedDistances {
    double privateKm;
    double highTotalKm;
    double businessKm;
};

// The private use of a vehicle valued on its value when no distance is given: shares of
// the value a month, the fuel and the maintenance share taken off when they are left
// out.
struct VehicleValueShares {
    double privateUse;
    double fuel;
    double maintenance;
};

// The year's texts, as the windows and printouts show them.
struct TaxYearTexts {
    std::string_view name;           // "2013/14"
    std::string_view firstDay;       // dd/mm/yyyy of TaxYear::firstDay
    std::string_view lastDay;        // dd/mm/yyyy of TaxYear::lastDay
    std::string_view footEnglish;    // the printouts' foot line
    std::string_view footAfrikaans;  // ... of a printout in Afrikaans
};

struct TaxYear {
    int firstDay;  // day serial of 1 March
    int lastDay;   // day serial of the last day of February
    std::array<TaxTableRow, 6> taxTable;
    AgeRebates rebates;
    MedicalCredits medicalCredits;
    PayrollLevies levies;
    CarBenefitRates carFringeBenefit;
    InclusionShares inclusion;
    RetirementAnnuityLimits retirementAnnuity;
    std::array<VehicleCostBand, kVehicleCostBands> vehicleCostScale;
    PrescribedDistances prescribedDistances;
    VehicleValueShares vehicleValueShares;
    TaxYearTexts texts;

    // Days of the year, first and last day included.
    constexpr int days() const { return lastDay - firstDay + 1; }

    // The rebate a year for an age in whole years.
    constexpr double rebateFor(int age) const {
        if (age >= rebates.tertiaryAge) return rebates.primary + rebates.secondary + rebates.tertiary;
        if (age >= rebates.secondaryAge) return rebates.primary + rebates.secondary;
        return rebates.primary;
    }

    // From the age of the secondary rebate: no medical credit, the medical aid
    // contributions become a deduction.
    constexpr bool isSenior(int age) const { return age >= rebates.secondaryAge; }

    // The medical credit for `members` (a whole number not below 0) where the first
    // `firstCount` of them get the higher figure: the monthly credit with
    // firstCount = firstMemberCount, a year's with member-months and 12 x that count.
    constexpr double medicalCreditFor(double members, double firstCount) const {
        if (members <= firstCount) return medicalCredits.firstMembers * members;
        return medicalCredits.firstMembers * firstCount + medicalCredits.furtherMembers * (members - firstCount);
    }

    // The company car benefit a month as a percent of the price, or as a share of it.
    constexpr double carBenefitPercent(bool maintenancePlan) const {
        return maintenancePlan ? carFringeBenefit.monthlyPercentWithMaintenancePlan
                               : carFringeBenefit.monthlyPercent;
    }
    constexpr double carBenefitShare(bool maintenancePlan) const { return carBenefitPercent(maintenancePlan) / 100; }
};

inline constexpr TaxYear kTaxYear2014{
    .firstDay = 41334,  // 01/03/2013
    .lastDay = 41698,   // 28/02/2014
    .taxTable = {{
        {0, 165600, 18, 0},
        {165600, 258750, 25, 29808},
        {258750, 358110, 30, 53096},
        {358110, 500940, 35, 82904},
        {500940, 638600, 38, 132894},
        {638600, 0, 40, 185205},
    }},
    .rebates = {.primary = 12080, .secondary = 6750, .tertiary = 2250, .secondaryAge = 65, .tertiaryAge = 75},
    .medicalCredits = {.firstMembers = 242, .firstMemberCount = 2, .furtherMembers = 162},
    .levies = {.employeeUIF = 1, .employerUIF = 1, .uifMonthlyCeiling = 14872, .skillsLevy = 1},
    .carFringeBenefit = {.monthlyPercent = 3.5, .monthlyPercentWithMaintenancePlan = 3.25},
    .inclusion = {.usual = 0.8, .reduced = 0.2},
    .retirementAnnuity = {.allowance = 3500, .minimum = 1750, .incomePercent = 15},
    .vehicleCostScale = {{
        {1, 60000, 19310, 0.814, 0.262},
        {2, 120000, 38333, 0.861, 0.295},
        {3, 180000, 52033, 0.908, 0.328},
        {4, 240000, 65667, 0.987, 0.394},
        {5, 300000, 78192, 1.136, 0.463},
        {6, 360000, 90668, 1.303, 0.544},
        {7, 420000, 104374, 1.347, 0.677},
        {8, 480000, 118078, 1.477, 0.705},
        {9, std::numeric_limits<double>::infinity(), 118078, 1.477, 0.705},
    }},
    .prescribedDistances = {.privateKm = 18000, .highTotalKm = 32000, .businessKm = 14000},
    .vehicleValueShares = {.privateUse = 0.025, .fuel = 0.0022, .maintenance = 0.0018},
    .texts = {
        .name = "2013/14",
        .firstDay = "01/03/2013",
        .lastDay = "28/02/2014",
        .footEnglish = "Tax year 1 March 2013 to 28 February 2014",
        .footAfrikaans = "Belastingjaar 1 Maart 2013 tot 28 Februarie 2014",
    },
};

// The one tax year.
constexpr const TaxYear& TaxYear2014() { return kTaxYear2014; }

}  // namespace gravon
