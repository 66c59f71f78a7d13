/*
 * Opens each report dialog as a local modal object and answers its Requested signal while DoModal
 * is still running, handing the choices to m_runner with the dialog as parent. Choices stored at a
 * request survive a later cancel; those altered afterwards are kept only where DoModal returns
 * true. The to-do and appointment reports share one method, which gets the remembered choices and
 * the runner's method as arguments.
 */
#include "reports/Reports.h"

#include "platform/Platform.h"
#include "printing/ReportEngine.h"
#include "reports/CallLogReportDlg.h"
#include "reports/DailyReportDlg.h"
#include "reports/EnvelopeDlg.h"
#include "reports/PeriodReportDlg.h"
#include "reports/PhoneBookReportDlg.h"
#include "reports/PrintProfileDlg.h"

namespace zeb {

// The four ranges and the daily report's day start at the same `today`, read once, so that they
// cannot differ when midnight passes in between.
CReports::CReports(CMeroDoc& document, Platform& platform, CReportEngine& engine, QObject* parent)
    : QObject(parent), m_platform(platform), m_engine(engine), m_runner(document, platform, engine) {
    const CDateStr today = CDateStr::Today(platform.clock);
    for (Days* days : {&m_calls.days, &m_toDos.days, &m_appointments.days, &m_profile.days})
        *days = {today, today};
    m_daily.day = today;
}

// The dialog is given three members of the remembered choices; whatever else they hold starts from
// its default.
void CReports::OnReportPhoneBook() {
    // Every opening starts with the home addresses.
    CPhoneBookReportDlg dialog(m_platform, {m_phoneBook.kind, m_phoneBook.sort, m_phoneBook.range});
    // The lambda captures the local dialog by reference. That holds because the connection ends
    // with the dialog, before the method returns.
    connect(&dialog, &CPhoneBookReportDlg::Requested, this, [&](Output output) {
        m_phoneBook = dialog.Choices();
        m_runner.RunPhoneBookReport(m_phoneBook, output, &dialog);
    });
    if (dialog.DoModal())
        m_phoneBook = dialog.Choices();
}

void CReports::OnReportCallLog() {
    // Exit cancels: the choices are kept only by View and Print.
    CCallLogReportDlg dialog(m_platform, m_calls);
    connect(&dialog, &CCallLogReportDlg::Requested, this, [&](Output output) {
        m_calls = dialog.Choices();
        m_runner.RunCallReport(dialog.Request(), output, &dialog);
    });
    (void)dialog.DoModal();
}

void CReports::OnReportToDo() {
    OnPeriodReport("ToDo Report", HelpTopic::ToDoReport, m_toDos, &CReportRunner::RunToDoReport);
}

void CReports::OnReportAppointment() {
    OnPeriodReport("Appointment Report", HelpTopic::AppointmentReport, m_appointments,
                   &CReportRunner::RunAppointmentReport);
}

// `remembered` has to be a member of this object, since the choices are written back into it for
// the next opening.
void CReports::OnPeriodReport(const QString& title, HelpTopic help, PeriodReportChoices& remembered,
                              PeriodRunner run) {
    CPeriodReportDlg dialog(m_platform, title, help, remembered);
    connect(&dialog, &CPeriodReportDlg::Requested, this, [&](Output output) {
        remembered = dialog.Choices();
        (m_runner.*run)(remembered.variant, remembered.days, output, &dialog);
    });
    if (dialog.DoModal())
        remembered = dialog.Choices();
}

// Unlike the other reports, a request here stores nothing: the choices are kept only when DoModal
// returns true.
void CReports::OnReportDaily() {
    CDailyReportDlg dialog(m_platform, m_daily);
    connect(&dialog, &CDailyReportDlg::Requested, this, [&](Output output) {
        const DailyReportChoices choices = dialog.Choices();
        m_runner.RunDailyReport(choices.list, choices.day, output, &dialog);
    });
    if (dialog.DoModal()) {
        const DailyReportChoices choices = dialog.Choices();
        m_daily.list = choices.list;
        m_daily.isChosenDay = choices.isChosenDay;
        // A day that was not chosen leaves the remembered one alone. If 20240305 was chosen last
        // time and the dialog now ends with isChosenDay false, m_daily.day is still 20240305.
        if (choices.isChosenDay)
            m_daily.day = choices.day;
    }
}

void CReports::OnReportProfile(RecordNumber number, const PhoneRecord& entry) {
    CPrintProfileDlg dialog(m_platform, ProfileTitle(entry.firstName, entry.lastName, entry.business),
                            m_profile);
    connect(&dialog, &CPrintProfileDlg::Requested, this, [&](Output output) {
        m_profile = dialog.Choices();
        m_runner.RunProfileReport(m_profile.list, number, m_profile.days, output, &dialog);
    });
    if (dialog.DoModal())
        m_profile = dialog.Choices();
}

// Nothing is remembered here: both addresses are read from the dialog at each request, so edits
// made between two prints count.
void CReports::OnEnvelope(const Contact& contact) {
    CEnvelopeDlg dialog(m_platform, contact);
    connect(&dialog, &CEnvelopeDlg::Requested, this, [&](Output output) {
        m_runner.PrintEnvelope(dialog.Delivery(), dialog.Return(), output, &dialog);
    });
    (void)dialog.DoModal();
}

void CReports::OnSetupPrinter() {
    (void)m_engine.Printer().SetupPrinter(FrontWindow());
}

} // namespace zeb
