/*
 * Checks what assistive technology gets from the organiser by running three child processes: a
 * private session bus, the organiser and a Python reader. The bus comes first, because its address
 * goes into the environment that the other two share and through which they meet. Settings and one
 * phone book record are stored before the organiser starts, and the reader starts once the main
 * window is up. Its printed lines are then compared with the record.
 */
#include "support/FakePlatform.h"
#include "support/VirtualDesktop.h"
#include "tablelayer/MeroDoc.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// Reads the running organiser as a screen reader does, and prints the text of the phone book's first
/// row and what the detail pane says of the home phone; it ends with 1 when it cannot find them in time.
constexpr const char* ReaderScript = R"(
import sys, time, pyatspi

def walk(node, depth=0):
    yield node
    count = node.childCount
    # A list says each of its rows alike: its first ones are enough.
    if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
        count = min(count, 2)
    for index in range(count if depth < 40 else 0):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)

deadline = time.time() + 60
while time.time() < deadline:
    row = phone = None
    try:
        for application in pyatspi.Registry.getDesktop(0):
            for node in walk(application):
                if node.name == 'Phone Book' and node.getRole() == pyatspi.ROLE_LIST and node.childCount:
                    row = row or node.getChildAtIndex(0).name
                if node.name == 'Home Phone' and node.description:
                    phone = phone or node.description
    except Exception as error:
        print(error, file=sys.stderr)
    if row and phone:
        print('row=' + row)
        print('phone=' + phone)
        sys.exit(0)
    time.sleep(0.5)
sys.exit(1)
)";

/// The packages that a screen reader's view needs, or what is missing of them.
QString MissingReader() {
    // Names the first thing found missing; an empty result means that all is there.
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        return "dbus-daemon";
    if (!QFileInfo::exists("/usr/libexec/at-spi-bus-launcher"))
        return "at-spi2-core";
    QProcess python;
    // Uses the same interpreter as the reader itself, since another Python on the path might have
    // other modules.
    python.start("/usr/bin/python3", {"-c", "import pyatspi"});
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return "python3-pyatspi";
    return {};
}

/// The built organiser on a screen and a session bus of its own, read through the accessibility bus.
struct MeroScreenReaderTest : testing::Test, FakePlatform {
    void SetUp() override {
        desktop = CVirtualDesktop::Start();
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        if (const QString missing = MissingReader(); !missing.isEmpty())
            GTEST_SKIP() << "Needs " << missing.toStdString();
        ASSERT_TRUE(StartBus());
        // Stored before the program starts, so that the first run's hardware dialog does not come
        // up.
        settings.Set({Setting(setting::FirstRun, false), Setting(setting::Hardware, "NONE"),
                      Setting(setting::StartupView, 0)});
        environment = desktop->Environment(home.Path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        // Makes Qt offer its accessibility tree even though no desktop has announced a screen
        // reader.
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

    void TearDown() override {
        // The two clients go before the bus they are connected to.
        for (QProcess* process : {&reader, &mero, &bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    /// A session bus that only this test's programs use; the accessibility bus is started from it.
    bool StartBus() {
        // With --nofork the daemon stays this QProcess's own child, so that TearDown() can end it;
        // a daemon in the background would outlive the test. The address is printed to descriptor
        // 1, its standard output.
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                  "--address=unix:path=" + busFolder.filePath("bus")});
        if (!bus.waitForStarted(10000))
            return false;
        // Output may arrive in pieces, so this waits for a whole line. The 10 seconds apply to
        // each wait; a daemon that ends early makes the wait fail too.
        while (!bus.canReadLine()) {
            if (!bus.waitForReadyRead(10000))
                return false;
        }
        busAddress = QString::fromUtf8(bus.readLine()).trimmed();
        return !busAddress.isEmpty();
    }

    // Declared before the bus, and so removed after it: the bus's socket lies in this folder.
    QTemporaryDir busFolder;
    QProcess bus;
    QString busAddress;
    QProcessEnvironment environment;
    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess mero;
    QProcess reader;
};

TEST_F(MeroScreenReaderTest, AScreenReaderHearsAPhoneBookRowAndTheDetailsOfTheEntry) {
    {
        // The block ends the document's life before the organiser starts and opens the tables
        // itself.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        PhoneRecord ann;
        ann.firstName = "Ann";
        ann.lastName = "Lee";
        ann.business = "Acme Tools";
        // Stored as bare digits; the dashes expected below are put in by the program for display.
        ann.homePhone = "2025550143";
        ASSERT_TRUE(document.AppendPhoneRecord(ann));
    }
    mero.setProcessEnvironment(environment);
    mero.setProcessChannelMode(QProcess::MergedChannels);
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    ASSERT_TRUE(desktop->WaitForWindow("ZEB Organizer with Caller ID - V1.5", 30s))
        << "No main window; the program said: " << mero.readAll().toStdString();

    reader.setProcessEnvironment(environment);
    // The channels stay apart here: the results are read from standard output, the script's errors
    // only go into the failure message. The script searches again every half second and needs the
    // row and the phone in the same pass, as each pass starts with neither.
    reader.start("/usr/bin/python3", {"-c", ReaderScript});
    // Longer than the script's own 60 seconds, so that it normally gives up by itself with exit
    // code 1 and its errors can be shown.
    ASSERT_TRUE(reader.waitForFinished(90000));
    const QString heard = QString::fromUtf8(reader.readAllStandardOutput());
    ASSERT_EQ(reader.exitCode(), 0) << "A screen reader found neither the row nor the number: "
                                    << reader.readAllStandardError().toStdString();
    // The line break in the expected text pins the end of the row: nothing may follow the number.
    // The check of the description below leaves its end open.
    EXPECT_THAT(heard.toStdString(), testing::HasSubstr("row=Lee, Ann, Acme Tools, home 202-555-0143\n"));
    EXPECT_THAT(heard.toStdString(), testing::HasSubstr("phone=202-555-0143"));
}

} // namespace
} // namespace zeb
