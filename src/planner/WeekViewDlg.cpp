#include "planner/WeekViewDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/MiniMonth.h"
#include "planner/WeekBoxes.h"
#include "widgets/Layout.h"
#include "widgets/Months.h"

#include <QLabel>

namespace zeb {

CWeekViewDlg::CWeekViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date)
    : CCalendarDlg(platform, services, "Weekly View", CalendarSwitch::Weekly, date),
      m_month(new CMiniMonth),
      m_next(new CMiniMonth),
      m_scene(new CSceneFrame),
      m_range(CalendarTitle()),
      m_boxes(new CWeekBoxes) {
    QPushButton* back =
        Named("Previous Week", Button("<", [this] { MoveTo(CDateStr(m_date.MinusDays(7))); }));
    QPushButton* on = Named("Next Week", Button(">", [this] { MoveTo(CDateStr(m_date.PlusDays(7))); }));
    QPushButton* print = Button("&Print", [this] {
        if (m_services.printWeek)
            m_services.printWeek(m_date, m_entries, this);
    });
    setLayout(Column{
        Row{m_month, Grow(Column{Grow(m_scene), Row{Stretch, back, m_range, on, Stretch}}), m_next},
        Grow(m_boxes),
        Footer(HelpTopic::WeeklyCalendar, print),
    });
    connect(m_boxes, &CWeekBoxes::DayPicked, this, &CWeekViewDlg::ShowDay);
    connect(m_boxes, &CWeekBoxes::DayMoved, this, &CWeekViewDlg::MoveTo);
    m_boxes->setFocus();
    Refill();
    TakeViewSize();
}

void CWeekViewDlg::Refill() {
    const CDateStr monday = MondayOf(m_date);
    m_entries = m_services.fill ? m_services.fill(monday, CDateStr(monday.PlusDays(6))) : PeriodEntries{};
    const CDateStr month = FirstOfMonth(monday);
    m_month->SetMonth(month, m_today);
    m_next->SetMonth(CDateStr(month.PlusDays(month.DaysInMonth())), m_today);
    // The picture changes every week, and runs through the twelve in turn.
    const int week = (monday.AsLong() - CDateStr(monday.Year(), 1, 1).AsLong()) / 7;
    m_scene->SetMonth(week % 12 + 1);
    m_range->setText(WeekRangeText(monday));
    m_boxes->SetWeek(m_date, m_today, m_country);
    m_boxes->SetEntries(&m_entries);
}

} // namespace zeb
