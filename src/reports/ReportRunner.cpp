/*
 * Runs the reports: it loads a layout, fills in sort, query and subtitle, and passes the result to
 * the engine for printing or preview. The public methods differ in what they fill in, and they
 * meet in Run; envelopes are built in code instead of loaded from a layout. Previews are
 * remembered in two slots, one for profiles and one for the rest, and CloseReports empties both
 * before a new report is prepared. A run that stops early therefore still leaves the old previews
 * closed.
 */
#include "reports/ReportRunner.h"

#include "platform/Platform.h"
#include "printing/ReportEngine.h"
#include "reports/Envelopes.h"
#include "reports/LayoutForms.h"
#include "reports/ReportQueries.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"

#include <utility>

namespace zeb {
namespace {

constexpr const char* EmptyTable = "File is empty!, No report will be generated.";
constexpr const char* NoEnvelopePaper =
    "Unable to print Envelope using the current paper size, please setup the "
    "printer to use a valid Envelope type.";

/// Whether the tag has a key. One that cannot be read is left to the report, which tells of the fault.
/// Tells the user when there is none.
bool HasRecords(Result<CDbTag> tag, Platform& platform) {
    if (!tag || tag->GoTop().value_or(true))
        return true;
    platform.messages.Warn(EmptyTable);
    return false;
}

} // namespace

CReportRunner::CReportRunner(CMeroDoc& document, Platform& platform, CReportEngine& engine)
    : m_document(document), m_platform(platform), m_engine(engine) {}

void CReportRunner::RunCallReport(const CallReportRequest& request, Output output, QWidget* parent) {
    CloseReports();
    // Load gives nothing when the layout cannot be had, and the run ends there. The check for an
    // empty table comes after it, so that message appears only once a layout is loaded.
    std::optional<Report> report = Load(VariantLayout("CALL", request.variant), output);
    if (!report)
        return;
    // The tag serves only to find out whether the table has records; the order of the report comes
    // from the sort key below.
    if (!HasRecords(m_document.Calls().Tag(CallOrder::DateTime), m_platform))
        return;
    report->sort = std::string(CallSortKeys[request.sort]);
    report->query = CallReportQuery(request.filter);
    report->subtitle = CallReportSubtitle(request.filter);
    Run(*std::move(report), output, parent);
}

void CReportRunner::RunPhoneBookReport(const PhoneBookReportChoices& choices, Output output,
                                       QWidget* parent) {
    CloseReports();
    if (choices.kind == PhoneBookReportChoices::Envelopes) {
        RunEnvelopes(choices, output, parent);
        return;
    }
    // Envelopes, kind 3, have been handled above, so the cast sees the kinds 0 to 2, which match
    // ReportVariant.
    std::optional<Report> report = Load(VariantLayout("PHONE", ReportVariant(choices.kind)), output);
    if (!report)
        return;
    if (!HasRecords(m_document.DataFile().Tag(PhoneOrder::LastName), m_platform))
        return;
    report->sort = std::string(PhoneSortKeys[choices.sort]);
    report->query = PhoneBookReportQuery(choices.range);
    report->subtitle = PhoneBookReportSubtitle(choices.range);
    Run(*std::move(report), output, parent);
}

void CReportRunner::RunToDoReport(ReportVariant variant, const Days& days, Output output, QWidget* parent) {
    RunPeriodReport({"TODO", variant, days, std::string(ToDoSortKey), ToDoReportQuery(days)},
                    m_document.ToDos().Tag(ToDoOrder::Date), output, parent);
}

void CReportRunner::RunAppointmentReport(ReportVariant variant, const Days& days, Output output,
                                         QWidget* parent) {
    // The date is turned into text so that it can be joined with the times into one key: by day,
    // then by start, then by end.
    RunPeriodReport({"APPTM", variant, days, "DTOS(APPOINTM->APPDATE)+APPOINTM->STARTTIME+APPOINTM->ENDTIME",
                     AppointmentReportQuery(days)},
                    m_document.Appointments().Tag(AppointmentOrder::Date), output, parent);
}

void CReportRunner::RunPeriodReport(const PeriodReport& period, Result<CDbTag> tag, Output output,
                                    QWidget* parent) {
    CloseReports();
    // These have two layouts: the summary and the details, which are the files of variant 2.
    const ReportVariant layout =
        period.variant == ReportVariant::Summary ? ReportVariant::Summary : ReportVariant::Medium;
    std::optional<Report> report = Load(VariantLayout(period.family, layout), output);
    if (!report)
        return;
    if (!HasRecords(std::move(tag), m_platform))
        return;
    report->sort = period.sort;
    report->query = period.query;
    report->subtitle = PeriodSubtitle(period.days);
    Run(*std::move(report), output, parent);
}

// Each case hands over to the method of the matching list report with a single day as its range,
// and that method closes the old previews.
void CReportRunner::RunDailyReport(DailyList list, const CDateStr& day, Output output, QWidget* parent) {
    switch (list) {
    case DailyList::Calls: {
        CallReportRequest request{.sort = CallOrder::DateTime};
        // The bounds are date and time joined as text: 20240105 gives "2024010500:00" to
        // "2024010524:00". This spans the whole day, and the subtitle then shows just the date.
        request.filter.range = {CallRangeField::DateTime, day.Text() + "00:00", day.Text() + "24:00"};
        RunCallReport(request, output, parent);
        break;
    }
    case DailyList::ToDos:
        RunToDoReport(ReportVariant::Summary, {day, day}, output, parent);
        break;
    case DailyList::Appointments:
        RunAppointmentReport(ReportVariant::Summary, {day, day}, output, parent);
        break;
    }
}

void CReportRunner::RunProfileReport(ProfileList list, RecordNumber entry, const Days& days, Output output,
                                     QWidget* parent) {
    CloseReports();
    // Indexed by ProfileList, so the order must match that enum.
    static constexpr const char* Layouts[]{"PRCALL", "PRTODO", "PRAPPT"};
    std::optional<Report> report = Load(Layouts[static_cast<int>(list)], output);
    if (!report)
        return;
    // The tag belongs to the table that the chosen list reads, so an empty call log does not stop
    // a report on appointments.
    Result<CDbTag> tag = list == ProfileList::Calls   ? m_document.Calls().Tag(CallOrder::DateTime)
                         : list == ProfileList::ToDos ? m_document.ToDos().Tag(ToDoOrder::Date)
                                                      : m_document.Appointments().Tag(AppointmentOrder::Date);
    if (!HasRecords(std::move(tag), m_platform))
        return;
    // The sort is not set here, so it stays as Load delivered it.
    report->query = ProfileReportQuery(list, entry, days);
    report->subtitle = PeriodSubtitle(days);
    // The profile slot keeps this preview apart from those of the list reports.
    Run(*std::move(report), output, parent, Slot::Profile);
}

void CReportRunner::PrintEnvelope(const QString& delivery, const QString& returnAddress, Output output,
                                  QWidget* parent) {
    CloseReports();
    if (output == Output::Printer) {
        // Cancel in the set-up cancels the print.
        if (!m_engine.Printer().SetupPrinter(parent))
            return;
        // Tested after the set-up, so that it judges the paper the user has just chosen. A preview
        // needs neither step.
        if (!IsEnvelopePaper(m_engine.Printer().Settings())) {
            m_platform.messages.Inform(NoEnvelopePaper);
            return;
        }
    }
    // Each picture is optional; SingleEnvelope receives whichever the engine could supply.
    const EnvelopePictures pictures{m_engine.Picture("FROMTOP.BMP"), m_engine.Picture("FROMLEFT.BMP")};
    Run(SingleEnvelope(delivery, returnAddress, EnvelopePage(m_engine.Printer().Settings(), output), output,
                       pictures),
        output, parent);
}

std::optional<Report> CReportRunner::Load(const QString& layout, Output output) {
    // The colour setting is read again at each load, so a change takes effect with the next
    // report.
    const QString name = ReportFileName(layout, output, m_platform.settings.Get(setting::ReportColor));
    // The report gets all four tables whatever its layout is, and a new set of forms, so today's
    // date and the captions are current.
    return m_engine.Load(name,
                         {&m_document.DataFile().Table(), &m_document.Calls().Table(),
                          &m_document.Appointments().Table(), &m_document.ToDos().Table()},
                         LayoutForms(m_platform));
}

void CReportRunner::RunEnvelopes(const PhoneBookReportChoices& choices, Output output, QWidget* parent) {
    if (!HasRecords(m_document.DataFile().Tag(PhoneOrder::LastName), m_platform))
        return;
    if (output == Output::Printer) {
        if (!IsEnvelopePaper(m_engine.Printer().Settings())) {
            m_platform.messages.Inform(NoEnvelopePaper);
            return;
        }
        if (!m_engine.Printer().SetupPrinter(parent))
            return;
    }
    // The setting holds the address on one line with '|' between its lines; the envelope needs the
    // line breaks back.
    const QString returnAddress = ReadAddress(m_platform.settings.Get(setting::FromAddress));
    // The page size is worked out after the set-up, so it follows the paper selected there.
    Run(PhoneBookEnvelopes(m_document.DataFile(), choices, returnAddress,
                           EnvelopePage(m_engine.Printer().Settings(), output), output,
                           LayoutForms(m_platform)),
        output, parent);
}

// Takes the report by value and moves it on to the engine. Printing leaves no window behind, so
// only a preview is stored in a slot.
void CReportRunner::Run(Report report, Output output, QWidget* parent, Slot slot) {
    // Lives until the method returns, so it spans both printing and opening the preview.
    CWaitCursor wait;
    if (output == Output::Printer) {
        (void)m_engine.Print(std::move(report), parent);
        return;
    }
    // The slot is what lets CloseReports find this window later; without it the preview would stay
    // open beside the next report.
    QWidget* preview = m_engine.View(std::move(report), parent);
    (slot == Slot::List ? m_preview : m_profilePreview) = preview;
}

// The slots are QPointers, so a preview that has already been destroyed reads as null and is
// skipped. Each slot is cleared before its window closes, so code that runs during close() finds
// it empty.
void CReportRunner::CloseReports() {
    for (QPointer<QWidget>* preview : {&m_preview, &m_profilePreview})
        if (QWidget* open = preview->get()) {
            *preview = nullptr;
            open->close();
        }
}

} // namespace zeb
