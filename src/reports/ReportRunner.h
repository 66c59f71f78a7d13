#pragma once

#include "dbase/DbTag.h"
#include "dbase/Result.h"
#include "printing/Report.h"
#include "reports/ReportChoices.h"

#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace zeb {

class CMeroDoc;
class CReportEngine;
struct Platform;

/// What the call-log report dialog asks for, once its ranges are texts.
struct CallReportRequest {
    ReportVariant variant = ReportVariant::Summary;
    CallOrder sort = CallOrder::LastName;
    CallFilter filter;
};

/// Runs the reports of the Report menu and the envelopes: finds the layout or builds the report, selects
/// the records and shows or prints it over `parent`, the dialog that asked. Each run first closes the
/// preview of the run before, so that one report of each kind is open at most.
///
/// Failures have been told to the user: a layout that cannot be read, an empty table, a printer that
/// cannot print.
class CReportRunner {
public:
    CReportRunner(CMeroDoc& document, Platform& platform, CReportEngine& engine);

    void RunCallReport(const CallReportRequest& request, Output output, QWidget* parent);
    void RunPhoneBookReport(const PhoneBookReportChoices& choices, Output output, QWidget* parent);
    void RunToDoReport(ReportVariant variant, const Days& days, Output output, QWidget* parent);
    void RunAppointmentReport(ReportVariant variant, const Days& days, Output output, QWidget* parent);

    /// The calls of the day are those from 00:00 to 24:00; to-do items and appointments those of the day.
    void RunDailyReport(DailyList list, const CDateStr& day, Output output, QWidget* parent);

    /// One contact's records of a kind, for the contact of `entry` in the phone book.
    void RunProfileReport(ProfileList list, RecordNumber entry, const Days& days, Output output,
                          QWidget* parent);

    /// Envelopes are printed only on paper that can be one; the set-up is shown before.
    void PrintEnvelope(const QString& delivery, const QString& returnAddress, Output output, QWidget* parent);

    /// The preview last opened, while it is open.
    [[nodiscard]] QWidget* Preview() const { return m_preview ? m_preview : m_profilePreview; }

private:
    enum class Slot { List, Profile };

    /// A to-do or appointment report: of the layouts of `family`, sorted and selected so.
    struct PeriodReport {
        const char* family;
        ReportVariant variant;
        Days days;
        std::string sort;
        std::string query;
    };

    [[nodiscard]] std::optional<Report> Load(const QString& layout, Output output);
    void RunPeriodReport(const PeriodReport& period, Result<CDbTag> tag, Output output, QWidget* parent);
    void RunEnvelopes(const PhoneBookReportChoices& choices, Output output, QWidget* parent);
    void Run(Report report, Output output, QWidget* parent, Slot slot = Slot::List);
    void CloseReports();

    CMeroDoc& m_document;
    Platform& m_platform;
    CReportEngine& m_engine;
    QPointer<QWidget> m_preview;
    QPointer<QWidget> m_profilePreview;
};

} // namespace zeb
