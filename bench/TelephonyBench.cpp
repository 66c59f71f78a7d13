#include "app/MeroApp.h"
#include "platform/ProfileFile.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "support/ScriptedModem.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallWindow.h"
#include "telephony/ModemProbe.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace zeb {
namespace {

/// The organiser on the large sample set with a modem that answers at once, and a caller of the set.
struct Organiser {
    Organiser() {
        settings.Set({Setting(setting::FirstRun, false), Setting(setting::Hardware, "MODEM")});
        machine.port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
        {
            CMeroDoc document(machine.platform);
            ready = document.OpenDatabase() && FillWithSampleData(document, LargeSet, CDateStr(2027, 3, 15));
        }
        const PhoneRecord& caller =
            CSampleData(LargeSet, CDateStr(2027, 3, 15)).Contacts()[LargeSet.contacts / 2];
        message = "\r\nRING\r\n\r\nDATE = 0315\r\nTIME = 1000\r\nNMBR = " + caller.homePhone.toLatin1() +
                  "\r\nNAME = " + caller.lastName.toUpper().toLatin1() + "\r\n";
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

/// From a complete caller-ID message to the filled and painted incoming-call window.
void CallerMessageToWindow(benchmark::State& state) {
    Organiser organiser;
    if (!organiser.ready)
        return state.SkipWithError("The organiser did not start");
    for (auto _ : state) {
        CCallWindow* window = organiser.Ring();
        if (!window)
            return state.SkipWithError("No call window");
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window->accept();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

/// From closing the incoming-call window to the call logged and selected in the call log.
void CloseToLoggedCall(benchmark::State& state) {
    Organiser organiser;
    if (!organiser.ready)
        return state.SkipWithError("The organiser did not start");
    for (auto _ : state) {
        state.PauseTiming();
        CCallWindow* window = organiser.Ring();
        if (!window)
            return state.SkipWithError("No call window");
        state.ResumeTiming();
        window->accept();
        QApplication::processEvents();
    }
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

BENCHMARK(CallerMessageToWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CloseToLoggedCall)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenPortAndProbe)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace zeb
