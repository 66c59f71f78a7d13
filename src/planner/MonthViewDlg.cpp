#include "planner/MonthViewDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/MiniMonth.h"
#include "planner/MonthCells.h"
#include "widgets/Layout.h"
#include "widgets/Months.h"

#include <QLabel>

namespace zeb {

CMonthViewDlg::CMonthViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date)
    : CCalendarDlg(platform, services, "Monthly View", CalendarSwitch::Monthly, date),
      m_previous(new CMiniMonth),
      m_next(new CMiniMonth),
      m_scene(new CSceneFrame),
      m_title(CalendarTitle()),
      m_cells(new CMonthCells) {
    QPushButton* back =
        Named("Previous Month", Button("<", [this] { MoveTo(StepCalendarMonth(m_date, -1)); }));
    QPushButton* on = Named("Next Month", Button(">", [this] { MoveTo(StepCalendarMonth(m_date, 1)); }));
    QPushButton* print = Button("&Print", [this] {
        if (m_services.printMonth)
            m_services.printMonth(m_date, m_entries, this);
    });
    setLayout(Column{
        Row{m_previous, Grow(Column{Grow(m_scene), Row{Stretch, back, m_title, on, Stretch}}), m_next},
        Grow(m_cells),
        Footer(HelpTopic::MonthlyCalendar, print),
    });
    connect(m_cells, &CMonthCells::DayPicked, this, &CMonthViewDlg::ShowDay);
    connect(m_cells, &CMonthCells::DayMoved, this, &CMonthViewDlg::MoveTo);
    m_cells->setFocus();
    Refill();
    TakeViewSize();
}

void CMonthViewDlg::Refill() {
    const CDateStr first = FirstOfMonth(m_date);
    const CDateStr last(first.PlusDays(first.DaysInMonth() - 1));
    m_entries = m_services.fill ? m_services.fill(first, last) : PeriodEntries{};
    m_previous->SetMonth(CDateStr(first.MinusDays(1)), m_today);
    m_next->SetMonth(CDateStr(last.PlusDays(1)), m_today);
    m_scene->SetMonth(first.Month());
    m_title->setText(MonthTitle(first));
    m_cells->SetMonth(m_date, m_today, m_country);
    m_cells->SetEntries(&m_entries);
}

} // namespace zeb
