/*
 * Makes the rows of the four lists draggable and says what a drop does on each target. A dragged
 * row carries its source and record number, and the small functions at the top translate the
 * source into the types the profile and planner code expect. The three pictures take rows from
 * every list, whereas the day lists and the month grid accept only some, so the handlers behind
 * them can rely on the kind of row they get. The lists, the daily pane, the planner, the contacts,
 * the dialler and the drop pictures must exist before ConnectDragDrop runs.
 */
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
#include "tablelayer/MeroDoc.h"
#include "telephony/Dialler.h"
#include "widgets/MonthGrid.h"

#include <QListView>

namespace zeb {
namespace {

bool FromMainList(const DraggedRow& row) {
    return row.source == DragSource::CallLog || row.source == DragSource::PhoneBook;
}

// Meant for rows that passed FromMainList: a to-do or an appointment would come out as a call log
// row.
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

// Must name the same member that ChoicesOf fills, since ProfileEntry is given both; a new source
// has to be added to the two together.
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

    // The action is moved into the drop handler because it has to outlive this call. The picture
    // is held by reference, which works because BuildLayout has stored it in m_drops.
    const auto onto = [this](DropTarget target, std::function<void(const DraggedRow&)> act) {
        CDropPicture& picture = DropPicture(target);
        AcceptRows(
            picture, [](const DraggedRow&, QPoint) { return true; },
            [act = std::move(act)](const DraggedRow& row, QPoint) { act(row); }, this,
            [&picture](bool over) { picture.SetHovered(over); });
    };
    onto(DropTarget::Delete, [this](const DraggedRow& row) { DeleteDropped(row); });
    onto(DropTarget::Dial, [this](const DraggedRow& row) { DialDropped(row); });
    onto(DropTarget::ContactProfile, [this](const DraggedRow& row) {
        ShowContactProfile(ProfileEntry(m_document, ProfileSourceOf(row), ChoicesOf(row)));
    });

    // In the daily view a contact dropped on a day list gets a new entry, and an entry dropped on a day
    // moves.
    const auto contact = [this](const DraggedRow& row, QPoint) {
        return m_view == MainView::Daily && FromMainList(row);
    };
    // In a list view the viewport is the widget under the pointer, so the drops are taken there
    // and not on the list itself. Rows of the day lists are refused here, as is any row outside
    // the daily view.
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
    // The point is turned into a date twice: while dragging, to refuse places that hold no day,
    // and again on the drop, to get the day itself. Calls and phone book entries are refused,
    // because they have no day to move to.
    AcceptRows(
        *month,
        [month](const DraggedRow& row, QPoint point) {
            return !FromMainList(row) && month->DateAt(point).IsValid();
        },
        [this, month](const DraggedRow& row, QPoint point) { MoveDropped(row, month->DateAt(point)); }, this);
}

// The two main lists delete their selected row, so the dropped one is selected first. If it can't
// be selected nothing is deleted, as otherwise the row selected at the time would go instead. The
// planner deletes by number and needs no selection.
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

// Rows of the main lists are dialled by number, with the dragged row's choice of the home phone.
// To-dos and appointments are first read from the document, and nothing is dialled when the record
// can't be read.
void CMeroView::DialDropped(const DraggedRow& row) {
    switch (row.source) {
    case DragSource::CallLog:
    case DragSource::PhoneBook:
        m_dialler->DialFromList({row.source == DragSource::CallLog, row.number}, row.homePhone);
        break;
    case DragSource::ToDo:
        if (const std::optional<ToDoRecord> item = m_document.ReadToDo(row.number))
            m_dialler->DialFromPlanner(*item);
        break;
    case DragSource::Appointment:
        if (const std::optional<AppointmentRecord> item = m_document.ReadAppointment(row.number))
            m_dialler->DialFromPlanner(*item);
        break;
    }
}

// Treats every row that is not a to-do as an appointment, which holds because the month grid
// refuses rows of the main lists. The pane is filled again at the end, so that it shows the day
// lists as they are after the move.
void CMeroView::MoveDropped(const DraggedRow& row, const CDateStr& day) {
    if (row.source == DragSource::ToDo)
        m_planner->MoveToDo(row.number, day);
    else
        m_planner->MoveAppointment(row.number, day);
    m_dailyPane->Refill();
}

} // namespace zeb
