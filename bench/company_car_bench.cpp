// Speed of the company car window over a list of 1 000 vehicles: "&Calculate" (two runs
// over the list and the boxes written) under 10 ms, and a print (1 000 compcar rows
// written in one transaction and the preview opened on its first pages) under 300 ms.
// PrintToWholePreview waits, after that, for the whole list to be laid out and shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "platform/appcontext.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "support/windowprogram.h"
#include "taxyear/dayserial.h"
#include "vehicle/frm2012compcar.h"
#include "vehicle/model/companycar.h"

using namespace gravon;

namespace {

constexpr int kVehicles = 1000;

// A list of cars of every kind: prices across the cost scale, part years, log books,
// the SARS fuel table, a maintenance plan on every third.
void FillList(Module1& m) {
    m.VehicleRecord.assign(kVehicles + 1, VehicleEntry{});
    for (int k = 1; k <= kVehicles; ++k) {
        VehicleEntry& e = m.VehicleRecord[static_cast<std::size_t>(k)];
        e.CCRegNumber = "CA " + std::to_string(100000 + k);
        e.CCMake = "Make";
        e.CCModel = "Model <" + std::to_string(k) + ">";
        e.CCPrice = 50000 + 530.0 * k;
        e.MaintIncluded = k % 3 == 0;
        e.EndMileage = k % 2 ? 20000 + 17.0 * k : 0;
        e.StartMileage = k % 2 ? 1000 : 0;
        e.TotalDistance = 15000 + k;
        e.BusDistance = 4000 + 3.0 * k;
        e.ActualExpEmployee = 9000;
        e.SARSTable = k % 4 == 0;
        e.FuelReimbEmployer = 1000;
        e.EmpPaidInsurance = 5000;
        e.EmpPaidLicence = 450;
        e.EmpPaidMaintenance = 2000;
        e.BussMilage = k % 5 != 0;
        e.CCStartDate = kTaxYearStart + k % 200;
        e.CCEndDate = kTaxYearEnd - k % 100;
    }
    m.VehicleCount = kVehicles;
    m.AutoSplit3802 = 1;
    m.Actual3802 = 40000000;
}

// The window over a temporary program folder, offscreen, holding the list.
struct CompCarWindow : test::WindowTestProgram {
    CompCarWindow() : WindowTestProgram(test::StartState::Initialised) {
        test::EnsureWidgetApplication();
        FillList(state);
        window = std::make_unique<frm2012CompCar>(app);
        window->Load();
        window->show();
    }
    ~CompCarWindow() { window.reset(); }
    void click(const char* name) { window->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    std::unique_ptr<frm2012CompCar> window;
};

void Calculate(benchmark::State& state) {
    CompCarWindow w;
    for (auto _ : state) w.click("cmdCalculate");
}

void CalculateModel(benchmark::State& state) {
    Module1 m;
    FillList(m);
    m.CurrentVehicle = m.ShownVehicle = 1;
    CompCarWork work;
    for (auto _ : state) {
        GiveOnlyEntryTheTotal(m);
        benchmark::DoNotOptimize(CompCarCalc(m, work));
        benchmark::DoNotOptimize(CompCarCalc(m, work));
    }
}

void PrintToPreview(benchmark::State& state) {
    CompCarWindow w;
    for (auto _ : state) {
        w.click("cmdPrint");
        w.click("cmdVR");
        state.PauseTiming();
        delete w.report.lastPreview();
        state.ResumeTiming();
    }
}

void PrintToWholePreview(benchmark::State& state) {
    CompCarWindow w;
    for (auto _ : state) {
        w.click("cmdPrint");
        w.click("cmdVR");
        benchmark::DoNotOptimize(w.report.lastPreview()->document().pageCount());
        state.PauseTiming();
        delete w.report.lastPreview();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(Calculate)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateModel)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPreview)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PrintToWholePreview)->Unit(benchmark::kMillisecond)->Iterations(3);
