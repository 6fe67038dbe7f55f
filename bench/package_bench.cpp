// Speed of the net-to-gross search: the target is under 10 ms for R1 000 000 a month.
#include <benchmark/benchmark.h>

#include "package/model/packagemodel.h"
#include "support/installedsetup.h"

using namespace gravon;

namespace {

// The setup is copied once per case with its PensionCont replaced, outside the timed loop; inputs
// and results are made fresh in each run, so no search starts from an earlier search's answer.
void Search(benchmark::State& state, PackagePeriod period, double required, double pensionCont) {
    SetupValues setup = InstalledSetup();
    setup.PensionCont = pensionCont;
    for (auto _ : state) {
        PackageInputs in;
        in.TaxpayerAge = 40;
        in.NetRequired = required;
        PackageResults r;
        // Both the returned value and the trial salary are kept in use, so neither the search nor
        // its last trial can be optimised away.
        benchmark::DoNotOptimize(GrossUpSearch(period, setup, in, r));
        benchmark::DoNotOptimize(r.TrialSalary);
    }
}

}  // namespace

BENCHMARK_CAPTURE(Search, R20000_a_month, PackagePeriod::Monthly, 20000, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, R1000000_a_month, PackagePeriod::Monthly, 1000000, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, R99999999_a_year, PackagePeriod::Annual, 99999999, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, R99999999_a_year_pension_90, PackagePeriod::Annual, 99999999, 90)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, unreachable_pension_100, PackagePeriod::Monthly, 20000, 100)
    ->Unit(benchmark::kMicrosecond);
