#pragma once

#include "tablelayer/Records.h"

#include <QStringList>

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

/// The fields of the table behind that position of the field list, 0 for all of them.
[[nodiscard]] std::vector<const char*> SearchFieldNames(bool callLog, int field);

} // namespace zeb
