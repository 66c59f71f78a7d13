#pragma once

#include "tablelayer/DateStr.h"

#include <vector>

namespace zeb {

/// In the order of the editors' lists.
enum class RepeatRule {
    WeekDays,
    Days,
    Weeks,
    SameDate, ///< Months without that day are passed over.
    FirstDay,
    FirstWeekDay,
    LastDay,
    LastWeekDay,
    Years, ///< 29 February comes only in leap years.
};

/// How a new entry is repeated. It is never stored: each occurrence becomes a record of its own.
struct Repetition {
    RepeatRule rule = RepeatRule::WeekDays;
    int interval = 1; ///< The n of "every n days".
    CDateStr end;
};

/// The occurrences after `first`, up to and including the end date.
[[nodiscard]] std::vector<CDateStr> RepeatDates(const CDateStr& first, const Repetition& repetition);

} // namespace zeb
