// Speed of the travel allowance calculation: the target is under 20 µs a calculation.
#include <benchmark/benchmark.h>

#include "taxyear/dayserial.h"
#include "vehicle/model/travelallowance.h"

using namespace gravon;

namespace {

// The allowance input is filled once, before the timed loop, and only CalcAllowance is timed. The
// period runs from kTaxYearStart to kTaxYearStart + days - 1, counting both ends, so days 365
// gives a 365-day span. recordsKept and recordedBusinessKm choose the case.
void Allowance(benchmark::State& state, Integer recordsKept, double recordedBusinessKm, double days) {
    Module1 m;
    InitGlobals(m);
    AllowanceInputRecord& in = m.AllowanceInput;
    in.RecordsKept = recordsKept;
    in.VehicleValue = 250000;
    in.AllowanceReceived = 60000;
    in.ClosingKm = 52000;
    in.OpeningKm = 10000;
    in.RecordedBusinessKm = recordedBusinessKm;
    in.FuelCost = 30000;
    in.RepairCost = 8000;
    in.InsuranceCost = 6000;
    in.WearAndTear = 16000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcAllowance(m, kTaxYearStart, kTaxYearStart + days - 1));
        benchmark::DoNotOptimize(m.AllowanceResult.DeductionClaim);
    }
}

}  // namespace

// RecordsKept 0 is the deemed-cost pair and 1 the actual-cost pair. The 100- and 200-day cases
// shorten the period, and 0 recorded business km with records kept is the prescribed split.
BENCHMARK_CAPTURE(Allowance, deemed_cost_full_year, 0, 18000, 365)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Allowance, deemed_cost_part_year, 0, 18000, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Allowance, actual_cost_log_book, 1, 12000, 365)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Allowance, actual_cost_prescribed_split, 1, 0, 200)->Unit(benchmark::kMicrosecond);
