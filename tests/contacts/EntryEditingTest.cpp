/*
 * Tests the entry dialog and the call editor, partly in the running program and partly as dialogs
 * built on their own. The editing tests store records with StartWith, queue the user's steps, send
 * the signal of an opened row or click New, and then read the result from the program's own
 * document. Where one dialog opens another, the steps of the outer one are queued first. The tests
 * of layout and accessibility skip the program and inspect the dialog's widgets directly.
 */
#include "contacts/Contacts.h"
#include "contacts/ContactsFixture.h"
#include "contacts/PhoneEntryDlg.h"
#include "gui/MainWindowTest.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "telephony/EditCallDlg.h"
#include "widgets/Fields.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct EntryEditingTest : MainWindowTest {
    /// Starts on the phone book with these entries and calls.
    void StartWith(const std::vector<PhoneRecord>& entries, const std::vector<CallRecord>& calls = {}) {
        {
            // Records are numbered from 1 in the order given, which is how the tests name them
            // later. The block closes this document before the program starts on the same tables.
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
    // Sends the list's own signal, as if the user had opened the row. The tests read the result
    // straight after it, so the dialog must have run to its end by then.
    void Edit(RecordNumber entry) { emit View().Lists().EntryOpened(entry); }
};

TEST_F(EntryEditingTest, NewAddsEntriesUntilOneEndsWithoutAddAndATabBecomesABlank) {
    StartWith({});

    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        // What the user types at once goes into the first name.
        EXPECT_EQ(dialog.focusWidget(), &Find<QLineEdit>(dialog, "First Name"));
        // With all fields empty this is refused with the first message, and the dialog stays open
        // for the typing that follows.
        Click(dialog, "Add & Exit");
        Type(dialog, "First Name", "Ann\tMarie");
        Type(dialog, "CallerID Name", QString(40, 'N'));
        Type(dialog, "Home#", "(202) 555-0101");
        // Add stores the entry and brings up a fresh dialog, which takes the second set of steps.
        // Add & Exit in that one ends the series.
        Click(dialog, "Add");
    });
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        // The placeholder for an unknown caller does not count as a name, so the entry is refused
        // with the second message until a last name is there.
        Type(dialog, "First Name", "(Unknown Caller)");
        Click(dialog, "Add & Exit");
        Type(dialog, "Last Name", "Roe");
        Click(dialog, "Add & Exit");
    });
    Click(Frame(), "New");
    EXPECT_THAT(messages.Take(), ElementsAre("You Must enter Name, Business, or a Phone Field",
                                             "You Must enter Valid Name, Business, or a Phone Field"));
    // The two refused attempts must not have stored anything.
    ASSERT_EQ(Document().DataFile().RecordCount(), 2U);
    const PhoneRecord ann = *Document().ReadPhoneRecord(1);
    // The stored values differ from the typed ones: the tab is a blank, the 40 letters are cut to
    // 30, and the phone number is down to its digits.
    EXPECT_EQ(ann.firstName, "Ann Marie");
    EXPECT_EQ(ann.callIdName, QString(30, 'N'));
    EXPECT_EQ(ann.homePhone, "2025550101");
    EXPECT_EQ(Document().ReadPhoneRecord(2)->lastName, "Roe");
}

TEST_F(EntryEditingTest, ARenameOntoAnotherEntryAsksAndNoLeavesItAsItWas) {
    // Both entries have the same business, because the duplicate is judged by name and business
    // together.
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
    // Values beyond the name are set as well, so that a field left out of the copy would show in
    // the comparison of whole records.
    ann.callIdName = "LEE ANN";
    ann.soundFile = "/tunes/bell.wav";
    ann.notes = "Prefers mornings";
    StartWith({ann, ContactsFixture::Entry("Bob", "Roe")});
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        // The dialog is cancelled after the copy, so what was copied has to outlive it.
        Click(dialog, "Copy Record");
        Click(dialog, "Cancel");
    });
    Edit(1);
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Click(dialog, "Paste Record");
        Click(dialog, "Update");
    });
    // The paste gives entry 2 the name and business of entry 1, which raises the question about
    // duplicates. Here it is answered with Yes.
    messages.answers = {true};
    Edit(2);
    EXPECT_EQ(*Document().ReadPhoneRecord(2), ann);
}

