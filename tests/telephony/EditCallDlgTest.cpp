/*
 * Plays the user of the call editor and the notes editor, pressing buttons and typing into fields
 * by caption, and checks the record or text that comes back. The call editor tests share a fixture
 * that builds the editor on one sample call. Some press its buttons without running it; others
 * queue a lambda in dialogs that acts once the dialog is open, so the lambda has to be queued
 * before the dialog is run.
 */
#include "gui/GuiTest.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/EditCallDlg.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

CallRecord Call() {
    CallRecord call;
    call.firstName = "Mara";
    call.lastName = "Quill";
    call.busPhone = "2025550101";
    call.callDate = "20270314";
    call.callTime = "09:26";
    call.duration = "00:01:10";
    call.inCall = "I";
    call.answer = "U";
    call.callBack = "N";
    call.read = "Y";
    call.newNumber = "N";
    return call;
}

struct EditCallDlgTest : GuiTest {
    CEditCallDlg editor{platform, Call()};
};

TEST_F(EditCallDlgTest, TheDurationIsCheckedBeforeTheEditorCloses) {
    dialogs.Expect<CEditCallDlg>([&](CEditCallDlg& shown) {
        // Dots in place of colons fail the check: OK leaves the editor open and puts the focus
        // back on the field. An empty field passes and comes back as 00:00:00.
        Type(shown, "Duration", "00.01.30");
        Click(shown, "OK");
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.focusWidget(), &Find(shown, "Duration"));
        Type(shown, "Duration", "");
        Click(shown, "OK");
    });
    ASSERT_TRUE(editor.DoModal());
    EXPECT_EQ(messages.Take(), QStringList{"Please Enter Call Duration field as HH:MM:SS"});
    EXPECT_EQ(editor.Call().duration, "00:00:00");
    EXPECT_FALSE(editor.DeleteRequested());
}

TEST_F(EditCallDlgTest, TheFlagsComeBackAsTheirTexts) {
    Click(editor, "Answered");
    EXPECT_EQ(editor.Call().answer, "A");
    // The second press takes the answer back from A to U, so the record read below shows that the
    // box works both ways.
    Click(editor, "Answered");
    Click(editor, "Call Back");
    Type(editor, "Call Notes", "Rang back about the invoice");
    const CallRecord call = editor.Call();
    EXPECT_EQ(call.answer, "U");
    EXPECT_EQ(call.callBack, "Y");
    EXPECT_EQ(call.read, "Y");
    EXPECT_EQ(call.inCall, "I");
    EXPECT_EQ(call.callLog, "Rang back about the invoice");
    EXPECT_EQ(Find<QAbstractButton>(editor, "Edit Phone Book").isEnabled(), false);
}

TEST_F(EditCallDlgTest, ThePhoneBookButtonFollowsTheEntry) {
    editor.SetPhoneBookHandler([](CEditCallDlg& shown) { shown.SetNewNumber(true); });
    Click(editor, "Edit Phone Book");
    EXPECT_EQ(editor.Call().newNumber, "Y");
    EXPECT_TRUE(Find<QAbstractButton>(editor, "New Number").isChecked());
    Click(editor, "Add to Phone Book");
}

TEST_F(EditCallDlgTest, DeleteEndsTheEditorWithTheRequest) {
    dialogs.Expect<CEditCallDlg>([](CEditCallDlg& shown) {
        // This text is no HH:MM:SS duration, yet Delete ends the editor without a complaint.
        // DoModal returns true here as it does for OK, so a caller has to ask DeleteRequested to
        // tell the two apart.
        Type(shown, "Duration", "bad");
        Click(shown, "Delete");
    });
    EXPECT_TRUE(editor.DoModal());
    EXPECT_TRUE(editor.DeleteRequested());
}

TEST_F(EditCallDlgTest, TheNotesEditorTellsTheKindOfCall) {
    dialogs.Expect<CCallNotesDlg>([](CCallNotesDlg& shown) {
        EXPECT_THAT(Labels(shown), testing::IsSupersetOf({"OutGoing Call", "Mar 14, 2027", "Quill Mara"}));
        Type(shown, "Call Notes", "Wants a quote");
        Click(shown, "OK");
    });
    EXPECT_EQ(EditCallNotes(platform, {"Quill Mara", "", "20270314", "09:26", "", false}), "Wants a quote");
    dialogs.Expect<CCallNotesDlg>([](CCallNotesDlg& shown) { Click(shown, "Cancel"); });
    // Cancel gives no value at all, so a caller can tell it from a text confirmed with OK.
    EXPECT_EQ(EditCallNotes(platform, {}), std::nullopt);
}

} // namespace
} // namespace zeb
