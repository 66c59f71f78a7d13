/*
 * Runs the built organiser as a child process on a virtual screen, drives it with keys and
 * signals, and judges it by its exit, its windows and the files in its temporary home. The fixture
 * fixes the environment before a test calls Start(), whose window id then addresses the
 * keystrokes. Tests that check the saved settings first wait for the process to end, because the
 * position is written as the main window goes.
 */
#include "support/FakePlatform.h"
#include "support/VirtualDesktop.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// The built organiser on a screen of its own, with an empty home folder.
struct MeroProgramTest : testing::Test {
    // A skip here keeps the test body from running, but TearDown() still runs; it then finds a
    // process that was not started and leaves it alone.
    void SetUp() override {
        desktop = CVirtualDesktop::Start();
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        mero.setProcessEnvironment(desktop->Environment(home.path()));
        mero.setProcessChannelMode(QProcess::MergedChannels);
    }

    // A failed ASSERT leaves the test body with the program still running. Waiting after the kill
    // makes sure it is gone before its screen and home folder are destroyed.
    void TearDown() override {
        if (mero.state() != QProcess::NotRunning) {
            mero.kill();
            mero.waitForFinished();
        }
    }

    /// Starts it, through `shell` when that is given, and waits for its main window.
    std::optional<QString> Start(const QString& shell = {}) {
        // With `sh -c`, the argument after the command text becomes $0, here the program's path.
        // The exec replaces the shell, so processId() is the organiser's own and signals sent to
        // it reach the program, not a shell around it.
        if (shell.isEmpty())
            mero.start(BuiltProgram("mero"));
        else
            mero.start("/bin/sh", {"-c", shell + "; exec \"$0\"", BuiltProgram("mero")});
        if (!mero.waitForStarted(10000))
            return std::nullopt;
        const auto window = desktop->WaitForWindow("ZEB Organizer with Caller ID - V1.5", 30s);
        EXPECT_TRUE(window) << "No main window; the program "
                            << (mero.state() == QProcess::Running ? "runs" : "ended")
                            << " and said: " << mero.readAll().toStdString()
                            << "\nWindows: " << desktop->WindowNames().toStdString();
        return window;
    }

    [[nodiscard]] QString Settings() const {
        return QString::fromLatin1(ReadFile(home.path() + "/.config/zeborg/ZEBORG.INI"));
    }

    [[nodiscard]] QString DataFile(const QString& name) const {
        return home.path() + "/.local/share/zeborg/" + name;
    }

    QTemporaryDir home;
    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess mero;
};

