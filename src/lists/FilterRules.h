#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/Queries.h"

#include <tl/expected.hpp>

#include <utility>

// What the filter dialogs accept, as plain rules.

namespace zeb {

/// The periods of the call-log filter's date range.
enum class CallPeriod { Day, Week, Month, Year, Range };

/// Everything the call-log filter dialog edits; the view keeps it between two runs.
struct CallFilterChoice {
    CallFilter filter;
    CallPeriod period = CallPeriod::Day;
    CDateStr fromDate;
    CDateStr toDate;
    int fromMinute = 0; ///< Of the day.
    int toMinute = 23 * 60 + 59;
    int fromDuration = 10; ///< Seconds.
    int toDuration = 15 * 60;
};

/// The first and last day of the period around `today`; a week starts on Sunday. `Range` keeps `current`.
[[nodiscard]] std::pair<CDateStr, CDateStr> PeriodDates(CallPeriod period, const CDateStr& today,
                                                        std::pair<CDateStr, CDateStr> current = {});

/// Whether `from` sorts before `to`, or with it, as the list filter compares them.
[[nodiscard]] bool BoundsInOrder(const QString& from, const QString& to);

/// A refusal: the message and its caption.
struct Refusal {
    QString text;
    QString caption;
    bool atFrom; ///< The focus goes to the From field, else to OK.
};

/// The range that the choice makes, with the bounds of a duration or a date written out as the keys
/// have them, or why it cannot be taken.
[[nodiscard]] tl::expected<CallRange, Refusal> CallRangeOf(const CallFilterChoice& choice);

/// The range of the phone-book filter, or why it cannot be taken. No field means no bounds.
[[nodiscard]] tl::expected<PhoneRange, Refusal> PhoneRangeOf(PhoneRange range);

} // namespace zeb
