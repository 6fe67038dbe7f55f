// Speed of the fortnightly and weekly "&Calculate" and of the Spryla breakdown: the
// target is under 20 microseconds each.
#include <benchmark/benchmark.h>

#include "periodic/model/sprylamodel.h"
#include "periodic/model/weeklymodel.h"
#include "support/installedsetup.h"

using namespace gravon;
using namespace gravon::periodic;

namespace {

// A fresh PeriodState is built from the period's opening state on every iteration, so each timed
// CalculatePeriod starts from the same input rather than from the last call's results. The setup
// is read once, before the loop.
void Calculate(benchmark::State& state, const PeriodConstants& k, double salary, double bonus, Integer age) {
    const SetupValues setup = InstalledSetup();
    Module1 m;
    for (auto _ : state) {
        PeriodState s = OpeningPeriodState(k);
        s.Age = age;
        s.Salary = salary;
        s.Bonus = bonus;
        s.EmployerMedAid = 1000;
        s.EmployeeMedAid = 500;
        s.MedAidBeneficiaries = 3;
        s.ThisDays = k.defaultDays - 1;
        PeriodResults r;
        benchmark::DoNotOptimize(CalculatePeriod(k, setup, s, r, m));
        benchmark::DoNotOptimize(r.TotalTax);
    }
}

// Only AnnualTaxable is set inside the loop; the age of 40 is set once on the Module1 the calls
// share.
void Spryla(benchmark::State& state, double income) {
    Module1 m;
    m.SprylaAge = 40;
    for (auto _ : state) {
        m.AnnualTaxable = income;
        SprylaCalculate(m);
        benchmark::DoNotOptimize(m.SprylaAvgRateAfter);
    }
}

}  // namespace

BENCHMARK_CAPTURE(Calculate, fortnight_10000, kFortNightConstants, 10000, 0, 40)->Unit(benchmark::kMicrosecond);
// The largest salary and bonus, at age 75 rather than 40, are timed beside the ordinary fortnight
// case.
BENCHMARK_CAPTURE(Calculate, fortnight_top_bracket_bonus, kFortNightConstants, 9999999.99, 9999999.99, 75)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculate, week_5000_bonus, kWeeklyConstants, 5000, 10000, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Spryla, income_260000, 260000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Spryla, income_0, 0)->Unit(benchmark::kMicrosecond);
