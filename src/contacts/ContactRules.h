#pragma once

#include "tablelayer/Records.h"

#include <QString>

namespace zeb {

/// At most this many calls, to-do items or appointments of one table are changed, deleted or listed in
/// one run, so that one contact or one range cannot hold the program for long.
inline constexpr int MaxRecordsPerRun = 4000;

/// The key of a call logged under "(Unknown Caller)" or "(Unknown Name)" and no last name.
[[nodiscard]] bool IsPlaceholderKey(const QString& key);

/// Whether a call logged under a placeholder name came from one of the entry's numbers: a number of more
/// than six characters that is one of the four exactly.
[[nodiscard]] bool CameFromEntry(const CallRecord& call, const Contact& entry);

/// Gives `call` the entry's names, numbers, addresses, user fields and notes (empty notes too), and marks
/// its number as known. The caller-ID name and the call's own fields stay.
void CarryEntryIntoCall(const Contact& entry, CallRecord& call);

/// The names of a to-do item or an appointment become the entry's.
void CarryEntryIntoPlanner(const ContactName& entry, PlannerRecord& item);

/// "Ann Lee", or "Lee" alone when there is no first name.
[[nodiscard]] QString NameLine(const ContactName& name);

/// The contact part of a line of the profile or the search: "Ann Lee - Acme", "Lee ", "Acme", ...
[[nodiscard]] QString NamePart(const ContactName& name);

/// A one-line field of an entry as it is stored: every control character a blank, since TAB separates
/// the parts of the contact key.
[[nodiscard]] QString OneLine(QString text);

} // namespace zeb
