#include "planner/CalendarDays.h"
#include "planner/CalendarFixture.h"
#include "widgets/DisplayForms.h"
#include "widgets/Months.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct DateCase {
    const char* from;
    int step;
    const char* to;
};

TEST(CalendarDays, MondayOfAWeek) {
    const DateCase cases[] = {
        {"20270315", 0, "20270315"}, // a Monday
        {"20270321", 0, "20270315"}, // a Sunday belongs to the week before it
        {"20270101", 0, "20261228"}, // across the year
    };
    for (const DateCase& day : cases)
        EXPECT_EQ(MondayOf(CDateStr(QString(day.from))).Text(), day.to) << day.from;
}

TEST(CalendarDays, StepsByMonthsAndYears) {
    const DateCase months[] = {
        {"19950131", 1, "19950227"},  {"19950104", 1, "19950201"},  {"19950315", -1, "19950216"},
        {"19950331", -1, "19950228"}, {"19960331", -1, "19960229"}, {"19951231", 1, "19960127"},
    };
    for (const DateCase& day : months)
        EXPECT_EQ(StepCalendarMonth(CDateStr(QString(day.from)), day.step).Text(), day.to) << day.from;
    const DateCase years[] = {
        {"19960101", 1, "19970101"},
        {"19951231", 1, "19961230"},
        {"19961231", -1, "19951231"},
        {"19960101", -1, "19950101"},
    };
    for (const DateCase& day : years)
        EXPECT_EQ(StepCalendarYear(CDateStr(QString(day.from)), day.step).Text(), day.to) << day.from;
}

TEST(CalendarDays, WeekRowsOfTheMonthGrid) {
    EXPECT_EQ(WeekRowsInMonth(CDateStr(2015, 2, 1)), 4);  // 28 days from a Sunday
    EXPECT_EQ(WeekRowsInMonth(CDateStr(2027, 1, 15)), 6); // 31 days from a Friday
    EXPECT_EQ(WeekRowsInMonth(CDateStr(2026, 8, 15)), 6); // 31 days from a Saturday
    EXPECT_EQ(WeekRowsInMonth(CDateStr(2027, 3, 15)), 5);
}

struct CalendarReading : CalendarFixture {};

TEST_F(CalendarReading, ABusyMonthComesByDayInTheDailyOrder) {
    FillBusyMonth();
    const PeriodEntries month = ReadPeriod(document, CDateStr(2027, 3, 1), CDateStr(2027, 3, 31));
    EXPECT_EQ(month.appointments.size(), 23U * 2 + 12);
    EXPECT_EQ(month.toDos.size(), 23U * 2);
    const auto busy = month.AppointmentsOn(CDateStr(2027, 3, 17));
    ASSERT_EQ(busy.size(), 14U);
    EXPECT_EQ(busy.front()->description, "Busy hour 8");
    EXPECT_EQ(busy[1]->description, "Staff meeting 17");
    EXPECT_TRUE(month.AppointmentsOn(CDateStr(2027, 3, 14)).empty());
    // Open to-do items go before completed ones.
    const auto toDos = month.ToDosOn(CDateStr(2027, 3, 16));
    ASSERT_EQ(toDos.size(), 2U);
    EXPECT_FALSE(toDos[0]->completed);
    EXPECT_TRUE(toDos[1]->completed);
}

TEST_F(CalendarReading, DamagedRecordsHideNothingElse) {
    AddAppointment("", "10:00", "11:00", "No date");
    AddAppointment("2027XX16", "10:00", "11:00", "Bad date");
    AddAppointment("20270316", "1o:00", "", "Bad times");
    AddAppointment("20270316", "25:99", "09:00", "Impossible times");
    AddAppointment("20270316", "11:00", "12:00", "Good one");
    AddToDo("2027031", "Short date");
    AddToDo("20270316", "Good to-do");
    const PeriodEntries week = ReadPeriod(document, CDateStr(2027, 3, 15), CDateStr(2027, 3, 21));
    const auto day = week.AppointmentsOn(CDateStr(2027, 3, 16));
    ASSERT_EQ(day.size(), 3U);
    for (const auto* entry : day) {
        EXPECT_GE(entry->start, 0);
        EXPECT_LE(entry->start, entry->end);
        EXPECT_LT(entry->end, MinutesInDay + 1);
    }
    EXPECT_TRUE(std::ranges::any_of(day, [](const auto* entry) { return entry->description == "Good one"; }));
    ASSERT_EQ(week.toDos.size(), 1U);
    EXPECT_EQ(week.toDos.front().description, "Good to-do");

    const ChartWeek chart = ReadChartWeek(document, CDateStr(2027, 3, 15));
    EXPECT_EQ(chart[1].size(), 3U);
    EXPECT_THAT(ReadMarkedDays(document, CDateStr(2027, 1, 1), CDateStr(2027, 12, 31)),
                ElementsAre(CDateStr(2027, 3, 16).AsLong()));
}

TEST_F(CalendarReading, MarksTheDaysOfAYearOnly) {
    AddToDo("20270101", "First");
    AddAppointment("20271231", "10:00", "11:00", "Last");
    AddAppointment("20270601", "10:00", "11:00", "Middle");
    AddAppointment("20270601", "12:00", "13:00", "Middle again");
    AddToDo("20280101", "Next year");
    AddToDo("20261231", "Last year");
    EXPECT_THAT(ReadMarkedDays(document, CDateStr(2027, 1, 1), CDateStr(2027, 12, 31)),
                ElementsAre(CDateStr(2027, 1, 1).AsLong(), CDateStr(2027, 6, 1).AsLong(),
                            CDateStr(2027, 12, 31).AsLong()));
}

TEST_F(CalendarReading, TheLastDayOfTheCalendarEndsTheMarking) {
    AddAppointment("99991231", "10:00", "11:00", "The very end");
    AddToDo("99991230", "Nearly");
    EXPECT_THAT(ReadMarkedDays(document, CDateStr(9999, 1, 1), CDateStr(9999, 12, 31)),
                ElementsAre(CDateStr(9999, 12, 30).AsLong(), CDateStr(9999, 12, 31).AsLong()));
}

TEST_F(CalendarReading, AChartDayHoldsAHundredBars) {
    {
        CBulkScope bulk(document);
        for (int index = 0; index < MostBarsInDay + 1; ++index)
            AddAppointment("20270318", QString::asprintf("%02d:%02d", index / 6 + 6, index % 6 * 10), "23:00",
                           QString::number(index));
    }
    AddAppointment("20270321", "23:00", "23:59", "Sunday night");
    const ChartWeek week = ReadChartWeek(document, CDateStr(2027, 3, 15));
    EXPECT_EQ(week[3].size(), static_cast<std::size_t>(MostBarsInDay));
    EXPECT_EQ(week[3].back().description, "99");
    ASSERT_EQ(week[6].size(), 1U);
    EXPECT_EQ(week[6].front(), (ChartBar{23 * 60, 23 * 60 + 59, week[6].front().number, "Sunday night"}));
}

} // namespace
} // namespace zeb
