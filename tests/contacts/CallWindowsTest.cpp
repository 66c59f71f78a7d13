/*
 * Drives the contacts commands while an incoming call is on the line and its window is open, and
 * checks that line, window and database stay in step. A test stores its records, puts a call on
 * the line with Ring, queues what the user does in the entry dialog, and then runs the command
 * that opens that dialog. The call on the line, the text in the window and the logged calls are
 * compared one by one, because a change could reach one of them and miss another.
 */
#include "contacts/Contacts.h"
#include "contacts/ContactsFixture.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "telephony/CallWindow.h"
#include "telephony/IncomingWindow.h"
#include "telephony/PhoneLine.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

/// The contacts with an incoming call on the line, whose window is open.
struct CallWindowsTest : ContactsFixture {
    CallWindowsTest() {
        // The body runs after the members are built, so the line is given the address of a
        // finished window.
        line.SetIncomingWindow(&window);
        lists.Start(true, false);
    }

    // The call is changed in place on the line, where the commands under test look for it. The
    // caller is the number of its phone book entry, or NoRecord for someone unknown.
    void Ring(const CallRecord& record, RecordNumber caller) {
        IncomingCall& call = line.Incoming();
        call.record = record;
        call.callerPhoneRecord = caller;
        window.Present(true);
        window.Fill(call);
    }

    // The order matters: members are built from top to bottom, so the line must stand before the
    // window and the lists before the contacts that take them.
    CColorScheme colors{0};
    CPhoneLine line{*document, platform};
    CIncomingWindow window{*document, platform, line, [] { return false; }};
    CListsController lists{*document, platform, colors};
    CContacts contacts{*document, platform, lists, {&line, &window, nullptr}};
};

TEST_F(CallWindowsTest, AddingTheUnknownCallerLinksTheWindowAndTakesTheEarlierCallsFromItsNumber) {
    const ContactName unknown{"(Unknown Caller)", "", ""};
    Add(CallOf(unknown, "20261201", "2025550101"));
    Add(CallOf(unknown, "20261201", "2025559999"));
    CallRecord ringing = CallOf(unknown, "20261202", "2025550101");
    ringing.homePhone = "2025550101";
    Ring(ringing, NoRecord);

    // The steps are queued before the command, since the results are read as soon as it returns.
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        EXPECT_EQ(TextOf(dialog, "First Name"), "(Unknown Caller)");
        EXPECT_EQ(TextOf(dialog, "Home#"), "202-555-0101");
        Type(dialog, "First Name", "Ann");
        Type(dialog, "Last Name", "Lee");
        Click(dialog, "Add & Exit");
    });
    contacts.OnIncallEditRecord();
    EXPECT_EQ(line.Incoming().callerPhoneRecord, 1U);
    EXPECT_EQ(line.Incoming().record.lastName, "Lee");
    EXPECT_EQ(line.Incoming().record.newNumber, "N");
    EXPECT_EQ(TextOf(*window.Window(), "Name"), "Ann Lee");
    // Call 1 came from the ringing number, 2025550101, and takes the new name. Call 2 came from
    // 2025559999 and stays unknown.
    EXPECT_EQ(document->ReadCallRecord(1)->lastName, "Lee");
    EXPECT_EQ(document->ReadCallRecord(2)->firstName, "(Unknown Caller)");
}

TEST_F(CallWindowsTest, WritingTheCallersEntryReplacesTheCallsCopyAndTheWindowGuardsIt) {
    const RecordNumber ann = Add(Entry("Ann", "Lee"));
    const RecordNumber logged = Add(CallOf(Entry("Ann", "Lee")));
    Ring(CallOf(Entry("Ann", "Lee")), ann);
    // Ties the ringing call to its row in the log, which is what makes the delete and the edit of
    // that row refused below.
    line.Incoming().loggedRecord = logged;

    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Type(dialog, "Last Name", "Park");
        Click(dialog, "Update");
    });
    EXPECT_TRUE(contacts.EditPhoneBookRecord(ann));
    EXPECT_EQ(line.Incoming().record.lastName, "Park");
    EXPECT_EQ(TextOf(*window.Window(), "Name"), "Ann Park");

    EXPECT_FALSE(contacts.DeletePhoneBookEntry(ann));
    EXPECT_FALSE(contacts.DeleteCallTransaction(logged));
    EXPECT_FALSE(contacts.EditCallTransaction(logged));
    EXPECT_THAT(
        messages.Take(),
        ElementsAre("This Phone Book record is currently being used in Incoming Call Dialog. That dialog "
                    "must be closed before you can delete.",
                    "This Call Transaction is currently being used in Incoming Call Dialog. That dialog "
                    "must be closed before you can delete.",
                    "This Call Entry is currently being used in Incoming Call Dialog. That dialog must be "
                    "closed before you can delete."));
    EXPECT_TRUE(document->DataFile().IsLive(ann));

    // The same delete that was refused above succeeds once the window is gone.
    window.Destroy();
    EXPECT_TRUE(contacts.DeletePhoneBookEntry(ann));
}

} // namespace
} // namespace zeb
