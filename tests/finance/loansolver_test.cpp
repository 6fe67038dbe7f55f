#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "finance/casehelp.h"
#include "finance/loancases.h"
#include "finance/fieldreplay.h"
#include "finance/frmloansfields.h"
#include "finance/loanstate.h"
#include "finance/model/loansolver.h"
#include "taxyear/numbers.h"

using namespace gravon;

namespace {

using cases::LoanState;

std::string Shown(double value, int decimals) { return cases::WithoutBlanks(FormatDisplay(value, decimals)); }

// The period search exactly as the calculator's loops run it, month by month and then
// cent by cent; empty when the cents would run past `maxCents`.
struct Literal {
    double period;
    double repayment;
    std::int64_t cents;
};
std::optional<Literal> LiteralPER(double principal, double rate, double repayment, std::int64_t maxCents = 3'000'000) {
    Module1 m = LoanState("Repayment period", principal, 0, rate, repayment);
    if (m.LoanPrincipal == 0 || m.LoanRate == 0 || m.LoanRepayment == 0) return Literal{0, repayment, 0};
    m.SavedPrincipal = m.LoanPrincipal;
    m.LoanPeriod = 1;
    for (;;) {
        PAMOUNT(m);
        if (m.LoanPeriod > 600) return Literal{0, m.LoanRepayment, 0};
        if (m.LoanPrincipal > m.SavedPrincipal) {
            m.LoanPeriod -= 1;
            break;
        }
        if (m.LoanPrincipal == m.SavedPrincipal) return Literal{m.LoanPeriod, m.LoanRepayment, 0};
        m.LoanPeriod += 1;
    }
    if (m.LoanPeriod == 0) return Literal{0, m.LoanRepayment, 0};  // would never end
    m.LoanPrincipal = m.SavedPrincipal;
    std::int64_t cents = 0;
    do {
        if (++cents > maxCents) return std::nullopt;
        m.LoanRepayment += 0.01;
        PAMOUNT(m);
    } while (!(m.LoanPrincipal >= m.SavedPrincipal));
    return Literal{m.LoanPeriod, m.LoanRepayment, cents};
}

void ExpectSameAsLiteral(double principal, double rate, double repayment) {
    const std::optional<Literal> literal = LiteralPER(principal, rate, repayment);
    if (!literal) return;  // too long to walk cent by cent here
    const PeriodSearchResult fast = SearchPeriod(principal, MonthlyRate(rate), repayment);
    SCOPED_TRACE(testing::Message() << "P " << principal << " rate " << rate << " R " << repayment);
    EXPECT_EQ(fast.Period, literal->period);
    // The same bits, not merely the same cents.
    EXPECT_EQ(fast.Repayment, literal->repayment);
    EXPECT_EQ(fast.CentSteps, literal->cents);
}

}  // namespace

// ---- The acceptance cases: what each box shows after "&Calculate" and "&Fin. charges" --

TEST(LoanCalc, AcceptanceCasesShowTheirFigures) {
    for (const cases::LoanCase& c : cases::LoanCases()) {
        SCOPED_TRACE(c.name);
        Module1 m;
        InitGlobals(m);
        m.LoanCalcMode = kLoanModes[c.mode];
        for (const cases::LoanTyped& t : c.typed) cases::EnterInto(kLoansFields, m, t.box, t.text);
        const LoanCalcResult r = LoanCalc(m);
        EXPECT_EQ(r.Solved, c.mode);
        const auto shown = [&m](const char* box) { return cases::WithoutBlanks(cases::ShownIn(kLoansFields, m, box)); };
        EXPECT_EQ(shown("numPrinAmount"), c.principal);
        EXPECT_EQ(shown("numPeriod"), c.period);
        EXPECT_EQ(shown("numIntRate"), c.rate);
        EXPECT_EQ(shown("numMonRePay"), c.repayment);
        EXPECT_EQ(r.RateMarker, c.marker);
        EXPECT_EQ(shown("numAns1"), c.totalInterest);
        EXPECT_EQ(shown("numAns2"), c.totalRepayments);
    }
}

