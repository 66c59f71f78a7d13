/*
 * Checks deletion at three levels: the functions that pick records, word the question and run the
 * loop of asking and deleting; that loop over tables in memory whose file operations are made to
 * fail; and the delete command of the whole program, worked through its dialogs. The tests with
 * failures reopen the tables before they count, so they judge what was stored and not what a
 * document still remembers. The tests of the command write their records before the program starts
 * and read them back after it has ended.
 */
#include "contacts/ContactsFixture.h"
#include "contacts/DeleteRecordsDlg.h"
#include "contacts/Deletion.h"
#include "gui/MainWindowTest.h"
#include "lists/CallListView.h"
#include "widgets/DateField.h"

#include <QAction>
#include <QCheckBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTimer>

#include <gmock/gmock.h>

#include <deque>

namespace zeb {
namespace {

using testing::ElementsAre;

TEST(DeletionRules, EachScopeTakesItsRowsOfTheList) {
    // Current record 4, marked records 2 and 5, and four listed ones. The default list at the end
    // has no current record, and that must give an empty result, not a list holding NoRecord.
    const ListedRecords list{4, {2, 5}, {1, 2, 4, 5}};
    EXPECT_EQ(RecordsInScope(DeleteScope::Current, list), RecordNumbers({4}));
    EXPECT_EQ(RecordsInScope(DeleteScope::Marked, list), RecordNumbers({2, 5}));
    EXPECT_EQ(RecordsInScope(DeleteScope::Listed, list), RecordNumbers({1, 2, 4, 5}));
    EXPECT_EQ(RecordsInScope(DeleteScope::Current, ListedRecords{}), RecordNumbers{});
}

TEST(DeletionRules, TheQuestionNamesTheRecordByWhatItHas) {
    // The entry is filled from the weakest name to the strongest: the home number stands in until
    // there is a business, and the business until there is a person's name. The business number is
    // set from the start but does not show beside the home number.
    PhoneRecord entry;
    entry.homePhone = "5550101";
    entry.busPhone = "5550202";
    EXPECT_EQ(DeleteQuestion(entry), "Delete Phone Book record '5550101' ?");
    entry.business = "Acme";
    EXPECT_EQ(DeleteQuestion(entry), "Delete Phone Book record 'Acme' ?");
    entry.firstName = "Ann";
    entry.lastName = "Lee";
    EXPECT_EQ(DeleteQuestion(entry), "Delete Phone Book record 'Ann Lee' ?");
    CallRecord call;
    // Copies just the contact part, so the call's own fields stay empty. A call is named with the
    // last name first, 'Lee Ann', where the entry reads 'Ann Lee'.
    static_cast<Contact&>(call) = entry;
    EXPECT_EQ(DeleteQuestion(call), "Delete Call transaction 'Lee Ann' ?");
    EXPECT_EQ(DeleteQuestion(CallRecord{}), "Delete Call transaction '' ?");
    EXPECT_EQ(EditedCallQuestion(call), "Delete Call transaction 'Lee Ann' ?");
    // Without a name the list's question keeps its empty quotes, while the editor's question
    // changes its wording.
    EXPECT_EQ(EditedCallQuestion(CallRecord{}), "Delete current Call transaction ?");
}

TEST(DeletionRules, YesToAllStopsAskingAndCancelEndsTheRun) {
    // In the second case record 1 gets a No and record 2 a Yes to All, so 2, 3 and 4 go after two
    // questions. In the third, Cancel at record 2 keeps that record and those after it, leaving
    // just 1 deleted.
    const struct {
        std::vector<DeleteAnswer> answers;
        RecordNumbers deleted;
        int asked;
    } cases[]{
        {{DeleteAnswer::Yes, DeleteAnswer::No, DeleteAnswer::Yes, DeleteAnswer::No}, {1, 3}, 4},
        {{DeleteAnswer::No, DeleteAnswer::YesToAll}, {2, 3, 4}, 2},
        {{DeleteAnswer::Yes, DeleteAnswer::Cancel}, {1}, 2},
    };
    for (const auto& [answers, expected, asked] : cases) {
        RecordNumbers deleted;
        // Picks the next answer and counts the questions at once, so a loop that asked again after
        // Yes to All would show in the count.
        int questions = 0;
        DeleteEach(
            {1, 2, 3, 4}, [](RecordNumber n) { return QString::number(n); },
            [&](const QString&) { return answers[std::size_t(questions++)]; },
            [&](RecordNumber n) {
                deleted.push_back(n);
                return true;
            });
        EXPECT_EQ(deleted, expected);
        EXPECT_EQ(questions, asked);
    }
}

using DeletionTest = ContactsFixture;

TEST_F(DeletionTest, AFailedDeleteIsReportedAndLeavesEveryRecordWhole) {
    // Each round builds fresh tables and moves the failure one step further, so that the deletion
    // is broken off at one point after another. The loop ends with the first round that finishes
    // before its failure is reached.
    for (std::uint64_t failAt = 1;; ++failAt) {
        CMemoryFileSystem disk;
        auto tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        for (const char* date : {"20261201", "20261202", "20261203"})
            ASSERT_TRUE(tables->Append(CallOf({"Ann", "Lee", ""}, date)));
        // Drops what the setup may have shown, so that the messages taken later belong to the
        // deletion.
        messages.Take();
        disk.FailAt(failAt);
        const int deleted = DeleteEach(
            {1, 2, 3}, [](RecordNumber) { return QString("Delete?"); },
            [](const QString&) { return DeleteAnswer::YesToAll; },
            [&](RecordNumber number) { return tables->DeleteCallRecord(number); }, OneChangeOf(*tables));
        // Asked before failing is switched off, which in turn has to come before the reopening, as
        // that must succeed.
        const bool failed = disk.HasFailed();
        disk.StopFailing();
        const QStringList shown = messages.Take();
        // The assignment destroys the old document, so it is gone by the time the new one opens
        // the database.
        tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        int live = 0;
        for (RecordNumber call = 1; call <= 3; ++call) {
            if (!tables->Calls().IsLive(call))
                continue;
            ++live;
            // A live call that cannot be read falls back to an empty record, whose log text does
            // not match, and so fails here too.
            EXPECT_EQ(tables->ReadCallRecord(call).value_or(CallRecord{}).callLog, "about the order")
                << failAt;
        }
        // The count that DeleteEach returns must agree with the tables: if it reports 1, exactly
        // two calls are still live.
        EXPECT_EQ(live, 3 - deleted) << failAt;
        if (!failed)
            break;
        // A run that fell short must have told the user. If all three went in spite of the
        // failure, no message is demanded.
        if (deleted < 3) {
            EXPECT_FALSE(shown.isEmpty()) << failAt;
        }
        // Ends the test if the rounds never get through without a failure.
        ASSERT_LT(failAt, 200U);
    }
}

// An entry and the mark on its call have to change together. At whatever point the run breaks off,
// a kept entry must have its call marked N and a deleted one its call marked Y.
TEST_F(DeletionTest, EntriesGoWithTheMarksOfTheirCallsOrNotAtAllWhenAWriteFails) {
    for (std::uint64_t failAt = 1;; ++failAt) {
        CMemoryFileSystem disk;
        auto tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        for (const char* last : {"Lee", "Park", "Ng"}) {
            // Entry and call are added in pairs, so both have the same number in their own tables,
            // which the check below relies on.
            ASSERT_TRUE(tables->Append(Entry("Ann", last)));
            CallRecord call = CallOf({"Ann", last, ""});
            // CallOf gives Y, so the mark is set to N first. A Y found afterwards then comes from
            // the deletion.
            call.newNumber = "N";
            ASSERT_TRUE(tables->Append(call));
        }
        messages.Take();
        disk.FailAt(failAt);
        CContactDeletion deletion(*tables);
        // The first is asked about and deleted alone, the other two after a Yes to All.
        std::deque<DeleteAnswer> answers{DeleteAnswer::Yes, DeleteAnswer::YesToAll};
        const int deleted = DeleteEach(
            {1, 2, 3}, [](RecordNumber) { return QString("Delete?"); },
            [&](const QString&) {
                const DeleteAnswer answer = answers.front();
                answers.pop_front();
                return answer;
            },
            [&](RecordNumber number) { return deletion.Erase(number); }, deletion.Together());
        const bool failed = disk.HasFailed();
        disk.StopFailing();
        tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        int live = 0;
        for (RecordNumber number = 1; number <= 3; ++number) {
            const bool kept = tables->DataFile().IsLive(number);
            live += kept ? 1 : 0;
            // A call that cannot be read yields an empty mark, which matches neither value.
            EXPECT_EQ(tables->ReadCallRecord(number).value_or(CallRecord{}).newNumber, kept ? "N" : "Y")
                << failAt << " " << number;
        }
        EXPECT_EQ(live, 3 - deleted) << failAt;
        if (!failed)
            break;
        ASSERT_LT(failAt, 300U);
    }
}

using DeleteCommandTest = MainWindowTest;

TEST_F(DeleteCommandTest, ADateRangeDeletesTheCallsOfItsDaysAfterAskingEach) {
    {
        // This document lives in a block of its own, so it is gone before the program opens the
        // same tables.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        for (const char* date : {"20261130", "20261201", "20261202", "20261203"})
            ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Ann", "Lee", ""}, date)));
    }
    ASSERT_TRUE(Start());
    View().ShowView(MainView::CallLog);
    dialogs.Expect<CDeleteRecordsDlg>([](CDeleteRecordsDlg& dialog) {
        // The command is run from the call log, where the phone book cannot be chosen.
        EXPECT_FALSE(Find<QCheckBox>(dialog, "Phone Book").isEnabled());
        // With no file chosen, OK shows the message checked below and leaves the dialog open for
        // the steps that follow.
        Click(dialog, "OK");
        Click(dialog, "Calls");
        Click(dialog, "Date Range");
        // The first date field is the start of the range and the second its end. Both days count:
        // 1 and 2 December go, while 30 November and 3 December stay.
        dialog.findChildren<CDateField*>().value(0)->SetDate(CDateStr("20261201"));
        dialog.findChildren<CDateField*>().value(1)->SetDate(CDateStr("20261202"));
        Click(dialog, "OK");
    });
    // One question is enough for the two calls, since Yes to All answers for the second.
    dialogs.Expect<CDeleteRecordDlg>([](CDeleteRecordDlg& dialog) { Click(dialog, "Yes to All"); });
    Run(Command::DeleteRecords);
    EXPECT_THAT(messages.Take(), ElementsAre("One of the Files must be selected."));
    // The program has to end before the tables are opened again to see what it stored.
    Exit();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    EXPECT_TRUE(document.Calls().IsLive(1));
    EXPECT_FALSE(document.Calls().IsLive(2));
    EXPECT_FALSE(document.Calls().IsLive(3));
    EXPECT_TRUE(document.Calls().IsLive(4));
}

TEST_F(DeleteCommandTest, YesToAllOnListedEntriesDeletesThemAsOneWithProgressAndMarksTheirCalls) {
    constexpr int Entries = 30;
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        CBulkScope bulk(document);
        for (int i = 0; i < Entries; ++i) {
            const PhoneRecord entry = ContactsFixture::Entry("Ann", qPrintable(QString("Lee%1").arg(i)));
            ASSERT_TRUE(document.AppendPhoneRecord(entry));
            CallRecord call = ContactsFixture::CallOf(entry);
            call.newNumber = "N";
            ASSERT_TRUE(document.AppendCallRecord(call));
        }
    }
    ASSERT_TRUE(Start());
    View().ShowView(MainView::PhoneBook);
    // Each deletion takes a tenth of a second by the program's clock, and puts an event in the queue.
    int deletions = 0;
    // Half of the events is enough for the check below, as the run need not deliver them after
    // every single deletion.
    int pumped = 0;
    bool progressShown = false;
    // The handler runs in the middle of the command, which is when the progress window can be
    // observed. Thirty deletions at 100 milliseconds each make the run last three seconds by the
    // clock.
    QObject::connect(&app->Document(), &CMeroDoc::PhoneDeleted, [&](RecordNumber) {
        ++deletions;
        clock.Advance(Milliseconds(100));
        QTimer::singleShot(0, [&pumped] { ++pumped; });
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible())
                progressShown = progress->value() > 0;
        }
    });
    dialogs.Expect<CDeleteRecordsDlg>([](CDeleteRecordsDlg& dialog) {
        Click(dialog, "Phone Book");
        // The phone book's own, below that of the activities.
        FindAll<QRadioButton>(dialog, "Currently Listed Record(s)").back()->click();
        Click(dialog, "OK");
    });
    dialogs.Expect<CDeleteRecordDlg>([](CDeleteRecordDlg& dialog) { Click(dialog, "Yes to All"); });
    Run(Command::DeleteRecords);
    EXPECT_EQ(deletions, Entries);
    EXPECT_TRUE(progressShown);
    // The events were delivered while the run went on, not only once it had ended.
    EXPECT_GE(pumped, Entries / 2);
    EXPECT_EQ(View().findChild<CPhoneListView*>()->Model().Count(), 0);
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    Exit();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    // Entries and calls were added in pairs, so call n belongs to entry n.
    for (RecordNumber number = 1; number <= Entries; ++number) {
        EXPECT_FALSE(document.DataFile().IsLive(number));
        EXPECT_EQ(document.ReadCallRecord(number).value_or(CallRecord{}).newNumber, "Y") << number;
    }
}

