/*
 * Tests PrintRows, which turns a loan state into a named-field Loans row plus, for a chosen
 * schedule, numbered Amort rows. It also tests LoanComplete, which decides whether a loan prints
 * at all. Each case builds a state with a repayment that agrees with its principal, period and
 * rate. It then fills the capital arrays with a stale 7.0. The printout is compared field by field
 * with a schedule worked separately on a copy. Names and Value read a PrintRow as an ordered list
 * of name/value pairs. The last Amort row must repay the principal and end on a non-negative
 * balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "finance/loanstate.h"
#include "finance/model/loanprintout.h"
#include "finance/model/loanschedule.h"
#include "finance/model/loansolver.h"

using namespace gravon;

namespace {

// The names keep the row's field order, so comparing name lists checks the order as well as the
// set.
std::vector<std::string> Names(const PrintRow& row) {
    std::vector<std::string> names;
    for (const auto& field : row) names.push_back(field.first);
    return names;
}

// Returns the first field of that name. A missing name records a failure and returns a static
// placeholder string, so the caller's comparison still runs and fails visibly.
const PrintValue& Value(const PrintRow& row, const std::string& name) {
    for (const auto& [field, value] : row)
        if (field == name) return value;
    static const PrintValue missing = std::string("<no such field>");
    ADD_FAILURE() << "no field " << name;
    return missing;
}

// The Loans row's fields in written order; YearMon is appended only when a schedule is printed.
const std::vector<std::string> kLoansFields = {"Heading",  "Num1",     "Num2",      "Num3",    "Num4",
                                               "FinText1", "FinText1A", "FinNum1",  "FinText2", "FinNum2"};

}  // namespace

TEST(LoanPrintout, RowsOfEachScheduleAndTotalsState) {
    struct Case {
        const char* name;
        int mode;
        double principal, period, rate;
        const char* finCharges;
        LoanSchedulePrint schedule;
        const char* yearMon;  // nullptr: not written
        int amortRows;        // -1: Amort left as it is
        bool partYearLast;    // the last Amort row is a part year: capital left over, balance 0
    };
    // With 30 months annual there are two whole years plus a six-month part year, hence 3 rows
    // ending on a part year. With 6 months there is a single part year. With 24 months there are
    // two whole years and no part year.
    const Case cases[] = {
        {"30 months annual, totals shown", 2, 10000, 30, 10, "DOWN", LoanSchedulePrint::Annual, "Year", 3, true},
        {"6 months annual: one part year", 0, 10000, 6, 10, "UP", LoanSchedulePrint::Annual, "Year", 1, true},
        {"24 months annual: whole years", 0, 10000, 24, 10, "UP", LoanSchedulePrint::Annual, "Year", 2, false},
        {"12 months monthly", 1, 11374.51, 12, 10, "DOWN", LoanSchedulePrint::Monthly, "Month", 12, false},
        {"no schedule, totals hidden", 3, 1000, 12, 35.07, "UP", LoanSchedulePrint::None, nullptr, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The repayment comes from RepaymentFor at MonthlyRate of the rate, so all four figures
        // describe the same loan.
        Module1 m = cases::LoanState(kLoanModes[c.mode], c.principal, c.period, c.rate,
                                     RepaymentFor(c.principal, c.period, MonthlyRate(c.rate)));
        m.FinChargesState = c.finCharges;
        // What an earlier schedule left: the printout works its own out afresh.
        std::fill(m.MonthCapital.begin(), m.MonthCapital.end(), 7.0);
        std::fill(m.YearCapital.begin(), m.YearCapital.end(), 7.0);
        // fresh is copied after the 7.0 fill and has its schedule worked here to supply the
        // expected lines, while m reaches PrintRows with the stale arrays untouched.
        Module1 fresh = m;
        if (c.schedule == LoanSchedulePrint::Annual) CalcAnnAmort(fresh);
        if (c.schedule == LoanSchedulePrint::Monthly) MonthlyAmortisation(fresh);

        const LoanPrintout printout = PrintRows(m, c.schedule);

        // The Loans row: its fields in the order they are written, YearMon only with a schedule.
        std::vector<std::string> names = kLoansFields;
        if (c.yearMon) names.push_back("YearMon");
        EXPECT_EQ(Names(printout.loans), names);
        const PrintRow& loans = printout.loans;
        EXPECT_EQ(Value(loans, "Heading"), PrintValue(std::string(kLoanModes[c.mode])));
        EXPECT_EQ(Value(loans, "Num1"), PrintValue(m.LoanPrincipal));
        EXPECT_EQ(Value(loans, "Num2"), PrintValue(m.LoanPeriod));
        EXPECT_EQ(Value(loans, "Num3"), PrintValue(m.LoanRate));
        EXPECT_EQ(Value(loans, "Num4"), PrintValue(m.LoanRepayment));
        // Totals appear only when FinChargesState is "DOWN"; with "UP" the three texts are empty
        // strings.
        const bool totals = std::string(c.finCharges) == "DOWN";
        EXPECT_EQ(Value(loans, "FinText1"), PrintValue(std::string(totals ? "Total Interest" : "")));
        EXPECT_EQ(Value(loans, "FinText1A"), PrintValue(std::string(totals ? ": R" : "")));
        EXPECT_EQ(Value(loans, "FinText2"), PrintValue(std::string(totals ? "Total Repayments" : "")));
        // Hidden totals are the Integer 0, shown ones the unrounded Doubles.
        EXPECT_EQ(Value(loans, "FinNum1"), totals ? PrintValue(LoanTotalInterest(m)) : PrintValue(0));
        EXPECT_EQ(Value(loans, "FinNum2"), totals ? PrintValue(LoanTotalRepayments(m)) : PrintValue(0));
        if (c.yearMon) {
            EXPECT_EQ(Value(loans, "YearMon"), PrintValue(std::string(c.yearMon)));
        }

        // The Amort rows: numbered from 1 in order, each the schedule's line of that number.
        if (c.amortRows < 0) {
            // With no schedule the Amort rows are absent, and the rest of the case is skipped.
            EXPECT_FALSE(printout.amort.has_value());
            continue;
        }
        ASSERT_TRUE(printout.amort.has_value());
        const std::vector<PrintRow>& amort = *printout.amort;
        ASSERT_EQ(static_cast<int>(amort.size()), c.amortRows);
        // Running total of the printed Capital values, checked against the principal once all rows
        // are read.
        double capital = 0;
        for (int k = 1; k <= c.amortRows; ++k) {
            const PrintRow& row = amort[k - 1];
            // The expected k-th line comes from fresh. Even a monthly schedule's rows name their
            // number field Year.
            const ScheduleLine line =
                c.schedule == LoanSchedulePrint::Annual ? YearLine(fresh, k) : MonthLine(fresh, k);
            EXPECT_EQ(Names(row), (std::vector<std::string>{"Year", "Capital", "Interest", "Required"}));
            EXPECT_EQ(Value(row, "Year"), PrintValue(k)) << "row " << k;
            EXPECT_EQ(Value(row, "Capital"), PrintValue(line.capital)) << "row " << k;
            EXPECT_EQ(Value(row, "Interest"), PrintValue(line.interest)) << "row " << k;
            EXPECT_EQ(Value(row, "Required"), PrintValue(line.balance)) << "row " << k;
            capital += std::get<double>(Value(row, "Capital"));
        }
        // The last row pays the loan off.
        EXPECT_NEAR(capital, c.principal, 1e-6);
        // A part-year last row carries a balance of exactly 0; other schedules end on a residue
        // under 1e-6. Either way the sign bit must be clear, so a negative zero fails.
        const double last = std::get<double>(Value(amort.back(), "Required"));
        if (c.partYearLast)
            EXPECT_EQ(last, 0.0);
        else
            EXPECT_LT(std::fabs(last), 1e-6);
        EXPECT_FALSE(std::signbit(last));
    }
}

// A zero principal, period, rate or repayment makes the loan incomplete, while negative figures
// still count as complete.
TEST(LoanPrintout, OnlyACompleteLoanPrints) {
    struct Case {
        const char* name;
        double principal, period, rate, repayment;
        bool complete;
    };
    const Case cases[] = {
        {"complete", 10000, 12, 10, 879.16, true},
        {"zero interest", 10000, 12, 0, 833.33, false},
        {"no principal", 0, 12, 10, 879.16, false},
        {"no period", 10000, 0, 10, 879.16, false},
        {"no repayment", 10000, 12, 10, 0, false},
        {"a negative figure passes", -10000, 12, 10, -879.16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The repayment is placed directly rather than solved, so the zero cases keep their other
        // figures unchanged.
        const Module1 m = cases::LoanState(kLoanModes[0], c.principal, c.period, c.rate, c.repayment);
        EXPECT_EQ(LoanComplete(m), c.complete);
    }
}
