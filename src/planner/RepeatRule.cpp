/*
 * Works out the dates on which a repeated entry falls. `RepeatDates` steps from each occurrence to
 * the next through `NextOccurrence`, which picks the date arithmetic for the rule. The monthly
 * rules all start from the first day of the target month, so a long month never spills over into
 * the one after a short one. A blank date means the calendar has ended, and it ends the list.
 */
#include "planner/RepeatRule.h"

#include "widgets/Months.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr int MonthsInYear = 12;

// Days of the week count from 1 for Sunday.
bool IsWeekend(const CDateStr& date) {
    return date.DayOfWeek() == 1 || date.DayOfWeek() == DaysInWeek;
}

// Moves two days at most, so a first or last day of a month stays within its month: Saturday the
// 1st becomes Monday the 3rd.
CDateStr OffWeekend(CDateStr date, int direction) {
    while (IsWeekend(date))
        date.AddDays(direction);
    return date;
}

/// Blank beyond the end of the calendar.
CDateStr FirstDay(const CDateStr& date, int monthsLater) {
    // Counted from 0 so that division carries the year: November plus 3 is 10 + 3 = 13, which
    // gives one year on and month 2, February.
    const int month = date.Month() - 1 + monthsLater;
    return {date.Year() + month / MonthsInYear, month % MonthsInYear + 1, 1};
}

CDateStr LastDay(const CDateStr& date, int monthsLater) {
    const CDateStr first = FirstDay(date, monthsLater);
    return {first.Year(), first.Month(), first.DaysInMonth()};
}

CDateStr SameDate(const CDateStr& date, int monthsLater) {
    CDateStr month = FirstDay(date, monthsLater);
    // Goes on by whole intervals, so the rhythm holds: 31 January with an interval of 1 skips
    // February and gives 31 March.
    while (month.IsValid() && month.DaysInMonth() < date.Day())
        month = FirstDay(month, monthsLater);
    return {month.Year(), month.Month(), date.Day()};
}

CDateStr NextOccurrence(const CDateStr& date, RepeatRule rule, int interval) {
    switch (rule) {
    case RepeatRule::WeekDays:
        // The interval plays no part in this rule.
        return OffWeekend(CDateStr(date.PlusDays(1)), +1);
    case RepeatRule::Days:
        return CDateStr(date.PlusDays(interval));
    case RepeatRule::Weeks:
        return CDateStr(date.PlusDays(interval * DaysInWeek));
    case RepeatRule::SameDate:
        return SameDate(date, interval);
    case RepeatRule::FirstDay:
        return FirstDay(date, interval);
    case RepeatRule::FirstWeekDay:
        return OffWeekend(FirstDay(date, interval), +1);
    case RepeatRule::LastDay:
        return LastDay(date, interval);
    case RepeatRule::LastWeekDay:
        return OffWeekend(LastDay(date, interval), -1);
    case RepeatRule::Years:
        return SameDate(date, interval * MonthsInYear);
    }
    return {};
}

} // namespace

std::vector<CDateStr> RepeatDates(const CDateStr& first, const Repetition& repetition) {
    std::vector<CDateStr> dates;
    for (CDateStr date = first; date.IsValid();) {
        // An interval below 1 counts as 1; with 0 the date would stand still and the loop would
        // not end.
        date = NextOccurrence(date, repetition.rule, std::max(repetition.interval, 1));
        if (!date.IsValid() || date.AsLong() > repetition.end.AsLong())
            break;
        dates.push_back(date);
    }
    return dates;
}

} // namespace zeb
