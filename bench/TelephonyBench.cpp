#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "app/MeroView.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "platform/ProfileFile.h"
#include "sets/SampleSets.h"
#include "support/FakePlatform.h"
#include "support/ScriptedModem.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallWindow.h"
#include "telephony/ModemProbe.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace zeb {
namespace {

/// The organiser on a sample set with a modem that answers at once, and a caller of the set.
struct Organiser {
    explicit Organiser(BenchSet set = BenchSet::Large) {
        settings.Set({Setting(setting::FirstRun, false), Setting(setting::Hardware, "MODEM")});
        machine.port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
        ready = StoreSampleSet(machine.platform, set);
        // A copy: the sample set is a temporary, and a reference into it would dangle.
        const PhoneRecord caller = CSampleData(SizeOf(set), SampleDay).Contacts()[SizeOf(set).contacts / 2];
        message = "\r\nRING\r\n\r\nDATE = 0315\r\nTIME = 1000\r\nNMBR = " + caller.homePhone.toLatin1() +
                  "\r\nNAME = " + caller.callIdName.toLatin1() + "\r\n";
        app = std::make_unique<CMeroApp>(machine.platform);
        ready = ready && app->InitInstance();
    }

    /// The message arrives, and the tick after it finds the line quiet and takes it in.
    CCallWindow* Ring() {
        machine.port.incoming = message;
        machine.clock.Advance(Milliseconds(800));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* call = qobject_cast<CCallWindow*>(window); call && call->isVisible())
                return call;
        }
        return nullptr;
    }

    FakePlatform machine;
    CSettings& settings = machine.settings;
    std::unique_ptr<CMeroApp> app;
    QByteArray message;
    bool ready = false;
};

/// Milliseconds of a start of the organiser on empty tables, the yardstick of both call figures.
double EmptyStart() {
    FakePlatform machine;
    machine.settings.Set(setting::FirstRun, false);
    double fastest = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        CMeroApp organiser(machine.platform);
        if (!organiser.InitInstance())
            return 0;
        benchmark::DoNotOptimize(organiser.Frame()->grab());
        fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

/// Sets the counters that compare the mean time of `state` with a start on empty tables.
void CompareWithEmptyStart(benchmark::State& state, double totalMs) {
    const double start = EmptyStart();
    state.counters["empty_start_ms"] = start;
    if (start > 0 && state.iterations() > 0)
        state.counters["of_empty_start"] = totalMs / static_cast<double>(state.iterations()) / start;
}

/// From a complete caller-ID message to the filled and painted incoming-call window.
void CallerMessageToWindow(benchmark::State& state, BenchSet set) {
    Organiser organiser(set);
    if (!organiser.ready)
        return state.SkipWithError("The organiser did not start");
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CCallWindow* window = organiser.Ring();
        if (!window)
            return state.SkipWithError("No call window");
        benchmark::DoNotOptimize(window->grab());
        total += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        window->accept();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    CompareWithEmptyStart(state, total);
}

/// From closing the incoming-call window to the call logged and selected in the call log.
void CloseToLoggedCall(benchmark::State& state) {
    Organiser organiser;
    if (!organiser.ready)
        return state.SkipWithError("The organiser did not start");
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCallWindow* window = organiser.Ring();
        if (!window)
            return state.SkipWithError("No call window");
        const RecordNumber before = organiser.app->View()->Lists().SelectedCall();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        window->accept();
        QApplication::processEvents();
        total += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (organiser.app->View()->Lists().SelectedCall() == before)
            return state.SkipWithError("The call was not selected");
    }
    CompareWithEmptyStart(state, total);
}

/// Opening a pseudo-terminal at 2400 baud and the whole probe, against a modem that answers at once.
void OpenPortAndProbe(benchmark::State& state) {
    CScriptedModem modem;
    if (!modem.IsReady())
        return state.SkipWithError("No pseudo-terminal");
    std::atomic<bool> stop = false;
    std::thread serving([&] {
        while (!stop) {
            modem.Serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const CProfileFile cid = CProfileFile::Load(":/ZEBORG.CID").value_or(CProfileFile());
    CSystemClock clock;
    for (auto _ : state) {
        auto port = MakeSystemSerialPort();
        if (!port->Open(modem.Device()) || !port->SetBaudRate(2400)) {
            state.SkipWithError("The pseudo-terminal did not open");
            break;
        }
        benchmark::DoNotOptimize(DetectCallerIdModem(*port, clock, cid, QString()));
    }
    stop = true;
    serving.join();
}

BENCHMARK_CAPTURE(CallerMessageToWindow, LargeSet, BenchSet::Large)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(CallerMessageToWindow, HugeSet, BenchSet::Huge)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(CloseToLoggedCall)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenPortAndProbe)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace zeb
