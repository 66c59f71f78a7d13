/*
 * Does the date arithmetic of the calendars and collects what they show for a span of days.
 * ReadPeriod fetches whole entries, which the PeriodEntries lookups then split by day;
 * ReadMarkedDays walks the date indexes just to learn which days are in use; ReadChartWeek sorts a
 * week's appointments into seven lists of bars. An invalid date gives an empty result when reading
 * and the unchanged date when stepping.
 */
#include "planner/CalendarDays.h"

#include "tablelayer/MeroDoc.h"
#include "widgets/Months.h"

#include <algorithm>

namespace zeb {
namespace {

// Finds the day's entries by binary search, so `entries` must be sorted by date. The pointers
// refer into that vector and last only as long as it is neither changed nor destroyed.
template <class Entry>
std::vector<const Numbered<Entry>*> OnDay(const std::vector<Numbered<Entry>>& entries, const CDateStr& day) {
    std::vector<const Numbered<Entry>*> found;
    const auto [first, last] = std::ranges::equal_range(entries, day, {}, &Entry::date);
    for (auto entry = first; entry != last; ++entry)
        found.push_back(&*entry);
    return found;
}

/// Marks the days of one tag. A key whose date is malformed is stepped over, one key at a time.
void MarkDays(std::optional<CDbTag> tag, DayNumber first, DayNumber last, std::set<DayNumber>& marked) {
    while (tag && !tag->AtEnd()) {
        // The first eight characters of a key are its date.
        const CDateStr date{QString::fromLatin1(tag->Key().substr(0, 8))};
        const DayNumber day = date.AsLong();
        // Keys come in date order, so the first valid date past the range ends the walk.
        if (date.IsValid() && day > last)
            return;
        if (date.IsValid() && day >= first) {
            marked.insert(day);
            if (day == last)
                return;
            // Seeking the following day passes over the remaining keys of this one: with three
            // entries on a day, the second and third are not visited.
            const auto next = tag->Seek(CDateStr(day + 1).Bytes());
            if (!next || *next == SeekResult::End)
                return;
        } else if (const auto moved = tag->Skip(); !moved || *moved == 0) {
            return;
        }
    }
}

} // namespace

CDateStr MondayOf(const CDateStr& date) {
    const int weekday = date.DayOfWeek();
    // DayOfWeek counts from Sunday as 1. Sunday goes back 6 days, Monday (2) none and Wednesday
    // (4) two.
    return CDateStr(date.MinusDays(weekday == 1 ? 6 : weekday - 2));
}

CDateStr StepCalendarMonth(const CDateStr& date, int direction) {
    const int step = direction < 0 ? -1 : 1;
    CDateStr stepped(date.PlusDays(27 * step));
    // Going back from 31 March, 27 days lead to 4 March; the loop then steps over 3, 2 and 1 March
    // to the last day of February.
    while (stepped.IsValid() && stepped.Month() == date.Month())
        stepped.AddDays(step);
    return stepped.IsValid() ? stepped : date;
}

CDateStr StepCalendarWeek(const CDateStr& date, int direction) {
    const CDateStr stepped(date.PlusDays(direction < 0 ? -DaysInWeek : DaysInWeek));
    return stepped.IsValid() ? stepped : date;
}

CDateStr StepCalendarYear(const CDateStr& date, int direction) {
    const int step = direction < 0 ? -1 : 1;
    CDateStr stepped(date.PlusDays(365 * step));
    // One extra day is enough, as it takes a leap year to stay inside: 1 January 1996 plus 365
    // days is 31 December 1996, and the next day is in 1997.
    if (stepped.IsValid() && stepped.Year() == date.Year())
        stepped.AddDays(step);
    return stepped.IsValid() ? stepped : date;
}

std::vector<const Numbered<AppointmentEntry>*> PeriodEntries::AppointmentsOn(const CDateStr& day) const {
    return OnDay(appointments, day);
}

std::vector<const Numbered<ToDoEntry>*> PeriodEntries::ToDosOn(const CDateStr& day) const {
    return OnDay(toDos, day);
}

PeriodEntries ReadPeriod(CMeroDoc& document, const CDateStr& first, const CDateStr& last) {
    if (!first.IsValid() || !last.IsValid())
        return {};
    return {AppointmentsOfDays(document, first, last), ToDosOfDays(document, first, last)};
}

std::set<DayNumber> ReadMarkedDays(CMeroDoc& document, const CDateStr& first, const CDateStr& last) {
    std::set<DayNumber> marked;
    if (!first.IsValid() || !last.IsValid())
        return marked;
    // Both walks fill the same set, so a day with a to-do item and an appointment appears once.
    MarkDays(document.SeekToDo(ToDoOrder::Date, first.Text()), first.AsLong(), last.AsLong(), marked);
    MarkDays(document.SeekAppointment(AppointmentOrder::Date, first.Text()), first.AsLong(), last.AsLong(),
             marked);
    return marked;
}

ChartWeek ReadChartWeek(CMeroDoc& document, const CDateStr& monday) {
    ChartWeek week;
    const CDateStr sunday(monday.PlusDays(6));
    if (!monday.IsValid() || !sunday.IsValid())
        return week;
    for (const auto& entry : AppointmentsOfDays(document, monday, sunday)) {
        // The offset from `monday` is the index into the week, 0 to 6; the range test keeps other
        // days from indexing outside the array.
        const auto day = entry.date.AsLong() - monday.AsLong();
        if (day >= 0 && day < 7 && week[day].size() < MostBarsInDay)
            week[day].push_back({entry.start, entry.end, entry.number, entry.description});
    }
    return week;
}

QString CalendarTimes(const AppointmentEntry& entry) {
    return TimeSpanText(entry, "-");
}

QString WeekRangeText(const CDateStr& monday) {
    return monday.Format("MMM DD, YY") + " To " + CDateStr(monday.PlusDays(6)).Format("MMM DD, YY");
}

QString MonthTitle(const CDateStr& date) {
    return date.MonthName() + date.Format(" CCYY");
}

} // namespace zeb
