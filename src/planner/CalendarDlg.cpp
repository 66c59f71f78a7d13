/*
 * Holds what the weekly, monthly and yearly calendars share: the current date, the footer buttons,
 * the window's size and the ways to close. A subclass places Footer in its layout and implements
 * Refill, which MoveTo calls after changing the date. The window ends through accept() with m_date
 * and m_switch already set, so that the caller can read from Date() and Switch() which view to
 * open next.
 */
#include "planner/CalendarDlg.h"

#include "planner/CalendarPainting.h"
#include "platform/Platform.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QKeyEvent>
#include <QScreen>

namespace zeb {
namespace {

constexpr int SmallestViewWidth = 620;
constexpr int SmallestViewHeight = 420;

struct SwitchLook {
    const char* text;
    const char* picture;
    const char* name;
};

// Anything but Weekly and Monthly gets the look of the year button; Footer asks for just these
// three.
SwitchLook LookOf(CalendarSwitch target) {
    switch (target) {
    case CalendarSwitch::Weekly:
        return {"&Week", "calendar-week", "Weekly View"};
    case CalendarSwitch::Monthly:
        return {"&Month", "calendar-month", "Monthly Calendar"};
    default:
        return {"&Year", "calendar-year", "Yearly Calendar"};
    }
}

} // namespace

CCalendarDlg::CCalendarDlg(Platform& platform, CalendarServices& services, const QString& title,
                           CalendarSwitch own, const CDateStr& date)
    : CDialog(platform, title),
      m_services(services),
      m_date(date),
      m_today(CDateStr::Today(platform.clock)),
      m_country(CountryOf(platform.settings)),
      m_own(own) {
    if (!m_date.IsValid())
        m_date = m_today;
    setSizeGripEnabled(true);
}

QLayout* CCalendarDlg::Footer(HelpTopic topic, QPushButton* print) {
    QPushButton* week = SwitchButton(CalendarSwitch::Weekly);
    QPushButton* month = SwitchButton(CalendarSwitch::Monthly);
    QPushButton* year = SwitchButton(CalendarSwitch::Yearly);
    QPushButton* help = Help(topic);
    QPushButton* close = Cancel("&Close");
    if (print)
        return Row{week, month, year, Stretch, print, help, close};
    return Row{week, month, year, Stretch, help, close};
}

QPushButton* CCalendarDlg::SwitchButton(CalendarSwitch target) {
    const SwitchLook look = LookOf(target);
    // m_switch is set before accept(), because the caller reads it once the dialog has ended. A
    // click on the calendar already showing does nothing.
    auto* button = Named(look.name, Button(look.text, [this, target] {
                             if (target == m_own)
                                 return;
                             m_switch = target;
                             accept();
                         }));
    button->setIcon(Picture(look.picture));
    button->setIconSize({Scaled(20), Scaled(20)});
    button->setToolTip(look.name);
    // The calendar that is showing has its button pressed.
    button->setCheckable(true);
    button->setChecked(target == m_own);
    // A click flips a checkable button, so this puts the state back. In the weekly calendar,
    // clicking Week unchecks it, the handler checks it again, and the second signal finds nothing
    // left to change.
    connect(button, &QPushButton::toggled, button,
            [button, own = target == m_own] { button->setChecked(own); });
    return button;
}

void CCalendarDlg::TakeViewSize() {
    // Without a viewRect callback the rectangle is empty and the fallback size below is used.
    const QRect view = m_services.viewRect ? m_services.viewRect() : QRect();
    if (view.width() <= SmallestViewWidth || view.height() <= SmallestViewHeight) {
        // Over a small main window the calendar takes what the screen offers, up to its own size, so that
        // its days have room for their entries.
        const QSize room = screen()->availableGeometry().size() - QSize(Scaled(8), Scaled(32));
        // The order matters: the size is first cut to the screen, then raised to the minimum, so
        // the minimum wins on a very small screen.
        resize(QSize(Scaled(760), Scaled(560)).boundedTo(room).expandedTo(minimumSizeHint()));
        return;
    }
    resize(view.size().expandedTo(minimumSizeHint()));
    move(view.topLeft());
}

void CCalendarDlg::MoveTo(const CDateStr& date) {
    if (!date.IsValid())
        return;
    // Refill works from m_date, so the date has to be stored first. An invalid date leaves the
    // calendar where it is.
    m_date = date;
    Refill();
}

void CCalendarDlg::ShowDay(const CDateStr& day) {
    if (!day.IsValid())
        return;
    m_date = day;
    m_switch = CalendarSwitch::Daily;
    accept();
}

void CCalendarDlg::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter are taken here, before the base class can handle them, and
    // open the current day.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ShowDay(m_date);
        return;
    }
    CDialog::keyPressEvent(event);
}

} // namespace zeb
