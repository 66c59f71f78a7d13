#pragma once

#include "planner/CalendarServices.h"
#include "planner/Holidays.h"
#include "widgets/Dialog.h"

class QLayout;

namespace zeb {

/// The frame of the weekly, monthly and yearly calendars: their date, how they end, their buttons and
/// their size. Enter, or a double-click on a day, ends on that day for the daily view; a switch button
/// ends asking for another calendar on the same date; Close and Esc end with nothing.
class CCalendarDlg : public CDialog {
    Q_OBJECT

public:
    [[nodiscard]] const CDateStr& Date() const { return m_date; }
    [[nodiscard]] CalendarSwitch Switch() const { return m_switch; }

protected:
    CCalendarDlg(Platform& platform, CalendarServices& services, const QString& title, CalendarSwitch own,
                 const CDateStr& date);

    /// The three switch buttons, the print button when there is one, Help and Close.
    [[nodiscard]] QLayout* Footer(HelpTopic topic, QPushButton* print = nullptr);

    /// Shown, the window takes the place and size of the main view, when that is larger than 620 x 420.
    void TakeViewSize();

    /// Asks for the entries of the period that holds `m_date`, and repaints.
    virtual void Refill() = 0;
    void MoveTo(const CDateStr& date);
    void ShowDay(const CDateStr& day);

    void keyPressEvent(QKeyEvent* event) override;

    CalendarServices& m_services;
    CDateStr m_date;
    CDateStr m_today;
    CountryCode m_country;

private:
    [[nodiscard]] QPushButton* SwitchButton(CalendarSwitch target);

    CalendarSwitch m_own;
    CalendarSwitch m_switch = CalendarSwitch::Daily;
};

} // namespace zeb
