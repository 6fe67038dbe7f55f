/*
 * Checks the daily balance model against its worked case and its edge cases. The worked case types
 * the number boxes through the window's field table into a DayBalRecord bound to the program-wide
 * values, sets the two date serials directly, runs CalcDayBalance, and then compares each box's
 * text and the print row at six significant digits. The other tests trace interest on a 365-day
 * year held in single precision, the empty result when a date is unset, and how the rate and
 * end-date spinners wrap and stay within bounds.
 */
#include "finance/model/dailybalance.h"

#include <gtest/gtest.h>

#include <map>

#include "finance/casehelp.h"
#include "finance/financecases.h"
#include "finance/fieldreplay.h"
#include "finance/frmdaybalfields.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

using namespace gravon;

TEST(DailyBalance, WorkedCase) {
    const cases::WorkedCase& c = cases::WorkedCaseOf("frmDayBal");
    Module1 m;
    InitGlobals(m);
    // The record binds the boxes to m. Its figures start empty and only hold results once
    // CalcDayBalance's value is stored into them below.
    DayBalRecord record{&m, {}};
    // Only the boxes named "num…" are replayed through the table; the two date texts are parsed
    // below instead.
    for (const cases::Typed& t : c.typed)
        if (t.box.starts_with("num")) cases::EnterInto(kDayBalFields, record, t.box, t.text);
    // The date boxes keep their day serials in the program-wide values.
    m.DayBalStartDate = *ParseDate(cases::TypedText(c, "dtStartDate"));
    m.DayBalEndDate = *ParseDate(cases::TypedText(c, "dtEndDate"));
    // The result goes into record.figures so the answer boxes show it, and into b for the print
    // row and the printable check.
    const DayBalance b = record.figures = CalcDayBalance(m);
    for (const auto& s : c.shows) {
        // The date boxes are formatted from the serials rather than read through the field table.
        const std::string shown = s.box == "dtStartDate" ? FormatDate(m.DayBalStartDate)
                                  : s.box == "dtEndDate" ? FormatDate(m.DayBalEndDate)
                                                         : cases::ShownIn(kDayBalFields, record, s.box);
        EXPECT_EQ(cases::WithoutBlanks(shown), s.text) << s.box;
    }
    const std::map<std::string, double> row = {{"CapAmount", m.DayBalCapital}, {"StartDate", m.DayBalStartDate},
                                               {"EndDate", m.DayBalEndDate},   {"IntRate", m.DayBalRate},
                                               {"ANS1", b.AccruedInterest},    {"ANS2", b.DayCount}};
    // The row map's at() throws for a field name it lacks, so a case naming an unknown field fails
    // the test instead of being skipped.
    for (const auto& f : c.row) EXPECT_EQ(cases::SixDigits(row.at(f.name)), f.value) << f.name;
    EXPECT_TRUE(DayBalPrintable(b));
}

TEST(DailyBalance, InterestOnA365DayYearInSinglePrecision) {
    struct Case {
        double capital, rate;
        const char *start, *end;
        Long days;
        const char* interest;
    };
    // Interest is capital * rate / 100 * days / 365. For example, 10000 at 10 over 364 days gives
    // 1000 * 364 / 365 = 997.26, and 12345.67 at 7.3 over 910 days gives 2246.91.
    const Case cases[] = {
        {10000, 10, "01/03/2013", "28/02/2014", 364, "997.26"},
        {10000, 10, "01/03/2013", "01/03/2014", 365, "1000.00"},  // one year's interest
        {10000, 10, "01/03/2015", "01/03/2016", 366, "1002.74"},  // over a 29 February: 366/365 of it
        {12345.67, 7.3, "01/03/2013", "28/08/2015", 910, "2246.91"},
        {10000, 10, "01/03/2013", "01/03/2013", 0, "0.00"},
    };
    for (const Case& c : cases) {
        const DayBalance b = CalcDayBalance(static_cast<Single>(c.capital), static_cast<Single>(c.rate),
                                            *ParseDate(c.start), *ParseDate(c.end));
        EXPECT_EQ(b.DayCount, c.days) << c.start << " " << c.end;
        EXPECT_EQ(FormatDisplay(b.AccruedInterest, 2), c.interest) << c.start << " " << c.end;
    }
}

