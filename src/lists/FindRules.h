#pragma once

#include "tablelayer/Records.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zeb {

/// The texts of the search dialog's field list: "All Fields", then one for each field that can be
/// searched. The call log has one more, its call notes, and names the user fields its own way.
[[nodiscard]] QStringList PhoneSearchFields();
[[nodiscard]] QStringList CallSearchFields();

/// Whether the field at that position of the list (0 for all of them) holds `upperText` anywhere, in
/// any case. `upperText` is upper-cased already, as `AnsiUpper` does it.
[[nodiscard]] bool MatchPhoneBookRecord(const PhoneRecord& entry, int field, const QString& upperText);
[[nodiscard]] bool MatchCallRecord(const CallRecord& call, int field, const QString& upperText);

/// Steps from row `from` by `step` (1 or -1) while inside `count` rows, and gives the first row that
/// `matches`. `PumpWaitingMessages` runs between the rows, so that the window stays painted.
[[nodiscard]] std::optional<int> ScanRows(int from, int step, int count,
                                          const std::function<bool(int)>& matches);

} // namespace zeb
