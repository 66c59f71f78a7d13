#pragma once

#include "planner/CalendarDlg.h"

class QLabel;

namespace zeb {

class CDayCells;
class CMiniMonth;
class CSceneFrame;

/// What the monthly and weekly calendars share: a small month on either side of the period's picture,
/// its title between "<" and ">", the days with their entries under them, and a Print button.
class CPeriodDlg : public CCalendarDlg {
    Q_OBJECT

public:
    /// The entries of the period shown.
    [[nodiscard]] const PeriodEntries& Entries() const { return m_entries; }

protected:
    using PrintService = std::function<void(const CDateStr&, const PeriodEntries&, QWidget*)>;

    /// How a calendar names and steps its period, and which service prints it.
    struct Period {
        QString title;
        CalendarSwitch own;
        QString unit; ///< "Month" names the buttons "Previous Month" and "Next Month".
        CDateStr (*step)(const CDateStr& date, int direction);
        PrintService CalendarServices::*print;
        HelpTopic help;
    };

    /// `days` becomes a child of the calendar. A derived calendar calls `Start` at the end of its
    /// constructor.
    CPeriodDlg(Platform& platform, CalendarServices& services, const CDateStr& date, const Period& period,
               CDayCells* days);

    /// Fills the period, and takes the main view's size.
    void Start();
    /// Reads the entries of the days from `first` to `last` and shows them.
    void ReadEntries(const CDateStr& first, const CDateStr& last);

    /// A window too low for both leaves out the small months and the picture, and gives their room to
    /// the days' entries.
    void resizeEvent(QResizeEvent* event) override;

    PeriodEntries m_entries;
    CMiniMonth* m_before;
    CMiniMonth* m_after;
    CSceneFrame* m_scene;
    QLabel* m_title;

private:
    CDayCells* m_days;
};

} // namespace zeb
