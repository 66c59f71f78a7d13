#include "app/Commands.h"
#include "app/MeroView.h"
#include "contacts/Contacts.h"
#include "contacts/Deleter.h"
#include "planner/Planner.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "planner/DailyPane.h"
#include "telephony/Dialler.h"
#include "telephony/IncomingWindow.h"

namespace zeb {

void CMeroView::ConnectContacts() {
    m_contacts = new CContacts(m_document, m_platform, *m_listsController,
                               {m_phoneLine, m_incomingWindow, m_dialler}, this);
    CContacts& contacts = *m_contacts;
    CListsController& lists = *m_listsController;
    connect(&lists, &CListsController::EntryOpened, &contacts, &CContacts::EditPhoneBookRecord);
    connect(&lists, &CListsController::CallOpened, &contacts, &CContacts::EditCallTransaction);
    lists.PhoneBook().SetDeleter([this](RecordNumber number) { return m_contacts->DeletePhoneBookEntry(number); });
    lists.CallLog().SetDeleter([this](RecordNumber number) { return m_contacts->DeleteCallTransaction(number); });
    connect(&contacts, &CContacts::PlannerChanged, m_dailyPane, &CDailyPane::Refill);

    m_incomingWindow->AllowRecordActions(true, false);
    m_dialler->AllowRecordActions(true, false);
    connect(m_incomingWindow, &CIncomingWindow::EditRecordRequested, &contacts, &CContacts::OnIncallEditRecord);
    connect(m_dialler, &CDialler::EditRecordRequested, &contacts, &CContacts::OnOutcallEditRecord);

    m_deleter = new CDeleter(m_document, m_platform, contacts, lists, this);
    connect(m_deleter, &CDeleter::PlannerChanged, m_dailyPane, &CDailyPane::Refill);
    m_commands.Bind(Command::DeleteRecords, [this] {
        m_deleter->OnDeleteRecords({m_listMode == ListMode::PhoneBook, m_view == MainView::Daily,
                                    m_dailyPane->SelectedToDo(), m_dailyPane->SelectedAppointment(),
                                    m_planner->CurrentDay()});
    });
}

} // namespace zeb
