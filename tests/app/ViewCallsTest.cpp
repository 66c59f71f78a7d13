/*
 * Places a call by hand, ends the program while its window is still open and reads the log back
 * from the tables. The document is opened after Exit, since the record is expected from the
 * shutdown itself.
 */
#include "gui/MainWindowTest.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallWindow.h"
#include "telephony/DialDlg.h"

#include <QAction>

#include <gmock/gmock.h>

namespace zeb {
namespace {

// Gives null when no visible call window has the title, which is what tells the outgoing call's
// window from the incoming one.
CCallWindow* ShownCallWindow(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* call = qobject_cast<CCallWindow*>(window);
            call && call->isVisible() && call->windowTitle() == title) {
            return call;
        }
    }
    return nullptr;
}

using ViewCallsTest = MainWindowTest;

TEST_F(ViewCallsTest, ACallStillGoingWhenTheProgramEndsIsLogged) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Action(Command::SpeedDialer).isEnabled());
    EXPECT_TRUE(Action(Command::MakeCall).isEnabled());
    messages.answers = {true};
    dialogs.Expect<CDialDlg>([](CDialDlg& dialog) {
        Type(dialog, "Phone Number", "5550101");
        Click(dialog, "Dial");
    });
    Run(Command::MakeCall);
    EXPECT_THAT(messages.Take().value(0).toStdString(), testing::HasSubstr("555-0101"));
    ASSERT_TRUE(ShownCallWindow("Outgoing Call"));
    EXPECT_FALSE(Action(Command::SpeedDialer).isEnabled());
    EXPECT_FALSE(Action(Command::MakeCall).isEnabled());
    // A tick stands for 400 ms, so 75 ticks are 30,000 ms, the 00:00:30 expected in the log.
    Ticks(75);
    Run(Command::LineStatus);
    EXPECT_TRUE(ShownCallWindow("Incoming Call"));
    Exit();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    ASSERT_EQ(document.Calls().RecordCount(), 1U);
    // A record that cannot be read becomes an empty one, so the comparisons fail instead of an
    // empty optional being dereferenced.
    const CallRecord call = document.ReadCallRecord(1).value_or(CallRecord{});
    EXPECT_EQ(call.duration, "00:00:30");
    EXPECT_EQ(call.inCall, "O");
    EXPECT_EQ(call.phoneUse, "5550101");
}

} // namespace
} // namespace zeb
