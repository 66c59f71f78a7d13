/*
 * Sets up the monthly calendar on top of CPeriodDlg and fills it for the month of m_date.
 * Construction ends with Start, which calls Refill; Refill gives every part its month and then
 * reads the entries.
 */
#include "planner/MonthViewDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/MiniMonth.h"
#include "planner/MonthCells.h"
#include "widgets/Months.h"

#include <QLabel>

namespace zeb {

CMonthViewDlg::CMonthViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date)
    : CMonthViewDlg(platform, services, date, new CMonthCells) {}

// Takes the cells as an argument so that the base class and m_cells get the same object, since the
// base is constructed before any member.
CMonthViewDlg::CMonthViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date,
                             CMonthCells* cells)
    : CPeriodDlg(platform, services, date,
                 {"Monthly View", CalendarSwitch::Monthly, "Month", &StepCalendarMonth,
                  &CalendarServices::printMonth, HelpTopic::MonthlyCalendar},
                 cells),
      m_cells(cells) {
    // Called here and not in the base constructor, where a virtual call would not reach this
    // class's Refill.
    Start();
}

void CMonthViewDlg::Refill() {
    const CDateStr first = FirstOfMonth(m_date);
    // For a month of 31 days this is the 1st plus 30.
    const CDateStr last(first.PlusDays(first.DaysInMonth() - 1));
    m_before->SetMonth(CDateStr(first.MinusDays(1)), m_today);
    m_after->SetMonth(CDateStr(last.PlusDays(1)), m_today);
    m_scene->SetMonth(first.Month());
    m_title->setText(MonthTitle(first));
    m_cells->SetMonth(m_date, m_today, m_country);
    ReadEntries(first, last);
}

} // namespace zeb
