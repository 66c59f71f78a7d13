/*
 * Tests how open to-do items of earlier days are carried to today, first by calling RollOverToDos
 * directly and then through the ticks of CRollover. The fixture supplies the document, the planner
 * and the fake platform. The tick tests process pending events after OnTick before they look at
 * the document, the signal count or the beeps.
 */
#include "planner/PlannerFixture.h"
#include "planner/Rollover.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct RolloverTest : PlannerFixture {
    // Reads the record back, sets the flag and stores the whole entry again, so its other fields
    // stay as AddToDo made them.
    void Complete(RecordNumber number) {
        ToDoEntry entry = EntryOf(*document.ReadToDo(number));
        entry.completed = true;
        ASSERT_TRUE(document.UpdateToDo(number, RecordOf(entry)));
    }

    CRollover rollover{document, platform, planner};
};

TEST_F(RolloverTest, OpenItemsOfEarlierDaysMoveToToday) {
    AddToDo("20270314", "Overdue", "20270308");
    AddToDo("20270314", "Due next week", "20270322");
    Complete(AddToDo("20270301", "Done long ago"));
    AddToDo("20270315", "Today already", "20270315");
    AddToDo("20270316", "Tomorrow");
    AddToDo("", "Written elsewhere without a date");
    // The three are the overdue item, the one due next week and the undated one. A due date
    // already past becomes today, a later one is kept, and a missing one is filled in.
    EXPECT_EQ(RollOverToDos(document, Day("20270315")), 3);
    EXPECT_THAT(
        ToDosOn("20270315"),
        UnorderedElementsAre("Overdue due 20270315", "Due next week due 20270322",
                             "Today already due 20270315", "Written elsewhere without a date due 20270315"));
    // A missing due date shows as eight blanks after the separating one.
    EXPECT_THAT(ToDosOn("20270301"), ElementsAre("Done long ago due         "));
    EXPECT_THAT(ToDosOn("20270316"), ElementsAre("Tomorrow due         "));
}

TEST_F(RolloverTest, AtMostFourThousandMoveInOneRun) {
    {
        const CBulkScope bulk(document);
        // The <= adds one item more than the limit, and that one must stay behind.
        for (int i = 0; i <= MostMoved; ++i)
            AddToDo("20270314", "Old");
    }
    EXPECT_EQ(RollOverToDos(document, Day("20270315")), MostMoved);
    EXPECT_EQ(ToDosOn("20270314").size(), 1);
}

TEST_F(RolloverTest, TheTimerRunsItOnceADayWithABeep) {
    int moved = 0;
    QObject::connect(&rollover, &CRollover::ToDosMoved, [&] { ++moved; });
    AddToDo("20270314", "Overdue");
    for (int tick = 0; tick < 3; ++tick) {
        rollover.OnTick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(sound.beeps, 1);
    // Today's run is over, so this item waits for the next day.
    AddToDo("20270314", "Added since");
    SetNow("20270316", 0, 0);
    rollover.OnTick();
    QCoreApplication::processEvents();
    // Counts signals, not items: the second run moves two items and signals once.
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(ToDosOn("20270316").size(), 2);
}

TEST_F(RolloverTest, NothingToMoveGivesNoBeep) {
    rollover.OnTick();
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.beeps, 0);
}

TEST_F(RolloverTest, AnOpenEditorKeepsTheItemsWhereTheyAreUntilItCloses) {
    const RecordNumber overdue = AddToDo("20270314", "Overdue", "20270310");
    // The handler runs while the editor is open, so this tick falls in the middle of an edit.
    dialogs.Expect([&](QDialog& editor) {
        rollover.OnTick();
        QCoreApplication::processEvents();
        EXPECT_THAT(ToDosOn("20270314"), ElementsAre("Overdue due 20270310"));
        Type(editor, "Description", "Overdue, with the bank");
        Click(editor, "OK");
    });
    planner.EditToDo(overdue);
    EXPECT_THAT(ToDosOn("20270314"), ElementsAre("Overdue, with the bank due 20270310"));
    // The tick held back by the editor has not used up the day's run, so this one still moves the
    // item.
    rollover.OnTick();
    QCoreApplication::processEvents();
    EXPECT_THAT(ToDosOn("20270315"), ElementsAre("Overdue, with the bank due 20270315"));
    EXPECT_THAT(ToDosOn("20270314"), IsEmpty());
}

} // namespace
} // namespace zeb
