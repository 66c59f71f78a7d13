#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/RecordTable.h"
#include "tablelayer/Records.h"

#include <array>
#include <vector>

namespace zeb {

class CMeroDoc;

/// What the last Find looked for; kept for the whole run of the program.
struct GlobalSearchRequest {
    bool phoneBook = true;
    bool calls = true;
    bool toDos = true;
    bool appointments = true;
    QString text; ///< Upper-cased.
    CDateStr from;
    CDateStr to;
};

/// The four lists of hits, in this order.
enum class SearchList { PhoneBook, Calls, ToDos, Appointments };

struct FoundRecord {
    RecordNumber number;
    QString line;
};

using FoundRecords = std::array<std::vector<FoundRecord>, 4>;

/// Whether the upper-cased `text` is in one of the record's fields; dates are matched as "MM/DD/CCYY".
[[nodiscard]] bool Matches(const PhoneRecord& entry, const QString& text);
[[nodiscard]] bool Matches(const CallRecord& call, const QString& text);
[[nodiscard]] bool Matches(const ToDoRecord& item, const QString& text);
[[nodiscard]] bool Matches(const AppointmentRecord& item, const QString& text);

/// The lines of the hits. `maxPhone` is [Maxlen] phone.
[[nodiscard]] QString SearchLine(const PhoneRecord& entry, int maxPhone);
[[nodiscard]] QString SearchLine(const CallRecord& call, int maxPhone);
[[nodiscard]] QString SearchLine(const ToDoRecord& item, int maxPhone);
[[nodiscard]] QString SearchLine(const AppointmentRecord& item, int maxPhone);

/// Searches the whole phone book, and the calls, to-do items and appointments of the range in date order.
[[nodiscard]] FoundRecords RunGlobalSearch(CMeroDoc& document, const GlobalSearchRequest& request,
                                           int maxPhone);

/// The line of one record again, after it was edited; nothing when it is gone.
[[nodiscard]] std::optional<QString> SearchLineOf(CMeroDoc& document, SearchList list, RecordNumber number,
                                                  int maxPhone);

} // namespace zeb
