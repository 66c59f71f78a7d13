#pragma once

#include "planner/CalendarDlg.h"

class QLabel;

namespace zeb {

class CMiniMonth;
class CMonthCells;
class CSceneFrame;

/// The monthly calendar: the month's days with their entries, the months before and after it, and the
/// month's picture.
class CMonthViewDlg : public CCalendarDlg {
    Q_OBJECT

public:
    CMonthViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date);

    [[nodiscard]] const PeriodEntries& Entries() const { return m_entries; }

private:
    void Refill() override;

    PeriodEntries m_entries;
    CMiniMonth* m_previous;
    CMiniMonth* m_next;
    CSceneFrame* m_scene;
    QLabel* m_title;
    CMonthCells* m_cells;
};

} // namespace zeb
