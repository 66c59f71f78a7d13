/*
 * Builds the window that the period calendars share and connects its buttons and day cells to the
 * calendar's navigation. The derived class supplies the period's texts, step function and print
 * service, and its Refill calls ReadEntries. The entries are held here, and the day cells and the
 * print service both work from that one copy.
 */
#include "planner/PeriodDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/DayCells.h"
#include "planner/MiniMonth.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QLabel>

namespace zeb {

CPeriodDlg::CPeriodDlg(Platform& platform, CalendarServices& services, const CDateStr& date,
                       const Period& period, CDayCells* days)
    : CCalendarDlg(platform, services, period.title, period.own, date),
      m_before(new CMiniMonth),
      m_after(new CMiniMonth),
      m_scene(new CSceneFrame),
      m_title(CalendarTitle()),
      m_days(days) {
    // Copied out of `period`, which may be gone when a button is clicked; the lambdas outlive the
    // constructor.
    const auto step = period.step;
    QPushButton* back =
        Named("Previous " + period.unit, Button("<", [this, step] { MoveTo(step(m_date, -1)); }));
    QPushButton* on = Named("Next " + period.unit, Button(">", [this, step] { MoveTo(step(m_date, 1)); }));
    QPushButton* print = Button("&Print", [this, service = period.print] {
        // The service may be unset, and then the button does nothing. Date and entries are read at
        // the click, so the period shown then is printed.
        if (m_services.*service)
            (m_services.*service)(m_date, m_entries, this);
    });
    setLayout(Column{
        Row{m_before, Grow(Column{Grow(m_scene), Row{Stretch, back, m_title, on, Stretch}}), m_after},
        Grow(m_days),
        Footer(period.help, print),
    });
    connect(m_days, &CDayCells::DayPicked, this, &CPeriodDlg::ShowDay);
    connect(m_days, &CDayCells::DayMoved, this, &CPeriodDlg::MoveTo);
    m_days->setFocus();
}

void CPeriodDlg::Start() {
    Refill();
    TakeViewSize();
}

void CPeriodDlg::resizeEvent(QResizeEvent* event) {
    CCalendarDlg::resizeEvent(event);
    // As high as a 640 x 480 screen leaves a window, the six weeks of a month would show one entry a day.
    constexpr int LeastHeightForPictures = 520;
    const bool pictures = height() >= Scaled(LeastHeightForPictures);
    for (QWidget* picture : std::initializer_list<QWidget*>{m_before, m_after, m_scene})
        picture->setVisible(pictures);
}

// Without a fill service the period is empty. The cells get a pointer to m_entries, so they must
// be told again after it is replaced.
void CPeriodDlg::ReadEntries(const CDateStr& first, const CDateStr& last) {
    m_entries = m_services.fill ? m_services.fill(first, last) : PeriodEntries{};
    m_days->SetEntries(&m_entries);
}

} // namespace zeb
