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
    return now.date == day ? std::min(now.minute / 60 + 1, 23) * 60 : MorningStart;
}

template <class Form>
Form FreshForm(const CDateStr& day) {
    Form form;
    form.entry.date = day;
    form.repetition = {RepeatRule::WeekDays, 1, CDateStr(day.PlusDays(DaysOfRepeats))};
    return form;
}

} // namespace

CPlanner::CPlanner(CMeroDoc& document, Platform& platform)
    : m_document(document),
      m_platform(platform),
      m_currentDay(CDateStr::Today(platform.clock)),
      m_today(m_currentDay) {
    MakeContactBook();
}

void CPlanner::SetCurrentDay(const CDateStr& day) {
    if (!day.IsValid() || day == m_currentDay)
        return;
    m_currentDay = day;
    emit DayChanged(m_currentDay);
}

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
    if (EditToDoForm(m_platform, m_contacts, EditorMode::Add, form) != EditorResult::Stored)
        return;
    TakeLink(form.link, form.phones, form.entry);
    const std::optional<RecordNumber> number = m_document.AppendToDo(RecordOf(form.entry));
    if (!number)
        return m_platform.messages.Stop("Error in Adding ToDo Record to DataBase !");
    AddToDoRepeats(form);
    emit ToDosChanged(*number);
}

void CPlanner::AddAppointment(AppointmentForm form) {
    const CBusyPlanner busy(*this);
    if (EditAppointmentForm(m_platform, m_contacts, EditorMode::Add, form) != EditorResult::Stored)
        return;
    TakeLink(form.link, form.phones, form.entry);
    const std::optional<bool> store = AskConflict(form.entry, NoRecord);
    if (!store)
        return;
    std::optional<RecordNumber> number;
    if (*store) {
        number = m_document.AppendAppointment(RecordOf(form.entry));
        if (!number)
            return m_platform.messages.Stop("Error in Adding Appointment Record to DataBase !");
    }
    // A No to the first occurrence still leaves the repeats to be asked about one by one.
    AddAppointmentRepeats(form);
    emit AppointmentsChanged(number.value_or(NoRecord));
}

bool CPlanner::EditToDo(RecordNumber number) {
    const CBusyPlanner busy(*this);
    if (!m_document.ToDos().IsLive(number))
        return false;
    const std::optional<ToDoEntry> stored = LoadToDoToView(m_document, number);
    if (!stored)
        return false;
    ToDoForm form = FreshForm<ToDoForm>(m_currentDay);
    form.entry = *stored;
    FindLink(form.entry, form.link, form.phones);
    switch (EditToDoForm(m_platform, m_contacts, EditorMode::Edit, form)) {
    case EditorResult::Cancelled:
        return false;
    case EditorResult::DeleteRequested:
        return DeleteToDo(number);
    case EditorResult::Stored:
        break;
    }
    TakeLink(form.link, form.phones, form.entry);
    if (m_document.UpdateToDo(number, RecordOf(form.entry)))
        emit ToDosChanged(number);
    return false;
}

bool CPlanner::EditAppointment(RecordNumber number) {
    const CBusyPlanner busy(*this);
    if (!m_document.Appointments().IsLive(number))
        return false;
    const std::optional<AppointmentEntry> stored = LoadAppointmentToView(m_document, number);
    if (!stored)
        return false;
    AppointmentForm form = FreshForm<AppointmentForm>(m_currentDay);
    form.entry = *stored;
    FindLink(form.entry, form.link, form.phones);
    switch (EditAppointmentForm(m_platform, m_contacts, EditorMode::Edit, form)) {
    case EditorResult::Cancelled:
        return false;
    case EditorResult::DeleteRequested:
        return DeleteAppointment(number);
    case EditorResult::Stored:
        break;
    }
    AppointmentEntry& entry = form.entry;
    TakeLink(form.link, form.phones, entry);
    // Only a move in time can make a new conflict.
    const bool moved = entry.date != stored->date || entry.start != stored->start || entry.end != stored->end;
    if ((!moved || MayStore(entry, number)) && m_document.UpdateAppointment(number, RecordOf(entry)))
        emit AppointmentsChanged(number);
    return false;
}

bool CPlanner::DeleteToDo(RecordNumber number) {
    const CBusyPlanner busy(*this);
    if (!m_document.ToDos().IsLive(number))
        return false;
    const std::optional<ToDoEntry> entry = LoadToDoToView(m_document, number);
    if (!entry || !m_platform.messages.Ask("Delete ToDo entry '" + entry->description + "' ?"))
        return false;
    const CWaitCursor wait;
    if (!m_document.DeleteToDo(number))
        return false;
    emit ToDosChanged(NoRecord);
    return true;
}

bool CPlanner::DeleteAppointment(RecordNumber number) {
    const CBusyPlanner busy(*this);
    if (!m_document.Appointments().IsLive(number))
        return false;
    const std::optional<AppointmentEntry> entry = LoadAppointmentToView(m_document, number);
    if (!entry || !m_platform.messages.Ask("Delete Appointment entry '" + entry->description + "' ?"))
        return false;
    const CWaitCursor wait;
    if (!m_document.DeleteAppointment(number))
        return false;
    emit AppointmentsChanged(NoRecord);
    return true;
}

} // namespace zeb