TEST_F(MeroProgramTest, AFirstRunLeftThroughFileExitLeavesItsFilesBehind) {
    const auto window = Start();
    ASSERT_TRUE(window);
    const auto hardware = desktop->WaitForWindow("Setup Communications Port", 30s);
    ASSERT_TRUE(hardware) << "The first run asks for no hardware";
    ASSERT_TRUE(desktop->Type(*hardware, {"Escape"}));

    ASSERT_TRUE(desktop->Type(*window, {"alt+f", "x"}));
    ASSERT_TRUE(mero.waitForFinished(30000)) << "File > Exit did not end the program";
    EXPECT_EQ(mero.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();

    const QString settings = Settings();
    for (const char* line : {"[Position]", "left=", "top=", "width=", "height=", "rebuild=0", "firstrun=0"}) {
        EXPECT_THAT(settings.toStdString(), testing::HasSubstr(line));
    }
    for (const char* table : {"CALLS", "DATAFILE", "APPOINTM", "TODO"}) {
        for (const char* extension : {".DBF", ".MDX", ".DBT"}) {
            EXPECT_TRUE(QFile::exists(DataFile(table + QString(extension)))) << table << extension;
        }
    }
    // A missing file has size 0 here, so this checks that it exists as well.
    EXPECT_EQ(QFileInfo(DataFile("trace.dat")).size(), 1500);
    // The tables found above prove that the folder exists; a missing one would show no permissions
    // either.
    EXPECT_EQ(QFileInfo(home.path() + "/.local/share/zeborg").permissions() & QFile::ReadOther,
              QFile::Permissions());
}

TEST_F(MeroProgramTest, ThePositionIsThatOfTheWholeWindowFrameIncluded) {
    // Has to be there before the start. With firstrun=0 no hardware dialog takes the keys meant
    // for the main window.
    WriteFile(home.path() + "/.config/zeborg/ZEBORG.INI",
              "[Preferences]\nfirstrun=0\n[Position]\nleft=100\ntop=60\nwidth=760\nheight=560\n");
    const auto window = Start();
    ASSERT_TRUE(window);
    // The window manager's frame takes its share of the size; the inside is smaller by it.
    std::optional<QSize> inside;
    // The frame may come after the window itself, so the size is polled for about 5 seconds (100
    // times 50 ms) until the height drops below 560.
    for (int tries = 0; tries < 100 && !(inside && inside->height() < 560); ++tries) {
        QThread::msleep(50);
        inside = desktop->InsideSize(*window);
    }
    ASSERT_TRUE(inside);
    EXPECT_LT(inside->height(), 560);
    // Not strictly less, as for the height: a frame may have a title bar but no side borders.
    EXPECT_LE(inside->width(), 760);
    ASSERT_TRUE(desktop->Type(*window, {"alt+f", "x"}));
    ASSERT_TRUE(mero.waitForFinished(30000));
    const std::string settings = Settings().toStdString();
    // Had the inside been saved instead, the height would come back below 560 and the window would
    // shrink with each run.
    for (const char* line : {"left=100", "top=60", "width=760", "height=560"})
        EXPECT_THAT(settings, testing::HasSubstr(line));
}

TEST_F(MeroProgramTest, ItsWindowsBelongToItsDesktopEntry) {
    QFile entry(":/desktop/zeb-organizer.desktop");
    ASSERT_TRUE(entry.open(QFile::ReadOnly | QFile::Text));
    // Takes what follows the key up to the end of its line: "StartupWMClass=abc\nType=..." gives
    // "abc". Without the key the result is empty.
    const QString windowClass =
        QString::fromUtf8(entry.readAll()).section("StartupWMClass=", 1).section('\n', 0, 0);
    ASSERT_FALSE(windowClass.isEmpty()) << "The entry names no window class";
    const auto window = Start();
    ASSERT_TRUE(window);
    EXPECT_THAT(desktop->WindowsOfClass(windowClass), testing::Contains(*window));
}

/// A request to end that comes as a signal, even over an open dialog, ends it as File > Exit does.
struct MeroEndSignalTest : MeroProgramTest, testing::WithParamInterface<int> {};

TEST_P(MeroEndSignalTest, EndsItAsFileExitDoes) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(desktop->WaitForWindow("Setup Communications Port", 30s))
        << "The first run asks for no hardware";
    ::kill(static_cast<pid_t>(mero.processId()), GetParam());
    ASSERT_TRUE(mero.waitForFinished(30000)) << "The request did not end the program";
    // QProcess reports death by an unhandled signal as CrashExit, so NormalExit shows that the
    // program caught the signal and left by itself.
    EXPECT_EQ(mero.exitStatus(), QProcess::NormalExit) << "It ended on the spot";
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();
    // Written as the main window goes.
    EXPECT_THAT(Settings().toStdString(), testing::HasSubstr("[Position]"));
}

INSTANTIATE_TEST_SUITE_P(Signals, MeroEndSignalTest, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) {
                             // Names each case by its signal, such as TERM for SIGTERM.
                             return std::string(sigabbrev_np(signal.param));
                         });

TEST_F(MeroProgramTest, ABrokenPipeLeavesItRunning) {
    ASSERT_TRUE(Start());
    ::kill(static_cast<pid_t>(mero.processId()), SIGPIPE);
    EXPECT_FALSE(mero.waitForFinished(1000)) << "A broken pipe ended it";
    // waitForFinished() also returns false for a process that had already ended, so the state is
    // what proves it still runs.
    EXPECT_EQ(mero.state(), QProcess::Running);
}

TEST_F(MeroProgramTest, AHangUpIgnoredWhenItStartedStaysIgnored) {
    // A signal ignored by the shell stays ignored across exec, whereas a handler would be reset.
    // The program therefore starts with SIGHUP ignored and must not replace that with its own
    // handling.
    ASSERT_TRUE(Start("trap '' HUP"));
    ::kill(static_cast<pid_t>(mero.processId()), SIGHUP);
    EXPECT_FALSE(mero.waitForFinished(1000)) << "A hang-up ended it under nohup";
    EXPECT_EQ(mero.state(), QProcess::Running);
}

} // namespace
} // namespace zeb
