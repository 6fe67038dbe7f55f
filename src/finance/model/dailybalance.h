#pragma once
// Daily balance interest: simple interest on a capital between two dates, on a 365-day
// year, with the rate spinner and the end-date spinner. Units: rand (Single), percent a
// year (Single), day serials (Long; day 0 is 30 December 1899).

#include <optional>

#include "finance/model/spinstep.h"
#include "taxyear/module1.h"

namespace gravon {

// A date value below this counts as no date (the no-date value -36522, 1 January 1800).
inline constexpr Long kFirstSetDateSerial = -36520;
bool DayBalDateSet(Long serial);

struct DayBalance {
    Long DayCount = 0;           // end - start: the start day does not count, the end day does
    Single AccruedInterest = 0;  // capital x rate / 100 x days / 365
};

// The interest is worked in double precision from the two Singles in this order and kept
// as a Single. With exactly one date set there is no result (0 days, 0 interest): a count
// from the no-date value would be meaningless.
DayBalance CalcDayBalance(Single capital, Single ratePercent, Long startDate, Long endDate);
DayBalance CalcDayBalance(const Module1& m);

// The print guard: interest above 0 over more than 0 days.
bool DayBalPrintable(const DayBalance& b);

// The two dates lie at most this many days (30 years) apart; the start at least a day
// before the end.
inline constexpr Long kDayBalSpanDays = 10960;

// The rate spinner on the number the rate box reads: +/- step, cycling through
// step .. 40. Up above 40 gives the step; down onto 0, or below it from a rate that is no
// multiple of the step, beeps and gives 40. Nothing when the box reads 0.
std::optional<SpinStep> StepDayBalRate(double shownRate, double step, bool up);

// The last date a date box can show: 31 December 9999.
inline constexpr Long kDayBalLastDate = 2958465;

// The end-date spinner: one day on, never past kDayBalLastDate, or one day back, never
// before the start nor below `lowestEnd` (the end box's lower bound). Nothing unless both
// dates are set.
std::optional<Long> StepDayBalEndDate(Long startDate, Long endDate, bool up, Long lowestEnd = kFirstSetDateSerial);

}  // namespace gravon