TEST(DailyBalance, SinglePrecisionInputsAndOrder) {
    // A capital of 98 765 432.10 is held as 98 765 432, a rate of 7.3 as 7.30000019...
    const Single capital = static_cast<Single>(98765432.10);
    const Single rate = static_cast<Single>(7.3);
    // Floats near 98 765 432 are spaced 8 apart, so the .10 is lost.
    EXPECT_EQ(double(capital), 98765432.0);
    EXPECT_DOUBLE_EQ(double(rate), 7.300000190734863);
    const DayBalance b = CalcDayBalance(capital, rate, 41334, 41334 + 100);
    // The expected value is worked in double from the widened inputs in the model's order and
    // rounded to Single only once, at the end.
    EXPECT_EQ(b.AccruedInterest, static_cast<Single>(98765432.0 * 7.300000190734863 / 100 * 100 / 365));
}

TEST(DailyBalance, OneDateUnsetGivesNoResult) {
    // Both unset: the no-date values cancel, 0 days. One unset: no count from 1800.
    const Long set = 41334;
    for (const auto& [start, end] :
         {std::pair{kNoDateSerial, kNoDateSerial}, {kNoDateSerial, set}, {set, kNoDateSerial}}) {
        const DayBalance b = CalcDayBalance(10000, 10, start, end);
        EXPECT_EQ(b.DayCount, 0);
        EXPECT_EQ(b.AccruedInterest, 0);
        EXPECT_FALSE(DayBalPrintable(b));
    }
}

TEST(DailyBalance, RateSpinnerCyclesThroughStepTo40) {
    struct Case {
        double from;
        bool up;
        double to;
        bool beep;
    };
    // With a step of 0.25, 40 up wraps quietly to the step. Any rate below the step going down
    // wraps to 40 with a beep. A rate of 0 gets no step at all.
    const Case cases[] = {
        {39.75, true, 40, false}, {40, true, 0.25, false}, {0.25, false, 40, true},
        {10, false, 9.75, false}, {0.1, false, 40, true},  // no step below 0
        {0.1, true, 0.35, false},
    };
    for (const Case& c : cases) {
        const auto s = StepDayBalRate(c.from, 0.25, c.up);
        ASSERT_TRUE(s);
        EXPECT_DOUBLE_EQ(s->value, c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(s->beep, c.beep) << c.from << (c.up ? " up" : " down");
    }
    EXPECT_FALSE(StepDayBalRate(0, 0.25, true));
    EXPECT_FALSE(StepDayBalRate(0, 0.25, false));
}

TEST(DailyBalance, EndDateSpinnerStaysWithinTheDatesABoxShows) {
    const Long lastDay = DaySerial(9999, 12, 31);
    // The end-date bound must be the serial of 31/12/9999, the last date a box shows.
    ASSERT_EQ(kDayBalLastDate, lastDay);
    const struct {
        Long start, end;
        bool up;
        Long lowestEnd;  // the end box's lower bound
        Long to;
    } cases[] = {
        {DaySerial(9999, 1, 1), lastDay, true, kFirstSetDateSerial, lastDay},           // never past 31/12/9999
        {DaySerial(9999, 1, 1), lastDay - 1, true, kFirstSetDateSerial, lastDay},       // up to it
        {lastDay, lastDay, true, kFirstSetDateSerial, lastDay},
        {41300, 41336, false, 41334, 41335},                                            // down to the bound
        {41300, 41334, false, 41334, 41334},                                            // never below it
        {41300, 41334, true, 41334, 41335},
        {41334, 41334, false, 41000, 41334},                                            // nor before the start
    };
    for (const auto& c : cases) {
        const auto to = StepDayBalEndDate(c.start, c.end, c.up, c.lowestEnd);
        ASSERT_TRUE(to) << c.end << (c.up ? " up" : " down");
        EXPECT_EQ(*to, c.to) << c.end << (c.up ? " up" : " down");
    }
}

TEST(DailyBalance, EndDateSpinnerNeedsBothDates) {
    // Without a lower bound, only the start date stops the step down.
    EXPECT_EQ(StepDayBalEndDate(41334, 41334, false), 41334);  // not before the start
    EXPECT_EQ(StepDayBalEndDate(41334, 41334, true), 41335);
    EXPECT_EQ(StepDayBalEndDate(41334, 41400, false), 41399);
    // If either date is unset, there is no step.
    EXPECT_FALSE(StepDayBalEndDate(kNoDateSerial, 41400, true));
    EXPECT_FALSE(StepDayBalEndDate(41334, kNoDateSerial, true));
}
