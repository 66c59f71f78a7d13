/*
 * Runs the real incoming-call window against a real phone line object and database, with the
 * clock, settings and dialogs under the test's control. NewCall makes the calls that the line
 * would make when a call comes in, and the tests then press the window's buttons, let time pass on
 * the fake clock and compare the shown texts with what Read returns. The window object outlives
 * the widget it shows: Present makes a widget, Destroy gives it up, and some state is kept between
 * the two. Tests that need the old widget really gone must deliver its deferred deletion
 * themselves.
 */
#include "gui/GuiTest.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/DialDlg.h"
#include "telephony/IncomingWindow.h"
#include "telephony/PhoneLine.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

struct IncomingWindowTest : GuiTest {
    IncomingWindowTest() {
        settings.Set(setting::FirstRun, false);
        EXPECT_TRUE(document.OpenDatabase());
        line.SetIncomingWindow(&window);
        call.record = BlankIncomingRecord();
        call.record.firstName = "Mara";
        call.record.lastName = "Quill";
        call.record.homeCity = "Silver Spring";
        call.record.newNumber = "N";
        call.record.callDate = "20270315";
        call.record.callTime = "10:00";
    }

    /// A new call as the line starts it: the window made, shown and told.
    CCallWindow& NewCall() {
        // The window has to be made first, because the reference returned at the end comes from
        // Window(), which is dereferenced without a check.
        window.Present(true);
        window.SetStatus(IncomingStatus::NewCall);
        window.Fill(call);
        window.SetCaller({"10:00 03/15", "202-555-0101", "QUILL MARA"});
        window.SetStatus(IncomingStatus::CallerData);
        return *window.Window();
    }

    // Moves the fake clock, so no real time is spent, and then runs the event queue so that
    // whatever the new time has posted is delivered before the test reads the window.
    void Pass(Milliseconds length) {
        clock.Advance(length);
        QCoreApplication::processEvents();
    }

    // The order of these members matters: the line is built on the document and the window on
    // both, and they are destroyed in reverse, so the window goes while the line and the document
    // still exist.
    CMeroDoc document{platform};
    CPhoneLine line{document, platform};
    CIncomingWindow window{document, platform, line, [] { return false; }};
    IncomingCall call;
};

TEST_F(IncomingWindowTest, TheLineReadsTheClockAsTheWindowShowsIt) {
    CCallWindow& shown = NewCall();
    EXPECT_EQ(TextOf(shown, "Status"), "(Status: New Call)");
    EXPECT_EQ(TextOf(shown, "Name"), "Mara Quill");
    EXPECT_EQ(TextOf(shown, "Number"), "202-555-0101");
    EXPECT_EQ(shown.CallerLine(), "10:00 03/15, 202-555-0101, QUILL MARA");
    EXPECT_EQ(TextOf(shown, "Home City"), "Silver Spring");
    Click(shown, "Answered");
    EXPECT_EQ(TextOf(shown, "Status"), "(Status: Answered - In Progress)");
    Pass(42s);
    IncomingWindowReading reading = window.Read();
    EXPECT_EQ(reading.clockState, CallClockState::Running);
    EXPECT_EQ(reading.clockText, "00:00:42");
    EXPECT_TRUE(reading.answered);
    Click(shown, "Pause");
    // The minute spent in the pause must not count. The clock stops at 42 s, stays there for 60 s
    // and goes on to 45 s after the 3 s that follow the pause.
    Pass(1min);
    reading = window.Read();
    EXPECT_EQ(reading.clockState, CallClockState::Paused);
    EXPECT_EQ(reading.pausedLength, 42s);
    EXPECT_EQ(reading.clockText, "00:00:42");
    // While the clock is paused the same button carries this caption, and pressing it lets the
    // clock run on.
    Click(shown, "Pausing...");
    Pass(3s);
    EXPECT_EQ(window.Read().clockText, "00:00:45");
    window.SetStatus(IncomingStatus::CallEnded);
    Pass(10s);
    EXPECT_EQ(window.Read().clockText, "00:00:45");
    EXPECT_FALSE(Find(shown, "Logged").isEnabled());
}