TEST_F(EntryEditingTest, TheCallEditorKeepsTheCallsOwnFieldsAndCancelStillMarksItRead) {
    PhoneRecord ann = ContactsFixture::Entry("Ann", "Lee");
    CallRecord call = ContactsFixture::CallOf(ann);
    // These values differ from those of CallOf, so a field that the editor dropped would be
    // noticed.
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
    // CallOf marked the call Y, but Ann Lee is in the phone book, so it reads N even though the
    // editor was cancelled.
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

TEST_F(EntryEditingTest, AddingTheCallerFromTheCallEditorLinksTheCallWhateverItsNumber) {
    // A call that the entry's numbers will not find again: the new entry has none of them.
    CallRecord call = ContactsFixture::CallOf({"(Unknown Name)", "", ""}, "20261201", "2025550101");
    call.inCall = "O";
    call.phoneId = "2";
    call.callIdName = "WIRELESS";
    StartWith({}, {call});
    View().ShowView(MainView::CallLog);
    // The link to the new entry has to be stored with Cancel as well as with OK, so both endings
    // run through the same checks.
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "OK" : "Cancel");
        // A different last name in each round keeps the second entry apart from the first, which
        // is still in the phone book, and shows that the name was written anew.
        const QString last = accepted ? "Lee" : "Park";
        dialogs.Expect<CEditCallDlg>([&](CEditCallDlg& dialog) {
            Click(dialog, "Add to Phone Book");
            // The editor shows the new name before it is closed, so the link is made while it is
            // still open.
            EXPECT_EQ(TextOf(dialog, "Name"), "Ann " + last);
            Click(dialog, accepted ? "OK" : "Cancel");
        });
        dialogs.Expect<CPhoneEntryDlg>([&](CPhoneEntryDlg& dialog) {
            Type(dialog, "First Name", "Ann");
            Type(dialog, "Last Name", last);
            Click(dialog, "Add & Exit");
        });
        emit View().Lists().CallOpened(1);
        const CallRecord stored = *Document().ReadCallRecord(1);
        EXPECT_EQ(stored.firstName, "Ann");
        EXPECT_EQ(stored.lastName, last);
        EXPECT_EQ(stored.newNumber, "N");
        EXPECT_EQ(stored.phoneUse, "2025550101");
        EXPECT_EQ(stored.callIdName, "WIRELESS");
        EXPECT_EQ(stored.phoneId, "2");
        EXPECT_EQ(stored.callLog, "about the order");
        // The next round starts from an unknown caller again.
        CallRecord unknown = stored;
        static_cast<ContactName&>(unknown) = {"(Unknown Name)", "", ""};
        unknown.newNumber = "Y";
        // Just the name and the mark are put back. The other fields stay as the first round left
        // them, so the second round checks them again.
        ASSERT_TRUE(Document().UpdateCallRecord(1, unknown));
    }
}

TEST_F(EntryEditingTest, ARenameThatLosesTheSelectedCallSaysSoAndSelectsTheFirst) {
    const PhoneRecord ann = ContactsFixture::Entry("Ann", "Lee");
    StartWith({ann}, {ContactsFixture::CallOf(ann), ContactsFixture::CallOf({"Bo", "Park", ""})});
    CCallLog& log = View().Lists().CallLog();
    ASSERT_TRUE(log.SelectRecord(2));
    {
        // The selected call goes, and another comes, where the list does not see it.
        const QSignalBlocker unseen(Document());
        ASSERT_TRUE(Document().DeleteCallRecord(2));
        ASSERT_TRUE(Document().AppendCallRecord(ContactsFixture::CallOf({"Cy", "Ng", ""})));
    }
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) {
        Type(dialog, "Last Name", "Lee-Park");
        Click(dialog, "Update");
    });
    Edit(1);
    EXPECT_THAT(messages.Take(), ElementsAre("Some thing wrong in Update Call Record"));
    // Current is a position in the list, unlike the record number passed to SelectRecord, so 0 is
    // the first row.
    EXPECT_EQ(log.Current(), 0);
    // The lost selection does not stop the rename from reaching the entry's own call.
    EXPECT_EQ(Document().ReadCallRecord(1)->lastName, "Lee-Park");
}

