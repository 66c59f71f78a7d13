/*
 * Shows one week's appointments and lets the user page through the weeks, print them, or edit and
 * add by double-click. Each change of week and each successful edit goes through `Refill`, which
 * fetches the bars again and hands them to the chart. The work on the data is done by the
 * functions in `m_services`, each of which may be unset.
 */
#include "planner/TimeChartDlg.h"

#include "planner/CalendarPainting.h"
#include "planner/ChartSlot.h"
#include "planner/TimeChart.h"
#include "platform/Platform.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QLabel>
#include <QScreen>

namespace zeb {

// An invalid date opens the week of today.
CTimeChartDlg::CTimeChartDlg(Platform& platform, CalendarServices& services, const CDateStr& date)
    : CDialog(platform, "Appointment Time Chart"),
      m_services(services),
      m_monday(MondayOf(date.IsValid() ? date : CDateStr::Today(platform.clock))),
      m_range(CalendarTitle()),
      m_chart(new CTimeChart) {
    QPushButton* back =
        Named("Previous Week", Button("<", [this] { MoveTo(CDateStr(m_monday.MinusDays(7))); }));
    QPushButton* on = Named("Next Week", Button(">", [this] { MoveTo(CDateStr(m_monday.PlusDays(7))); }));
    QPushButton* print = Button("&Print", [this] {
        if (m_services.printChart)
            m_services.printChart(m_monday, m_week, this);
    });
    setLayout(Column{
        Row{Stretch, back, m_range, on, Stretch},
        Grow(m_chart),
        Buttons{print, Help(HelpTopic::TimeChart), Ok("&Close")},
    });
    setSizeGripEnabled(true);
    // Tall enough that the bars of most appointments have room for their names.
    const QSize room = screen()->availableGeometry().size() - QSize(Scaled(8), Scaled(32));
    // The minimum is applied last, so it wins over the size of the screen.
    resize(QSize(Scaled(860), Scaled(720)).boundedTo(room).expandedTo(minimumSizeHint()));
    connect(m_chart, &CTimeChart::SlotPicked, this, &CTimeChartDlg::OnSlotPicked);
    Refill();
}

void CTimeChartDlg::MoveTo(const CDateStr& monday) {
    // A step that gives no valid date leaves the shown week as it is.
    if (!monday.IsValid())
        return;
    m_monday = monday;
    Refill();
}

void CTimeChartDlg::Refill() {
    // Assigned in place: the chart holds the address of `m_week`, which must stay the same member.
    m_week = m_services.fillChart ? m_services.fillChart(m_monday) : ChartWeek{};
    m_range->setText(WeekRangeText(m_monday));
    m_chart->SetWeek(m_monday, CDateStr::Today(m_platform.clock));
    m_chart->SetBars(&m_week);
}

// The choice is an appointment to edit, a free span to add, or neither, which brings the message.
void CTimeChartDlg::OnSlotPicked(int index, int minute) {
    const ChartChoice choice = ChooseChartSlot(m_week[index], minute);
    const CDateStr day(m_monday.PlusDays(index));
    bool changed = false;
    if (choice.edit != NoRecord) {
        // An unset service counts as no change.
        changed = m_services.editAppointment && m_services.editAppointment(choice.edit, this);
    } else if (choice.IsAddition()) {
        changed = m_services.addAppointment && m_services.addAppointment(day, choice.start, choice.end, this);
    } else {
        m_platform.messages.Plain("Wrong Start/End time");
    }
    if (changed)
        Refill();
}

} // namespace zeb
