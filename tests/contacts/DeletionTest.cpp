#include "contacts/ContactsFixture.h"
#include "contacts/DeleteRecordsDlg.h"
#include "contacts/Deletion.h"
#include "gui/MainWindowTest.h"
#include "widgets/DateField.h"

#include <QAction>
#include <QCheckBox>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

TEST(DeletionRules, EachScopeTakesItsRowsOfTheList) {
    const ListedRecords list{4, {2, 5}, {1, 2, 4, 5}};
    EXPECT_EQ(RecordsInScope(DeleteScope::Current, list), RecordNumbers({4}));
    EXPECT_EQ(RecordsInScope(DeleteScope::Marked, list), RecordNumbers({2, 5}));
    EXPECT_EQ(RecordsInScope(DeleteScope::Listed, list), RecordNumbers({1, 2, 4, 5}));
    EXPECT_EQ(RecordsInScope(DeleteScope::Current, ListedRecords{}), RecordNumbers{});
}

TEST(DeletionRules, TheQuestionNamesTheRecordByWhatItHas) {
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
    static_cast<Contact&>(call) = entry;
    EXPECT_EQ(DeleteQuestion(call), "Delete Call transaction 'Lee Ann' ?");
    EXPECT_EQ(DeleteQuestion(CallRecord{}), "Delete Call transaction '' ?");
    EXPECT_EQ(EditedCallQuestion(call), "Delete Call transaction 'Lee Ann' ?");
    EXPECT_EQ(EditedCallQuestion(CallRecord{}), "Delete current Call transaction ?");
}

TEST(DeletionRules, YesToAllStopsAskingAndCancelEndsTheRun) {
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
    for (std::uint64_t failAt = 1;; ++failAt) {
        CMemoryFileSystem disk;
        auto tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        for (const char* date : {"20261201", "20261202", "20261203"})
            ASSERT_TRUE(tables->Append(CallOf({"Ann", "Lee", ""}, date)));
        messages.Take();
        disk.FailAt(failAt);
        const int deleted = DeleteEach(
            {1, 2, 3}, [](RecordNumber) { return QString("Delete?"); },
            [](const QString&) { return DeleteAnswer::YesToAll; },
            [&](RecordNumber number) { return tables->DeleteCallRecord(number); }, OneChangeOf(*tables));
        const bool failed = disk.HasFailed();
        disk.StopFailing();
        const QStringList shown = messages.Take();
        tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        int live = 0;
        for (RecordNumber call = 1; call <= 3; ++call) {
            if (!tables->Calls().IsLive(call))
                continue;
            ++live;
            EXPECT_EQ(tables->ReadCallRecord(call).value_or(CallRecord{}).callLog, "about the order")
                << failAt;
        }
        EXPECT_EQ(live, 3 - deleted) << failAt;
        if (!failed)
            break;
        if (deleted < 3) {
            EXPECT_FALSE(shown.isEmpty()) << failAt;
        }
        ASSERT_LT(failAt, 200U);
    }
}

using DeleteCommandTest = MainWindowTest;

TEST_F(DeleteCommandTest, ADateRangeDeletesTheCallsOfItsDaysAfterAskingEach) {
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        for (const char* date : {"20261130", "20261201", "20261202", "20261203"})
            ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Ann", "Lee", ""}, date)));
    }
    ASSERT_TRUE(Start());
    View().ShowView(MainView::CallLog);
    dialogs.Expect<CDeleteRecordsDlg>([](CDeleteRecordsDlg& dialog) {
        EXPECT_FALSE(Find<QCheckBox>(dialog, "Phone Book").isEnabled());
        Click(dialog, "OK");
        Click(dialog, "Calls");
        Click(dialog, "Date Range");
        dialog.findChildren<CDateField*>().value(0)->SetDate(CDateStr("20261201"));
        dialog.findChildren<CDateField*>().value(1)->SetDate(CDateStr("20261202"));
        Click(dialog, "OK");
    });
    dialogs.Expect<CDeleteRecordDlg>([](CDeleteRecordDlg& dialog) { Click(dialog, "Yes to All"); });
    Run(Command::DeleteRecords);
    EXPECT_THAT(messages.Take(), ElementsAre("One of the Files must be selected."));
    Exit();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    EXPECT_TRUE(document.Calls().IsLive(1));
    EXPECT_FALSE(document.Calls().IsLive(2));
    EXPECT_FALSE(document.Calls().IsLive(3));
    EXPECT_TRUE(document.Calls().IsLive(4));
}

} // namespace
} // namespace zeb
