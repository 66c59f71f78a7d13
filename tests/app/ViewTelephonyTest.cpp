/*
 * Checks how the line commands, the call log and the clock panel follow a port that the test
 * plays. The replies come from port.answer and the calls from port.incoming, which the program
 * picks up as Ticks advances its timer. The Hardware setting has to be made before Start, so a
 * change of hardware needs the program ended and started again.
 */
#include "app/ClockPanel.h"
#include "gui/MainWindowTest.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "platform/Settings.h"

#include <QAction>

#include <gmock/gmock.h>

namespace zeb {
namespace {

struct ViewTelephonyTest : MainWindowTest {
    ViewTelephonyTest() {
        // Answers as a modem with echo does, the command first and then OK. Set in the
        // constructor, it is in place before a test calls Start.
        port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
    }

    [[nodiscard]] bool Enabled(Command command) const { return Action(command).isEnabled(); }
};

TEST_F(ViewTelephonyTest, TheLineCommandsFollowTheHardwareAndThePort) {
    ASSERT_TRUE(Start());
    // No hardware is set yet, so there is no port to open, release or listen to for rings.
    for (const Command command : {Command::OpenComPort, Command::ReleaseComPort, Command::RingOn}) {
        EXPECT_FALSE(Enabled(command)) << static_cast<int>(command);
    }
    EXPECT_FALSE(Action(Command::HangUpModem).isVisible());
    EXPECT_TRUE(Enabled(Command::Hardware));
    EXPECT_TRUE(Enabled(Command::RingSetup));
    app.reset();

    settings.Set(setting::Hardware, "MODEM");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Enabled(Command::ReleaseComPort));
    EXPECT_FALSE(Enabled(Command::OpenComPort));
    EXPECT_TRUE(Action(Command::HangUpModem).isVisible());
    EXPECT_TRUE(Action(Command::RingOn).isChecked());
    Run(Command::ReleaseComPort);
    const QStringList shown = messages.Take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("The assigned COM Port has been released"));
    EXPECT_TRUE(Enabled(Command::OpenComPort));
    // A released port has nothing to reset; opening it again is what remains.
    EXPECT_FALSE(Enabled(Command::ResetComPort));
    Run(Command::RingOff);
    EXPECT_TRUE(Action(Command::RingOff).isChecked());
    EXPECT_FALSE(settings.Get(setting::RingOn));
}

TEST_F(ViewTelephonyTest, ALoggedCallIsSelectedInTheCallLogAndTheClockPanelShowsTheLine) {
    settings.Set(setting::Hardware, "MODEM");
    ASSERT_TRUE(Start());
    port.incoming = "\r\nRING\r\n\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n";
    Ticks(3);
    // The second call gives a number but no name. After it the selection still stands on record 1,
    // the call that came with both.
    port.incoming = "\r\nRING\r\n\r\nNMBR = 3125550188\r\n";
    Ticks(3);
    EXPECT_EQ(View().Lists().SelectedCall(), 1U);
    // Guards the dereference below, as the record is optional.
    ASSERT_TRUE(View().Lists().SelectedCallRecord());
    EXPECT_EQ(View().Lists().SelectedCallRecord()->firstName, "QUILL MARA");
    EXPECT_EQ(View().ClockPanel().LineText(), "      Line:Idle       ");
}

} // namespace
} // namespace zeb
