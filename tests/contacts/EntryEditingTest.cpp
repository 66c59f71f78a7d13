#include "contacts/Contacts.h"
#include "contacts/ContactsFixture.h"
#include "contacts/PhoneEntryDlg.h"
#include "gui/MainWindowTest.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "telephony/EditCallDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct EntryEditingTest : MainWindowTest {
    /// Starts on the phone book with these entries and calls.
    void StartWith(const std::vector<PhoneRecord>& entries, const std::vector<CallRecord>& calls = {}) {
        {
            CMeroDoc document(platform);
            ASSERT_TRUE(document.OpenDatabase());
            for (const PhoneRecord& entry : entries)
                ASSERT_TRUE(document.AppendPhoneRecord(entry));
            for (const CallRecord& call : calls)
                ASSERT_TRUE(document.AppendCallRecord(call));
        }
        ASSERT_TRUE(Start());
        View().ShowView(MainView::PhoneBook);
    }

    CMeroDoc& Document() { return app->Document(); }
    void Edit(RecordNumber entry) { emit View().Lists().EntryOpened(entry); }
};

TEST_F(EntryEditingTest, NewAddsEntriesUntilOneEndsWithoutAddAndATabBecomesABlank) {
    StartWith({});
    View().ShowView(MainView::CallLog);
    Click(Frame(), "New");
    EXPECT_THAT(messages.Take(), ElementsAre("Option not allowed for Call Log"));
    View().ShowView(MainView::PhoneBook);

    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        // What the user types at once goes into the first name.
        EXPECT_EQ(dialog.focusWidget(), &Find<QLineEdit>(dialog, "First Name"));
        Click(dialog, "Add & Exit");
        Type(dialog, "First Name", "Ann\tMarie");
        Type(dialog, "CallerID Name", QString(40, 'N'));
        Type(dialog, "Home#", "(202) 555-0101");
        Click(dialog, "Add");
    });
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Type(dialog, "First Name", "(Unknown Caller)");
        Click(dialog, "Add & Exit");
        Type(dialog, "Last Name", "Roe");
        Click(dialog, "Add & Exit");
    });
    Click(Frame(), "New");
    EXPECT_THAT(messages.Take(), ElementsAre("You Must enter Name, Business, or a Phone Field",
                                             "You Must enter Valid Name, Business, or a Phone Field"));
    ASSERT_EQ(Document().DataFile().RecordCount(), 2U);
    const PhoneRecord ann = *Document().ReadPhoneRecord(1);
    EXPECT_EQ(ann.firstName, "Ann Marie");
    EXPECT_EQ(ann.callIdName, QString(30, 'N'));
    EXPECT_EQ(ann.homePhone, "2025550101");
    EXPECT_EQ(Document().ReadPhoneRecord(2)->lastName, "Roe");
}

TEST_F(EntryEditingTest, ARenameOntoAnotherEntryAsksAndNoLeavesItAsItWas) {
    StartWith({ContactsFixture::Entry("Ann", "Lee", "Acme"), ContactsFixture::Entry("Bob", "Roe", "Acme")});
    messages.answers = {false};
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Type(dialog, "First Name", "Ann");
        Type(dialog, "Last Name", "Lee");
        Click(dialog, "Update");
    });
    Edit(2);
    EXPECT_THAT(messages.Take(),
                ElementsAre("Duplicate Entries with same Name and Business Name found, Continue Update ?"));
    EXPECT_EQ(Document().ReadPhoneRecord(2)->firstName, "Bob");

    // Without a change of name nothing is asked, even beside an entry of the same key.
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Type(dialog, "Position", "Buyer");
        Click(dialog, "Update");
    });
    Edit(1);
    EXPECT_TRUE(messages.Take().isEmpty());
    EXPECT_EQ(Document().ReadPhoneRecord(1)->position, "Buyer");
}

TEST_F(EntryEditingTest, CopyRecordInOneDialogPastesEveryValueIntoTheNext) {
    PhoneRecord ann = ContactsFixture::Entry("Ann", "Lee", "Acme");
    ann.callIdName = "LEE ANN";
    ann.soundFile = "/tunes/bell.wav";
    ann.notes = "Prefers mornings";
    StartWith({ann, ContactsFixture::Entry("Bob", "Roe")});
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Click(dialog, "Copy Record");
        Click(dialog, "Cancel");
    });
    Edit(1);
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Click(dialog, "Paste Record");
        Click(dialog, "Update");
    });
    messages.answers = {true};
    Edit(2);
    EXPECT_EQ(*Document().ReadPhoneRecord(2), ann);
}

TEST_F(EntryEditingTest, TheCallEditorKeepsTheCallsOwnFieldsAndCancelStillMarksItRead) {
    PhoneRecord ann = ContactsFixture::Entry("Ann", "Lee");
    CallRecord call = ContactsFixture::CallOf(ann);
    call.read = "N";
    call.phoneId = "2";
    call.callIdName = "LEE ANN";
    StartWith({ann}, {call});
    View().ShowView(MainView::CallLog);
    dialogs.Expect<CEditCallDlg>([](CEditCallDlg& dialog) { Click(dialog, "Cancel"); });
    emit View().Lists().CallOpened(1);
    CallRecord stored = *Document().ReadCallRecord(1);
    EXPECT_EQ(stored.read, "Y");
    EXPECT_EQ(stored.phoneId, "2");
    EXPECT_EQ(stored.callIdName, "LEE ANN");
    EXPECT_EQ(stored.newNumber, "N");

    // Editing the contact from the editor carries the change into the call, which OK keeps.
    dialogs.Expect<CEditCallDlg>([](CEditCallDlg& dialog) {
        Click(dialog, "Edit Phone Book");
        EXPECT_EQ(TextOf(dialog, "Name"), "Ann Park");
        Click(dialog, "OK");
    });
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Type(dialog, "Last Name", "Park");
        Click(dialog, "Update");
    });
    emit View().Lists().CallOpened(1);
    stored = *Document().ReadCallRecord(1);
    EXPECT_EQ(stored.lastName, "Park");
    EXPECT_EQ(stored.callLog, "about the order");
}

TEST_F(EntryEditingTest, EveryFieldHasANameOfItsOwnForAScreenReader) {
    for (const bool province : {false, true}) {
        RecordClipboard clipboard;
        EntryDialogContext context{{"User1", "User2", "User3"}};
        context.stateIsProvince = province;
        const CPhoneEntryDlg dialog(platform, EntryDialogKind::Edit, {}, context, clipboard);
        QStringList names;
        for (const QLineEdit* field : FindAll<QLineEdit>(dialog))
            names << field->accessibleName();
        EXPECT_FALSE(names.contains(QString())) << names.join(", ").toStdString();
        EXPECT_EQ(QSet(names.begin(), names.end()).size(), names.size()) << names.join(", ").toStdString();
        EXPECT_TRUE(names.contains("Home Address 1") && names.contains("Business Address 1"));
    }
}

TEST_F(EntryEditingTest, EveryAltLetterOfTheEntryDialogsReachesOneControl) {
    for (const EntryDialogKind kind : {EntryDialogKind::Edit, EntryDialogKind::Add}) {
        RecordClipboard clipboard;
        const CPhoneEntryDlg dialog(platform, kind, {}, {{"User1", "User2", "User3"}}, clipboard);
        EXPECT_THAT(SharedAltLetters(dialog), testing::IsEmpty()) << dialog.windowTitle().toStdString();
    }
}

} // namespace
} // namespace zeb
