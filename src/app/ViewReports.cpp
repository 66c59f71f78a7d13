#include "app/Commands.h"
#include "app/MeroView.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "reports/Letters.h"
#include "reports/Reports.h"
#include "widgets/Dialog.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QPushButton>

namespace zeb {

void CMeroView::ConnectReports() {
    m_reports = new CReports(m_document, m_platform, m_reportEngine, this);
    // The letter head is of the record that the detail pane shows: the selected row of the main list.
    m_letters = new CLetters(
        m_platform,
        [this]() -> std::optional<Contact> {
            if (m_listMode == ListMode::PhoneBook)
                return m_listsController->SelectedEntryRecord();
            return m_listsController->SelectedCallRecord();
        },
        this);

    m_commands.Bind(Command::PhoneBookReport, [this] { m_reports->OnReportPhoneBook(); });
    m_commands.Bind(Command::CallReport, [this] { m_reports->OnReportCallLog(); });
    m_commands.Bind(Command::ToDoReport, [this] { m_reports->OnReportToDo(); });
    m_commands.Bind(Command::AppointmentReport, [this] { m_reports->OnReportAppointment(); });
    m_commands.Bind(Command::DailyReport, [this] { m_reports->OnReportDaily(); });
    m_commands.Bind(Command::SetupPrinter, [this] { m_reports->OnSetupPrinter(); });
    m_commands.Bind(Command::Letter, [this] { m_letters->OnFileLetter(); });
    m_commands.Bind(Command::Notes, [this] { m_letters->OnFileNotes(); });
    m_commands.Bind(Command::HelpContents, [this] { ShowHelp(HelpTopic::Contents, this); });

    // The profile report is of the entry selected in the phone book, and only while that is the main list.
    m_commands.Bind(Command::ProfileReport, [this] {
        if (const std::optional<PhoneRecord> entry = m_listsController->SelectedEntryRecord())
            m_reports->OnReportProfile(m_listsController->SelectedEntry(), *entry);
    });
    const auto enableProfile = [this] {
        m_commands[Command::ProfileReport]->setEnabled(m_listMode == ListMode::PhoneBook);
    };
    connect(this, &CMeroView::ListModeChanged, this, enableProfile);
    enableProfile();

    ConnectEnvelope();
}

/// The Envelope button is the phone book's, under New, and of its detailed view alone.
void CMeroView::ConnectEnvelope() {
    // Alt+E is the Report menu's.
    QPushButton* envelope = Button("Envelo&pe", [this] {
        if (const std::optional<PhoneRecord> entry = m_listsController->SelectedEntryRecord())
            m_reports->OnEnvelope(*entry);
    });
    envelope->setToolTip("Print an envelope for the selected entry");
    m_listsController->Buttons().AddButton(envelope);
    const auto showEnvelope = [this, envelope] {
        envelope->setVisible(m_listMode == ListMode::PhoneBook && m_view != MainView::Daily);
    };
    connect(this, &CMeroView::ListModeChanged, envelope, showEnvelope);
    connect(this, &CMeroView::ViewChanged, envelope, showEnvelope);
    showEnvelope();
}

} // namespace zeb
