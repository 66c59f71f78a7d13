#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <unistd.h>
#include <utility>

namespace zeb {
namespace {

/// A machine of doubles on which the organiser has run before, so that it asks for no hardware.
struct Machine : FakePlatform {
    Machine() { settings.Set(setting::FirstRun, false); }
};

/// Fonts and pictures load on first use, which is no part of what is measured.
void WarmUp() {
    static bool done = false;
    if (std::exchange(done, true))
        return;
    Machine machine;
    CMeroApp organiser(machine.platform);
    if (organiser.InitInstance())
        benchmark::DoNotOptimize(organiser.Frame()->grab());
}

/// What the process holds in memory now.
double ResidentMegabytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QFile::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

qint64 TableBytes(const FakePlatform& machine) {
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(DataFolder(machine.settings)).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

/// Lines that no key of ours matches, as a damaged settings file holds them, up to `bytes`.
void SpoilSettings(qint64 bytes) {
    QByteArray contents = ReadFile(SettingsFile()) + "[Junk]\n";
    for (int line = 0; contents.size() < bytes; ++line)
        contents +=
            "key" + QByteArray::number(line) + "=\x01\x7F damaged value " + QByteArray(48, '#') + '\n';
    WriteFile(SettingsFile(), contents.left(bytes));
}

/// From nothing to the first painted main window, on tables of `size`, with a settings file of at least
/// `settingsBytes`.
void StartUp(benchmark::State& state, SampleSize size, qint64 settingsBytes = 0) {
    WarmUp();
    Machine machine;
    if (settingsBytes > 0)
        SpoilSettings(settingsBytes);
    if (size.contacts > 0) {
        CMeroDoc document(machine.platform);
        if (!document.OpenDatabase() || !FillWithSampleData(document, size, CDateStr(2027, 3, 15))) {
            state.SkipWithError("The sample tables could not be made");
            return;
        }
    }
    state.counters["tables_MB"] = static_cast<double>(TableBytes(machine)) / 1e6;
    double resident = 0;
    for (auto _ : state) {
        auto organiser = std::make_unique<CMeroApp>(machine.platform);
        if (!organiser->InitInstance()) {
            state.SkipWithError("The organiser did not start");
            return;
        }
        benchmark::DoNotOptimize(organiser->Frame()->grab());
        state.PauseTiming();
        resident = std::max(resident, ResidentMegabytes());
        organiser.reset();
        QApplication::processEvents();
        // A start of the program reads the settings file afresh.
        WriteFile(SettingsFile(), ReadFile(SettingsFile()));
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
}

/// The share of a core that the program takes while it only waits, with the real clock ticking.
void Idle(benchmark::State& state) {
    WarmUp();
    Machine machine;
    CSystemClock clock;
    Platform platform{clock,           machine.port, machine.sound, machine.launcher, machine.messages,
                      machine.settings};
    CMeroApp organiser(platform);
    if (!organiser.InitInstance()) {
        state.SkipWithError("The organiser did not start");
        return;
    }
    for (auto _ : state) {
        const std::clock_t cpu = std::clock();
        QElapsedTimer wall;
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(std::chrono::seconds(5), &idle, &QEventLoop::quit);
        idle.exec();
        const double used = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        state.counters["core_percent"] = 100 * used / (static_cast<double>(wall.elapsed()) / 1000);
    }
}

BENCHMARK_CAPTURE(StartUp, EmptyTables, SampleSize{})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartUp, HugeSettings, SampleSize{}, qint64{1} << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(StartUp, LargeSet, LargeSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Idle)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace zeb