TEST_F(IncomingWindowTest, OnceTheCallHasEndedItsLengthCannotBeReset) {
    // The call can end in two ways, by a status from the line or by the user's own button, and
    // both must lock Reset and hold the clock at 20 s. The status of a new call unlocks Reset
    // again.
    for (const bool byUser : {false, true}) {
        CCallWindow& shown = NewCall();
        Click(shown, "Answered");
        Pass(20s);
        byUser ? Click(shown, "Call Ended") : window.SetStatus(IncomingStatus::CallEnded);
        EXPECT_FALSE(Find(shown, "Reset").isEnabled()) << byUser;
        Pass(5s);
        EXPECT_EQ(window.Read().clockText, "00:00:20") << byUser;
        window.SetStatus(IncomingStatus::NewCall);
        EXPECT_TRUE(Find(shown, "Reset").isEnabled()) << byUser;
        window.Destroy();
        // Destroy leaves the widget to a deferred deletion, which processEvents does not carry out
        // outside a running event loop. Asking for that event type by name removes the old widget
        // before the next round makes its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// That the window manager leaves the keyboard where it was is seen by the program test; here, that the
/// window asks for it and still takes Enter once the user is in it.
TEST_F(IncomingWindowTest, ACallShowsWithoutTakingTheKeyboardAndTakesEnterOnceClicked) {
    CCallWindow& shown = NewCall();
    EXPECT_TRUE(shown.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(shown.windowFlags() & Qt::WindowStaysOnTopHint);
    // The window does not activate itself when shown, so the test does it in place of the user's
    // click; key presses need a focus widget to go to.
    QApplication::setActiveWindow(&shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(IncomingWindowTest, TheWindowOpenedAgainShowsTheCallTimeAsBefore) {
    const QString shown = TextOf(NewCall(), "Call Time");
    EXPECT_EQ(shown, "Call Time: 10:00AM 03/15/2027");
    Pass(3min);
    window.Destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fill is not called again, so the time must come from what the window object kept. The three
    // minutes that have passed would show up here if the text were made from the current clock.
    window.Present(true); // View Phone Line Status
    EXPECT_EQ(TextOf(*window.Window(), "Call Time"), shown);
}

TEST_F(IncomingWindowTest, BoxesAndDialogsOpenAboveTheCallWindow) {
    // The call window stays on top of other windows, so a box without the same flag could open
    // hidden beneath it. The round without a call comes first, since the window made in the second
    // round stays open.
    for (const bool callShown : {false, true}) {
        if (callShown)
            NewCall();
        dialogs.Expect<QDialog>([&](QDialog& box) {
            EXPECT_EQ(bool(box.windowFlags() & Qt::WindowStaysOnTopHint), callShown);
            box.reject();
        });
        QDialog box;
        RunModal(box);
    }
}

TEST_F(IncomingWindowTest, AWindowExpandedAtTheFootOfTheScreenMovesUpToStayOnIt) {
    CCallWindow& shown = NewCall();
    const QRect room = shown.screen()->availableGeometry();
    // Puts the frame against the lower edge of the usable screen. With a bottom of 1079 and a
    // frame 200 high, y becomes 879 and the last row of the frame is 1078, so any growth downwards
    // would leave the screen.
    shown.move(shown.x(), room.bottom() - shown.frameGeometry().height());
    const int shrunk = shown.height();
    Click(shown, "Expand");
    EXPECT_GT(shown.height(), shrunk);
    EXPECT_LE(shown.frameGeometry().bottom(), room.bottom());
    EXPECT_GE(shown.y(), room.top());
}

TEST_F(IncomingWindowTest, TheExpandButtonKeepsItsKeyInBothStates) {
    CCallWindow& shown = NewCall();
    Click(shown, "Expand");
    // Both captions underline the letter n, so the same Alt key works whether the window is
    // expanded or not. The button is looked up by its caption without the ampersand.
    EXPECT_EQ(Find<QPushButton>(shown, "Shrink").text(), "Shri&nk");
    Click(shown, "Shrink");
    EXPECT_EQ(Find<QPushButton>(shown, "Expand").text(), "Expa&nd");
}

TEST_F(IncomingWindowTest, CloseGoesToTheLineWhichDestroysTheWindow) {
    Click(NewCall(), "Expand");
    Click(*window.Window(), "Close");
    EXPECT_TRUE(settings.Get(setting::ExpandCallWindow));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.IsOpen());
    // No widget is open any more, so Read answers from the state kept when the window closed.
    EXPECT_TRUE(window.Read().logged) << "kept from the window that went";
    settings.Set(setting::LogIncoming, false);
    // A new call takes its logged state from the setting, even with no widget to show it; the
    // widget made afterwards must agree.
    window.SetStatus(IncomingStatus::NewCall);
    EXPECT_FALSE(window.Read().logged);
    window.Present(true);
    window.SetStatus(IncomingStatus::NewCall);
    EXPECT_FALSE(Find<QCheckBox>(*window.Window(), "Logged").isChecked());
    EXPECT_FALSE(Find(*window.Window(), "Call Notes").isEnabled());
    // isVisibleTo asks whether the field would show together with its window. It does, because the
    // expanded state was saved as a setting and the new widget starts with it.
    EXPECT_TRUE(Find(*window.Window(), "Notes").isVisibleTo(window.Window()));
}

TEST_F(IncomingWindowTest, EnterInANewCallWindowPressesCloseNotTheClocksFirstButton) {
    CCallWindow& shown = NewCall();
    QApplication::setActiveWindow(&shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    // The text is read as a property because the focus widget is known here only as a QWidget. It
    // includes the ampersand of the shortcut.
    EXPECT_EQ(focus->property("text").toString(), "&Close");
    QTest::keyClick(focus, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(IncomingWindowTest, NotesGoIntoTheLoggedRecordOrWaitForIt) {
    CCallWindow& shown = NewCall();
    // NewCall fills only the window, while the notes are kept with the line's own call, so that
    // call needs the record as well.
    line.Incoming().record = call.record;
    dialogs.Expect<CCallNotesDlg>([](CCallNotesDlg& editor) {
        EXPECT_THAT(Labels(editor), testing::Contains("InComing Call"));
        Type(editor, "Call Notes", "Before the log");
        Click(editor, "OK");
    });
    Click(shown, "Call Notes");
    EXPECT_EQ(line.Incoming().record.callLog, "Before the log");

    const RecordNumber logged = *document.AppendCallRecord(line.Incoming().record);
    // From here on the call counts as logged, so the notes must go straight to the stored record;
    // changing only the copy held by the line would lose them.
    line.Incoming().loggedRecord = logged;
    dialogs.Expect<CCallNotesDlg>([](CCallNotesDlg& editor) {
        EXPECT_EQ(TextOf(editor, "Call Notes"), "Before the log");
        Type(editor, "Call Notes", "After the log");
        Click(editor, "OK");
    });
    Click(shown, "Call Notes");
    EXPECT_EQ(document.ReadCallRecord(logged)->callLog, "After the log");
    EXPECT_EQ(line.Incoming().notesRecord, NoRecord);
    EXPECT_FALSE(line.Incoming().notesOpen);
}

TEST_F(IncomingWindowTest, AWindowThatGoesWhileItsNotesAreEditedWaitsForTheEditor) {
    // A QPointer turns null once its object is deleted, which lets the test see when the old
    // widget really goes.
    QPointer<CCallWindow> shown = &NewCall();
    dialogs.Expect<CCallNotesDlg>([&](CCallNotesDlg& editor) {
        window.Destroy();
        EXPECT_FALSE(window.IsOpen());
        window.Present(true);
        EXPECT_TRUE(window.IsOpen());
        // The old widget must still exist at this point, because the press on its Call Notes
        // button has not returned yet. Deleting it now would leave that handler running in a dead
        // object, so its deletion waits until the editor has closed.
        EXPECT_NE(window.Window(), shown);
        Type(editor, "Call Notes", "Typed while it went");
        Click(editor, "OK");
    });
    Click(*shown, "Call Notes");
    EXPECT_EQ(line.Incoming().record.callLog, "Typed while it went");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
}

TEST_F(IncomingWindowTest, ACallThatArrivesDuringADialogIsShownAndUsable) {
    QMainWindow frame;
    frame.show();
    CDialDlg dial(platform, {"", "", "", "2025550101", 3});
    // The flags are passed along because setParent without them resets the window flags and would
    // turn the dialog into a plain child of the frame.
    dial.setParent(&frame, dial.windowFlags());
    dialogs.Expect<CDialDlg>([&](CDialDlg& open) {
        Type(open, "Dialing String", "9,1-312-555-0199");
        CCallWindow& shown = NewCall();
        EXPECT_TRUE(shown.isVisible());
        // The click below lands left of the middle, near the box itself: for a check box 90 wide
        // the middle is 44 and the click goes to 14.
        auto& answered = Find<QCheckBox>(shown, "Answered");
        // Through the window system, which holds back what a modal dialog blocks.
        QTest::mouseClick(shown.windowHandle(), Qt::LeftButton, {},
                          answered.mapTo(&shown, answered.rect().center() - QPoint(answered.width() / 3, 0)));
        EXPECT_TRUE(answered.isChecked()) << "the dialog blocks the call window";
        Pass(5s);
        EXPECT_EQ(window.Read().clockText, "00:00:05");
        EXPECT_EQ(TextOf(open, "Dialing String"), "9,1-312-555-0199");
        Click(open, "Exit");
    });
    EXPECT_FALSE(dial.DoModal());
    // The dashes are dropped from the typed text, but the comma stays. The edit is kept although
    // the dialog was left with Exit.
    EXPECT_EQ(dial.DialString(), "9,13125550199");
}

} // namespace
} // namespace zeb
