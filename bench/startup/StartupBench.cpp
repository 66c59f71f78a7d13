#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "platform/Folders.h"
#include "sets/SampleSets.h"
#include "support/FakePlatform.h"
#include "tablelayer/MeroDoc.h"
#include "tablelayer/RecordTable.h"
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

/// The tables that a start finds.
enum class Found { EmptyTables, LargeSet, HugeSet };

[[nodiscard]] bool Store(FakePlatform& machine, Found found) {
    return found == Found::EmptyTables ||
           StoreSampleSet(machine.platform, found == Found::HugeSet ? BenchSet::Huge : BenchSet::Large);
}

/// Starts the organiser, paints its window and ends it again; returns its resident megabytes at the peak.
/// Only the start and the painting are timed, and nothing outside the benchmark's loop.
double StartOnce(benchmark::State& state, FakePlatform& machine, bool timed = true) {
    // A start of the program reads the settings file afresh.
    CSettings settings(SettingsFile(), machine.messages);
    Platform platform{machine.clock,    machine.port,     machine.sound,
                      machine.launcher, machine.messages, settings};
    auto organiser = std::make_unique<CMeroApp>(platform);
    if (!organiser->InitInstance()) {
        state.SkipWithError("The organiser did not start");
        return 0;
    }
    benchmark::DoNotOptimize(organiser->Frame()->grab());
    if (timed)
        state.PauseTiming();
    const double resident = ResidentMegabytes();
    organiser.reset();
    QApplication::processEvents();
    if (timed)
        state.ResumeTiming();
    return resident;
}

/// From nothing to the first painted main window.
void StartUp(benchmark::State& state, Found found) {
    WarmUp();
    Machine machine;
    if (!Store(machine, found))
        return state.SkipWithError("The sample tables could not be made");
    state.counters["tables_MB"] = static_cast<double>(TableBytes(machine)) / 1e6;
    double resident = 0;
    for (auto _ : state)
        resident = std::max(resident, StartOnce(state, machine));
    state.counters["resident_MB"] = resident;
}

/// A start on empty tables with a settings file of `bytes`, the lines past its own ones such as no key of
/// ours matches, as in a damaged file.
void StartUpWithSettingsOf(benchmark::State& state, qint64 bytes) {
    WarmUp();
    Machine machine;
    QByteArray contents = ReadFile(SettingsFile()) + "[Junk]\n";
    for (int line = 0; contents.size() < bytes; ++line)
        contents +=
            "key" + QByteArray::number(line) + "=\x01\x7F damaged value " + QByteArray(48, '#') + '\n';
    WriteFile(SettingsFile(), contents.left(bytes));
    for (auto _ : state)
        StartOnce(state, machine);
}

/// The first start on tables that another program wrote, without the index files: every tag is built.
void FirstOpenWithoutIndexes(benchmark::State& state, Found found) {
    WarmUp();
    Machine machine;
    if (!Store(machine, found))
        return state.SkipWithError("The sample tables could not be made");
    const QDir data(DataFolder(machine.settings));
    double resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& index : data.entryList({"*.MDX"}, QDir::Files))
            QFile::remove(data.filePath(index));
        state.ResumeTiming();
        resident = std::max(resident, StartOnce(state, machine));
    }
    state.counters["resident_MB"] = resident;
}

/// A start that finds every tenth call deleted, and so packs the call log before it fills the lists.
/// Each start finds the same tables: they are put back before it and written out to the disk, so that
/// the start does not wait behind the write-back of that copy (a user's tables were written long before).
/// The first pack runs untimed: it is the first use of the memory that the page cache of its new files
/// takes, which on a virtual machine may first have to be handed back by the host.
void StartUpPack(benchmark::State& state, Found found) {
    WarmUp();
    Machine machine;
    if (!Store(machine, found))
        return state.SkipWithError("The sample tables could not be made");
    RecordNumber deleted = 0;
    {
        CMeroDoc document(machine.platform);
        if (!document.OpenDatabase())
            return state.SkipWithError("The tables did not open");
        CBulkScope bulk(document);
        const RecordNumber count = document.Calls().RecordCount();
        for (RecordNumber number = 1; number <= count; number += 10)
            std::ignore = document.DeleteCallRecord(number);
        deleted = (count + 9) / 10;
    }
    const QString data = DataFolder(machine.settings);
    const QString unpacked = data + "-unpacked";
    if (!QDir().mkpath(unpacked) || !CopyTables(data, unpacked))
        return state.SkipWithError("The tables could not be kept");
    const auto putBack = [&] {
        if (!CopyTables(unpacked, data))
            return false;
        ::sync();
        return true;
    };
    if (!putBack())
        return state.SkipWithError("The tables could not be put back");
    StartOnce(state, machine, false);
    for (auto _ : state) {
        state.PauseTiming();
        if (!putBack())
            return state.SkipWithError("The tables could not be put back");
        state.ResumeTiming();
        StartOnce(state, machine);
    }
    state.counters["deleted"] = static_cast<double>(deleted);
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

BENCHMARK_CAPTURE(StartUp, EmptyTables, Found::EmptyTables)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartUpWithSettingsOf, OneMegabyte, qint64{1} << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(StartUp, LargeSet, Found::LargeSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(StartUp, HugeSet, Found::HugeSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(FirstOpenWithoutIndexes, LargeSet, Found::LargeSet)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Two starts, since one varies by a tenth with the machine's load and the files' cache.
BENCHMARK_CAPTURE(FirstOpenWithoutIndexes, HugeSet, Found::HugeSet)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(StartUpPack, LargeSet, Found::LargeSet)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartUpPack, HugeSet, Found::HugeSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Idle)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace zeb
