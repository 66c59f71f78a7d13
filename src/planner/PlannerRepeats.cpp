#include "planner/Planner.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"
#include "widgets/DisplayForms.h"

// The conflict question and the repeats of a new entry.

namespace zeb {

bool CPlanner::MayStore(const AppointmentEntry& entry, RecordNumber self) {
    for (const Numbered<AppointmentEntry>& existing :
         AppointmentsOfDays(m_document, entry.date, entry.date)) {
        if (existing.number != self && Conflicts(entry, existing))
            return m_platform.messages.Ask(ConflictQuestion(existing));
    }
    return true;
}

void CPlanner::AddToDoRepeats(const ToDoForm& form) {
    if (!form.repeat)
        return;
    const CBusyPlanner busy(*this);
    const CWaitCursor wait;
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
        if (MayStore(occurrence, NoRecord) && !m_document.AppendAppointment(RecordOf(occurrence)))
            return m_platform.messages.Stop("Error in Adding Appointment Repeat Record to DataBase !");
    }
}

QString ConflictQuestion(const AppointmentEntry& existing) {
    return "The new appointment has time conflict with an Existing\nAppointment: " +
           existing.date.Format("MMM DD, CCYY ") + '@' + TimeSpanText(existing, " - ") + ' ' +
           existing.description + "\n\nDo you still want to schedule the new appointment ?";
}

} // namespace zeb
