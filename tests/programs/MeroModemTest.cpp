#include "programs/ScriptedModem.h"
#include "support/FakePlatform.h"
#include "support/VirtualDesktop.h"
#include "tablelayer/MeroDoc.h"

#include <QThread>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// The built organiser on a screen of its own, with a modem on a pseudo-terminal as COM1.
struct MeroModemTest : testing::Test, FakePlatform {
    void SetUp() override {
        desktop = CVirtualDesktop::Start();
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        ASSERT_TRUE(modem.IsReady());
        settings.Set({Setting(setting::FirstRun, false), Setting(setting::Hardware, "MODEM"),
                      Setting(setting::PortDevices[0], modem.Device())});
        mero.setProcessEnvironment(desktop->Environment(home.Path()));
        mero.setProcessChannelMode(QProcess::MergedChannels);
    }

    void TearDown() override {
        if (mero.state() != QProcess::NotRunning) {
            mero.kill();
            mero.waitForFinished();
        }
    }

    /// Plays the modem until `done` holds, or the time is up.
    bool ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        QDeadlineTimer deadline(limit);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            modem.Serve();
            QThread::msleep(10);
        }
        return true;
    }

    std::optional<QString> WindowWhileServing(const QString& name, std::chrono::milliseconds limit) {
        std::optional<QString> window;
        ServeUntil([&] { return (window = desktop->WaitForWindow(name, 50ms)).has_value(); }, limit);
        return window;
    }

    CScriptedModem modem;
    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess mero;
};

TEST_F(MeroModemTest, TheProbeFindsCallerIdAndACallerIsLogged) {
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto main = WindowWhileServing("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(main) << "No main window; the program said: " << mero.readAll().toStdString();
    EXPECT_THAT(modem.Commands(), testing::ElementsAre("", "AT+VCID=1"));

    modem.Send("\r\nRING\r\n");
    modem.Send("\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n");
    // With the call window the user closes it; without it the call rings until the program ends.
    if (const auto call = WindowWhileServing("Incoming Call", 5s)) {
        ASSERT_TRUE(desktop->Type(*call, {"Escape"}));
    }
    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(ServeUntil([&] { return mero.waitForFinished(10); }, 30s)) << "File > Exit did not end it";
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    ASSERT_EQ(document.Calls().RecordCount(), 1U);
    const CallRecord call = document.ReadCallRecord(1).value_or(CallRecord());
    EXPECT_EQ(call.firstName, "QUILL MARA");
    EXPECT_EQ(call.homePhone, "2025550101");
    EXPECT_EQ(call.inCall, "I");
    EXPECT_EQ(call.newNumber, "Y");
    EXPECT_THAT(call.duration.toStdString(), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
    const QByteArray trace = ReadFile(DataFolder(settings) + "/trace.dat");
    EXPECT_TRUE(trace.startsWith("(1)")) << trace.left(60).toStdString();
}

} // namespace
} // namespace zeb
