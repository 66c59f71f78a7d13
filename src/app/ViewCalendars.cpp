#include "app/Commands.h"
#include "app/MeroView.h"
#include "planner/Calendars.h"
#include "planner/Planner.h"
#include "printing/ReportEngine.h"

namespace zeb {
namespace {

/// The time chart edits and adds through the planner's editors; it fills itself again afterwards.
AppointmentEditing EditingOf(CPlanner& planner) {
    return {
        [&planner](RecordNumber number, QWidget*) {
            planner.EditAppointment(number);
            return true;
        },
        [&planner](const CDateStr& day, int start, int end, QWidget*) {
            planner.NewAppointmentAt(day, start, end);
            return true;
        },
    };
}

} // namespace

void CMeroView::ConnectCalendars() {
    CPlanner& planner = *m_planner;
    auto& calendars = *new CCalendars(
        m_document, m_platform, m_reportEngine, EditingOf(planner),
        [&planner] { return planner.CurrentDay(); }, this);
    // A calendar that ends on a day shows it in the daily view.
    connect(&calendars, &CCalendars::DayChosen, this, [this, &planner](const CDateStr& day) {
        planner.SetCurrentDay(day);
        ShowView(MainView::Daily);
    });
    calendars.SetViewRect([this] { return QRect(mapToGlobal(QPoint(0, 0)), size()); });
    m_commands.Bind(Command::WeeklyCalendar,
                    [&calendars] { calendars.ShowCalendar(CalendarSwitch::Weekly); });
    m_commands.Bind(Command::MonthlyCalendar,
                    [&calendars] { calendars.ShowCalendar(CalendarSwitch::Monthly); });
    m_commands.Bind(Command::YearlyCalendar,
                    [&calendars] { calendars.ShowCalendar(CalendarSwitch::Yearly); });
    m_commands.Bind(Command::AppointmentChart, [&calendars] { calendars.ShowTimeChart(); });
}

} // namespace zeb
