/*
 * Works simple daily interest between two day serials and steps the rate and end-date spinners;
 * the Module1 overload only forwards the program-wide fields.
 */
#include "finance/model/dailybalance.h"

#include <algorithm>

namespace gravon {

bool DayBalDateSet(Long serial) { return serial >= kFirstSetDateSerial; }

DayBalance CalcDayBalance(Single capital, Single ratePercent, Long startDate, Long endDate) {
    DayBalance b;
    if (DayBalDateSet(startDate) != DayBalDateSet(endDate)) return b;
    b.DayCount = endDate - startDate;
    // For example 1000 rand at 10 percent over 73 days: 1000 x 10 / 100 x 73 / 365 = 20.
    b.AccruedInterest = static_cast<Single>(double(capital) * double(ratePercent) / 100 * b.DayCount / 365);
    return b;
}

DayBalance CalcDayBalance(const Module1& m) {
    return CalcDayBalance(m.DayBalCapital, m.DayBalRate, m.DayBalStartDate, m.DayBalEndDate);
}

bool DayBalPrintable(const DayBalance& b) { return b.AccruedInterest > 0 && b.DayCount > 0; }

std::optional<SpinStep> StepDayBalRate(double shownRate, double step, bool up) {
    if (shownRate == 0) return std::nullopt;
    SpinStep s;
    if (up) {
        s.value = shownRate + step;
        // Wraps to the step, not to 0: at step 1, up from 39.5 gives 1.
        if (s.value > 40) s.value = step;
    } else {
        s.value = shownRate - step;
        if (s.value <= 0) {
            s.beep = true;
            s.value = 40;
        }
    }
    return s;
}

std::optional<Long> StepDayBalEndDate(Long startDate, Long endDate, bool up, Long lowestEnd) {
    if (!DayBalDateSet(startDate) || !DayBalDateSet(endDate)) return std::nullopt;
    if (up) return std::min(endDate + 1, kDayBalLastDate);
    // Down never goes below the start, so an end already equal to the start stays put.
    return std::max({endDate - 1, startDate, lowestEnd});
}

}  // namespace gravon
