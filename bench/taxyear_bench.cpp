// Speed of the tax-year helpers every calculation and box uses.
#include <benchmark/benchmark.h>

#include "taxyear/module1.h"
#include "taxyear/numbers.h"

using namespace gravon;

static void BM_TaxTableLookup(benchmark::State& state) {
    Module1 m;
    double income = 0;
    for (auto _ : state) {
        m.AnnualTaxable = income;
        TaxTableLookup(m);
        benchmark::DoNotOptimize(m.AnnualTax);
        // Income climbs by 1237.5 a call while below 800000, so it tops out at 800662.5 (799425 +
        // 1237.5) and then wraps to 0. The lookup is therefore timed over a spread of incomes, not
        // over one repeated value.
        income = income < 800000 ? income + 1237.5 : 0;
    }
}
BENCHMARK(BM_TaxTableLookup);

static void BM_ReadNumber(benchmark::State& state) {
    // The input has spaces between digit groups, a decimal part and trailing letters, so each call
    // reads more than a plain run of digits.
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumber(" 1 234 567.89abc"));
}
BENCHMARK(BM_ReadNumber);

static void BM_FormatDisplay(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatDisplay(1234567.895, 2));
}
BENCHMARK(BM_FormatDisplay);

static void BM_FormatGrouped(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatGrouped(1234567.895, "### ### ##0.00"));
}
BENCHMARK(BM_FormatGrouped);
