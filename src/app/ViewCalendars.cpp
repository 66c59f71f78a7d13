#include "app/Commands.h"
#include "app/MeroView.h"
#include "planner/Calendars.h"
#include "printing/ReportEngine.h"

namespace zeb {
namespace {

/// The calendars' controller, printing through the form's one report engine.
class CCalendarsFeature : public QObject {
public:
    CCalendarsFeature(CMeroDoc& document, Platform& platform, CReportEngine& engine, QObject* parent)
        : QObject(parent), calendars(document, platform, engine, {}, {}, this) {}

    CCalendars calendars;
};

} // namespace

void CMeroView::ConnectCalendars() {
    auto* feature = new CCalendarsFeature(m_document, m_platform, m_reportEngine, this);
    CCalendars& calendars = feature->calendars;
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
