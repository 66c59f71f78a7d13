#pragma once

#include "planner/PeriodDlg.h"

namespace zeb {

class CWeekBoxes;

/// The weekly calendar: the seven days of a planner week with their entries, the months of its Monday
/// and the one after, and a picture that changes every week.
class CWeekViewDlg : public CPeriodDlg {
    Q_OBJECT

public:
    CWeekViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date);

private:
    CWeekViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date, CWeekBoxes* boxes);
    void Refill() override;

    CWeekBoxes* m_boxes;
};

} // namespace zeb