// ---- The four routines ------------------------------------------------------------------

TEST(LoanSolver, RepaymentAtTwelvePercentIsTheAnnuityOfOnePercentAMonth) {
    Module1 m = LoanState("Monthly repayment", 100000, 240, 12, 0);
    RPAYMENT(m);
    EXPECT_EQ(MonthlyRate(12), 0.01);
    EXPECT_EQ(m.LoanRepayment, 100000 * 0.01 / (1 - std::pow(1.01, -240)));
    EXPECT_EQ(Shown(m.LoanRepayment, 2), "1101.09");
    PAMOUNT(m);
    EXPECT_NEAR(m.LoanPrincipal, 100000, 1e-8);
}

TEST(LoanSolver, AMissingInputSolvesToZero) {
    struct Row {
        const char* mode;
        double principal, period, rate, repayment;
    };
    // A rate of 0 gives 0, not the interest-free figures.
    const Row rows[] = {{"Monthly repayment", 0, 240, 12, 5}, {"Monthly repayment", 1000, 0, 12, 5},
                        {"Monthly repayment", 1000, 12, 0, 5}, {"Principal amount", 5, 0, 12, 100},
                        {"Principal amount", 5, 12, 0, 100},   {"Principal amount", 5, 12, 10, 0},
                        {"Interest rate", 0, 12, 5, 100},      {"Interest rate", 1000, 0, 5, 100},
                        {"Interest rate", 1000, 12, 5, 0}};
    for (const Row& row : rows) {
        Module1 m = LoanState(row.mode, row.principal, row.period, row.rate, row.repayment);
        LoanCalc(m);
        const double solved = LoanModeIndex(row.mode) == 0   ? m.LoanRepayment
                              : LoanModeIndex(row.mode) == 1 ? m.LoanPrincipal
                                                             : m.LoanRate;
        EXPECT_EQ(solved, 0) << row.mode << " " << row.principal << " " << row.period << " " << row.rate << " "
                             << row.repayment;
    }
}

TEST(LoanSolver, RateIsCutToTheGridNeverRounded) {
    Module1 m = LoanState("Interest rate", 100000, 240, 9.876, 0);
    RPAYMENT(m);
    const double payment = m.LoanRepayment;
    const LoanCalcResult r = LoanCalc(m);
    EXPECT_EQ(Shown(m.LoanRate, 3), "9.870");
    EXPECT_FALSE(r.RateMarker);
    EXPECT_EQ(m.LoanRepayment, payment);  // left as given

    // Repayment equal to principal / period: no interest at all.
    m = LoanState("Interest rate", 1200, 12, 0, 100);
    LoanCalc(m);
    EXPECT_EQ(Shown(m.LoanRate, 3), "0.000");
}

TEST(LoanSolver, FiftyPercentShowsNoMarkerAndFiftyPointZeroOneDoes) {
    Module1 m = LoanState("Interest rate", 1000, 12, 50, 0);
    RPAYMENT(m);
    LoanCalcResult r = LoanCalc(m);
    EXPECT_EQ(m.LoanRate, 50.0);
    EXPECT_FALSE(r.RateMarker);

    m = LoanState("Interest rate", 1000, 12, 50.015, 0);
    RPAYMENT(m);
    r = LoanCalc(m);
    EXPECT_EQ(Shown(m.LoanRate, 3), "50.010");
    EXPECT_TRUE(r.RateMarker);
}

TEST(LoanSolver, PeriodOfTheRepaymentForTwoHundredAndFortyMonths) {
    Module1 m = LoanState("Repayment period", 100000, 240, 12, 0);
    RPAYMENT(m);
    m.LoanPeriod = 0;
    LoanCalc(m);
    EXPECT_EQ(m.LoanPeriod, 240);
    EXPECT_EQ(m.SavedPrincipal, 100000);
    EXPECT_EQ(m.LoanPrincipal, 100000);
}