TEST_F(DeleteCommandTest, TheCurrentRecordIsAskedAboutWithYesAndNoAndAGroupThatCannotBeUsedShowsNoChoice) {
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(document.AppendPhoneRecord(ContactsFixture::Entry("Ann", "Lee")));
        ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Bo", "Park", ""})));
        ToDoRecord item;
        // The item is dated by the test's clock, to fall on the day that the program takes for
        // today.
        item.date = CDateStr::Today(clock).Text();
        item.description = "Send the offer";
        item.priority = "0";
        ASSERT_TRUE(document.AppendToDo(item));
    }
    ASSERT_TRUE(Start());
    const struct {
        MainView view;
        const char* table;
        const char* question;
    } cases[]{
        {MainView::PhoneBook, "Phone Book", "Delete Phone Book record 'Ann Lee' ?"},
        {MainView::CallLog, "Calls", "Delete Call transaction 'Park Bo' ?"},
        {MainView::Daily, "ToDo", "Delete ToDo entry 'Send the offer' ?"},
    };
    // Each table holds one record, which is the current one in its view. The three rounds differ
    // in the table to tick and in how the record is named.
    for (const auto& [view, table, question] : cases) {
        View().ShowView(view);
        const bool phoneBook = view == MainView::PhoneBook;
        dialogs.Expect<CDeleteRecordsDlg>([phoneBook, table](CDeleteRecordsDlg& dialog) {
            const QList<QRadioButton*> choices = dialog.findChildren<QRadioButton*>();
            ASSERT_EQ(choices.size(), 7);
            // The four choices of the activities come first, then the three of the phone book.
            for (int i = 0; i < 7; ++i) {
                // In the phone book view the choices 4 to 6 are usable, in the other views 0 to 3.
                // The first of the usable group, 4 or 0, is checked, and the group that is off
                // shows no check at all.
                const bool usable = phoneBook == (i >= 4);
                EXPECT_EQ(choices[i]->isEnabled(), usable) << i;
                EXPECT_EQ(choices[i]->isChecked(), usable && (i == 0 || i == 4)) << i;
            }
            Click(dialog, table);
            Click(dialog, "OK");
        });
        // The answer is No, so all three records must still be live at the end.
        messages.answers = {false};
        Run(Command::DeleteRecords);
        // A single record is asked about in a plain message with Yes and No, so no record dialog
        // with Yes to All is expected here.
        ASSERT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(messages.shown[0].text, question);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
        // Empties the messages, so that the next round can count one again.
        messages.Take();
    }
    Exit();
    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    EXPECT_TRUE(document.DataFile().IsLive(1));
    EXPECT_TRUE(document.Calls().IsLive(1));
    EXPECT_TRUE(document.ToDos().IsLive(1));
}

} // namespace
} // namespace zeb
