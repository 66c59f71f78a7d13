#pragma once

#include "reports/ReportChoices.h"
#include "reports/ReportRunner.h"
#include "tablelayer/Records.h"
#include "widgets/HelpTopic.h"

#include <QObject>

namespace zeb {

class CMeroDoc;
class CReportEngine;
struct Platform;

/// The commands of the Report menu, the envelopes and the printer set-up. It remembers each dialog's
/// choices between openings, and runs the reports that the dialogs ask for while they stay open.
class CReports : public QObject {
    Q_OBJECT

public:
    CReports(CMeroDoc& document, Platform& platform, CReportEngine& engine, QObject* parent);

    void OnReportPhoneBook();
    void OnReportCallLog();
    void OnReportToDo();
    void OnReportAppointment();
    void OnReportDaily();

    /// The profile report of the phone-book entry `number`.
    void OnReportProfile(RecordNumber number, const PhoneRecord& entry);

    /// An envelope for `contact`.
    void OnEnvelope(const Contact& contact);

    void OnSetupPrinter();

private:
    using PeriodRunner = void (CReportRunner::*)(ReportVariant, const Days&, Output, QWidget*);
    /// The to-do or the appointment report's dialog, which keeps its choices in `remembered`.
    void OnPeriodReport(const QString& title, HelpTopic help, PeriodReportChoices& remembered,
                        PeriodRunner run);

    Platform& m_platform;
    CReportEngine& m_engine;
    CReportRunner m_runner;
    PhoneBookReportChoices m_phoneBook;
    CallReportChoices m_calls;
    PeriodReportChoices m_toDos;
    PeriodReportChoices m_appointments;
    DailyReportChoices m_daily;
    ProfileReportChoices m_profile;
};

} // namespace zeb
