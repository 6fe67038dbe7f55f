#pragma once
// The loans calculator's amortisation schedules, on the program-wide loan values.
//
// Every month's split is worked from LoanPrincipal, LoanPeriod and LoanRate with the
// exact annuity repayment p for them (not the repayment shown): month m of n repays
// capital p x (1 + i)^-(n + 1 - m) and interest p - capital, leaving the balance
// |balance - capital|. The yearly schedule sums whole years of twelve months; a period
// that is not a whole number of years ends in a part year holding the capital left over
// and the interest of the repayments shown (LoanRepayment x n - principal) left over.
// Amounts in rand; index 0 of the tables is never used.

#include <vector>

#include "taxyear/module1.h"

namespace gravon {

// A loan the schedules and the printout can work on: its principal, period, rate and
// repayment all other than 0.
bool LoanComplete(const Module1& m);

// The monthly pass into MonthCapital, MonthInterest and ScheduleBalance (indexes 1 to n).
// It does not check its inputs; a period beyond the tables is cut to their length.
void MonthlyAmortisation(Module1& m);

// The monthly pass, then the yearly aggregation into YearCapital, YearInterest,
// ScheduleBalance (index y: the balance at the end of year y; 0 for a part year),
// ScheduleKind (1 whole years only, 2 with a part year), ScheduleYear, LastWholeYear and
// ScheduleYears (set only with a part year). It does not check its inputs.
void CalcAnnAmort(Module1& m);

// The number of months the monthly schedule has (LoanPeriod, cut to the tables).
int ScheduleMonths(const Module1& m);
// The number of years the yearly schedule has after CalcAnnAmort: LastWholeYear with
// whole years only, ScheduleYears with a part year.
int ScheduleYearRows(const Module1& m);

// One line of a schedule: its month or year number and its three figures.
struct ScheduleLine {
    int number = 0;
    double capital = 0;
    double interest = 0;
    double balance = 0;
};
// Line k (1 based) of the monthly schedule, or of the yearly one.
ScheduleLine MonthLine(const Module1& m, int month);
ScheduleLine YearLine(const Module1& m, int year);
// Every line of the monthly schedule (1 to ScheduleMonths) after the monthly pass, or of
// the yearly one (1 to ScheduleYearRows) after CalcAnnAmort, in order.
std::vector<ScheduleLine> MonthlySchedule(const Module1& m);
std::vector<ScheduleLine> YearlySchedule(const Module1& m);

}  // namespace gravon
