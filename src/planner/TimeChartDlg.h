#pragma once

#include "planner/CalendarServices.h"
#include "widgets/Dialog.h"

class QLabel;

namespace zeb {

class CTimeChart;

/// The appointment time chart of one week, Monday to Sunday. A double-click on a bar edits that
/// appointment; one on free time adds an appointment there (see `ChooseChartSlot`).
class CTimeChartDlg : public CDialog {
    Q_OBJECT

public:
    CTimeChartDlg(Platform& platform, CalendarServices& services, const CDateStr& date);

    [[nodiscard]] const CDateStr& Monday() const { return m_monday; }
    [[nodiscard]] const ChartWeek& Week() const { return m_week; }
    [[nodiscard]] CTimeChart& Chart() const { return *m_chart; }

private:
    void MoveTo(const CDateStr& monday);
    void Refill();
    void OnSlotPicked(int index, int minute);

    CalendarServices& m_services;
    CDateStr m_monday;
    ChartWeek m_week;
    QLabel* m_range;
    CTimeChart* m_chart;
};

} // namespace zeb
