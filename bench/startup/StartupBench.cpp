#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <utility>

namespace zeb {
namespace {

/// Fonts and pictures load on first use, which is no part of what is measured.
void WarmUp() {
    static bool done = false;
    if (std::exchange(done, true))
        return;
    FakePlatform machine;
    CMeroApp organiser(machine.platform);
    if (organiser.InitInstance())
        benchmark::DoNotOptimize(organiser.Frame()->grab());
}

qint64 TableBytes(const FakePlatform& machine) {
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(DataFolder(machine.settings)).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

/// From nothing to the first painted main window, on tables of `size`.
void StartUp(benchmark::State& state, SampleSize size) {
    WarmUp();
    FakePlatform machine;
    if (size.contacts > 0) {
        CMeroDoc document(machine.platform);
        if (!document.OpenDatabase() || !FillWithSampleData(document, size, CDateStr(2027, 3, 15))) {
            state.SkipWithError("The sample tables could not be made");
            return;
        }
    }
    state.counters["tables_MB"] = static_cast<double>(TableBytes(machine)) / 1e6;
    for (auto _ : state) {
        auto organiser = std::make_unique<CMeroApp>(machine.platform);
        if (!organiser->InitInstance()) {
            state.SkipWithError("The organiser did not start");
            return;
        }
        benchmark::DoNotOptimize(organiser->Frame()->grab());
        state.PauseTiming();
        organiser.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(StartUp, EmptyTables, SampleSize{})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartUp, LargeSet, LargeSet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace zeb
