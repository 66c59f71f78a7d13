/*
 * Checks an appointment against the others of its day, and stores the repeats of a new entry. The
 * check walks the date index and reads a record only when its key leaves an overlap possible; the
 * first real overlap leads to a question. Each appointment repeat passes the same check before it
 * is appended, while to-do repeats are appended without one.
 */
#include "planner/Planner.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"
#include "widgets/DisplayForms.h"

// The conflict question and the repeats of a new entry.

namespace zeb {

namespace {

// A key starts with the day, followed by the start at position 8 and the end at position 13.
constexpr std::size_t DateLength = 8;
constexpr std::size_t TimeLength = 5;

/// Whether the appointment of a DATE_T key may overlap `entry`. Only a key with malformed times needs its
/// record read to tell, since the key of a good record holds all that the rule needs.
bool MayConflict(std::string_view key, const AppointmentEntry& entry) {
    const auto time = [&](std::size_t at) {
        // `substr` throws when it starts beyond the end, so the position is capped for a key that
        // is too short.
        return ParseTime(QString::fromLatin1(key.substr(std::min(at, key.size()), TimeLength)));
    };
    const std::optional<int> start = time(DateLength);
    const std::optional<int> end = time(DateLength + TimeLength);
    if (!start || !end)
        return true;
    // Takes swapped times in order, just as `EntryOf` does, so that key and record are judged
    // alike.
    return std::min(*start, *end) < entry.end && entry.start < std::max(*start, *end);
}

} // namespace

bool CPlanner::MayStore(const AppointmentEntry& entry, RecordNumber self) {
    return AskConflict(entry, self).value_or(false);
}

std::optional<bool> CPlanner::AskConflict(const AppointmentEntry& entry, RecordNumber self) {
    if (!entry.date.IsValid())
        return true;
    const std::string day = entry.date.Text().toStdString();
    std::optional<Numbered<AppointmentEntry>> conflict;
    bool unreadable = false;
    // Returning true goes on to the next key, false ends the walk.
    const auto visit = [&](std::string_view key, RecordNumber number) {
        if (!key.starts_with(day))
            return false;
        // An edited or moved appointment is still in the index with its old times and must not
        // conflict with itself.
        if (number == self || !MayConflict(key, entry))
            return true;
        const auto record = m_document.Peek<AppointmentRecord>(number);
        if (!record) {
            // Ending the walk here looks like any other early end, so the flag tells the two
            // apart.
            unreadable = true;
            return false;
        }
        // The record decides, since a key with malformed times was let through unjudged.
        if (const AppointmentEntry existing = EntryOf(*record); Conflicts(entry, existing))
            conflict = Numbered<AppointmentEntry>{existing, number};
        return !conflict;
    };
    // An appointment whose day cannot be read through is not stored: it might overlap what was not read.
    if (!m_document.Appointments().WalkKeys(AppointmentOrder::Date, day, visit) || unreadable) {
        m_platform.messages.Stop("Error in Reading APPOINTMENT record (3)!");
        return std::nullopt;
    }
    return !conflict || m_platform.messages.Ask(ConflictQuestion(*conflict));
}

void CPlanner::AddToDoRepeats(const ToDoForm& form) {
    if (!form.repeat)
        return;
    const CBusyPlanner busy(*this);
    const CWaitCursor wait;
    // Locals are destroyed in reverse order, so the bulk scope ends while the planner still counts
    // as busy.
    const CBulkScope bulk(m_document);
    for (const CDateStr& date : RepeatDates(form.entry.date, form.repetition)) {
        if (!m_document.AppendToDo(RecordOf(MovedTo(form.entry, date))))
            return m_platform.messages.Stop("Error in Adding ToDo Repeat Record to DataBase !");
    }
}

void CPlanner::AddAppointmentRepeats(const AppointmentForm& form) {
    if (!form.repeat)
        return;
    const CBusyPlanner busy(*this);
    const CWaitCursor wait;
    const CBulkScope bulk(m_document);
    for (const CDateStr& date : RepeatDates(form.entry.date, form.repetition)) {
        const AppointmentEntry occurrence = MovedTo(form.entry, date);
        // The occurrence has no record yet, so no appointment of the day is left out of the check.
        const std::optional<bool> store = AskConflict(occurrence, NoRecord);
        // An unreadable day ends the whole run, whereas a No skips just that date. Repeats stored
        // before then remain.
        if (!store)
            return;
        if (!*store)
            continue;
        const std::optional<RecordNumber> number = m_document.AppendAppointment(RecordOf(occurrence));
        if (!number)
            return m_platform.messages.Stop("Error in Adding Appointment Repeat Record to DataBase !");
        emit AppointmentStored(*number);
    }
}

QString ConflictQuestion(const AppointmentEntry& existing) {
    return "The new appointment has time conflict with an Existing\nAppointment: " +
           existing.date.Format("MMM DD, CCYY ") + '@' + TimeSpanText(existing, " - ") + ' ' +
           existing.description + "\n\nDo you still want to schedule the new appointment ?";
}

} // namespace zeb