TEST_F(EntryEditingTest, BothEntryDialogsAreOneWidthAndLongFieldsShowThirtyCharacters) {
    // The first caption is made of wide letters, so that it cannot fit its label. Its field is
    // still found by the full caption further down.
    const EntryDialogContext context{{QString(29, 'W'), "Preferred Delivery Instructio", "UserDefine3"}};
    std::vector<int> widths;
    for (const EntryDialogKind kind : {EntryDialogKind::Edit, EntryDialogKind::Add}) {
        RecordClipboard clipboard;
        CPhoneEntryDlg dialog(platform, kind, {}, context, clipboard);
        dialog.show();
        // The layout has to be worked out before any width is measured.
        QCoreApplication::processEvents();
        widths.push_back(dialog.width());
        for (const QString& name :
             {QString("Home Address 1"), QString("Company"), QString("E-Mail"), context.userCaptions[0]}) {
            const auto& field = Find<QLineEdit>(dialog, name);
            // Thirty letters n in the field's own font serve as the measure, so the check holds
            // for whatever font the platform uses.
            EXPECT_GE(field.width(), field.fontMetrics().horizontalAdvance(QString(30, 'n')))
                << name.toStdString();
        }
        // A long caption is cut, and whole in its tool tip.
        const auto captions = FindAll<CValueLabel>(dialog);
        ASSERT_EQ(captions.size(), 3);
        EXPECT_EQ(captions[0]->toolTip(), context.userCaptions[0]);
        EXPECT_LT(captions[0]->width(), captions[0]->fontMetrics().horizontalAdvance(captions[0]->text()));
    }
    EXPECT_EQ(widths[0], widths[1]);
}

/// The groups and fields that a screen reader finds in `part`, in the order it reads them out.
void Heard(QAccessibleInterface& part, QWidgetList& heard) {
    // A group is noted before its children are visited, so its title comes before its fields.
    // Labels, buttons and other parts are passed over, but what lies inside them is still
    // searched.
    if (part.role() == QAccessible::Grouping || part.role() == QAccessible::EditableText)
        heard << qobject_cast<QWidget*>(part.object());
    for (int at = 0; at < part.childCount(); ++at)
        Heard(*part.child(at), heard);
}

/// The names of `parts`: a group's title, a field's label.
QStringList Names(const QWidgetList& parts) {
    QStringList names;
    for (const QWidget* part : parts) {
        const auto* group = qobject_cast<const QGroupBox*>(part);
        names << (group ? group->title() : part->accessibleName());
    }
    return names;
}

/// The fields of the groups in the order of the Tab key, each group's title before its first field.
QWidgetList Tabbed(QWidget& dialog) {
    QWidgetList tabbed;
    QWidget* first = &Find<QLineEdit>(dialog, "First Name");
    QWidget* at = first;
    // The focus chain is a ring, so the walk starts at the first name and ends when it comes round
    // to it again.
    do {
        // Takes text fields that stand directly in a group. Buttons and other stops in the chain
        // are left out, since Heard does not list them either.
        if (auto* group = qobject_cast<QGroupBox*>(at->parentWidget());
            group && (qobject_cast<QLineEdit*>(at) || qobject_cast<CTextEdit*>(at))) {
            // The group goes in once, ahead of the first of its fields that the Tab key reaches.
            if (!tabbed.contains(group))
                tabbed << group;
            tabbed << at;
        }
        at = at->nextInFocusChain();
    } while (at != first);
    return tabbed;
}

