// Speed of the loans calculator: every solve under 1 ms in its worst case (the period
// search's cent raise over half the largest principal, all 600 months tried, the rate
// search up to its cap), the 600-row monthly grid filled under 50 ms, and 600 Amort rows
// written with the preview opened under 500 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "finance/frmloans.h"
#include "finance/loanstate.h"
#include "finance/model/loanschedule.h"
#include "finance/model/loansolver.h"
#include "platform/appcontext.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "support/windowprogram.h"

using namespace gravon;

namespace {

using cases::LoanState;

void Solve(benchmark::State& state, const char* mode, double principal, double period, double rate, double repayment) {
    const Module1 start = LoanState(mode, principal, period, rate, repayment);
    for (auto _ : state) {
        Module1 m = start;
        benchmark::DoNotOptimize(LoanCalc(m));
        benchmark::DoNotOptimize(m.LoanRepayment);
    }
}

void Schedules(benchmark::State& state) {
    Module1 m = LoanState("Monthly repayment", 99999999.99, 600, 50, 0);
    RPAYMENT(m);
    for (auto _ : state) {
        CalcAnnAmort(m);
        benchmark::DoNotOptimize(m.YearCapital[50]);
    }
}

// The window over a temporary program folder, offscreen.
struct LoansWindow : test::WindowTestProgram {
    LoansWindow() : WindowTestProgram(test::StartState::Initialised) {
        test::EnsureWidgetApplication();
        state.LoanPrincipal = 100000;
        state.LoanPeriod = 600;
        state.LoanRate = 12;
        RPAYMENT(state);
        window = std::make_unique<frmLoans>(app);
        window->show();
    }
    ~LoansWindow() { window.reset(); }
    void click(const char* name) { window->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    std::unique_ptr<frmLoans> window;
};

void MonthlyGrid(benchmark::State& state) {
    LoansWindow w;
    for (auto _ : state) w.click("cmdMonAmort");
}

void PrintMonthlySchedule(benchmark::State& state) {
    LoansWindow w;
    w.window->IncludeAmort = 1;
    w.window->AmortKind = 1;
    for (auto _ : state) {
        w.click("cmdVR");
        state.PauseTiming();
        delete w.report.lastPreview();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(Solve, repayment_600_at_50, "Monthly repayment", 99999999.99, 600, 50, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, principal_600_at_50, "Principal amount", 0, 600, 50, 9999999.99)->Unit(benchmark::kMicrosecond);
// Every month tried, none found.
BENCHMARK_CAPTURE(Solve, period_none_in_600, "Repayment period", 99999999.99, 0, 0.001, 0.02)->Unit(benchmark::kMicrosecond);
// One month short of the principal: the raise covers half of it, five billion cents.
BENCHMARK_CAPTURE(Solve, period_raise_half_principal, "Repayment period", 99999999.99, 0, 0.001, 50000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, period_raise_largest, "Repayment period", 99999999.99, 0, 50, 9999999.99)
    ->Unit(benchmark::kMicrosecond);
// The rate search up to its cap, and the longest search that finds an answer.
BENCHMARK_CAPTURE(Solve, rate_to_the_cap, "Interest rate", 0.01, 1, 0, 9999999.99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, rate_600_months, "Interest rate", 100000, 600, 0, 4166.67)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schedules)->Unit(benchmark::kMicrosecond);
BENCHMARK(MonthlyGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintMonthlySchedule)->Unit(benchmark::kMillisecond)->Iterations(5);
