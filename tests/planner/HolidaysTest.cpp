/*
 * Walks whole years through the holiday lookup and compares the names found, in date order, with a
 * full list for the country. Because the lists are matched whole, a holiday that is lost, added,
 * renamed or moved by a day fails the test. The last test covers the step before the lookup, from
 * the stored country setting to the country code.
 */
#include "planner/CalendarPainting.h"
#include "planner/Holidays.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeb {
namespace {

using testing::ElementsAre;

std::vector<std::string> HolidaysOfYear(int year, CountryCode country) {
    std::vector<std::string> holidays;
    // The loop ends when the year of the day changes, not after a fixed count, so the 366 days of
    // 1996 and the 365 of 1995 are both covered in full.
    for (DayNumber day = DayNumberOf(year, 1, 1); YearOf(day) == year; ++day) {
        if (const QString name = GetHolidayName(day, country); !name.isEmpty())
            holidays.push_back(FormatDate(day, "MM/DD ") + name.toStdString());
    }
    return holidays;
}

TEST(Holidays, AYearInTheUnitedStates) {
    EXPECT_THAT(
        HolidaysOfYear(1996, CountryCode::UnitedStates),
        ElementsAre("01/01 New Year's Day", "01/15 Martin Luther King Jr. Day", "02/12 Lincoln's Birthday",
                    "02/14 Valentine's Day", "02/19 Presidents' Day", "02/22 Washington's Birthday",
                    "03/17 St. Patrick's Day", "04/01 April Fool's Day", "05/12 Mother's Day",
                    "05/27 Memorial Day", "06/16 Father's Day", "07/04 Independence Day", "09/02 Labour Day",
                    "10/14 Columbus Day", "10/31 Halloween", "11/11 Veterans Day", "11/28 Thanksgiving Day",
                    "12/25 Christmas"));
}

// The holidays tied to a weekday pin the rules: in 1995 Victoria Day is Monday 22 May and
// Thanksgiving the second Monday of October, the 9th.
TEST(Holidays, AYearInCanada) {
    EXPECT_THAT(HolidaysOfYear(1995, CountryCode::Canada),
                ElementsAre("01/01 New Year's Day", "02/14 Valentine's Day", "03/17 St. Patrick's Day",
                            "04/01 April Fool's Day", "05/14 Mother's Day", "05/22 Victoria Day",
                            "06/18 Father's Day", "07/01 Canada Day", "08/07 Civic Holiday",
                            "09/04 Labour Day", "10/09 Thanksgiving Day", "10/31 Halloween",
                            "11/11 Remembrance Day", "12/25 Christmas", "12/26 Boxing Day"));
    EXPECT_EQ(GetHolidayName(DayNumberOf(1995, 11, 11), CountryCode::Canada, HolidayWording::Brief),
              "Remember Day");
}

TEST(Holidays, AnyOtherCodeHasTheShortList) {
    // Codes above and below the two countries with lists of their own take the same fallback.
    for (const int code : {2, -16})
        EXPECT_THAT(HolidaysOfYear(1995, CountryCode{code}),
                    ElementsAre("01/01 New Year's Day", "12/25 Christmas"));
}

TEST(Holidays, TheSettingChoosesTheListAndAnyOtherValueIsTheShortOne) {
    FakePlatform machine;
    const std::pair<int, CountryCode> cases[]{{0, CountryCode::UnitedStates},
                                              {1, CountryCode::Canada},
                                              {2, CountryCode::Other},
                                              {-3, CountryCode::Other},
                                              {77, CountryCode::Other}};
    for (const auto& [code, country] : cases) {
        machine.settings.Set(setting::Country, code);
        EXPECT_EQ(CountryOf(machine.settings), country) << code;
    }
}

} // namespace
} // namespace zeb
