// Speed of the loan buster, loan comparison, daily balance and inflation calculations:
// each is to take under 1 ms, the loan buster's period search with its cent raise in its
// worst cases included.
#include <benchmark/benchmark.h>

#include "finance/model/dailybalance.h"
#include "finance/model/inflation.h"
#include "finance/model/loanbuster.h"
#include "finance/model/loancomparison.h"

using namespace gravon;

namespace {

void Buster(benchmark::State& state, double principal, Integer period, double rate, double extra) {
    for (auto _ : state) {
        Module1 m;
        m.BusterPrincipal = principal;
        m.BusterRate = static_cast<Single>(rate);
        m.BusterExtraPayment = extra;
        BusterFigures f;
        f.BusterPeriod = period;
        BBCalc(m, f, extra);
        benchmark::DoNotOptimize(f.TotalSaving);
    }
}

void Comparison(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CompareTerms(99999999.99, 50));
}

void DayBal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CalcDayBalance(98765432.10f, 7.3f, 41334, 41334 + 10960));
}

void Inflation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ProjectInflation(99999999, 40, 30));
}

}  // namespace

BENCHMARK_CAPTURE(Buster, worked_case, 100000, 240, 12, 100)->Unit(benchmark::kMicrosecond);
// All 600 months tried, none found.
BENCHMARK_CAPTURE(Buster, no_period_in_600_months, 99999999.99, 600, 0.01, 0)->Unit(benchmark::kMicrosecond);
// A large principal over a long period with an extra of ten times the repayment: a short
// new period and a raise of many cents.
BENCHMARK_CAPTURE(Buster, large_raise, 99999999.99, 600, 0.25, 1700000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Buster, large_raise_high_rate, 99999999.99, 600, 50, 41666000)->Unit(benchmark::kMicrosecond);
// One repayment beyond the principal and a month's interest.
BENCHMARK_CAPTURE(Buster, one_repayment_too_many, 99999999.99, 2, 50, 500000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Comparison)->Unit(benchmark::kMicrosecond);
BENCHMARK(DayBal)->Unit(benchmark::kMicrosecond);
BENCHMARK(Inflation)->Unit(benchmark::kMicrosecond);
