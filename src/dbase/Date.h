#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zeb {

/// A day of the Gregorian years 1 to 9999 as its Julian day: consecutive days have consecutive numbers.
/// Any other number counts as `NoDay`, the blank date, for which the functions below give 0 or blanks.
using DayNumber = std::int32_t;
inline constexpr DayNumber NoDay = 0;

/// `NoDay` when there is no such day, as with 30 February.
[[nodiscard]] DayNumber DayNumberOf(int year, int month, int day);

/// The day of a stored "CCYYMMDD" text; `NoDay` when it is blank or malformed.
[[nodiscard]] DayNumber DayNumberOf(std::string_view date);

/// The stored form: "CCYYMMDD", or eight blanks.
[[nodiscard]] std::string DateText(DayNumber day);

[[nodiscard]] int YearOf(DayNumber day);
[[nodiscard]] int MonthOf(DayNumber day);
[[nodiscard]] int DayOfMonth(DayNumber day);

/// 1 is Sunday, 7 Saturday.
[[nodiscard]] int DayOfWeek(DayNumber day);

/// 0 unless `month` is 1 to 12.
[[nodiscard]] int DaysInMonth(int year, int month);

/// "January" for 1; empty unless `month` is 1 to 12.
[[nodiscard]] std::string_view MonthName(int month);

/// "Sunday" for 1; empty unless `dayOfWeek` is 1 to 7.
[[nodiscard]] std::string_view WeekdayName(int dayOfWeek);

/// In a picture CC is the century, YY the year within it, MM the month's number, MMM the first three
/// letters of its name and DD the day. Every other character stands for itself.
[[nodiscard]] std::string FormatDate(DayNumber day, std::string_view picture);

/// The reverse of `FormatDate`; `NoDay` unless `text` is a whole date in that picture.
[[nodiscard]] DayNumber ParseDate(std::string_view text, std::string_view picture);

} // namespace zeb