TEST(LoanSolver, PeriodSearchFindsTheMonthsThenRaisesCentByCent) {
    // 1 499.99 (the cent taken off 1 500) over 110 months falls short; 308 cents reach it.
    const PeriodSearchResult r = SearchPeriod(100000, MonthlyRate(12), 1499.99);
    EXPECT_EQ(r.Outcome, PeriodOutcome::Raised);
    EXPECT_EQ(r.Period, 110);
    EXPECT_EQ(r.CentSteps, 308);
    EXPECT_EQ(Shown(r.Repayment, 2), "1503.07");
    ExpectSameAsLiteral(100000, 12, 1499.99);

    // At 30 % the 360-month repayment, less its cent, still repays in 361 months.
    Module1 m = LoanState("Repayment period", 100000, 360, 30, 0);
    RPAYMENT(m);
    LoanCalc(m);
    EXPECT_EQ(m.LoanPeriod, 361);
}

TEST(LoanSolver, NoPeriodLeavesTheRepaymentACentLowerEachTime) {
    // Below one month's interest: no period; each calculation takes one more cent off.
    Module1 m = LoanState("Repayment period", 100000, 0, 12, 1000);
    for (const char* expected : {"999.99", "999.98", "999.97"}) {
        LoanCalc(m);
        EXPECT_EQ(m.LoanPeriod, 0);
        EXPECT_EQ(m.LoanPrincipal, 100000);
        EXPECT_EQ(Shown(m.LoanRepayment, 2), expected);
    }
    // Just past what 600 months repay: the search finds no period.
    m = LoanState("Repayment period", 100000, 600, 12, 0);
    RPAYMENT(m);
    const double r600 = m.LoanRepayment;
    m.LoanPeriod = 0;
    LoanCalc(m);
    EXPECT_EQ(m.LoanPeriod, 0);
    EXPECT_EQ(m.LoanRepayment, r600 - 0.01);
}

TEST(LoanSolver, PeriodModeWithAnInputAtZero) {
    // Principal or rate 0: 0 months, the repayment a cent lower.
    for (const auto& [principal, rate] : {std::pair{0.0, 12.0}, std::pair{1000.0, 0.0}}) {
        Module1 m = LoanState("Repayment period", principal, 0, rate, 100);
        LoanCalc(m);
        EXPECT_EQ(m.LoanPeriod, 0);
        EXPECT_EQ(Shown(m.LoanRepayment, 2), "99.99");
    }
    // A repayment of 0.01 becomes 0 (no search); of 0, -0.01, after which all 600 months
    // are tried and none is found.
    Module1 m = LoanState("Repayment period", 1000, 0, 12, 0.01);
    LoanCalc(m);
    EXPECT_EQ(m.LoanPeriod, 0);
    EXPECT_EQ(Shown(m.LoanRepayment, 2), "0.00");
    m = LoanState("Repayment period", 1000, 0, 12, 0);
    LoanCalc(m);
    EXPECT_EQ(m.LoanPeriod, 0);
    EXPECT_EQ(m.LoanRepayment, -0.01);
    EXPECT_EQ(SearchPeriod(1000, MonthlyRate(12), -0.01).Outcome, PeriodOutcome::NoPeriod);
}

// ---- The cent raise: the same bits as the literal loop ----------------------------------

