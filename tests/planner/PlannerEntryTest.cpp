/*
 * Checks how stored appointment and to-do records, whose fields are text, become entries with
 * numbers, and what is then worked out from those entries. Bad text must give a usable entry
 * within range, not an error. Reminder moments and conflicts are tested on entries built directly,
 * with times as minutes since midnight.
 */
#include "planner/PlannerEntry.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

AppointmentRecord Appointment(const char* date, const char* start, const char* end) {
    AppointmentRecord record;
    record.date = date;
    record.startTime = start;
    record.endTime = end;
    record.leadValue = "15";
    record.leadType = "0";
    return record;
}

// A side that can't be read takes the value of the other, and two readable sides in the wrong
// order are swapped. In the last case the blank end must not count as 00:00, or the swap would
// give 0 to 1439 instead of 1439 twice.
TEST(PlannerEntry, MalformedFieldsAreReadAsWellAsTheyCanBe) {
    struct Case {
        const char* what;
        const char* start;
        const char* end;
        int shownStart;
        int shownEnd;
    } const cases[]{
        {"blank times", "", "", 0, 0},
        {"a time without its leading zero", "9:30", "10:00", 570, 600},
        {"a start that is no time takes the end", "ab:cd", "10:00", 600, 600},
        {"an end before the start spans the time between them", "11:00", "10:00", 600, 660},
        {"a time past the day is its last minute", "24:00", "", 1439, 1439},
    };
    for (const Case& one : cases) {
        const AppointmentEntry entry = EntryOf(Appointment("20270315", one.start, one.end));
        EXPECT_EQ(entry.start, one.shownStart) << one.what;
        EXPECT_EQ(entry.end, one.shownEnd) << one.what;
    }
}

TEST(PlannerEntry, MalformedNumbersStayInRange) {
    ToDoRecord toDo;
    // Priorities that are blank, too large or not numeric all fall back to 4, while "2" is kept.
    for (const auto& [stored, shown] : {std::pair{"", 4}, {"7", 4}, {"x", 4}, {"2", 2}}) {
        toDo.priority = stored;
        EXPECT_EQ(EntryOf(toDo).priority, shown) << stored;
    }
    // One bad date must not spoil the rest of the entry: the lead is still read and cut from 150
    // to 99. The reminder moment has no day to count from, so its date is invalid too.
    AppointmentRecord record = Appointment("2027x315", "10:00", "11:00");
    record.leadValue = "150";
    record.leadType = "9";
    const AppointmentEntry entry = EntryOf(record);
    EXPECT_FALSE(entry.date.IsValid());
    EXPECT_EQ(entry.leadValue, 99);
    EXPECT_EQ(entry.leadUnit, LeadUnit::Invalid);
    EXPECT_FALSE(ReminderMoment(entry).date.IsValid());
}

// Going below minute 0 borrows a day: 10 - 15 is -5, which becomes 1435, or 23:55 on the 14th.
// Days and weeks leave the minute alone, and 99 weeks go back 693 days, across two year ends.
TEST(PlannerEntry, TheReminderBorrowsAcrossMidnight) {
    struct Case {
        const char* what;
        int start;
        int lead;
        LeadUnit unit;
        const char* date;
        int minute;
    } const cases[]{
        {"15 minutes before 00:10", 10, 15, LeadUnit::Minutes, "20270314", 23 * 60 + 55},
        {"a day before 09:00", 9 * 60, 1, LeadUnit::Days, "20270314", 9 * 60},
        {"two hours before 01:00", 60, 2, LeadUnit::Hours, "20270314", 23 * 60},
        {"three weeks before", 600, 3, LeadUnit::Weeks, "20270222", 600},
        {"a lead of an unknown unit is none", 600, 5, LeadUnit::Invalid, "20270315", 600},
        {"the longest lead", 0, 99, LeadUnit::Weeks, "20250421", 0},
    };
    for (const Case& one : cases) {
        AppointmentEntry entry;
        entry.date = CDateStr(QString("20270315"));
        entry.start = one.start;
        entry.leadValue = one.lead;
        entry.leadUnit = one.unit;
        const Moment moment = ReminderMoment(entry);
        EXPECT_EQ(moment.date.Text(), one.date) << one.what;
        EXPECT_EQ(moment.minute, one.minute) << one.what;
    }
}

TEST(PlannerEntry, AppointmentsThatOnlyTouchDoNotConflict) {
    // Times in the table are hundredths of an hour, not clock digits: 1050 becomes 1050 * 60 / 100
    // = 630, which is 10:30.
    const auto span = [](int start, int end) {
        AppointmentEntry entry;
        entry.start = start * 60 / 100;
        entry.end = end * 60 / 100;
        return entry;
    };
    // Ends are exclusive, so 10:00-11:00 and 11:00-12:00 go together. An appointment without
    // length conflicts when it lies strictly inside the other, but not when it sits on the other's
    // start or end.
    struct Case {
        int existingStart, existingEnd, newStart, newEnd;
        bool conflict;
    } const cases[]{
        {1000, 1100, 1100, 1200, false}, {1000, 1100, 1050, 1150, true},  {1000, 1100, 900, 1200, true},
        {1000, 1000, 900, 1100, true},   {1000, 1000, 1000, 1100, false}, {1000, 1000, 900, 1000, false},
        {1000, 1100, 1050, 1050, true},  {1000, 1100, 1000, 1100, true},
    };
    for (const Case& one : cases)
        EXPECT_EQ(Conflicts(span(one.newStart, one.newEnd), span(one.existingStart, one.existingEnd)),
                  one.conflict)
            << one.existingStart << '-' << one.existingEnd << " and " << one.newStart << '-' << one.newEnd;
}

} // namespace
} // namespace zeb
