/*
 * Turns dates into cells of a month's grid and back, and steps them by months, without any state.
 * Weekdays count from 1 for Sunday, which puts a Sunday the 1st in cell 0.
 */
#include "widgets/Months.h"

#include "dbase/Date.h"

#include <algorithm>

namespace zeb {

CDateStr FirstOfMonth(const CDateStr& date) {
    return {date.Year(), date.Month(), 1};
}

int WeekRowsInMonth(const CDateStr& date) {
    // January 2027 begins on a Friday, 6, and has 31 days: (31 + 6 + 5) / 7 gives 6 rows.
    return (date.DaysInMonth() + FirstOfMonth(date).DayOfWeek() + 5) / DaysInWeek;
}

int CellOfDate(const CDateStr& date) {
    return FirstOfMonth(date).DayOfWeek() + date.Day() - 2;
}

CDateStr DateOfCell(const CDateStr& month, int cell) {
    const int day = cell + 2 - FirstOfMonth(month).DayOfWeek();
    return day >= 1 && day <= month.DaysInMonth() ? CDateStr(month.Year(), month.Month(), day) : CDateStr();
}

QString SpokenDate(const CDateStr& date) {
    if (!date.IsValid())
        return {};
    return QString::fromUtf8(WeekdayName(date.DayOfWeek())) + ", " +
           QString::fromUtf8(MonthName(date.Month())) + ' ' + QString::number(date.Day()) + ", " +
           QString::number(date.Year());
}

CDateStr StepMonths(const CDateStr& date, int months) {
    // One running count of months carries over years: December 2026 plus 1 gives January 2027.
    const int index = date.Year() * 12 + date.Month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const CDateStr stepped(year, month, std::min(date.Day(), DaysInMonth(year, month)));
    return stepped.IsValid() ? stepped : date;
}

CDateStr StepYears(const CDateStr& date, int years) {
    return StepMonths(date, 12 * years);
}

} // namespace zeb
