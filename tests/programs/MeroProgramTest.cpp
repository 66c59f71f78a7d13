#include "support/FakePlatform.h"
#include "support/VirtualDesktop.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// The built organiser on a screen of its own, with an empty home folder.
struct MeroProgramTest : testing::Test {
    void SetUp() override {
        desktop = CVirtualDesktop::Start();
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        mero.setProcessEnvironment(desktop->Environment(home.path()));
        mero.setProcessChannelMode(QProcess::MergedChannels);
    }

    void TearDown() override {
        if (mero.state() != QProcess::NotRunning) {
            mero.kill();
            mero.waitForFinished();
        }
    }

    [[nodiscard]] QString DataFile(const QString& name) const {
        return home.path() + "/.local/share/zeborg/" + name;
    }

    QTemporaryDir home;
    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess mero;
};

TEST_F(MeroProgramTest, AFirstRunLeftThroughFileExitLeavesItsFilesBehind) {
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto window = desktop->WaitForWindow("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(window) << "No main window; the program "
                        << (mero.state() == QProcess::Running ? "runs" : "ended")
                        << " and said: " << mero.readAll().toStdString()
                        << "\nWindows: " << desktop->WindowNames().toStdString();
    const auto hardware = desktop->WaitForWindow("Setup Communications Port", 30s);
    ASSERT_TRUE(hardware) << "The first run asks for no hardware";
    ASSERT_TRUE(desktop->Type(*hardware, {"Escape"}));

    ASSERT_TRUE(desktop->Type(*window, {"alt+f", "x"}));
    ASSERT_TRUE(mero.waitForFinished(30000)) << "File > Exit did not end the program";
    EXPECT_EQ(mero.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();

    const QString settings = QString::fromLatin1(ReadFile(home.path() + "/.config/zeborg/ZEBORG.INI"));
    for (const char* line : {"[Position]", "left=", "top=", "width=", "height=", "rebuild=0", "firstrun=0"}) {
        EXPECT_THAT(settings.toStdString(), testing::HasSubstr(line));
    }
    for (const char* table : {"CALLS", "DATAFILE", "APPOINTM", "TODO"}) {
        for (const char* extension : {".DBF", ".MDX", ".DBT"}) {
            EXPECT_TRUE(QFile::exists(DataFile(table + QString(extension)))) << table << extension;
        }
    }
    EXPECT_EQ(QFileInfo(DataFile("trace.dat")).size(), 1500);
    EXPECT_EQ(QFileInfo(home.path() + "/.local/share/zeborg").permissions() & QFile::ReadOther,
              QFile::Permissions());
}

} // namespace
} // namespace zeb
