#pragma once
// The salary package calculation, free of any window: the working values of a salary
// package (net-to-gross: the gross salary a required net takes; gross-to-net: the net a
// package gives), the ten tax rules both directions share, the gross-up search, the
// one-pass gross-to-net sum, and the figures a calculation shows, with the R/A limits
// explained.
//
// Units: every amount is rand of the calculation's period (a year in the annual
// calculations, a month in the monthly ones), a Double, never rounded here; percentages are percent
// numbers (1.5 means 1.5 %); inclusion rates are fractions (0.8, 0.2).
// Preconditions shared by every routine: amounts and percentages are finite and not
// below 0 (the inputs are bounded so); nothing here checks or clamps them.

#include <string>
#include <string_view>

#include "taxyear/module1.h"
#include "taxyear/setupvalues.h"

namespace gravon {

enum class PackagePeriod { Annual, Monthly };
enum class PackageDirection { NetToGross, GrossToNet };

// The working values of the inputs.
struct PackageInputs {
    Integer TaxpayerAge = 0;         // whole years
    double NetRequired = 0;          // net-to-gross: net salary required
    double PackageAmount = 0;        // gross-to-net: total package amount
    double CarValue = 0;             // company car value
    double CarCostToCompany = 0;     // the car's amount in the "Cost to company" column
    double TravelAllowance = 0;
    double EmployeeMedAid = 0;       // employee's medical aid contribution
    double EmployerMedAid = 0;       // employer's medical aid contribution
    double MedAidMembers = 0;        // a whole number: members (monthly) or member-months (annual)
    double OtherFringeBenefits = 0;  // other taxable fringe benefits
    double OtherExpense[4] = {0, 0, 0, 0};
    double OtherExpenseTotal = 0;    // the sum of OtherExpense (see UpdateOtherExpenseTotal)
    double MedicalDeductions = 0;    // reset to 0 by a calculation below 65
    double RADeduction = 0;          // as entered; a completed calculation puts the allowed amount here
    std::string RADirectiveFlag = "n";  // "y" a tax directive (R/A kept in full), "n" R/A capped

    bool operator==(const PackageInputs&) const = default;
};

// OtherExpenseTotal := OtherExpense(0) + ... + OtherExpense(3), in that order.
void UpdateOtherExpenseTotal(PackageInputs& in);

// The calculation's own results. They keep the last completed calculation's values
// until another one completes; only NoResult records a stop.
struct PackageResults {
    double TrialSalary = 0;              // net-to-gross only: the salary the search settled on
    double PensionDeducted = 0;          // employee pension contribution
    double EmployerPension = 0;
    double ProvidentDeducted = 0;        // employee provident fund contribution
    double EmployerProvident = 0;
    double RALimitA = 0;                 // R/A limit A of the period (may be negative)
    double RALimitC = 0;                 // R/A limit C of the period (see RALimitCFor)
    double NonRetirementIncome = 0;
    double TaxAfterRebate = 0;           // tax of the period after the rebate, not below 0
    double MedicalCredit = 0;            // medical scheme fees tax credit of the period
    double UIFContribution = 0;          // employee UIF
    double EmployerUIFContribution = 0;
    double SkillsLevyAmount = 0;
    double TaxFreeMedical = 0;           // always 0; the print record writes it
    double CarFringeBenefit = 0;
    double SalaryPortion = 0;            // gross-to-net only: package less travel allowance and fringe benefits
    Integer NoResult = 0;                // 1 after a calculation that stopped without a result

