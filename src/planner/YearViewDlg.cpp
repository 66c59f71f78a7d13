/*
 * Shows a year as twelve small months that act as one stop for the keyboard. Refill() gives the
 * months their dates and marks; a day moved to in one of them comes back through OnDayMoved(),
 * which refreshes the frame in place or, for another year, goes through MoveTo(). ShowCurrentDay()
 * lets only the month of m_date take the focus.
 */
#include "planner/YearViewDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/MiniMonth.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace zeb {

CYearViewDlg::CYearViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date)
    : CCalendarDlg(platform, services, "Yearly View", CalendarSwitch::Yearly, date),
      m_left(new CSceneFrame),
      m_right(new CSceneFrame),
      m_year(CalendarTitle()) {
    // Room for five digits keeps the buttons from shifting as the year changes.
    m_year->setMinimumWidth(m_year->fontMetrics().horizontalAdvance("00000") + 8);
    QPushButton* back = Named("Previous Year", Button("<", [this] { MoveTo(StepCalendarYear(m_date, -1)); }));
    QPushButton* on = Named("Next Year", Button(">", [this] { MoveTo(StepCalendarYear(m_date, 1)); }));
    auto* months = new QGridLayout;
    months->setHorizontalSpacing(Scaled(10));
    months->setVerticalSpacing(Scaled(4));
    for (int index = 0; index < 12; ++index) {
        m_months[index] = new CMiniMonth;
        // Three rows of four: July, index 6, goes to row 1, column 2.
        months->addWidget(m_months[index], index / 4, index % 4);
        connect(m_months[index], &CMiniMonth::DayPicked, this, &CYearViewDlg::ShowDay);
        connect(m_months[index], &CMiniMonth::DayMoved, this, &CYearViewDlg::OnDayMoved);
    }
    setLayout(Column{
        Row{Grow(m_left), Column{Stretch, Row{back, m_year, on}, Stretch}, Grow(m_right)},
        Grow(months),
        Footer(HelpTopic::YearlyCalendar),
    });
    Refill();
    TakeViewSize();
    m_months[static_cast<std::size_t>(m_date.Month() - 1)]->setFocus();
}

void CYearViewDlg::OnDayMoved(const CDateStr& day) {
    if (!day.IsValid())
        return;
    if (day.Year() != m_date.Year()) {
        MoveTo(day);
    } else {
        m_date = day;
        ShowCurrentDay();
    }
    // m_date is read again here, because both branches above may have changed its month.
    m_months[static_cast<std::size_t>(m_date.Month() - 1)]->setFocus();
}

void CYearViewDlg::ShowCurrentDay() {
    // Asked before the loop moves the focus. When the focus is elsewhere, as on the year buttons,
    // it stays there.
    const bool focused =
        std::ranges::any_of(m_months, [](const CMiniMonth* month) { return month->hasFocus(); });
    for (CMiniMonth* month : m_months) {
        const bool current = month->HoldsDay(m_date);
        month->setFocusPolicy(current ? Qt::StrongFocus : Qt::NoFocus);
        if (current && focused)
            month->setFocus();
        month->SetCurrent(m_date);
    }
}

void CYearViewDlg::Refill() {
    const int year = m_date.Year();
    // The months hold a pointer to m_marked, so the set is refilled in place and its address stays
    // the same. Without a `mark` service no day is marked.
    m_marked = m_services.mark ? m_services.mark(CDateStr(year, 1, 1), CDateStr(year, 12, 31))
                               : std::set<DayNumber>{};
    for (int index = 0; index < 12; ++index) {
        m_months[index]->SetMonth(CDateStr(year, index + 1, 1), m_today);
        m_months[index]->SetMarked(&m_marked);
    }
    // Each year moves both pictures on by a month.
    m_left->SetMonth((year - 1) % 12 + 1);
    // The right picture is one month ahead of the left: 2024 shows 8 and 9, 2025 shows 9 and 10,
    // and December is followed by January.
    m_right->SetMonth(year % 12 + 1);
    m_year->setText(QString::number(year));
    ShowCurrentDay();
}

} // namespace zeb
