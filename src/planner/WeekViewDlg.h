#pragma once

#include "planner/CalendarDlg.h"

class QLabel;

namespace zeb {

class CMiniMonth;
class CSceneFrame;
class CWeekBoxes;

/// The weekly calendar: the seven days of a planner week with their entries, the months of its Monday
/// and the one after, and a picture that changes every week.
class CWeekViewDlg : public CCalendarDlg {
    Q_OBJECT

public:
    CWeekViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date);

    [[nodiscard]] const PeriodEntries& Entries() const { return m_entries; }

private:
    void Refill() override;

    PeriodEntries m_entries;
    CMiniMonth* m_month;
    CMiniMonth* m_next;
    CSceneFrame* m_scene;
    QLabel* m_range;
    CWeekBoxes* m_boxes;
};

} // namespace zeb
