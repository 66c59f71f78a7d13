/*
 * Finds the name of the holiday that falls on a given day, from a fixed list for each country.
 * GetHolidayName picks the list through HolidaysOf and takes the first entry whose FallsOn accepts
 * the day. An entry is a rule for any year, not a stored date, so the lists need no yearly upkeep.
 * No state is kept between calls.
 */
#include "planner/Holidays.h"

#include <algorithm>
#include <span>

namespace zeb {
namespace {

// The values are compared with DayOfWeek, so they follow its numbering: Sunday is 1 and Thursday
// 5. AnyDay is 0 and marks a fixed date.
enum Weekday { AnyDay, Sunday, Monday, Thursday = 5 };

/// Falls on `day` itself or, given a weekday, on the first such day from `day` on: the third Monday of a
/// month is the Monday from the 15th on.
struct Holiday {
    int month;
    int day;
    Weekday weekday;
    const char* name;
    // Defaults to the full name, so that an entry gives a second text only where the cells need a
    // shorter one.
    const char* briefName = name;

    [[nodiscard]] bool FallsOn(DayNumber date) const {
        const int daysLater = DayOfMonth(date) - day;
        if (MonthOf(date) != month || daysLater < 0)
            return false;
        // A weekday rule covers the seven days from `day` on, which hold each weekday once: {11,
        // 22, Thursday} accepts the Thursday from the 22nd to the 28th. The month is tested too,
        // so `day` + 6 must not pass the month's end.
        return weekday == AnyDay ? daysLater == 0 : daysLater < 7 && DayOfWeek(date) == weekday;
    }
};

// In each list the fixed dates come first.

constexpr Holiday UnitedStatesHolidays[]{
    {1, 1, AnyDay, "New Year's Day"},
    {2, 12, AnyDay, "Lincoln's Birthday"},
    {2, 14, AnyDay, "Valentine's Day"},
    {2, 22, AnyDay, "Washington's Birthday"},
    {3, 17, AnyDay, "St. Patrick's Day"},
    {4, 1, AnyDay, "April Fool's Day"},
    {7, 4, AnyDay, "Independence Day"},
    {10, 31, AnyDay, "Halloween"},
    {11, 11, AnyDay, "Veterans Day"},
    {12, 25, AnyDay, "Christmas"},
    {1, 15, Monday, "Martin Luther King Jr. Day"},
    {2, 15, Monday, "Presidents' Day"},
    {5, 8, Sunday, "Mother's Day"},
    {5, 25, Monday, "Memorial Day"},
    {6, 15, Sunday, "Father's Day"},
    {9, 1, Monday, "Labour Day"},
    {10, 8, Monday, "Columbus Day"},
    {11, 22, Thursday, "Thanksgiving Day"},
};

constexpr Holiday CanadianHolidays[]{
    {1, 1, AnyDay, "New Year's Day"},
    {2, 14, AnyDay, "Valentine's Day"},
    {3, 17, AnyDay, "St. Patrick's Day"},
    {4, 1, AnyDay, "April Fool's Day"},
    {7, 1, AnyDay, "Canada Day"},
    {10, 31, AnyDay, "Halloween"},
    {11, 11, AnyDay, "Remembrance Day", "Remember Day"},
    {12, 25, AnyDay, "Christmas"},
    {12, 26, AnyDay, "Boxing Day"},
    {5, 8, Sunday, "Mother's Day"},
    {5, 18, Monday, "Victoria Day"},
    {6, 15, Sunday, "Father's Day"},
    {8, 1, Monday, "Civic Holiday"},
    {9, 1, Monday, "Labour Day"},
    {10, 8, Monday, "Thanksgiving Day"},
};

constexpr Holiday OtherHolidays[]{
    {1, 1, AnyDay, "New Year's Day"},
    {12, 25, AnyDay, "Christmas"},
};

std::span<const Holiday> HolidaysOf(CountryCode country) {
    switch (country) {
    case CountryCode::UnitedStates:
        return UnitedStatesHolidays;
    case CountryCode::Canada:
        return CanadianHolidays;
    default:
        return OtherHolidays;
    }
}

} // namespace

QString GetHolidayName(DayNumber day, CountryCode country, HolidayWording wording) {
    const auto holidays = HolidaysOf(country);
    const auto found = std::ranges::find_if(holidays, [day](const Holiday& one) { return one.FallsOn(day); });
    if (found == holidays.end())
        return {};
    return wording == HolidayWording::Brief ? found->briefName : found->name;
}

} // namespace zeb
