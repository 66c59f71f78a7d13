#include "app/Commands.h"
#include "app/MeroView.h"
#include "reports/Letters.h"
#include "reports/Reports.h"
#include "widgets/HelpWindow.h"

namespace zeb {

void CMeroView::ConnectReports() {
    m_reports = new CReports(m_document, m_platform, m_reportEngine, this);
    // The letter head takes no contact until the main form shows one.
    m_letters = new CLetters(
        m_platform, [] { return std::optional<Contact>(); }, this);

    m_commands.Bind(Command::PhoneBookReport, [this] { m_reports->OnReportPhoneBook(); });
    m_commands.Bind(Command::CallReport, [this] { m_reports->OnReportCallLog(); });
    m_commands.Bind(Command::ToDoReport, [this] { m_reports->OnReportToDo(); });
    m_commands.Bind(Command::AppointmentReport, [this] { m_reports->OnReportAppointment(); });
    m_commands.Bind(Command::DailyReport, [this] { m_reports->OnReportDaily(); });
    m_commands.Bind(Command::SetupPrinter, [this] { m_reports->OnSetupPrinter(); });
    m_commands.Bind(Command::Letter, [this] { m_letters->OnFileLetter(); });
    m_commands.Bind(Command::Notes, [this] { m_letters->OnFileNotes(); });
    m_commands.Bind(Command::HelpContents, [this] { ShowHelp(HelpTopic::Contents, this); });
}

} // namespace zeb
