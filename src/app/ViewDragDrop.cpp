#include "app/DropPicture.h"
#include "app/ListDrops.h"
#include "app/MeroView.h"
#include "contacts/Contacts.h"
#include "contacts/Profile.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "planner/DailyPane.h"
#include "planner/Planner.h"
#include "planner/PlannerEntries.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/Dialler.h"
#include "widgets/MonthGrid.h"

#include <QListView>

namespace zeb {
namespace {

bool FromMainList(const DraggedRow& row) {
    return row.source == DragSource::CallLog || row.source == DragSource::PhoneBook;
}

ContactSource ContactSourceOf(const DraggedRow& row) {
    return row.source == DragSource::PhoneBook ? ContactSource::PhoneBook : ContactSource::CallLog;
}

ProfileChoices ChoicesOf(const DraggedRow& row) {
    ProfileChoices choices;
    (row.source == DragSource::CallLog     ? choices.call
     : row.source == DragSource::PhoneBook ? choices.entry
     : row.source == DragSource::ToDo      ? choices.toDo
                                           : choices.appointment) = row.number;
    return choices;
}

ProfileSource ProfileSourceOf(const DraggedRow& row) {
    switch (row.source) {
    case DragSource::CallLog:
        return ProfileSource::CallLog;
    case DragSource::PhoneBook:
        return ProfileSource::PhoneBook;
    case DragSource::ToDo:
        return ProfileSource::ToDo;
    case DragSource::Appointment:
        break;
    }
    return ProfileSource::Appointment;
}

/// The number of a dropped row that the dial dialog offers first: for a phone-book row the home or the
/// business phone, by where the row was taken; for a call the number it was on.
int DefaultPhoneOf(CMeroDoc& document, const DraggedRow& row) {
    constexpr int home = 0, mobile = 1, fax = 2, business = 3;
    if (row.source == DragSource::PhoneBook)
        return row.homePhone ? home : business;
    if (row.source != DragSource::CallLog)
        return home;
    const QString id = document.ReadCallRecord(row.number).value_or(CallRecord{}).phoneId;
    return id == u"1" ? business : id == u"3" ? fax : id == u"4" ? mobile : home;
}

} // namespace

void CMeroView::ConnectDragDrop() {
    CListsController& lists = *m_listsController;
    new CListDragger(
        lists.CallLog().View(), DragSource::CallLog, [this] { return m_listsController->SelectedCall(); },
        [this] { m_contacts->EditCallTransaction(m_listsController->SelectedCall()); }, this);
    new CListDragger(
        lists.PhoneBook().View(), DragSource::PhoneBook,
        [this] { return m_listsController->SelectedEntry(); },
        [this] { m_contacts->EditSelectedPhoneRecord(); }, this);
    // The day lists open their rows with the space key themselves.
    new CListDragger(
        *m_dailyPane->ToDoList(), DragSource::ToDo, [this] { return m_dailyPane->SelectedToDo(); }, {}, this);
    new CListDragger(
        *m_dailyPane->AppointmentList(), DragSource::Appointment,
        [this] { return m_dailyPane->SelectedAppointment(); }, {}, this);

    const auto any = [](const DraggedRow&, QPoint) { return true; };
    AcceptRows(
        DropPicture(DropTarget::Delete), any, [this](const DraggedRow& row, QPoint) { DeleteDropped(row); },
        this);
    AcceptRows(
        DropPicture(DropTarget::Dial), any, [this](const DraggedRow& row, QPoint) { DialDropped(row); },
        this);
    AcceptRows(
        DropPicture(DropTarget::ContactProfile), any,
        [this](const DraggedRow& row, QPoint) {
            ShowContactProfile(ProfileEntry(m_document, ProfileSourceOf(row), ChoicesOf(row)));
        },
        this);

    // In the daily view a contact dropped on a day list gets a new entry, and an entry dropped on a day
    // moves.
    const auto contact = [this](const DraggedRow& row, QPoint) {
        return m_view == MainView::Daily && FromMainList(row);
    };
    AcceptRows(
        *m_dailyPane->ToDoList()->viewport(), contact,
        [this](const DraggedRow& row, QPoint) {
            m_planner->NewToDoForContact(ContactSourceOf(row), row.number);
        },
        this);
    AcceptRows(
        *m_dailyPane->AppointmentList()->viewport(), contact,
        [this](const DraggedRow& row, QPoint) {
            m_planner->NewAppointmentForContact(ContactSourceOf(row), row.number);
        },
        this);
    CMonthGrid* month = m_dailyPane->MonthGrid();
    AcceptRows(
        *month,
        [month](const DraggedRow& row, QPoint point) {
            return !FromMainList(row) && month->DateAt(point).IsValid();
        },
        [this, month](const DraggedRow& row, QPoint point) { MoveDropped(row, month->DateAt(point)); }, this);
}

void CMeroView::DeleteDropped(const DraggedRow& row) {
    CListsController& lists = *m_listsController;
    switch (row.source) {
    case DragSource::CallLog:
        if (lists.CallLog().SelectRecord(row.number))
            lists.CallLog().DeleteSelectedCall();
        break;
    case DragSource::PhoneBook:
        if (lists.PhoneBook().SelectRecord(row.number))
            lists.PhoneBook().DeleteSelectedPhoneRecord();
        break;
    case DragSource::ToDo:
        m_planner->DeleteToDo(row.number);
        break;
    case DragSource::Appointment:
        m_planner->DeleteAppointment(row.number);
        break;
    }
}

void CMeroView::DialDropped(const DraggedRow& row) {
    if (m_dialler->Window()) {
        m_platform.messages.Stop("Please Close Outgoing Call Dialog before you can make another Call.");
        return;
    }
    if (FromMainList(row)) {
        m_droppedEntry = std::pair{row.source == DragSource::CallLog, row.number};
    } else if (const RecordNumber entry = ProfileEntry(m_document, ProfileSourceOf(row), ChoicesOf(row));
               entry != NoRecord) {
        m_droppedEntry = std::pair{false, entry};
    }
    m_droppedPhone = DefaultPhoneOf(m_document, row);
    m_dialler->OnMakeOutgoingCall();
    m_droppedEntry.reset();
    m_droppedPhone = 0;
}

void CMeroView::MoveDropped(const DraggedRow& row, const CDateStr& day) {
    // No reminder or roll-over comes between the question and the store.
    const CBusyPlanner busy(*m_planner);
    const QString shown = day.Format("MMM DD/CCYY");
    if (row.source == DragSource::ToDo) {
        std::optional<ToDoRecord> item = m_document.ReadToDo(row.number);
        if (!item ||
            !m_platform.messages.Ask("Moving ToDo entry '" + item->description + "' to " + shown + " ?"))
            return;
        item->date = day.Text();
        if (item->dueDate < item->date)
            item->dueDate = item->date;
        m_document.UpdateToDo(row.number, *item);
    } else {
        std::optional<AppointmentRecord> item = m_document.ReadAppointment(row.number);
        if (!item || !m_platform.messages.Ask("Moving Appointment entry '" + item->description + "' to " +
                                              shown + " ?"))
            return;
        // A new day can bring a time conflict, which the planner asks about.
        std::optional<AppointmentEntry> moved = LoadAppointmentToView(m_document, row.number);
        if (!moved)
            return;
        moved->date = day;
        if (!m_planner->MayStore(*moved, row.number))
            return;
        item->date = day.Text();
        // Its reminder moves with it: the reminders are found by the moment stored with the appointment.
        const AppointmentRecord recomputed = RecordOf(*moved);
        item->alarmDate = recomputed.alarmDate;
        item->alarmTime = recomputed.alarmTime;
        m_document.UpdateAppointment(row.number, *item);
    }
    m_dailyPane->Refill();
}

} // namespace zeb
