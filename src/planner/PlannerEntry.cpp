/*
 * Converts planner records to entries and back, and holds the rules for times, conflicts and
 * reminders. `EntryOf` forgives what other programs store and brings each number into range; the
 * rest of the code relies on those ranges. `RecordOf` writes the one strict form and derives the
 * alarm fields from the start and the lead.
 */
#include "planner/PlannerEntry.h"

#include "platform/Clock.h"
#include "widgets/DisplayForms.h"
#include "widgets/Months.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace zeb {
namespace {

constexpr int MinutesInHour = 60;
constexpr int LastMinute = MinutesInDay - 1;

/// Other programs pad their texts with blanks.
QString Unpadded(QString text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

/// Also makes sense of "9:30", "0930" and "24:00".
std::optional<int> LenientTime(const QString& text) {
    if (const std::optional<int> minute = ParseTime(text))
        return minute;
    // The minutes may be missing and then count as 0. Out-of-range parts are capped rather than
    // refused: "24:00" gives 1440, which becomes 1439, the last minute of the day.
    static const QRegularExpression form(R"(^\s*(\d\d?)[:. ]?(\d\d)?\s*$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int minute = std::min(match.captured(2).toInt(), MinutesInHour - 1);
    return std::min(match.captured(1).toInt() * MinutesInHour + minute, LastMinute);
}

// Looks at the first character alone. Empty text counts as -1 and so yields nothing, like any
// character outside the range.
std::optional<int> DigitUpTo(int highest, const QString& text) {
    const int digit = text.isEmpty() ? -1 : text.front().unicode() - u'0';
    return digit >= 0 && digit <= highest ? std::optional(digit) : std::nullopt;
}

bool IsTrue(const QString& logical) {
    // The size test is needed because `contains` is also true for an empty text.
    return logical.size() == 1 && QStringView(u"YyTt").contains(logical);
}

PlannerEntry Unpack(const PlannerRecord& record) {
    return {{Unpadded(record.firstName), Unpadded(record.lastName), Unpadded(record.business)},
            CDateStr(record.date),
            Unpadded(record.description),
            record.details,
            Unpadded(record.phone),
            record.IsCompleted()};
}

PlannerRecord Pack(const PlannerEntry& entry) {
    return {entry,       entry.date.Text(),           entry.description,
            entry.phone, entry.completed ? "C" : " ", entry.details};
}

int MinutesOf(LeadUnit unit) {
    // In the order of `LeadUnit`, which is the index. The 0 at the end belongs to `Invalid` and
    // cancels the lead whatever its value.
    constexpr int minutes[]{1, MinutesInHour, MinutesInDay, DaysInWeek * MinutesInDay, 0};
    return minutes[static_cast<int>(unit)];
}

} // namespace

ToDoEntry EntryOf(const ToDoRecord& record) {
    return {Unpack(record),
            DigitUpTo(ToDoEntry::LowestPriority, record.priority).value_or(ToDoEntry::LowestPriority),
            record.dueFlag == u"Y", CDateStr(record.dueDate)};
}

AppointmentEntry EntryOf(const AppointmentRecord& record) {
    // Each time stands in for the other when one is unreadable, which leaves an appointment
    // without length at the time that is known. With neither, it sits at minute 0.
    const std::optional<int> end = LenientTime(record.endTime);
    const int start = LenientTime(record.startTime).value_or(end.value_or(0));
    const int stop = end.value_or(start);
    const std::optional<int> unit = DigitUpTo(static_cast<int>(LeadUnit::Weeks), record.leadType);
    AppointmentEntry entry{Unpack(record)};
    // Another program may have stored the two the wrong way round: the appointment still takes the time
    // between them, so that it conflicts with whatever overlaps that time.
    entry.start = std::min(start, stop);
    entry.end = std::max(start, stop);
    entry.reminder = IsTrue(record.reminder);
    // Text that is no number converts to 0, so it means no lead.
    entry.leadValue = std::clamp(record.leadValue.toInt(), 0, AppointmentEntry::LongestLead);
    entry.leadUnit = unit ? static_cast<LeadUnit>(*unit) : LeadUnit::Invalid;
    entry.alarm = record.alarmFlag == u"Y";
    entry.alarmTune = Unpadded(record.alarmTune);
    return entry;
}

ToDoRecord RecordOf(const ToDoEntry& entry) {
    return {Pack(entry), QString::number(entry.priority), entry.dueFlag ? "Y" : " ", entry.dueDate.Text()};
}

AppointmentRecord RecordOf(const AppointmentEntry& entry) {
    // The stored alarm moment depends on the date, the start and the lead. Whoever changes one of
    // these in a record must store the recomputed alarm fields with it, or the alarm index finds
    // the appointment at the old moment.
    const Moment reminder = ReminderMoment(entry);
    AppointmentRecord record{Pack(entry)};
    record.startTime = StoredTime(entry.start);
    record.endTime = StoredTime(entry.end);
    record.alarmFlag = entry.alarm ? "Y" : "N";
    record.alarmDate = reminder.date.Text();
    record.alarmTime = StoredTime(reminder.minute);
    record.alarmTune = entry.alarmTune;
    record.reminder = entry.reminder ? "Y" : "N";
    record.leadValue = QString::asprintf("%02d", entry.leadValue);
    // `Invalid` is written as "4", which is above `Weeks` and therefore reads back as `Invalid`.
    record.leadType = QString::number(static_cast<int>(entry.leadUnit));
    return record;
}

ToDoEntry MovedTo(ToDoEntry entry, const CDateStr& day) {
    entry.date = day;
    // A due date on or after the new day stays: with the 10th as due date, a move to the 8th keeps
    // the 10th, and a move to the 12th makes it the 12th.
    if (entry.dueDate.AsLong() < day.AsLong())
        entry.dueDate = day;
    return entry;
}

AppointmentEntry MovedTo(AppointmentEntry entry, const CDateStr& day) {
    entry.date = day;
    return entry;
}

QString PriorityText(int priority) {
    return QString("P%1").arg(priority + 1);
}

QString TimeSpanText(const AppointmentEntry& entry, const QString& dash) {
    return TwelveHourTime(entry.start) + dash + TwelveHourTime(entry.end);
}

bool Conflicts(const AppointmentEntry& added, const AppointmentEntry& existing) {
    // Both comparisons are strict, so 9:00 to 9:30 and 9:30 to 10:00 do not conflict.
    return added.start < existing.end && existing.start < added.end;
}

int ProposedEnd(int start) {
    return std::min(start + MinutesInHour / 2, LastMinute);
}

Moment Moment::Now(const CClock& clock) {
    const QDateTime now = clock.Now();
    return {{now.date().year(), now.date().month(), now.date().day()},
            now.time().hour() * MinutesInHour + now.time().minute()};
}

Moment ReminderMoment(const AppointmentEntry& entry) {
    const int minute = entry.start - entry.leadValue * MinutesOf(entry.leadUnit);
    // Counts the midnights between the reminder and the appointment's day. A start at 0:10 with a
    // lead of 15 minutes gives minute -5, so (1439 + 5) / 1440 = 1 day back, at minute 1435, which
    // is 23:55. The start is at most 1439 and the lead never negative, so the dividend is never
    // below zero.
    const int daysBack = (LastMinute - minute) / MinutesInDay;
    return {CDateStr(entry.date.MinusDays(daysBack)), minute + daysBack * MinutesInDay};
}

} // namespace zeb
