/*
 * Fills the weekly calendar: Refill() derives the months, picture, title, boxes and entries from
 * the Monday of m_date's week.
 */
#include "planner/WeekViewDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/MiniMonth.h"
#include "planner/WeekBoxes.h"
#include "widgets/Months.h"

#include <QLabel>

namespace zeb {

CWeekViewDlg::CWeekViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date)
    : CWeekViewDlg(platform, services, date, new CWeekBoxes) {}

// The base class needs the boxes before m_boxes exists, so the public constructor creates them and
// passes them through here.
CWeekViewDlg::CWeekViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date,
                           CWeekBoxes* boxes)
    : CPeriodDlg(platform, services, date,
                 {"Weekly View", CalendarSwitch::Weekly, "Week", &StepCalendarWeek,
                  &CalendarServices::printWeek, HelpTopic::WeeklyCalendar},
                 boxes),
      m_boxes(boxes) {
    // By now m_boxes is set, which Refill() relies on.
    Start();
}

void CWeekViewDlg::Refill() {
    const CDateStr monday = MondayOf(m_date);
    const CDateStr month = FirstOfMonth(monday);
    m_before->SetMonth(month, m_today);
    // The first day plus the month's length is the first of the next month, also across December.
    m_after->SetMonth(CDateStr(month.PlusDays(month.DaysInMonth())), m_today);
    // The picture changes every week, and runs through the twelve in turn.
    const int week = (monday.AsLong() - CDateStr(monday.Year(), 1, 1).AsLong()) / 7;
    // Monday 15 January gives week 2 and picture 3; week 12 starts again at picture 1.
    m_scene->SetMonth(week % 12 + 1);
    m_title->setText(WeekRangeText(monday));
    m_boxes->SetWeek(m_date, m_today, m_country);
    ReadEntries(monday, CDateStr(monday.PlusDays(6)));
}

} // namespace zeb
