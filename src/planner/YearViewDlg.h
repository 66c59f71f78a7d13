#pragma once

#include "planner/CalendarDlg.h"

#include <array>
#include <set>

class QLabel;

namespace zeb {

class CMiniMonth;
class CSceneFrame;

/// The yearly calendar: twelve small months, in which the days that have entries stand out.
class CYearViewDlg : public CCalendarDlg {
    Q_OBJECT

public:
    CYearViewDlg(Platform& platform, CalendarServices& services, const CDateStr& date);

    [[nodiscard]] const std::set<DayNumber>& Marked() const { return m_marked; }

private:
    void Refill() override;
    /// The frame moves to `day`, in the year shown or the next or last one, and the keyboard with it.
    void OnDayMoved(const CDateStr& day);
    /// The month of the current day takes the frame, and the keyboard: the arrow keys move the frame from
    /// month to month, and Tab reaches the months as one.
    void ShowCurrentDay();

    std::set<DayNumber> m_marked;
    std::array<CMiniMonth*, 12> m_months{};
    CSceneFrame* m_left;
    CSceneFrame* m_right;
    QLabel* m_year;
};

} // namespace zeb
