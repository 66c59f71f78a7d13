/*
 * Finds the appointments whose reminders have come due and words the list of them. `RemindersDue`
 * walks the alarm index from the last moment handled up to now, and recomputes each moment from
 * the record instead of relying on the key. `IsDue` judges a single appointment, and `AddLate`
 * puts overdue ones before those the walk found.
 */
#include "planner/ReminderWalk.h"

#include "tablelayer/MeroDoc.h"
#include "widgets/DisplayForms.h"
#include "widgets/Months.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr int LongestListedDescription = 30;

/// A reminder comes at most 99 weeks before its appointment, so an older one is of a past day.
constexpr int LongestLeadDays = AppointmentEntry::LongestLead * DaysInWeek + 1;

/// Where a walk from `since` starts: its moment as the key has it, or the first key.
std::string FirstKey(const Moment& since) {
    // A blank date gives the empty key, from which the walk covers the index from its beginning.
    return since.date.IsValid() ? (since.date.Text() + StoredTime(std::max(since.minute, 0))).toStdString()
                                : std::string();
}

bool IsDateKey(std::string_view key) {
    return !key.empty() && key.front() >= '0' && key.front() <= '9';
}

} // namespace

// The window leaves out `since` and includes `now`. With 9:00 and 9:05, a reminder at 9:00 was in
// the previous window, and one at 9:05 is in this one.
DueReminders RemindersDue(CMeroDoc& document, const Moment& since, const Moment& now) {
    DueReminders due;
    const std::string today = now.date.Text().toStdString();
    const std::string oldest = CDateStr(now.date.MinusDays(LongestLeadDays)).Text().toStdString();
    const auto visit = [&](std::string_view key, RecordNumber number) {
        const std::string_view day = key.substr(0, today.size());
        // Keys come in order of date, so nothing after today's can be due. A key that does not
        // begin with a digit tells no date, and its record is read to decide.
        if (IsDateKey(key) && day > today)
            return false;
        if (IsDateKey(key) && day < oldest)
            return true;
        const auto record = document.Peek<AppointmentRecord>(number);
        if (!record)
            return true;
        const AppointmentEntry entry = EntryOf(*record);
        const Moment moment = ReminderMoment(entry);
        // Noted before the test of the window, so an odd lead is listed even when its reminder is
        // not due.
        if (entry.leadUnit == LeadUnit::Invalid && moment.date.IsValid())
            due.oddLeads.push_back(number);
        // The key was written with the record, and may be stale when another program wrote it.
        if (!moment.date.IsValid() || entry.date < now.date || moment <= since || now < moment)
            return true;
        // Tested before adding, so `more` is set only when a further due reminder really exists.
        if (due.entries.size() == DueReminders::MostShown) {
            due.more = true;
            return false;
        }
        due.entries.push_back({entry, number});
        return true;
    };
    std::ignore = document.Checked<AppointmentRecord>(
        document.Appointments().WalkKeys(AppointmentOrder::Alarm, FirstKey(since), visit).map([] {
            return RecordNumbers{};
        }));
    return due;
}

bool IsDue(const AppointmentEntry& entry, const Moment& now) {
    // There is no lower bound as in the walk: a missed reminder stays due until the day of its
    // appointment is over.
    const Moment moment = ReminderMoment(entry);
    return entry.reminder && !entry.completed && moment.date.IsValid() && !(entry.date < now.date) &&
           !(now < moment);
}

void AddLate(DueReminders& due, std::vector<Numbered<AppointmentEntry>> late) {
    // An appointment that is in both lists is kept once, as the walk's copy.
    std::erase_if(late, [&](const Numbered<AppointmentEntry>& entry) {
        return std::ranges::any_of(due.entries,
                                   [&](const auto& listed) { return listed.number == entry.number; });
    });
    late.insert(late.end(), due.entries.begin(), due.entries.end());
    if (late.size() > DueReminders::MostShown) {
        // The late ones stand in front, so the cut takes the walk's entries first.
        late.resize(DueReminders::MostShown);
        due.more = true;
    }
    due.entries = std::move(late);
}

QString ReminderListText(const DueReminders& reminders) {
    QString text = "Appointment Reminder List:\n";
    for (const AppointmentEntry& entry : reminders.entries) {
        text += '\n' + entry.date.Format("MMM DD, CCYY ") + TimeSpanText(entry, "-") + ' ' +
                entry.description.left(LongestListedDescription);
    }
    if (reminders.more)
        text += "\nMore ...";
    return text;
}

} // namespace zeb
