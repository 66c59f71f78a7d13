#pragma once

#include "tablelayer/DateStr.h"

// The rules of a month's grid, which has one row a week with Sunday first. Cell i is in row i / 7.

namespace zeb {

inline constexpr int DaysInWeek = 7;

[[nodiscard]] CDateStr FirstOfMonth(const CDateStr& date);

/// 4, 5 or 6.
[[nodiscard]] int WeekRowsInMonth(const CDateStr& date);

/// The cell of `date` in the grid of its month.
[[nodiscard]] int CellOfDate(const CDateStr& date);

/// The day in that cell of the grid of `month`; a blank date for an empty cell.
[[nodiscard]] CDateStr DateOfCell(const CDateStr& month, int cell);

/// "Monday, January 4, 2027", as a screen reader says a day; empty for a blank date.
[[nodiscard]] QString SpokenDate(const CDateStr& date);

/// The same day of a month `months` later or earlier, or that month's last day when it is shorter.
/// At either end of the calendar the date stays.
[[nodiscard]] CDateStr StepMonths(const CDateStr& date, int months);
[[nodiscard]] CDateStr StepYears(const CDateStr& date, int years);

} // namespace zeb