TEST(LoanSolver, FastCentRaiseGivesTheLiteralLoopsBits) {
    struct Row {
        double principal, rate, repayment;
    };
    const Row rows[] = {
        {100000, 12, 1499.99},  {100000, 12, 1101.0861335696 - 0.01},
        {1000, 12, 0.99},       // crosses 1 and 2 (two binades) on the way up
        {30000, 6, 1950},       // a long raise inside one binade
        {5, 12, 0.04},          // small sums, one cent at a time
        {250000, 0.001, 1000},  // tiny rate, long period
        {99999999.99, 50, 4166667},
        {-1000, 12, -0.5},      // negative figures rise through zero
        {-1000, 12, -300},
        {1e6, 24, 65000},
    };
    for (const Row& row : rows) ExpectSameAsLiteral(row.principal, row.rate, row.repayment);

    std::mt19937_64 random(2014);
    std::uniform_real_distribution<double> principal(1, 200000), rate(0.001, 50), fraction(0.001, 0.6);
    for (int k = 0; k < 150; ++k) {
        const double p = std::round(principal(random) * 100) / 100;
        const double r = std::round(rate(random) * 1000) / 1000;
        const double pay = std::round(p * fraction(random) * 100) / 100;
        ExpectSameAsLiteral(p, r, pay);
    }
}

// ---- The searches always end -------------------------------------------------------------

TEST(LoanSolver, OneRepaymentAbovePrincipalAndInterestEndsWithNoPeriod) {
    // 1 019.99 is more than 1 000 with a month's 1 %: no month count is short of it.
    Module1 m = LoanState("Repayment period", 1000, 0, 12, 1020);
    LoanCalc(m);
    EXPECT_EQ(m.LoanPeriod, 0);
    EXPECT_EQ(m.LoanPrincipal, 1000);
    EXPECT_EQ(Shown(m.LoanRepayment, 2), "1019.99");
    EXPECT_EQ(SearchPeriod(1000, MonthlyRate(12), 1019.99).Outcome, PeriodOutcome::NoPeriod);
}

TEST(LoanSolver, RateSearchStopsAtItsCapWithTheMarker) {
    struct Row {
        double principal, period, repayment;
    };
    // A repayment ten million times the principal; a negative principal and repayment,
    // whose repayment falls as the rate rises.
    const Row rows[] = {{1, 1, 9999999.99}, {-1000, 12, -0.01}, {1000, 12, -5}, {-1000, 12, 50}};
    for (const Row& row : rows) {
        Module1 m = LoanState("Interest rate", row.principal, row.period, 0, row.repayment);
        const LoanCalcResult r = LoanCalc(m);
        EXPECT_EQ(m.LoanRepayment, row.repayment);
        if (row.repayment > 0 && row.principal > 0) {
            EXPECT_TRUE(r.RateMarker);
            EXPECT_EQ(m.LoanRate, kRateSearchCap);
        }
        EXPECT_LE(m.LoanRate, kRateSearchCap);
    }
}

TEST(LoanSolver, WorstCasesEnd) {
    struct Row {
        const char* mode;
        double principal, period, rate, repayment;
    };
    const Row rows[] = {
        {"Repayment period", 99999999.99, 0, 0.001, 0.01},        // largest principal, smallest repayment
        {"Repayment period", 99999999.99, 0, 50, 9999999.99},
        {"Repayment period", 99999999.99, 0, 0.001, 9999999.99},  // ten months, millions of cents
        {"Repayment period", 99999999.99, 0, 0.001, 50000000},    // one month short, the raise of half the principal
        {"Interest rate", 99999999.99, 600, 0, 0.01},
        {"Interest rate", 0.01, 1, 0, 9999999.99},
        {"Monthly repayment", 99999999.99, 600, 0.001, 0},
        {"Monthly repayment", 99999999.99, 600, 50, 0},
        {"Principal amount", 0, 600, 0.001, 9999999.99},
        {"Principal amount", 0, 600, 50, 9999999.99},
    };
    for (const Row& row : rows) {
        Module1 m = LoanState(row.mode, row.principal, row.period, row.rate, row.repayment);
        LoanCalc(m);
        for (double v : {m.LoanPrincipal, m.LoanPeriod, m.LoanRate, m.LoanRepayment})
            EXPECT_TRUE(std::isfinite(v)) << row.mode << " " << row.principal << " " << row.repayment;
        EXPECT_GE(m.LoanPeriod, 0);
        EXPECT_LE(m.LoanPeriod, 600);
    }
}
