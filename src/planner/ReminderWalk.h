#pragma once

#include "planner/PlannerEntries.h"

#include <vector>

// The walk over the reminders in the order of their moments.

namespace zeb {

class CMeroDoc;

/// What a walk found, in the order of the reminders' moments.
struct DueReminders {
    static constexpr int MostShown = 11;

    std::vector<Numbered<AppointmentEntry>> entries; ///< At most `MostShown`.
    bool more = false;                               ///< More were due than are listed.
    std::vector<RecordNumber> oddLeads;              ///< Records read whose lead unit is none of the four.
};

/// The reminders whose moment lies after `since` and not after `now`, of appointments that are not on a
/// day before `now`. Only the keys from the date of `since` on are read. A record with a blank or
/// malformed date is passed over.
[[nodiscard]] DueReminders RemindersDue(CMeroDoc& document, const Moment& since, const Moment& now);

/// Whether the reminder of `entry` is one to show at `now`: switched on, of an open appointment of today
/// or later, and its moment not after `now`.
[[nodiscard]] bool IsDue(const AppointmentEntry& entry, const Moment& now);

/// Adds `late`, reminders that the walks have passed by, before those of `due`, and keeps at most
/// `MostShown` of them all.
void AddLate(DueReminders& due, std::vector<Numbered<AppointmentEntry>> late);

/// "Appointment Reminder List:", then one line an entry, and "More ..." when some were left out.
[[nodiscard]] QString ReminderListText(const DueReminders& reminders);

} // namespace zeb
