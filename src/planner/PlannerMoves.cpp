#include "planner/Planner.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

namespace zeb {
namespace {

bool AskToMove(Platform& platform, const QString& kind, const QString& description, const CDateStr& day) {
    return platform.messages.Ask("Moving " + kind + " entry '" + description + "' to " +
                                 day.Format("MMM DD/CCYY") + " ?");
}

} // namespace

bool CPlanner::MoveToDo(RecordNumber number, const CDateStr& day) {
    // No reminder or roll-over comes between the question and the store.
    const CBusyPlanner busy(*this);
    std::optional<ToDoRecord> item = m_document.ReadToDo(number);
    if (!item || !AskToMove(m_platform, "ToDo", item->description, day))
        return false;
    item->date = day.Text();
    if (item->dueDate < item->date)
        item->dueDate = item->date;
    return m_document.UpdateToDo(number, *item);
}

bool CPlanner::MoveAppointment(RecordNumber number, const CDateStr& day) {
    const CBusyPlanner busy(*this);
    std::optional<AppointmentRecord> item = m_document.ReadAppointment(number);
    if (!item || !AskToMove(m_platform, "Appointment", item->description, day))
        return false;
    // A new day can bring a time conflict, which is asked about too.
    std::optional<AppointmentEntry> moved = LoadAppointmentToView(m_document, number);
    if (!moved)
        return false;
    moved->date = day;
    if (!MayStore(*moved, number))
        return false;
    item->date = day.Text();
    // Its reminder moves with it: the reminders are found by the moment stored with the appointment.
    const AppointmentRecord recomputed = RecordOf(*moved);
    item->alarmDate = recomputed.alarmDate;
    item->alarmTime = recomputed.alarmTime;
    if (!m_document.UpdateAppointment(number, *item))
        return false;
    emit AppointmentStored(number);
    return true;
}

} // namespace zeb
