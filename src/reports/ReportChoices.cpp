/*
 * Turns a period preset into its first and last day by stepping back and forth from today.
 */
#include "reports/ReportChoices.h"

namespace zeb {

Days PeriodDays(Period period, const CDateStr& today, const Days& chosen) {
    switch (period) {
    case Period::Day:
        return {today, today};
    case Period::Week: {
        // DayOfWeek counts from 1 for Sunday: a Wednesday is 4, so 3 days are taken off.
        const CDateStr sunday(today.MinusDays(today.DayOfWeek() - 1));
        return {sunday, CDateStr(sunday.PlusDays(6))};
    }
    case Period::Month: {
        const CDateStr first(today.MinusDays(today.Day() - 1));
        return {first, CDateStr(first.PlusDays(first.DaysInMonth() - 1))};
    }
    case Period::Year:
        return {CDateStr(today.Year(), 1, 1), CDateStr(today.Year(), 12, 31)};
    case Period::Range:
        break;
    }
    return chosen;
}

} // namespace zeb