    bool operator==(const PackageResults&) const = default;
};

// ---- The ten shared tax rules -------------------------------------------------------
// The figures are the tax year's (taxyear/taxyear2014.h); 65 and 75 below stand for the
// ages of its secondary and tertiary rebates.

// Rule 1. Rebate a year: primary, + secondary from 65, + tertiary as well from 75.
double RebateForAge(Integer age);

// From 65 (the secondary rebate's age): no medical credit, the medical aid
// contributions are deducted instead.
bool IsSeniorTaxpayer(Integer age);

// Rule 2. Medical deductions used: 0 below 65, the entered amount from 65.
double MedicalDeductionsForAge(Integer age, double entered);

// Rule 3. Medical scheme fees tax credit of the period. 0 from 65, and 0 when neither
// contribution is above 0; else the year's credit for each of the first two members
// (monthly) or 24 member-months (annual), and its lower credit for each one above.
// members is a whole number not below 0.
double MedicalSchemeCredit(PackagePeriod period, Integer age, double employeeMedAid,
                           double employerMedAid, double members);

// Rule 4. Company car fringe benefit of the period: value x the year's monthly rate
// (the lower one with a maintenance plan), x CompCarFBRate8020, x 12 in an annual calculation.
double CompanyCarFringeBenefit(PackagePeriod period, const SetupValues& setup, double carValue);

// Rule 5. Pension and provident contributions on a salary base s (rand of the period)
// into r. netToGross: an employee percentage not above 0 gives 0 (gross-to-net uses
// plain products).
void FundContributions(const SetupValues& setup, double s, bool netToGross, PackageResults& r);

// True when any of the four fund percentages is above 0 (then C leaves out the salary).
bool AnyFundContribution(const SetupValues& setup);

// Rule 6. Limits A, B and C of the period, from the year's R/A limits (allowance,
// minimum, income percent). A = allowance - pension (annual), (allowance - 12 x pension)
// / 12 (monthly); B = minimum or minimum / 12; C = income percent of the period's
// non-retirement income. The limit is max(A, B, C).
double RALimitAFor(PackagePeriod period, double pensionDeducted);
double RALimitBFor(PackagePeriod period);
double RALimitCFor(double nonRetirementIncome);

// Rule 7. Allowed R/A: min(entered, limit) when flag is "n", the entered amount for any
// other flag.
double AllowedRA(double entered, double limit, std::string_view flag);

// Rule 8. Tax of the period after the rebate, not below 0, for a taxable income of the
// period. annualTaxable receives what goes into the tax table (x 12 in a monthly
// calculation, 0 when negative). Uses the same table as TaxTableLookup, without Module1.
double TaxAfterRebateFor(PackagePeriod period, double taxableIncome, double rebate,
                         double& annualTaxable);

// Rule 9. UIF of employee and employer on a base of the period, the base cut to the
// limit (12 x UIFLimit annual, UIFLimit monthly).
struct UIFAmounts {
    double employee = 0;
    double employer = 0;
    bool capped = false;  // the base was above the limit
};
UIFAmounts UIFFor(PackagePeriod period, const SetupValues& setup, double uifBase);

// Rule 10. Skills levy: (base before the UIF cut - (pension + R/A)) x SkillLevy / 100.
double SkillsLevyFor(const SetupValues& setup, double uifBase, double pensionDeducted,
                     double raDeduction);

// ---- The calculations ---------------------------------------------------------------

enum class PackageStatus {
    Completed,        // results hold the new calculation, NoResult = 0
    StoppedSilently,  // required net or package exactly 0: no message
    FringeBenefitsExceedNet,  // show kFringeBenefitsMessage (OK only, no icon, no own title)
    Unreachable,      // show kUnreachableMessage (OK only, exclamation, the program's title)
};

inline constexpr std::string_view kFringeBenefitsMessage = "Fringe benefits more than salary required!";
inline constexpr std::string_view kUnreachableMessage =
    "The required net salary cannot be reached with these settings.";

// What a completed calculation does to the medical inputs, for whoever shows them; the
// calculation has already set the same working values in PackageInputs. Nothing after a
// stop.
struct PackageInputEffects {
    bool setsMembersEnabled = false;       // the members may be entered when membersEnabled
    bool membersEnabled = true;            // false from 65
    bool zeroesMembers = false;            // MedAidMembers became 0
    bool zeroesMedicalDeductions = false;  // MedicalDeductions became 0 (below 65)
};

// Rules 2 and 3 as a completed calculation applies them to the inputs: from 65 the
// members may not be entered and are 0; below 65 they may, the medical deductions are 0,
// and so are the members when neither medical aid contribution is above 0.
PackageInputEffects ApplyMedicalRules(PackageInputs& in);

struct PackageOutcome {
    PackageStatus Status = PackageStatus::Completed;
    PackageInputEffects Effects;
    double AnnualTaxable = 0;  // completed: what the calculation gave the tax table
};

// The calculations work on the inputs and results alone; each has a thin adapter below
// that also leaves the tax table's lookup in the program-wide values.

// Net-to-gross: finds the first whole trial salary (1, 2, 3 ... rand of the period)
// whose net exceeds NetRequired, exactly as a scan in steps of R1 would, and leaves the
// results of that pass in r and the allowed R/A in in.RADeduction. A net equal to the
// required one does not end the search. On any stop r and in keep their values, except
// r.NoResult = 1. Unreachable: no trial salary up to kTrialSalaryCap gives a net above
// the required one (or the pass budget ran out).
PackageOutcome GrossUpSearch(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                             PackageResults& r);

// Gross-to-net: one pass from PackageAmount. Stops silently only on a package of 0.
PackageOutcome NetFromPackage(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                              PackageResults& r);

// The direction's calculation (GrossUpSearch or NetFromPackage).
PackageOutcome CalculatePackage(PackageDirection direction, PackagePeriod period, const SetupValues& setup,
                                PackageInputs& in, PackageResults& r);

// The same on the program-wide values: a completed calculation also puts its
// annualTaxable into m.AnnualTaxable and runs TaxTableLookup(m) (AnnualTax, bracket); a
// stop leaves m as it was.
PackageOutcome GrossUpSearch(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                             PackageResults& r, Module1& m);
PackageOutcome NetFromPackage(PackagePeriod period, const SetupValues& setup, PackageInputs& in,
                              PackageResults& r, Module1& m);
PackageOutcome CalculatePackage(PackageDirection direction, PackagePeriod period, const SetupValues& setup,
                                PackageInputs& in, PackageResults& r, Module1& m);

// The highest trial salary the search tries (rand of the period): a safety bound far
// above any reachable case, so that no setting can make the search run for ever.
inline constexpr double kTrialSalaryCap = 1e15;
// The most literal passes one search may make (a search needs a few thousand); beyond it
// the search stops as Unreachable.
inline constexpr long kGrossUpPassBudget = 2'000'000;

// ---- The search's pieces (exposed for tests and benchmarks) --------------------------

// What a calculation fixes before it works on a salary: the search before its passes,
// the gross-to-net sum before its one pass.
struct GrossUpFixed {
    double CarFringeBenefit = 0;
    double Rebate = 0;
    double MedicalDeductions = 0;
    double MedicalCredit = 0;
    double EnteredRA = 0;  // E: the R/A deduction as the calculation starts
};
GrossUpFixed GrossUpPrepare(PackagePeriod period, const SetupValues& setup, const PackageInputs& in);

// One literal pass of the search for trial salary t (a whole number >= 1): every result
// of the pass, the net, the value given to the tax table, and the regime flags that say
// which linear piece of the net the pass lies on.
struct GrossUpPass {
    PackageResults results;  // TrialSalary .. SkillsLevyAmount of this pass; RADeduction below
    double RADeduction = 0;
    double AnnualTaxable = 0;
    double Net = 0;
    // Regime: the net is affine in t while these stay the same.
    bool uifCapped = false;
    int raWinner = 0;      // 0 A, 1 B, 2 C is the greatest limit
    bool raCut = false;    // "n" and E above the limit
    bool taxableNegative = false;
    double bracketRate = 0;
    bool taxFloored = false;  // the tax is below the rebate
};
GrossUpPass GrossUpEvaluate(PackagePeriod period, const SetupValues& setup, const PackageInputs& in,
                            const GrossUpFixed& fixed, double t);

// ---- What a calculation shows --------------------------------------------------------

// The figures shown after a calculation, each unrounded; the sums add the same doubles
// shown for their parts (and the inputs' working values).
struct PackageDisplay {
    double pension = 0;             // employee pension contribution
    double employerPension = 0;
    double provident = 0;           // employee provident fund contribution
    double employerProvident = 0;
    double raDeduction = 0;         // the allowed R/A, the next one entered
    double uif = 0;                 // employee UIF
    double employerUIF = 0;
    double skillsLevy = 0;
    double taxDue = 0;
    double taxCredit = 0;
    double taxDeduction = 0;        // tax due less credit, not below 0
    double salary = 0;              // gross salary (net-to-gross) or take-home (gross-to-net)
    double totalCostToCompany = 0;
    bool onceOffShown = false;      // the once-off cost of the company car is noted
    double onceOffCost = 0;         // CarValue while it is noted, else 0
};
PackageDisplay PackageDisplayValues(PackageDirection direction, const PackageInputs& in,
                                    const PackageResults& r);

// The figures of R/A limits A and C explained, a year's figures (x 12 in a monthly
// calculation), in the "### ### ##0.00" grouping; the limits' own figures (allowance,
// income percent) are the year's, written whole.
struct RALimitLines {
    std::string limitALine;  // "ie: R <allowance> - R<p> = R<a>" or "... = - R<-a>" for a negative A
    std::string limitCLine;  // "ie: R <b> X <percent>% = R<c>"
};
RALimitLines RAExplainedLines(PackagePeriod period, const PackageResults& r);

}  // namespace gravon
