#pragma once
// Inflation projection: a present cost carried over whole years at a yearly rate, its
// future value and its buying power, and the two spinners that step the period and the
// rate. Units: rand, whole years, percent a year (negative for deflation).

#include <optional>

#include "finance/model/spinstep.h"
#include "taxyear/module1.h"

namespace gravon {

struct InflationProjection {
    double futureValue = 0;  // what the same thing costs after the period
    double buyingPower = 0;  // what the present amount is then worth in today's money
};

// Compounds year by year (not by a power), for years 1 .. period (none for 0):
// future = future x r / 100 + future; power = power - power x r / (100 + r).
// The rate may not be -100 (the rate box keeps it between -5 and 40).
InflationProjection ProjectInflation(double presentCost, double period, double ratePercent);

// CalcInflation on the program-wide values: InflationFutureValue and InflationBuyingPower
// from InflationPresentCost, InflationPeriod and InflationRate.
void CalcInflation(Module1& m);

// Above 9 999 999 999 a future value is not shown (a label takes the box's place).
inline constexpr double kLargestShownFutureValue = 9999999999.0;
bool FutureValueTooLarge(double futureValue);

// The print guard: a future value other than 0 that can be shown.
bool InflationPrintable(const Module1& m);

// The rate spinner on the number the rate box reads: +/- 0.25, cycling through -5 .. 30;
// stepping up onto exactly 0 beeps, and up from above 30 gives -5.
SpinStep StepInflationRate(double shownRate, bool up);

// The period spinner on the number the period box reads: +/- 1, cycling through 1 .. 40;
// down onto 0 beeps and gives 40. Nothing when the box reads 0.
std::optional<SpinStep> StepInflationPeriod(double shownPeriod, bool up);

}  // namespace gravon
