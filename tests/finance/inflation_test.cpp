/*
 * Checks the inflation model in four ways. First, the worked case types its boxes through the
 * window's field table straight into the program-wide values, runs CalcInflation, and compares the
 * boxes and the print row to the case. Second, the projection is tested for zero and negative
 * inputs and against year-by-year compounding. Third, a future value too large to show must block
 * printing. Fourth, the rate and period spinners are checked for wrap-around and beeps.
 */
#include "finance/model/inflation.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "finance/casehelp.h"
#include "finance/financecases.h"
#include "finance/fieldreplay.h"
#include "finance/frminflationfields.h"
#include "taxyear/numbers.h"

using namespace gravon;

TEST(Inflation, WorkedCase) {
    const cases::WorkedCase& c = cases::WorkedCaseOf("frmInflation");
    Module1 m;
    InitGlobals(m);
    // The inflation boxes are bound to Module1 itself; no separate record holds the results.
    for (const cases::Typed& t : c.typed) cases::EnterInto(kInflationFields, m, t.box, t.text);
    CalcInflation(m);
    for (const auto& s : c.shows)
        EXPECT_EQ(cases::WithoutBlanks(cases::ShownIn(kInflationFields, m, s.box)), s.text) << s.box;
    const std::map<std::string, double> row = {{"PresCost", m.InflationPresentCost},
                                               {"Period", m.InflationPeriod},
                                               {"InflaRate", m.InflationRate},
                                               {"Ans1", m.InflationFutureValue},
                                               {"ANS2", m.InflationBuyingPower}};
    for (const auto& f : c.row) EXPECT_EQ(cases::SixDigits(row.at(f.name)), f.value) << f.name;
    EXPECT_TRUE(InflationPrintable(m));
}

TEST(Inflation, EdgeCasesOfTheProjection) {
    // Period 0 and rate 0 keep both at the cost.
    for (const auto& [cost, period, rate] : {std::tuple{12345.0, 0.0, 6.0}, {12345.0, 25.0, 0.0}}) {
        // With period 0 there is no year to compound, and with rate 0 each year leaves the value
        // unchanged.
        const InflationProjection p = ProjectInflation(cost, period, rate);
        EXPECT_EQ(p.futureValue, cost);
        EXPECT_EQ(p.buyingPower, cost);
    }
    // Deflation: the future value falls, the buying power rises.
    const InflationProjection d = ProjectInflation(10000, 5, -5);
    EXPECT_LT(d.futureValue, 10000);
    EXPECT_GT(d.buyingPower, 10000);
    // Compounded year by year, in the stated order.
    double fv = 1000, bp = 1000;
    for (int y = 0; y < 3; ++y) {
        fv = fv * 7.25 / 100 + fv;
        bp = bp - bp * 7.25 / (100 + 7.25);
    }
    const InflationProjection s = ProjectInflation(1000, 3, 7.25);
    EXPECT_EQ(s.futureValue, fv);
    EXPECT_EQ(s.buyingPower, bp);
}

TEST(Inflation, TooLargeFutureValueIsNeitherShownNorPrinted) {
    Module1 m;
    InitGlobals(m);
    // Growing by 1.4 a year for 40 years puts the future value far past what the box can show.
    m.InflationPresentCost = 99999999;  // eight digits
    m.InflationPeriod = 40;
    m.InflationRate = 40;
    CalcInflation(m);
    EXPECT_TRUE(FutureValueTooLarge(m.InflationFutureValue));
    EXPECT_FALSE(InflationPrintable(m));
    EXPECT_GT(m.InflationBuyingPower, 0);
    // The bound is inclusive: the largest shown value itself still counts as showable.
    EXPECT_FALSE(FutureValueTooLarge(kLargestShownFutureValue));
    // Nothing to print without a present cost.
    InitGlobals(m);
    CalcInflation(m);
    EXPECT_FALSE(InflationPrintable(m));
}

TEST(Inflation, RateSpinnerCyclesThroughMinus5To30) {
    struct Case {
        double from;
        bool up;
        double to;
        bool beep;
    };
    // Steps are 0.25. At the ends, 30 up wraps to -5 and -5 down wraps to 30, both without a beep.
    // Stepping up from -0.25 onto 0 beeps. An out-of-range 35 wraps up to -5 but steps down
    // normally.
    const Case cases[] = {
        {29.75, true, 30, false}, {30, true, -5, false},     {-5, false, 30, false},
        {-0.25, true, 0, true},   {0, true, 0.25, false},    {0, false, -0.25, false},
        {35, true, -5, false},    {35, false, 34.75, false}, {0.25, false, 0, false},
    };
    for (const Case& c : cases) {
        const SpinStep s = StepInflationRate(c.from, c.up);
        EXPECT_EQ(s.value, c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(s.beep, c.beep) << c.from << (c.up ? " up" : " down");
    }
}

TEST(Inflation, PeriodSpinnerCyclesThrough1To40) {
    struct Case {
        double from;
        bool up;
        double to;
        bool beep;
    };
    // 40 up wraps quietly to 1, while 1 down wraps to 40 with a beep.
    const Case cases[] = {{40, true, 1, false}, {1, false, 40, true}, {39, true, 40, false}, {2, false, 1, false}};
    for (const Case& c : cases) {
        const auto s = StepInflationPeriod(c.from, c.up);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->value, c.to);
        EXPECT_EQ(s->beep, c.beep);
    }
    // A period of 0 gets no step in either direction.
    EXPECT_FALSE(StepInflationPeriod(0, true));
    EXPECT_FALSE(StepInflationPeriod(0, false));
}
