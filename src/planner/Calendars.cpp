/*
 * Gives the calendar windows and the time chart their data, editing and printing through one set
 * of callbacks, and runs the windows one after another. The constructor fills m_services once, and
 * each window gets that same object. A print callback first asks PrintLook for a ready printer and
 * the look of the page, and builds and prints the report only when it gets one. When a calendar
 * closes with a switch, Show either emits DayChosen or opens the next calendar on the date last
 * shown.
 */
#include "planner/Calendars.h"

#include "planner/CalendarPainting.h"
#include "planner/CalendarPrint.h"
#include "planner/MonthViewDlg.h"
#include "planner/TimeChartDlg.h"
#include "planner/WeekViewDlg.h"
#include "planner/YearViewDlg.h"
#include "platform/Platform.h"
#include "printing/ReportEngine.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"

#include <QTimer>

#include <memory>

namespace zeb {

CCalendars::CCalendars(CMeroDoc& document, Platform& platform, CReportEngine& engine,
                       AppointmentEditing editing, std::function<CDateStr()> currentDay, QObject* parent)
    : QObject(parent),
      m_document(document),
      m_platform(platform),
      m_engine(engine),
      m_currentDay(std::move(currentDay)) {
    // The capture binds to the platform's clock itself, which must therefore live as long as this
    // object.
    if (!m_currentDay)
        m_currentDay = [&clock = platform.clock] { return CDateStr::Today(clock); };
    // These callbacks capture this, so a copy of m_services must not be called once the object is
    // gone.
    m_services.fill = [this](const CDateStr& first, const CDateStr& last) {
        return ReadPeriod(m_document, first, last);
    };
    m_services.mark = [this](const CDateStr& first, const CDateStr& last) {
        return ReadMarkedDays(m_document, first, last);
    };
    m_services.fillChart = [this](const CDateStr& monday) { return ReadChartWeek(m_document, monday); };
    m_services.editAppointment = std::move(editing.edit);
    m_services.addAppointment = std::move(editing.add);
    m_services.printMonth = [this](const CDateStr& date, const PeriodEntries& entries, QWidget* window) {
        if (const auto look = PrintLook(window))
            Print(MonthPrint(date, entries, *look), window);
    };
    m_services.printWeek = [this](const CDateStr& date, const PeriodEntries& entries, QWidget* window) {
        if (const auto look = PrintLook(window))
            Print(WeekPrint(date, entries, *look), window);
    };
    m_services.printChart = [this](const CDateStr& monday, const ChartWeek& week, QWidget* window) {
        if (const auto look = PrintLook(window))
            Print(ChartPrint(monday, week, *look), window);
    };
}

void CCalendars::ShowTimeChart() {
    CTimeChartDlg dialog(m_platform, m_services, m_currentDay());
    dialog.DoModal();
}

void CCalendars::Show(CalendarSwitch calendar, const CDateStr& date) {
    std::unique_ptr<CCalendarDlg> dialog;
    switch (calendar) {
    case CalendarSwitch::Weekly:
        dialog = std::make_unique<CWeekViewDlg>(m_platform, m_services, date);
        break;
    case CalendarSwitch::Monthly:
        dialog = std::make_unique<CMonthViewDlg>(m_platform, m_services, date);
        break;
    case CalendarSwitch::Yearly:
        dialog = std::make_unique<CYearViewDlg>(m_platform, m_services, date);
        break;
    // The daily view has no window here; it is reached only through DayChosen, when another
    // calendar ends.
    case CalendarSwitch::Daily:
        return;
    }
    if (!dialog->DoModal())
        return;
    // Both answers are read before the reset below destroys the window that holds them.
    const CalendarSwitch next = dialog->Switch();
    const CDateStr shown = dialog->Date();
    dialog.reset();
    // The next calendar opens from the event loop, after this call has returned, so switching back
    // and forth does not nest one Show in another. With this as the context, the call is dropped
    // if the object goes first.
    if (next == CalendarSwitch::Daily)
        emit DayChosen(shown);
    else
        QTimer::singleShot(0, this, [this, next, shown] { Show(next, shown); });
}

std::optional<CalendarPrintLook> CCalendars::PrintLook(QWidget* parent) {
    if (!m_engine.Printer().Prepare(parent))
        return std::nullopt;
    // The settings are read only after Prepare has succeeded.
    const PrinterSettings& paper = m_engine.Printer().Settings();
    if (!paper.sheet) {
        m_platform.messages.Inform(
            "Unable to print this Report using current Paper Size, Please setup "
            "printer using Letter Pager Size and try again.");
        return std::nullopt;
    }
    const bool inColor = m_platform.settings.Get(setting::ReportColor);
    // The colour choice is captured by value, so the pictures follow the same choice as the texts
    // of this look.
    return CalendarPrintLook{paper, inColor, CountryOf(m_platform.settings),
                             [this, inColor](const QString& fileName, const QString& drawing) {
                                 return m_engine.Picture(fileName, drawing, inColor);
                             }};
}

void CCalendars::Print(Report report, QWidget* parent) {
    const CWaitCursor busy;
    m_engine.Print(std::move(report), parent);
}

} // namespace zeb
