#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/Records.h"

#include <QString>

// To-do items and appointments with their fields decoded. Whatever another program has left in a record,
// every number of its entry is in range; only a date can be blank or malformed.

namespace zeb {

class CClock;

/// The names are those of the linked contact, and empty without one.
struct PlannerEntry : ContactName {
    CDateStr date;
    QString description;
    QString details;
    QString phone;
    bool completed = false;

    bool operator==(const PlannerEntry&) const = default;
};

struct ToDoEntry : PlannerEntry {
    using Record = ToDoRecord;
    static constexpr int LowestPriority = 4;

    int priority = 0; ///< 0 is "P1".
    bool dueFlag = false;
    CDateStr dueDate;

    bool operator==(const ToDoEntry&) const = default;
};

/// `Invalid` stands for any other stored character, and makes the lead zero.
enum class LeadUnit { Minutes, Hours, Days, Weeks, Invalid };

struct AppointmentEntry : PlannerEntry {
    using Record = AppointmentRecord;
    static constexpr int LongestLead = 99;

    int start = 0; ///< The minute of the day.
    int end = 0;   ///< Never before `start`.
    bool reminder = false;
    int leadValue = 15;
    LeadUnit leadUnit = LeadUnit::Minutes;
    bool alarm = true; ///< The reminder comes with a tune.
    QString alarmTune; ///< A wave file, `NoSoundFile`, or empty for the default tune.

    bool operator==(const AppointmentEntry&) const = default;
};

[[nodiscard]] ToDoEntry EntryOf(const ToDoRecord& record);
[[nodiscard]] AppointmentEntry EntryOf(const AppointmentRecord& record);
[[nodiscard]] ToDoRecord RecordOf(const ToDoEntry& entry);
[[nodiscard]] AppointmentRecord RecordOf(const AppointmentEntry& entry);

/// The entry on another day. A to-do item is never due before that day.
[[nodiscard]] ToDoEntry MovedTo(ToDoEntry entry, const CDateStr& day);
[[nodiscard]] AppointmentEntry MovedTo(AppointmentEntry entry, const CDateStr& day);

/// "P1" to "P5".
[[nodiscard]] QString PriorityText(int priority);

/// "09:00a - 01:30p"
[[nodiscard]] QString TimeSpanText(const AppointmentEntry& entry, const QString& dash = " - ");

/// Whether two appointments of one day overlap. Those that only touch do not.
[[nodiscard]] bool Conflicts(const AppointmentEntry& added, const AppointmentEntry& existing);

/// When an appointment that starts at that minute of the day is proposed to end: half an hour later,
/// but within the day.
[[nodiscard]] int ProposedEnd(int start);

/// A minute of a day.
struct Moment {
    CDateStr date;
    int minute = 0;

    [[nodiscard]] static Moment Now(const CClock& clock);
    auto operator<=>(const Moment&) const = default;
};

/// The start less the lead. Its date is blank when the appointment has no valid one.
[[nodiscard]] Moment ReminderMoment(const AppointmentEntry& entry);

} // namespace zeb
