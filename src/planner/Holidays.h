#pragma once

#include "dbase/Date.h"

#include <QString>

namespace zeb {

/// Whose holidays the calendars name. Any other number counts as `Other`.
enum class CountryCode { UnitedStates = 0, Canada = 1, Other = 2 };

/// `Brief` is for the cells of the weekly and monthly calendars, where one long name has a shorter form.
enum class HolidayWording { Full, Brief };

/// The holiday that falls on `day`, or an empty text. Of two on one day, the one with the fixed date wins.
[[nodiscard]] QString GetHolidayName(DayNumber day, CountryCode country,
                                     HolidayWording wording = HolidayWording::Full);

} // namespace zeb
