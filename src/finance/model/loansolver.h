#pragma once
// The monthly annuity loan: repayment, principal, whole-month period and yearly rate.
//
// Units: principal and repayment in rand, the repayment monthly; the period in whole
// months; the rate in percent a year, turned into the monthly rate
// i = rate / 12 / 100 (worked out in that order, in double precision).
//
//   repayment = (i x principal) / (1 - (1 + i)^-n)
//   principal = (1 - (1 + i)^-n) x repayment / i
//
// The period and the rate are found by the calculator's own searches (month by month and
// cent by cent; descending rate steps), not by closed forms, so that every figure lands
// exactly where those searches land. Nothing is rounded; boxes round for display only.
//
// The free functions serve any window that works on its own values (the loan buster
// passes its own principal, rate and period); the routines on Module1 are the loans
// calculator's, working on the program-wide loan values.

#include <cstdint>

#include "taxyear/module1.h"

namespace gravon {

// The longest period the searches try, in months.
inline constexpr int kMaxLoanMonths = 600;
// The step of the period search's repayment raise: the Double 0.01, added repeatedly.
inline constexpr double kCent = 0.01;
// The rate search gives up past this yearly rate (percent) with no answer; a bound far
// above the highest rate the calculator accepts (50), so every real answer it can show
// is unchanged.
inline constexpr double kRateSearchCap = 1000;

// rate / 12 / 100: the monthly rate of a yearly rate in percent.
double MonthlyRate(double ratePercent);

// The repayment formula; 0 when the principal, the months or the monthly rate is 0
// (equality only: negative values pass).
double RepaymentFor(double principal, double months, double monthlyRate);
// The present value of `months` repayments; 0 when the months, the monthly rate or the
// repayment is 0.
double PresentValueOf(double months, double monthlyRate, double repayment);

// How a period search ended.
enum class PeriodOutcome {
    NotSearched,  // the principal, the rate or the repayment was 0: period 0, nothing else done
    NoPeriod,     // no whole-month period: none within 600 months, or one repayment already
                  // pays more than the principal and a month's interest; period 0, the
                  // repayment as given
    Exact,        // `Period` months repay the principal exactly at the given repayment
    Raised,       // `Period` months, the repayment raised cent by cent until they repay it
};

struct PeriodSearchResult {
    PeriodOutcome Outcome = PeriodOutcome::NotSearched;
    double Period = 0;            // whole months; 0 without a period
    double Repayment = 0;         // the repayment after the search (raised or as given)
    std::int64_t CentSteps = 0;   // how many cents the raise added
};

// The period search with the cent raise: the last whole month count (1 to 600) whose
// present value does not exceed the principal, then the repayment raised by repeated
// additions of 0.01 to the first value of that running sum whose present value over those
// months is at least the principal. Gives exactly the result of the month-by-month and
// cent-by-cent loops, in far fewer steps (the raise may take billions of cents); always
// ends. The caller's principal is never changed.
PeriodSearchResult SearchPeriod(double principal, double monthlyRate, double repayment);

// ---- The loans calculator's routines on the program-wide values -------------------------

// LoanRepayment from LoanPrincipal, LoanPeriod, LoanRate.
void RPAYMENT(Module1& m);
// LoanPrincipal from LoanPeriod, LoanRate, LoanRepayment.
void PAMOUNT(Module1& m);
// LoanPeriod from LoanPrincipal, LoanRate, LoanRepayment, raising LoanRepayment to the
// cent that repays the loan in those months; SavedPrincipal holds the principal (it is
// set whenever the search runs). Returns how the search ended.
PeriodOutcome PER(Module1& m);
// LoanRate from LoanPrincipal, LoanPeriod, LoanRepayment: the largest rate reached by
// steps of 5, 1, 0.1 and 0.01 whose repayment does not exceed the given one. Past
// kRateSearchCap with no answer the rate is kRateSearchCap. LoanRepayment is left as given.
// Returns false when it gave up at the cap.
bool Rate(Module1& m);

// The four modes of the calculator (LoanCalcMode), in the order of its option buttons.
inline constexpr const char* kLoanModes[4] = {"Monthly repayment", "Principal amount", "Repayment period",
                                              "Interest rate"};
// The option index of a mode text (exact match), or -1.
int LoanModeIndex(const std::string& mode);

// What one calculation gives the window.
struct LoanCalcResult {
    int Solved = -1;          // which quantity was solved (mode index), -1 for an unknown mode
    bool RateMarker = false;  // the solved rate is above 50 %: the "   Error" marker shows
};

// Solve for the quantity LoanCalcMode names. In "Repayment period" a cent is taken off
// the repayment first (the raise gives it back); with no period it stays off.
LoanCalcResult LoanCalc(Module1& m);

// The two totals: repayments x months - principal, and repayments x months.
double LoanTotalInterest(const Module1& m);
double LoanTotalRepayments(const Module1& m);

}  // namespace gravon
