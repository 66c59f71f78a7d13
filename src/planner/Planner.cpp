/*
 * Runs the adding, editing and deleting of to-do items and appointments, and keeps the current
 * day. An addition fills a form, runs the editor on it, copies the chosen link into the entry,
 * stores the record and then its repeats. An edit goes through EditStored, which reads the record
 * into a form and leaves the storing to its caller. Signals go out after the document has been
 * changed, so that receivers read the new state. A CBusyPlanner lives through each of these runs,
 * the editor's included.
 */
#include "planner/Planner.h"

#include "planner/AppointmentEntryDlg.h"
#include "planner/ToDoEntryDlg.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"
#include "widgets/DisplayForms.h"

namespace zeb {
namespace {

constexpr int DaysOfRepeats = 365;
constexpr int MorningStart = 9 * 60;

/// The next full hour of today, or the morning of another day.
int NewStart(const CClock& clock, const CDateStr& day) {
    const Moment now = Moment::Now(clock);
    // At 14:20 this gives 15 * 60 = 900, and at 14:00 also 15:00. At 23:30 the hour is held at 23,
    // so the start stays within the day, though it has then passed.
    return now.date == day ? std::min(now.minute / 60 + 1, 23) * 60 : MorningStart;
}

template <class Form>
Form FreshForm(const CDateStr& day) {
    Form form;
    form.entry.date = day;
    // The proposed repetition ends 365 days after the entry's day.
    form.repetition = {RepeatRule::WeekDays, 1, CDateStr(day.PlusDays(DaysOfRepeats))};
    return form;
}

} // namespace

// m_today copies m_currentDay, so m_currentDay must be declared before it: members are initialised
// in the order of their declaration.
CPlanner::CPlanner(CMeroDoc& document, Platform& platform)
    : m_document(document),
      m_platform(platform),
      m_currentDay(CDateStr::Today(platform.clock)),
      m_today(m_currentDay) {
    MakeContactBook();
}

// Ignores a blank or unchanged day, so a receiver of DayChanged that sets the same day again does
// not start a loop.
void CPlanner::SetCurrentDay(const CDateStr& day) {
    if (!day.IsValid() || day == m_currentDay)
        return;
    m_currentDay = day;
    emit DayChanged(m_currentDay);
}

// Acts only when the date has changed since the last tick. The current day then moves to the new
// today, even if another day was being shown.
void CPlanner::OnTick() {
    const CDateStr today = CDateStr::Today(m_platform.clock);
    if (today == m_today)
        return;
    m_today = today;
    SetCurrentDay(today);
}

ToDoForm CPlanner::NewToDoForm(const CDateStr& day) const {
    ToDoForm form = FreshForm<ToDoForm>(day);
    form.entry.dueDate = day;
    return form;
}

AppointmentForm CPlanner::NewAppointmentForm(const CDateStr& day, int start, int end) const {
    AppointmentForm form = FreshForm<AppointmentForm>(day);
    form.entry.start = std::clamp(start, 0, MinutesInDay - 1);
    // Uses the start already clamped, which keeps the lower bound from passing the upper one. An
    // end before the start becomes the start, and one past midnight the day's last minute.
    form.entry.end = std::clamp(end, form.entry.start, MinutesInDay - 1);
    return form;
}

void CPlanner::NewToDo() {
    AddToDo(NewToDoForm(m_currentDay));
}

void CPlanner::NewAppointment() {
    const int start = NewStart(m_platform.clock, m_currentDay);
    NewAppointmentAt(m_currentDay, start, ProposedEnd(start));
}

void CPlanner::NewAppointmentAt(const CDateStr& day, int start, int end) {
    AddAppointment(NewAppointmentForm(day, start, end));
}

// The contact is linked before the editor opens, so that it starts with the link and its phone
// numbers.
void CPlanner::NewToDoForContact(ContactSource source, RecordNumber row) {
    ToDoForm form = NewToDoForm(m_currentDay);
    LinkContact(source, row, form.entry, form.link, form.phones);
    AddToDo(std::move(form));
}

void CPlanner::NewAppointmentForContact(ContactSource source, RecordNumber row) {
    const int start = NewStart(m_platform.clock, m_currentDay);
    AppointmentForm form = NewAppointmentForm(m_currentDay, start, ProposedEnd(start));
    LinkContact(source, row, form.entry, form.link, form.phones);
    AddAppointment(std::move(form));
}

void CPlanner::AddToDo(ToDoForm form) {
    const CBusyPlanner busy(*this);
    if (RunEditor<CToDoEntryDlg>(m_platform, m_contacts, EditorMode::Add, form) != EditorResult::Stored)
        return;
    // Must come before RecordOf, which builds the record from the entry alone.
    TakeLink(form.link, form.phones, form.entry);
    const std::optional<RecordNumber> number = m_document.AppendToDo(RecordOf(form.entry));
    if (!number)
        return m_platform.messages.Stop("Error in Adding ToDo Record to DataBase !");
    // Reached only when the first item is stored; a failed append ends the run without repeats or
    // signal.
    AddToDoRepeats(form);
    emit ToDosChanged(*number);
}

void CPlanner::AddAppointment(AppointmentForm form) {
    const CBusyPlanner busy(*this);
    if (RunEditor<CAppointmentEntryDlg>(m_platform, m_contacts, EditorMode::Add, form) !=
        EditorResult::Stored)
        return;
    TakeLink(form.link, form.phones, form.entry);
    // Three answers: nothing gives up the whole addition, repeats included; false skips this
    // occurrence only; true stores it.
    const std::optional<bool> store = AskConflict(form.entry, NoRecord);
    if (!store)
        return;
    std::optional<RecordNumber> number;
    if (*store) {
        number = m_document.AppendAppointment(RecordOf(form.entry));
        if (!number)
            return m_platform.messages.Stop("Error in Adding Appointment Record to DataBase !");
        emit AppointmentStored(*number);
    }
    // A No to the first occurrence still leaves the repeats to be asked about one by one.
    AddAppointmentRepeats(form);
    // Sent once, after the repeats. It carries NoRecord when the first occurrence was not stored.
    emit AppointmentsChanged(number.value_or(NoRecord));
}

// The result stays Cancelled when the record is not live or cannot be read, so callers treat that
// like a cancelled editor. `stored` keeps the entry as it was, for comparison with the edited
// form.
template <class Editor, class Entry>
CPlanner::Edited<Entry> CPlanner::EditStored(RecordNumber number) {
    Edited<Entry> edited{EditorResult::Cancelled, FreshForm<EntryForm<Entry>>(m_currentDay), {}};
    const auto record = m_document.Table<typename Entry::Record>().IsLive(number)
                            ? m_document.Read<typename Entry::Record>(number)
                            : std::nullopt;
    if (!record)
        return edited;
    edited.stored = EntryOf(*record);
    EntryForm<Entry>& form = edited.form;
    form.entry = edited.stored;
    FindLink(form.entry, form.link, form.phones);
    edited.result = RunEditor<Editor>(m_platform, m_contacts, EditorMode::Edit, form);
    if (edited.result == EditorResult::Stored)
        TakeLink(form.link, form.phones, form.entry);
    return edited;
}

// Returns true only when the item was deleted; a stored change gives false, just as a cancelled
// one does.
bool CPlanner::EditToDo(RecordNumber number) {
    const CBusyPlanner busy(*this);
    const Edited<ToDoEntry> edited = EditStored<CToDoEntryDlg, ToDoEntry>(number);
    if (edited.result == EditorResult::DeleteRequested)
        return DeleteToDo(number);
    if (edited.result == EditorResult::Stored && m_document.UpdateToDo(number, RecordOf(edited.form.entry)))
        emit ToDosChanged(number);
    return false;
}

bool CPlanner::EditAppointment(RecordNumber number) {
    const CBusyPlanner busy(*this);
    const Edited<AppointmentEntry> edited = EditStored<CAppointmentEntryDlg, AppointmentEntry>(number);
    if (edited.result == EditorResult::DeleteRequested)
        return DeleteAppointment(number);
    if (edited.result != EditorResult::Stored)
        return false;
    const AppointmentEntry& entry = edited.form.entry;
    const AppointmentEntry& stored = edited.stored;
    // Only a move in time can make a new conflict.
    const bool moved = entry.date != stored.date || entry.start != stored.start || entry.end != stored.end;
    // The order matters: MayStore is not called for an entry whose times are unchanged, so
    // correcting a description raises no question about conflicts.
    if ((!moved || MayStore(entry, number)) && m_document.UpdateAppointment(number, RecordOf(entry))) {
        emit AppointmentStored(number);
        emit AppointmentsChanged(number);
    }
    return false;
}

// The record is read first because the question quotes its description. False covers a record that
// is gone or unreadable, a No, and a failed deletion alike.
template <class Entry>
bool CPlanner::Delete(RecordNumber number, const QString& kind) {
    using Record = typename Entry::Record;
    const CBusyPlanner busy(*this);
    if (!m_document.Table<Record>().IsLive(number))
        return false;
    const std::optional<Record> record = m_document.Read<Record>(number);
    if (!record ||
        !m_platform.messages.Ask("Delete " + kind + " entry '" + EntryOf(*record).description + "' ?"))
        return false;
    // Made after the question has been answered, so the wait cursor does not show while the user
    // decides.
    const CWaitCursor wait;
    return m_document.Delete<Record>(number);
}

bool CPlanner::DeleteToDo(RecordNumber number) {
    if (!Delete<ToDoEntry>(number, "ToDo"))
        return false;
    // NoRecord, since the deleted number no longer names an item to go to.
    emit ToDosChanged(NoRecord);
    return true;
}

bool CPlanner::DeleteAppointment(RecordNumber number) {
    if (!Delete<AppointmentEntry>(number, "Appointment"))
        return false;
    emit AppointmentsChanged(NoRecord);
    return true;
}

} // namespace zeb
