/*
 * Checks the conversion between date texts and day numbers, the parts of a date, its pictures, and
 * the blank results for what is no date.
 */
#include "dbase/Date.h"

#include <gtest/gtest.h>

#include <limits>

namespace zeb {
namespace {

TEST(Date, ConsecutiveDaysHaveConsecutiveNumbers) {
    // The pairs cross the ends of months, years and the supported range. 2000 has a February 29,
    // being divisible by 400; 1900 has none.
    const std::pair<const char*, const char*> cases[] = {
        {"19991231", "20000101"}, {"20000229", "20000301"}, {"19000228", "19000301"},
        {"19691231", "19700101"}, {"00010101", "00010102"}, {"99991230", "99991231"},
    };
    for (const auto& [day, next] : cases) {
        EXPECT_EQ(DateText(DayNumberOf(day) + 1), next);
        EXPECT_EQ(DateText(DayNumberOf(next) - 1), day);
    }
}

TEST(Date, KnowsItsParts) {
    const DayNumber day = DayNumberOf("19990704");
    EXPECT_EQ(day, DayNumberOf(YearOf(day), MonthOf(day), DayOfMonth(day)));
    EXPECT_EQ(WeekdayName(DayOfWeek(day)), "Sunday");
    // The day before a Sunday is 7, so the week ends with Saturday; 0 is kept for no day.
    EXPECT_EQ(DayOfWeek(day - 1), 7);
    EXPECT_EQ(MonthName(MonthOf(day)), "July");
}

TEST(Date, WritesAndReadsPictures) {
    const DayNumber day = DayNumberOf(1995, 11, 4);
    const std::pair<const char*, const char*> cases[] = {
        {"MMM DD, CCYY", "Nov 04, 1995"}, {"CCYYMMDD23:59", "1995110423:59"}, {"MM/DD/CCYY", "11/04/1995"}};
    for (const auto& [picture, text] : cases) {
        EXPECT_EQ(FormatDate(day, picture), text);
        EXPECT_EQ(ParseDate(text, picture), day);
    }
    // Two digits drop the century, so this picture is just written and not read back.
    EXPECT_EQ(FormatDate(day, "MMM DD, YY"), "Nov 04, 95");
}

TEST(Date, WhatIsNoDateIsBlank) {
    for (const char* text :
         {"", "        ", "19990230", "19991301", "1999011", "199901011", "1999-1-1", "00000101"})
        EXPECT_EQ(DayNumberOf(text), NoDay) << text;
    // Numbers just outside the range and the smallest possible one must give blanks without
    // overflowing.
    for (const DayNumber day :
         {NoDay, -1, DayNumberOf("99991231") + 1, std::numeric_limits<DayNumber>::min()}) {
        EXPECT_EQ(DateText(day), "        ");
        EXPECT_EQ(DayOfWeek(day), 0);
        EXPECT_EQ(MonthName(MonthOf(day)), "");
    }
}

} // namespace
} // namespace zeb
