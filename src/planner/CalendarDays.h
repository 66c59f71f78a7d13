#pragma once

#include "planner/PlannerEntries.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

// What the weekly, monthly and yearly calendars and the time chart show, read from the tables.

namespace zeb {

/// How a calendar window ended: on a day for the daily view, or asking for another calendar.
enum class CalendarSwitch { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3 };

/// The Monday of the planner week, Monday to Sunday, that holds `date`.
[[nodiscard]] CDateStr MondayOf(const CDateStr& date);

/// The date of the month before or after, as the monthly calendar's buttons step: 27 days, then on to
/// the next month. From 31 January that gives 27 February, from 4 January 1 February.
[[nodiscard]] CDateStr StepCalendarMonth(const CDateStr& date, int direction);

/// The same weekday of the week before or after.
[[nodiscard]] CDateStr StepCalendarWeek(const CDateStr& date, int direction);

/// The date of the year before or after: 365 days, and one more if that stayed in the year.
[[nodiscard]] CDateStr StepCalendarYear(const CDateStr& date, int direction);

/// The to-do items and appointments of some days, each kind by date and then in the order of the daily
/// pane. Entries of other days are never in it.
struct PeriodEntries {
    std::vector<Numbered<AppointmentEntry>> appointments;
    std::vector<Numbered<ToDoEntry>> toDos;

    [[nodiscard]] std::vector<const Numbered<AppointmentEntry>*> AppointmentsOn(const CDateStr& day) const;
    [[nodiscard]] std::vector<const Numbered<ToDoEntry>*> ToDosOn(const CDateStr& day) const;
};

[[nodiscard]] PeriodEntries ReadPeriod(CMeroDoc& document, const CDateStr& first, const CDateStr& last);

/// The days from `first` to `last` that have a to-do item or an appointment. It reads only the date
/// index, jumping from one day with entries to the next.
[[nodiscard]] std::set<DayNumber> ReadMarkedDays(CMeroDoc& document, const CDateStr& first,
                                                 const CDateStr& last);

/// An appointment as the time chart draws it.
struct ChartBar {
    int start = 0; ///< Minutes of the day.
    int end = 0;
    RecordNumber number = NoRecord;
    QString description; ///< Written on the bar where it has room.

    bool operator==(const ChartBar&) const = default;
};

/// A day holds at most this many bars; the chart leaves out the rest.
inline constexpr int MostBarsInDay = 100;

/// Monday first, each day by start and then end.
using ChartWeek = std::array<std::vector<ChartBar>, 7>;

[[nodiscard]] ChartWeek ReadChartWeek(CMeroDoc& document, const CDateStr& monday);

/// "09:00a-10:30a", as the calendars write an appointment's times.
[[nodiscard]] QString CalendarTimes(const AppointmentEntry& entry);

/// "May 22, 95 To May 28, 95"
[[nodiscard]] QString WeekRangeText(const CDateStr& monday);

/// "January 1995"
[[nodiscard]] QString MonthTitle(const CDateStr& date);

} // namespace zeb