TEST_F(EntryEditingTest, OnANarrowScreenTheGroupsStandInOneColumnAndScrollOnlyUpAndDown) {
    RecordClipboard clipboard;
    CPhoneEntryDlg dialog(platform, EntryDialogKind::Add, {}, {{"User1", "User2", "User3"}}, clipboard);
    dialog.show();
    QCoreApplication::processEvents();
    // The size at which the dialog opens is the yardstick for the cases, which keeps them
    // independent of fonts and styles.
    const QSize wide = dialog.size();
    const auto group = [&](const QString& title) {
        const auto groups = FindAll<QGroupBox>(dialog);
        const auto found = std::ranges::find(groups, title, &QGroupBox::title);
        // Gives null for an unknown title, which the assertion in the loop catches before the
        // group is used.
        return found == groups.end() ? nullptr : *found;
    };
    const struct {
        const char* what;
        QSize size;
        bool oneColumn;
    } cases[]{
        {"as it opens", wide, false},
        {"in the room of a 640 x 480 screen", {620, 440}, true},
        {"made wide again", wide, false},
        // Room for the two columns, but not for them and the scroll bar that their height needs.
        {"a little wider but short", {wide.width() + 8, 400}, true},
        {"wider by that scroll bar", {wide.width() + 48, 400}, false},
    };
    // The cases run in order on one dialog, so the third also proves that it finds its way back
    // from one column to two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.resize(c.size);
        // A change of layout asks for more layout work in turn: the dialog is let settle as a user sees it.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        const QGroupBox* name = group("Name");
        const QGroupBox* business = group("Business");
        ASSERT_TRUE(name && business);
        // In one column Business has the same left edge as Name and stands below it. In two
        // columns both must be false: another left edge, and no lower than Name.
        EXPECT_EQ(business->x() == name->x(), c.oneColumn);
        EXPECT_EQ(business->y() > name->y(), c.oneColumn);
        const auto& scroller = *dialog.findChild<QScrollArea*>();
        // A maximum of 0 means that there is nothing to scroll sideways.
        EXPECT_EQ(scroller.horizontalScrollBar()->maximum(), 0);
        const auto& field = Find<QLineEdit>(dialog, "E-Mail");
        EXPECT_GE(field.width(), field.fontMetrics().horizontalAdvance(QString(30, 'n')));
        // A screen reader reads each group's fields after its title, in the order of the Tab key, and each
        // group after one that stands above it or in a column to its left.
        QWidgetList heard;
        Heard(*QAccessible::queryAccessibleInterface(&dialog), heard);
        EXPECT_EQ(Names(heard), Names(Tabbed(dialog)));
        QList<QPoint> groupsHeard;
        for (const QWidget* part : heard)
            if (qobject_cast<const QGroupBox*>(part))
                groupsHeard << part->pos();
        EXPECT_EQ(groupsHeard.size(), 5);
        // Looks for a group that is neither lower than the one before it nor further right. Going
        // from (0, 0) to (300, 0) is in order, but from (300, 200) to (0, 200) is not. Reaching
        // the end means that no such pair was found.
        EXPECT_EQ(std::ranges::adjacent_find(groupsHeard,
                                             [](QPoint before, QPoint after) {
                                                 return after.y() <= before.y() && after.x() <= before.x();
                                             }),
                  groupsHeard.end());
    }
}

TEST_F(EntryEditingTest, EveryFieldHasANameOfItsOwnForAScreenReader) {
    for (const bool province : {false, true}) {
        RecordClipboard clipboard;
        EntryDialogContext context{{"User1", "User2", "User3"}};
        // The setting may change how the state fields are labelled, so the names are checked both
        // ways.
        context.stateIsProvince = province;
        const CPhoneEntryDlg dialog(platform, EntryDialogKind::Edit, {}, context, clipboard);
        QStringList names;
        for (const QLineEdit* field : FindAll<QLineEdit>(dialog))
            names << field->accessibleName();
        // A field without a name would put an empty string in the list.
        EXPECT_FALSE(names.contains(QString())) << names.join(", ").toStdString();
        // The set drops repeated names, so a single repeat makes it smaller than the list.
        EXPECT_EQ(QSet(names.begin(), names.end()).size(), names.size()) << names.join(", ").toStdString();
        // Home and business have fields of the same kind, which need their group in the name to be
        // told apart.
        EXPECT_TRUE(names.contains("Home Address 1") && names.contains("Business Address 1"));
    }
}

TEST_F(EntryEditingTest, EveryAltLetterOfTheEntryDialogsReachesOneControl) {
    for (const EntryDialogKind kind : {EntryDialogKind::Edit, EntryDialogKind::Add}) {
        RecordClipboard clipboard;
        const CPhoneEntryDlg dialog(platform, kind, {}, {{"User1", "User2", "User3"}}, clipboard);
        // The two kinds have different buttons, Update in one and Add with Add & Exit in the
        // other, so each set of letters is checked by itself.
        EXPECT_THAT(SharedAltLetters(dialog), testing::IsEmpty()) << dialog.windowTitle().toStdString();
    }
}

} // namespace
} // namespace zeb
