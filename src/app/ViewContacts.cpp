/*
 * Connects the contact features to the lists, the daily pane, the planner and the call windows.
 * ConnectContacts makes the shared CContacts object, then calls the other Connect methods, which
 * bind the menu commands for deleting, searching, setup and profiles. The handlers read
 * m_listMode, m_view and the selections when they run, so they act on what is shown then. Requests
 * for a profile from the menu and from the call windows end in ShowContactProfile.
 */
#include "app/Commands.h"
#include "app/MeroView.h"
#include "contacts/Contacts.h"
#include "contacts/Deleter.h"
#include "contacts/Profile.h"
#include "contacts/Searcher.h"
#include "contacts/SetupDlgs.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "planner/DailyPane.h"
#include "planner/DayListModel.h"
#include "planner/Planner.h"
#include "platform/Platform.h"
#include "telephony/Dialler.h"
#include "telephony/IncomingWindow.h"
#include "telephony/PhoneLine.h"
#include "widgets/ColorScheme.h"

#include <QListView>

namespace zeb {

// Needs the lists controller, the daily pane, the planner, the incoming-call window and the
// dialler to exist already; ConnectCalls, which makes the last two, must therefore have run.
// CContacts is made first because the signals and the methods called at the end use it.
void CMeroView::ConnectContacts() {
    m_contacts = new CContacts(m_document, m_platform, *m_listsController,
                               {m_phoneLine, m_incomingWindow, m_dialler}, this);
    CContacts& contacts = *m_contacts;
    CListsController& lists = *m_listsController;
    connect(&lists, &CListsController::EntryOpened, &contacts, &CContacts::EditPhoneBookRecord);
    connect(&lists, &CListsController::CallOpened, &contacts, &CContacts::EditCallTransaction);
    lists.PhoneBook().SetDeleter(
        [this](RecordNumber number) { return m_contacts->DeletePhoneBookEntry(number); });
    lists.CallLog().SetDeleter(
        [this](RecordNumber number) { return m_contacts->DeleteCallTransaction(number); });
    connect(&contacts, &CContacts::PlannerChanged, m_dailyPane, &CDailyPane::Refill);
    lists.Buttons().SetNewHandler([this] {
        if (m_listMode == ListMode::PhoneBook)
            m_contacts->OnNewRecord();
        else
            m_platform.messages.Inform("Option not allowed for Call Log");
    });
    // The New button depends on both the list mode and the view, so both signals lead here.
    // ShowView sets both members before it emits either signal, so the test never sees a half-made
    // change. In the daily view the button stays hidden even when the phone book is the list
    // below.
    const auto showNew = [this] {
        m_listsController->Buttons().ShowNew(m_listMode == ListMode::PhoneBook && m_view != MainView::Daily);
    };
    connect(this, &CMeroView::ListModeChanged, this, showNew);
    connect(this, &CMeroView::ViewChanged, this, showNew);
    // No signal has announced the state at the start, so it is applied once by hand.
    showNew();

    connect(m_incomingWindow, &CIncomingWindow::EditRecordRequested, &contacts,
            &CContacts::OnIncallEditRecord);
    connect(m_dialler, &CDialler::EditRecordRequested, &contacts, &CContacts::OnOutcallEditRecord);

    ConnectDeletion();
    ConnectSearch();
    ConnectSetup();
    ConnectProfile();
    ConnectDragDrop();
}

void CMeroView::ConnectDeletion() {
    m_deleter = new CDeleter(m_document, m_platform, *m_contacts, *m_listsController, this);
    connect(m_deleter, &CDeleter::PlannerChanged, m_dailyPane, &CDailyPane::Refill);
    m_commands.Bind(Command::DeleteRecords, [this] {
        // The cast gives null for a list whose model is of another type, and the result is then an
        // empty set of marked rows.
        const auto marked = [](const QListView* list) {
            const auto* rows = qobject_cast<const CDayListModel*>(list->model());
            return rows ? rows->Marked() : RecordNumbers{};
        };
        // The deleter gets a snapshot taken as the command starts: which list and view are shown,
        // the selected and the marked rows of both day lists, and the current day.
        m_deleter->OnDeleteRecords({m_listMode == ListMode::PhoneBook, m_view == MainView::Daily,
                                    m_dailyPane->SelectedToDo(), m_dailyPane->SelectedAppointment(),
                                    m_planner->CurrentDay(), marked(m_dailyPane->ToDoList()),
                                    marked(m_dailyPane->AppointmentList())});
    });
}

/// Record > Find: an entry found is opened in its own editor.
void CMeroView::ConnectSearch() {
    // Passes on the editor's own result except for the phone book, where the answer is false
    // whatever happened in the editor. Appointments leave the switch by break, so that the
    // function returns a value on every path.
    const auto edit = [this](SearchList list, RecordNumber number) {
        switch (list) {
        case SearchList::PhoneBook:
            m_contacts->EditPhoneBookRecord(number);
            return false;
        case SearchList::Calls:
            return m_contacts->EditCallTransaction(number);
        case SearchList::ToDos:
            return m_planner->EditToDo(number);
        case SearchList::Appointments:
            break;
        }
        return m_planner->EditAppointment(number);
    };
    auto* searcher = new CSearcher(m_document, m_platform, edit, this);
    m_commands.Bind(Command::GlobalSearch, [searcher] { searcher->OnGlobalSearch(); });
}

// Takes NoRecord as a normal case, a caller or a row without a phone book entry: it warns and
// opens nothing. Otherwise it returns only when the modal dialog has closed, and the editors
// passed in let the dialog open the entry's calls, to-dos and appointments.
void CMeroView::ShowContactProfile(RecordNumber entry) {
    if (entry == NoRecord) {
        m_platform.messages.Warn(
            "This Contact is not in the Phone Book, There are no Contact profile for this record.",
            "Contact Profile");
        return;
    }
    ProfileEditors editors{[this](RecordNumber call) { return m_contacts->EditCallTransaction(call); },
                           [this](RecordNumber item) { return m_planner->EditToDo(item); },
                           [this](RecordNumber item) { return m_planner->EditAppointment(item); }};
    CContactProfileDlg dialog(m_platform, m_document, *m_contacts, editors, entry);
    dialog.DoModal();
}

// Sets either the entry or the call, never both, according to the list shown. The to-do and the
// appointment are added in the daily view alone; elsewhere a row still selected in the hidden day
// lists must not be offered. What is not set keeps its default.
ProfileChoices CMeroView::CurrentProfileChoices() const {
    ProfileChoices choices;
    if (m_listMode == ListMode::PhoneBook)
        choices.entry = m_listsController->SelectedEntry();
    else
        choices.call = m_listsController->SelectedCall();
    if (m_view == MainView::Daily) {
        choices.toDo = m_dailyPane->SelectedToDo();
        choices.appointment = m_dailyPane->SelectedAppointment();
    }
    return choices;
}

void CMeroView::ConnectProfile() {
    m_commands.Bind(Command::ContactProfile, [this] {
        // Taken once, so that the chooser and the lookup after it work on the same selection even
        // if the lists change while the dialog is open.
        const ProfileChoices choices = CurrentProfileChoices();
        CProfileSourceDlg chooser(m_platform, choices);
        if (chooser.DoModal())
            ShowContactProfile(ProfileEntry(m_document, chooser.Source(), choices));
    });
    m_incomingWindow->AllowRecordActions(true, true);
    m_dialler->AllowRecordActions(true, true);
    // The record number is read when the button is used, not when the signal is connected, so it
    // belongs to the call of that moment.
    connect(m_incomingWindow, &CIncomingWindow::ProfileRequested, this,
            [this] { ShowContactProfile(m_phoneLine->Incoming().callerPhoneRecord); });
    connect(m_dialler, &CDialler::ProfileRequested, this,
            [this] { ShowContactProfile(m_dialler->Call().calleePhoneRecord); });
}

void CMeroView::ConnectSetup() {
    // The colours are set again only when the dialog reports success; a cancelled one leaves the
    // display alone. The captions of the user fields below follow the same rule.
    m_commands.Bind(Command::Preferences, [this] {
        CPreferencesDlg dialog(m_platform, DisplayColors());
        if (dialog.DoModal())
            SetColorScheme();
    });
    m_commands.Bind(Command::UserFields, [this] {
        CUserFieldsDlg dialog(m_platform);
        if (dialog.DoModal())
            m_listsController->DetailPane().ReadCaptions(m_platform.settings);
    });
    m_listsController->DetailPane().SetNotesViewer([this] {
        // Both branches are turned into the same optional type, so that the rest need not know
        // which list the notes come from. When it is empty, no dialog opens.
        const std::optional<Contact> record =
            m_listMode == ListMode::PhoneBook
                ? std::optional<Contact>(m_listsController->SelectedEntryRecord())
                : std::optional<Contact>(m_listsController->SelectedCallRecord());
        if (record) {
            CViewNotesDlg dialog(m_platform, record->notes);
            dialog.DoModal();
        }
    });
}

} // namespace zeb
