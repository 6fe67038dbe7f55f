/*
 * Tests the amortisation schedules built from a solved loan state. MonthlyAmortisation fills
 * per-month capital, interest and balance arrays. CalcAnnAmort folds them into years, and
 * MonthLine and YearLine read a numbered line back out. Each test first solves the repayment with
 * RPAYMENT, or the period with LoanCalc, because the schedules work from the state's figures. The
 * checks cover the acceptance case's grid rows, the exact annuity split, whole and part years, the
 * cents added by a period search, and a last balance that is never negative zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "finance/fieldreplay.h"
#include "finance/frmloansfields.h"
#include "finance/loancases.h"
#include "finance/loanstate.h"
#include "finance/model/loanschedule.h"
#include "finance/model/loansolver.h"
#include "taxyear/numbers.h"

using namespace gravon;

namespace {

// The grid's cell picture; a zero balance formats under it as ".00", with no digit before the
// point.
constexpr const char* kCell = "# ### ### ###.00";

// Builds a mode-0 state with repayment 0, then lets RPAYMENT fill in the repayment from principal,
// period and rate.
Module1 Solved(double principal, double period, double rate) {
    Module1 m = cases::LoanState(kLoanModes[0], principal, period, rate, 0);
    RPAYMENT(m);
    return m;
}

// A line as the grid shows it: the number unformatted and the amounts with grouping blanks, e.g.
// "99 898.91".
std::vector<std::string> Cells(const ScheduleLine& line) {
    return {std::to_string(line.number), FormatGrouped(line.capital, kCell), FormatGrouped(line.interest, kCell),
            FormatGrouped(line.balance, kCell)};
}

}  // namespace

TEST(LoanSchedule, WorkedCaseMonthlyAndAnnualRows) {
    for (const cases::LoanCase& c : cases::LoanCases()) {
        // Only mode-0 cases that carry an annual grid run; in the shared table that is the
        // 240-month case at 12 %.
        if (c.mode != 0 || c.annual.empty()) continue;
        SCOPED_TRACE(c.name);
        Module1 m = cases::LoanState(kLoanModes[0], 0, 0, 0, 0);
        for (const cases::LoanTyped& t : c.typed) cases::EnterInto(kLoansFields, m, t.box, t.text);
        RPAYMENT(m);
        MonthlyAmortisation(m);
        // The case counts the heading row, hence the +1: 240 months give 241 rows.
        EXPECT_EQ(ScheduleMonths(m) + 1, c.monthlyRows);
        EXPECT_EQ(Cells(MonthLine(m, 1)), c.monthly.front());
        EXPECT_EQ(Cells(MonthLine(m, ScheduleMonths(m))), c.monthly.back());

        CalcAnnAmort(m);
        // A ScheduleKind of 1 marks a period of whole years; 240 months give 20 year rows, 21 with
        // the heading.
        EXPECT_EQ(m.ScheduleKind, 1);
        ASSERT_EQ(ScheduleYearRows(m) + 1, c.annualRows);
        for (int y = 1; y <= ScheduleYearRows(m); ++y) EXPECT_EQ(Cells(YearLine(m, y)), c.annual[y - 1]) << "year " << y;
    }
}

TEST(LoanSchedule, EachMonthSplitsTheExactAnnuity) {
    Module1 m = Solved(100000, 240, 12);
    MonthlyAmortisation(m);
    // Month k's capital is the repayment discounted at 1 % a month over the 241 - k months to the
    // end. So month 240 takes p/1.01 and month 1 takes p/1.01^240, and interest is the rest of the
    // repayment.
    const double p = m.LoanRepayment;
    double balance = 100000;
    for (int month : {1, 2, 120, 240}) {
        EXPECT_EQ(m.MonthCapital[month], p * std::pow(1.01, -(241.0 - month)));
        EXPECT_EQ(m.MonthInterest[month], p - m.MonthCapital[month]);
    }
    // The balance is rebuilt with fabs after each month; the schedule's last balance must equal
    // this bit for bit and lie under 1e-6.
    for (int month = 1; month <= 240; ++month) balance = std::fabs(balance - m.MonthCapital[month]);
    EXPECT_EQ(m.ScheduleBalance[240], balance);
    EXPECT_LT(balance, 1e-6);
    // The schedule is worked from the exact annuity, not from the repayment shown.
    Module1 shown = m;
    shown.LoanRepayment = 2000;
    MonthlyAmortisation(shown);
    // Month 7 is unchanged with the repayment set to 2000, so the split does not read
    // LoanRepayment.
    EXPECT_EQ(shown.MonthCapital[7], m.MonthCapital[7]);
}

TEST(LoanSchedule, YearlyAggregationWithAndWithoutAPartYear) {
    // Each row gives the months, then the expected ScheduleKind (1 whole years, 2 with a part
    // year), whole years, LastWholeYear and ScheduleYears. For 6 months there is no whole year,
    // LastWholeYear keeps its preset 5, and one year row results.
    struct Row {
        double months;
        Integer kind, wholeYears, lastWholeYear, years;
    };
    // ScheduleYears stays as it was (7 here) when the period is whole years.
    const Row rows[] = {{30, 2, 2, 2, 3}, {24, 1, 2, 2, 7}, {6, 2, 0, 5, 1}, {28, 2, 2, 2, 3}, {18, 2, 1, 1, 2},
                        {12, 1, 1, 1, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.months);
        Module1 m = Solved(10000, row.months, 10);
        // These presets reveal which fields CalcAnnAmort leaves alone: ScheduleYears stays 7 for
        // whole-year periods, and LastWholeYear stays 5 when there is no whole year.
        m.ScheduleYears = 7;
        m.LastWholeYear = 5;
        CalcAnnAmort(m);
        EXPECT_EQ(m.ScheduleKind, row.kind);
        EXPECT_EQ(m.ScheduleYear, row.wholeYears);
        EXPECT_EQ(m.LastWholeYear, row.lastWholeYear);
        EXPECT_EQ(m.ScheduleYears, row.years);

        // Whole years: each the sum of its twelve months, the balance after its last month.
        Module1 months = Solved(10000, row.months, 10);
        MonthlyAmortisation(months);
        double capital = 0, interest = 0;
        for (int y = 1; y <= m.ScheduleYear; ++y) {
            double c = 0, i = 0;
            // Year y adds months 12y down to 12y-11; the exact equality below relies on this
            // summing order.
            for (int k = 12 * y; k > 12 * y - 12; --k) c += months.MonthCapital[k], i += months.MonthInterest[k];
            EXPECT_EQ(m.YearCapital[y], c);
            EXPECT_EQ(m.YearInterest[y], i);
            EXPECT_EQ(m.ScheduleBalance[y], months.ScheduleBalance[12 * y]);
            capital += c;
            interest += i;
        }
        if (row.kind == 2) {
            // The part year: the capital and the interest left over, balance 0.
            const int k = m.ScheduleYears;
            EXPECT_EQ(m.YearCapital[k], 10000 - capital);
            // The part year's interest is everything repaid, repayment times months less the
            // principal, minus the whole years' interest.
            EXPECT_EQ(m.YearInterest[k], (m.LoanRepayment * row.months - 10000) - interest);
            EXPECT_EQ(m.ScheduleBalance[k], 0);
            EXPECT_EQ(FormatGrouped(m.ScheduleBalance[k], kCell), ".00");
        }
    }
    // 6 months: a single part year holding the whole principal.
    Module1 m = Solved(10000, 6, 10);
    CalcAnnAmort(m);
    EXPECT_EQ(m.YearCapital[1], 10000);
    // 24 months: the second year's balance is the balance after month 24, practically 0.
    m = Solved(10000, 24, 10);
    CalcAnnAmort(m);
    EXPECT_EQ(FormatGrouped(m.ScheduleBalance[2], kCell), ".00");
}

TEST(LoanSchedule, PartYearTakesUpTheCentsOfAPeriodSolve) {
    Module1 m = cases::LoanState(kLoanModes[2], 100000, 0, 12, 1500);
    LoanCalc(m);  // 110 months at 1 503.07
    ASSERT_EQ(m.LoanPeriod, 110);
    CalcAnnAmort(m);
    ASSERT_EQ(m.ScheduleKind, 2);
    // The summed yearly interest equals 110 payments of 1 503.07 less the principal, so the part
    // year absorbs the raised cents. The exact 110-month annuity would give less.
    double interest = 0;
    for (int y = 1; y <= m.ScheduleYears; ++y) interest += m.YearInterest[y];
    EXPECT_NEAR(interest, 1503.07 * 110 - 100000, 1e-6);
    const double exact = RepaymentFor(100000, 110, MonthlyRate(12));
    EXPECT_GT(interest, exact * 110 - 100000);  // the raised part of a cent, 110 times
}

// Across these principals, periods and rates the last monthly balance must never have its sign bit
// set. Only principals below 1e6 must also format it as ".00".
TEST(LoanSchedule, LastBalanceNeverShowsANegativeZero) {
    for (double principal : {1000.0, 100000.0, 99999999.99})
        for (double months : {1.0, 7.0, 240.0, 600.0})
            for (double rate : {0.001, 12.0, 50.0}) {
                Module1 m = Solved(principal, months, rate);
                MonthlyAmortisation(m);
                const double last = m.ScheduleBalance[ScheduleMonths(m)];
                EXPECT_FALSE(std::signbit(last)) << principal << " " << months << " " << rate;
                if (principal < 1e6) {
                    EXPECT_EQ(FormatGrouped(last, kCell), ".00") << months << " " << rate;
                }
            }
}
