#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/Queries.h"
#include "tablelayer/RecordTable.h"

#include <optional>

// Which records the two lists hold, and in which order. Each list is one query and one sort: the tables'
// own tags serve the unfiltered lists, and every bound that the user typed enters a query as data.

namespace zeb {

class CMeroDoc;

/// The call log shows at most this many calls.
inline constexpr std::size_t MaxCallRows = 99'999;

struct CallListRequest {
    CallOrder order = CallOrder::DateTime;
    CallFilter filter;
    /// In the daily view, with the call log as its list: the day whose calls are shown. A range on the
    /// date and time gives way to it.
    std::optional<CDateStr> day;
};

/// Whether the status bar says "Filter:On". The day of the daily view alone is no filter.
[[nodiscard]] bool IsFilterOn(const CallListRequest& request);
[[nodiscard]] inline bool IsFilterOn(const PhoneRange& range) {
    return range.field != PhoneRangeField::None;
}

/// The query of the call log: the filter, and the day.
[[nodiscard]] std::string CallListQuery(const CallListRequest& request);

struct CallRows {
    RecordNumbers numbers;
    bool cut = false; ///< More calls passed than `MaxCallRows`.
};

/// At most `limit` rows.
[[nodiscard]] CallRows CallListRows(CMeroDoc& document, const CallListRequest& request,
                                    std::size_t limit = MaxCallRows);
[[nodiscard]] RecordNumbers PhoneListRows(CMeroDoc& document, PhoneOrder order, const PhoneRange& filter);

/// Where a click on an index tab leads: the first listed entry from `letter` on in the list's order. Its
/// number, `NoRecord` for the last row when no listed entry comes that late, nothing when the phone book
/// cannot be searched.
[[nodiscard]] std::optional<RecordNumber> IndexJumpTarget(CMeroDoc& document, PhoneOrder order,
                                                          const PhoneRange& filter, const QString& letter);

/// The status bar's text for each order, such as "CallLog Sorted By:Date & Time".
[[nodiscard]] QString SortStatus(CallOrder order);
[[nodiscard]] QString SortStatus(PhoneOrder order);
[[nodiscard]] inline QString FilterStatus(bool on) {
    return on ? QStringLiteral("Filter:On") : QStringLiteral("Filter:Off");
}

/// "    Name Index", "  Phone Index" or "Category Index": the blanks set the shorter ones nearer the strip.
[[nodiscard]] QString IndexCaption(PhoneOrder order);

/// The letters of the index strip: "0" to "9" in the orders by a phone number, else "A" to "Z".
[[nodiscard]] QStringList IndexLetters(PhoneOrder order);

} // namespace zeb
