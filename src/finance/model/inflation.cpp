/*
 * Projects a present cost over whole years of inflation and steps the rate and period spinners;
 * CalcInflation writes the projection into Module1, which InflationPrintable then reads.
 */
#include "finance/model/inflation.h"

namespace gravon {

InflationProjection ProjectInflation(double presentCost, double period, double ratePercent) {
    const double r = ratePercent;
    InflationProjection p{presentCost, presentCost};
    // A fractional period runs whole years only: 2.5 runs years 1 and 2. At 10 percent on 100,
    // future goes 110 then 121, buying power 90.91 then 82.64.
    for (double year = 1; year <= period; ++year) {
        p.futureValue = p.futureValue * r / 100 + p.futureValue;
        p.buyingPower = p.buyingPower - p.buyingPower * r / (100 + r);
    }
    return p;
}

void CalcInflation(Module1& m) {
    const InflationProjection p = ProjectInflation(m.InflationPresentCost, m.InflationPeriod, m.InflationRate);
    m.InflationFutureValue = p.futureValue;
    m.InflationBuyingPower = p.buyingPower;
}

bool FutureValueTooLarge(double futureValue) { return futureValue > kLargestShownFutureValue; }

bool InflationPrintable(const Module1& m) {
    return m.InflationFutureValue != 0 && !FutureValueTooLarge(m.InflationFutureValue);
}

SpinStep StepInflationRate(double shownRate, bool up) {
    SpinStep s;
    if (up) {
        s.value = shownRate + 0.25;
        // The beep is tested before the wrap, so only reaching exactly 0, from -0.25, sounds it.
        s.beep = s.value == 0;
        if (s.value > 30) s.value = -5;
    } else {
        s.value = shownRate - 0.25;
        if (s.value < -5) s.value = 30;
    }
    return s;
}

std::optional<SpinStep> StepInflationPeriod(double shownPeriod, bool up) {
    if (shownPeriod == 0) return std::nullopt;
    SpinStep s;
    if (up) {
        s.value = shownPeriod + 1;
        if (s.value > 40) s.value = 1;
    } else {
        s.value = shownPeriod - 1;
        // Up from 40 gives 1; down from 1 gives 40 with a beep.
        if (s.value == 0) {
            s.beep = true;
            s.value = 40;
        }
    }
    return s;
}

}  // namespace gravon
