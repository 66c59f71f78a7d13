#include "programs/KillRun.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QDate>
#include <QElapsedTimer>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

const QString MainWindow = "ZEB Organizer with Caller ID - V1.5";

/// The organiser killed while it starts up on tables that it must pack and to-do items it must move.
struct MeroKillTest : KillRun {
    /// Sample data, then more deleted calls than a pack lets stay and open to-do items of earlier days.
    void MakeTables(const CDateStr& today) {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(FillWithSampleData(document, {60, 2000, 120, 60}, today));
        CSampleData more(SmallSet, today, 2);
        CBulkScope bulk(document);
        for (int day = 1; day <= 1500; ++day) {
            ToDoRecord item = more.NextToDo();
            item.date = CDateStr(today.MinusDays(1 + day % 400)).Text();
            item.status.clear();
            ASSERT_TRUE(document.Append(item));
        }
        for (RecordNumber number = 1; number <= 2000; number += number % 5 == 0 ? 1 : 2)
            ASSERT_TRUE(document.DeleteCallRecord(number));
        for (RecordNumber number = 3; number <= 120; number += 7)
            ASSERT_TRUE(document.DeleteAppointment(number));
        ASSERT_TRUE(bulk.Commit());
    }

    /// Runs the organiser until its start-up writes are over, and leaves it by File > Exit.
    void RunToTheEnd() {
        std::optional<QString> window;
        QElapsedTimer shown;
        const auto done = [&] {
            if (!window && (window = desktop->WaitForWindow(MainWindow, 0ms)))
                shown.start();
            return window && shown.elapsed() > 2500;
        };
        Time("mero", done, 60s);
        ASSERT_TRUE(window);
        ASSERT_TRUE(desktop->Type(*window, {"alt+f", "x"}));
        ASSERT_TRUE(program.waitForFinished(30000)) << "File > Exit did not end the program";
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    }
};

TEST_F(MeroKillTest, AKillWhileItPacksOrRollsOverAtStartUpLosesNothingAndLeavesTheTagsWhole) {
    if (!CVirtualDesktop::CanPlayUser())
        GTEST_SKIP() << "Needs xdotool";
    const QDate date = QDate::currentDate();
    MakeTables(CDateStr(date.year(), date.month(), date.day()));
    Snapshot();
    const TableLines before = Open();
    RunToTheEnd();
    const TableLines after = Open();
    ASSERT_FALSE(HasFailure());
    ASSERT_LT(after[1].size(), before[1].size()) << "The calls were not packed";
    ASSERT_NE(after[3], before[3]) << "The to-do items did not move";
    EXPECT_EQ(after[0], before[0]);

    KillRepeatedly(20, "mero", before, after,
                   {Change::InPlace, Change::Packed, Change::InPlace, Change::AllOrNone});
}

} // namespace
} // namespace zeb
