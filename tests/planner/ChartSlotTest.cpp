/*
 * Checks by table what a double click on the time chart offers and how bars that cover each other
 * are spread over lanes. Each SlotCase runs through two tests: one compares the choice with the
 * exact expected values, the other holds every addition to general rules, so a new row is checked
 * by both. The case names become test names, so they must still differ once everything but letters
 * and digits is an underscore.
 */
#include "planner/ChartSlot.h"
#include "widgets/DisplayForms.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace zeb {
namespace {

// Minutes since midnight: 10:40 is 640.
constexpr int At(int hour, int minute) {
    return hour * 60 + minute;
}

struct SlotCase {
    const char* name;
    std::vector<ChartBar> day;
    int minute;
    // The first value is the record to edit. A 0 there comes with the start and end of an offer,
    // and {} means neither editing nor adding.
    ChartChoice expected;
};

// The 7 is the record number that a click inside the bar must give back.
const ChartBar NineToTen{At(9, 0), At(10, 0), 7};

// An offer begins as the half hour around the minute, and the bars then limit it. At 11:40 that is
// 11:30 to 12:00; with the next bar at 11:50 it would overlap, so the offer moves back to the
// previous end, 9:00 to 9:30. A gap shorter than half an hour is taken whole, 10:00 to 10:20. The
// edges of a bar count as free, so 9:00 on the bar from 9:00 to 10:00 offers the half hour before
// it.
const SlotCase SlotCases[] = {
    {"an empty day offers the half hour under the pointer", {}, At(10, 40), {0, At(10, 30), At(11, 0)}},
    {"late in an empty day the half hour ends by 23:59", {}, At(23, 45), {0, At(23, 30), At(23, 59)}},
    {"the last minute of the day", {}, At(23, 59), {0, At(23, 30), At(23, 59)}},
    {"inside a bar edits it", {NineToTen}, At(9, 30), {7}},
    {"on a bar's start is free time", {NineToTen}, At(9, 0), {0, At(8, 30), At(9, 0)}},
    {"on a bar's end is free time", {NineToTen}, At(10, 0), {0, At(10, 0), At(10, 30)}},
    {"a short gap is taken whole",
     {{At(9, 0), At(10, 0), 1}, {At(10, 20), At(11, 0), 2}},
     At(10, 10),
     {0, At(10, 0), At(10, 20)}},
    {"a long gap offers the slot",
     {{At(8, 0), At(9, 0), 1}, {At(12, 0), At(13, 0), 2}},
     At(10, 40),
     {0, At(10, 30), At(11, 0)}},
    {"the slot just before the next bar",
     {{At(8, 0), At(9, 0), 1}, {At(12, 0), At(13, 0), 2}},
     At(11, 40),
     {0, At(11, 30), At(12, 0)}},
    {"a slot that would reach the next bar moves to the previous end",
     {{At(8, 0), At(9, 0), 1}, {At(11, 50), At(13, 0), 2}},
     At(11, 40),
     {0, At(9, 0), At(9, 30)}},
    {"a slot that starts before the previous end moves to it",
     {{At(8, 0), At(10, 15), 1}, {At(12, 0), At(13, 0), 2}},
     At(10, 20),
     {0, At(10, 15), At(10, 45)}},
    {"the latest end counts when bars overlap",
     {{At(8, 0), At(12, 15), 1}, {At(9, 0), At(9, 30), 2}, {At(14, 0), At(15, 0), 3}},
     At(12, 20),
     {0, At(12, 15), At(12, 45)}},
    {"above the first bar", {NineToTen}, At(7, 10), {0, At(7, 0), At(7, 30)}},
    {"above the first bar, shortened to its start",
     {{At(7, 20), At(8, 0), 1}},
     At(7, 10),
     {0, At(7, 0), At(7, 20)}},
    {"below the last bar", {NineToTen}, At(14, 50), {0, At(14, 30), At(15, 0)}},
    {"below the last bar, shortened to its end",
     {{At(9, 0), At(14, 40), 1}},
     At(14, 50),
     {0, At(14, 40), At(15, 0)}},
    {"below the last bar late at night", {NineToTen}, At(23, 40), {0, At(23, 30), At(23, 59)}},
    {"below the last of overlapping bars",
     {{At(8, 0), At(16, 10), 1}, {At(9, 0), At(9, 30), 2}},
     At(16, 20),
     {0, At(16, 10), At(16, 30)}},
    {"between bars that leave no gap",
     {{At(10, 30), At(12, 0), 1}, {At(11, 0), At(11, 30), 2}},
     At(10, 30),
     {}},
    {"a bar from midnight to midnight is no obstacle", {{0, 0, 1}}, At(0, 10), {0, 0, At(0, 30)}},
    {"off the day", {}, MinutesInDay, {}},
};

class ChartSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(ChartSlotTest, ChoosesTheSlot) {
    const SlotCase& slot = GetParam();
    const ChartChoice choice = ChooseChartSlot(slot.day, slot.minute);
    EXPECT_EQ(choice.edit, slot.expected.edit);
    EXPECT_EQ(choice.start, slot.expected.start);
    EXPECT_EQ(choice.end, slot.expected.end);
}

TEST_P(ChartSlotTest, AnOfferOverlapsNothing) {
    const SlotCase& slot = GetParam();
    const ChartChoice choice = ChooseChartSlot(slot.day, slot.minute);
    // An edit or an empty choice has no slot to check.
    if (!choice.IsAddition())
        return;
    EXPECT_LT(choice.start, choice.end);
    EXPECT_LE(choice.end, MinutesInDay - 1);
    // Both comparisons are strict, so an offer may touch a bar: 10:00 to 10:30 after a bar that
    // ends at 10:00 passes. A bar of no length at 0:00 does not block 0:00 to 0:30 either.
    for (const ChartBar& bar : slot.day)
        EXPECT_FALSE(choice.start < bar.end && bar.start < choice.end) << bar.start << "-" << bar.end;
}

TEST(ChartLanes, NoBarIsCoveredWholeByOneDrawnAfterIt) {
    const struct {
        const char* what;
        std::vector<ChartBar> day;
        // One lane for each bar, as its index and the number of lanes in its group. A bar covered
        // whole by a later one moves up: 9:00 to 10:00 followed by 9:00 to 12:00 gives {1, 2} and
        // {0, 2}. A partial overlap alone needs no second lane, but a bar that overlaps such a
        // pair takes on their count of 2.
        std::vector<ChartLane> lanes;
    } cases[]{
        {"apart", {{At(9, 0), At(10, 0)}, {At(11, 0), At(12, 0)}}, {{0, 1}, {0, 1}}},
        {"touching", {{At(9, 0), At(10, 0)}, {At(10, 0), At(11, 0)}}, {{0, 1}, {0, 1}}},
        {"overlapping, both in sight", {{At(9, 0), At(11, 0)}, {At(10, 0), At(12, 0)}}, {{0, 1}, {0, 1}}},
        {"a later one inside an earlier", {{At(9, 0), At(12, 0)}, {At(10, 0), At(11, 0)}}, {{0, 1}, {0, 1}}},
        {"covered whole by a later one", {{At(9, 0), At(10, 0)}, {At(9, 0), At(12, 0)}}, {{1, 2}, {0, 2}}},
        {"three the same",
         {{At(9, 0), At(10, 0)}, {At(9, 0), At(10, 0)}, {At(9, 0), At(10, 0)}},
         {{2, 3}, {1, 3}, {0, 3}}},
        {"one overlapping a covered pair shares their lanes",
         {{At(9, 0), At(10, 0)}, {At(9, 0), At(12, 0)}, {At(11, 0), At(13, 0)}, {At(14, 0), At(15, 0)}},
         {{1, 2}, {0, 2}, {0, 2}, {0, 1}}},
        {"two of no length at one minute", {{At(9, 0), At(9, 0)}, {At(9, 0), At(9, 0)}}, {{1, 2}, {0, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartLanes(c.day), c.lanes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartSlotTest, testing::ValuesIn(SlotCases),
                         [](const testing::TestParamInfo<SlotCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the blanks, commas, colons and apostrophes of the table
                             // have to go.
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             for (const char* c = param.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
} // namespace zeb
