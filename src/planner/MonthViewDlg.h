#pragma once

#include "planner/PeriodDlg.h"

namespace zeb {

class CMonthCells;

/// The monthly calendar: the month's days with their entries, the months before and after it, and the
/// month's picture.
class CMonthViewDlg : public CPeriodDlg {
    Q_OBJECT

public:
    CMonthViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date);

private:
    CMonthViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date, CMonthCells* cells);
    void Refill() override;

    CMonthCells* m_cells;
};

} // namespace zeb
