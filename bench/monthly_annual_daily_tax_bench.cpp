// Speed of the monthly, annual and daily employees' tax calculations: each click of
// "&Calculate" should take well under 20 microseconds.
#include <benchmark/benchmark.h>

#include "periodic/model/annualmodel.h"
#include "periodic/model/dailymodel.h"
#include "periodic/model/monthlymodel.h"
#include "support/installedsetup.h"

using namespace gravon;
using namespace gravon::periodic;

namespace {

// The setup is read once, before the timed loop, so reading it is not part of the measured time,
// and one Module1 serves every run.
void Monthly(benchmark::State& state) {
    const SetupValues setup = InstalledSetup();
    Module1 m;
    for (auto _ : state) {
        // The inputs are built anew inside the loop, so each run starts from the same values, and
        // building them is timed along with the calculation.
        MonthlyValues v;
        v.EmployeeAge = 40;
        v.Salary = 20000;
        v.BonusAmount = 5000;
        v.TravelAllowance = 3000;
        v.EmployeeMedAid = 1000;
        v.MedAidMembers = 3;
        v.StartDate = 41349;  // 16/03/2013
        // DoNotOptimize keeps the result in use, so the calculation cannot be dropped as unused.
        benchmark::DoNotOptimize(CalculateMonthly(m, v, setup));
    }
}

void Annual(benchmark::State& state) {
    const SetupValues setup = InstalledSetup();
    Module1 m;
    for (auto _ : state) {
        AnnualValues v;
        v.EmployeeAge = 40;
        v.Salary = 120000;
        v.Commission = 6000;
        v.BonusAmount = 20000;
        v.EmployerMedAid = 4800;
        // Every entry of MembersByMonth is set to 3.
        v.MembersByMonth.fill(3);
        v.StartDate = 41440;  // 15/06/2013
        // The two serials are 152 days apart (41592 - 41440).
        v.EndDate = 41592;    // 14/11/2013
        benchmark::DoNotOptimize(CalculateAnnual(m, v, setup));
    }
}

void Daily(benchmark::State& state) {
    const SetupValues setup = InstalledSetup();
    Module1 m;
    for (auto _ : state) {
        DailyValues v;
        v.EmployeeAge = 64;
        v.Salary = 400;
        v.TravelAllowance = 100;
        v.EmployerMedAid = 50;
        v.MedAidMembers = 3;
        benchmark::DoNotOptimize(CalculateDaily(m, v, setup));
    }
}

}  // namespace

// Reported in microseconds, the scale of the 20-microsecond goal.
BENCHMARK(Monthly)->Unit(benchmark::kMicrosecond);
BENCHMARK(Annual)->Unit(benchmark::kMicrosecond);
BENCHMARK(Daily)->Unit(benchmark::kMicrosecond);
