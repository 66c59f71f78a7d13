#include "app/Commands.h"
#include "app/MeroView.h"
#include "contacts/Contacts.h"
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
}

} // namespace zeb
