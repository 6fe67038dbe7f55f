/*
 * Fills the program-wide schedule tables from the loan's principal, period and rate, monthly first
 * and then summed by year, and reads them back as lines. CalcAnnAmort relies on the monthly pass
 * it runs first, and the yearly lines hold only after it.
 */
#include "finance/model/loanschedule.h"

#include <cmath>

#include "finance/model/loansolver.h"

namespace gravon {

bool LoanComplete(const Module1& m) {
    return m.LoanPrincipal != 0 && m.LoanPeriod != 0 && m.LoanRate != 0 && m.LoanRepayment != 0;
}

int ScheduleMonths(const Module1& m) {
    const double last = static_cast<double>(Module1::kScheduleSize - 1);
    // The negated test also returns 0 for a NaN period; a fractional period is floored, so 30.7
    // gives 30 months.
    if (!(m.LoanPeriod >= 1)) return 0;
    return static_cast<int>(std::floor(std::fmin(m.LoanPeriod, last)));
}

void MonthlyAmortisation(Module1& m) {
    const double i = MonthlyRate(m.LoanRate);
    const double n = m.LoanPeriod;
    const int months = ScheduleMonths(m);
    double balance = m.LoanPrincipal;
    for (int month = 1; month <= months; ++month) {
        // The same p every month; the shown LoanRepayment plays no part here.
        const double p = (i * m.LoanPrincipal) / (1 - std::pow(1 + i, -n));
        // The last month, m = n, repays capital p / (1 + i); earlier months repay less.
        const double capital = p * std::pow(1 + i, -(n + 1 - month));
        const double interest = p - capital;
        // fabs turns any small negative remainder from rounding positive.
        balance = std::fabs(balance - capital);
        m.MonthCapital[month] = capital;
        m.MonthInterest[month] = interest;
        m.ScheduleBalance[month] = balance;
    }
}

void CalcAnnAmort(Module1& m) {
    MonthlyAmortisation(m);
    const int months = ScheduleMonths(m);
    double capitalSum = 0;
    double interestSum = 0;
    // Reset so that a period under twelve months puts its part year at index 1.
    m.ScheduleYear = 0;
    for (int month = 12; month <= months; month += 12) {
        const int y = month / 12;
        m.ScheduleKind = 1;
        m.ScheduleYear = static_cast<Integer>(y);
        m.LastWholeYear = static_cast<Integer>(y);
        double capital = 0;
        double interest = 0;
        for (int k = month; k > month - 12; --k) {
            capital += m.MonthCapital[k];
            interest += m.MonthInterest[k];
        }
        m.YearCapital[y] = capital;
        capitalSum += capital;
        m.YearInterest[y] = interest;
        interestSum += interest;
        // Index y is below month, so this overwrites a monthly balance already read, never one
        // still to be read.
        m.ScheduleBalance[y] = m.ScheduleBalance[month];
    }
    // For 30 months: years 1 and 2 are whole, 30 % 12 = 6, so year 3 takes what is left.
    if (months % 12 != 0) {
        const int k = m.ScheduleYear + 1;
        m.ScheduleKind = 2;
        m.YearCapital[k] = m.LoanPrincipal - capitalSum;
        m.YearInterest[k] = (m.LoanRepayment * m.LoanPeriod - m.LoanPrincipal) - interestSum;
        m.ScheduleBalance[k] = 0;
        m.ScheduleYears = static_cast<Integer>(k);
    }
}

int ScheduleYearRows(const Module1& m) { return m.ScheduleKind == 2 ? m.ScheduleYears : m.LastWholeYear; }

ScheduleLine MonthLine(const Module1& m, int month) {
    return {month, m.MonthCapital[month], m.MonthInterest[month], m.ScheduleBalance[month]};
}

ScheduleLine YearLine(const Module1& m, int year) {
    return {year, m.YearCapital[year], m.YearInterest[year], m.ScheduleBalance[year]};
}

std::vector<ScheduleLine> MonthlySchedule(const Module1& m) {
    std::vector<ScheduleLine> lines;
    for (int month = 1; month <= ScheduleMonths(m); ++month) lines.push_back(MonthLine(m, month));
    return lines;
}

std::vector<ScheduleLine> YearlySchedule(const Module1& m) {
    std::vector<ScheduleLine> lines;
    for (int year = 1; year <= ScheduleYearRows(m); ++year) lines.push_back(YearLine(m, year));
    return lines;
}

}  // namespace gravon
