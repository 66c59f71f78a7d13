/*
 * Lays out a month grid under a row of step buttons and a caption, and keeps grid and caption on
 * the same month. The buttons, the moves that the grid reports and `SetDate` all go through
 * `Show`, the one place that changes both. A picked day accepts the dialog, and the dialog's
 * result then decides which date `GetDate` returns.
 */
#include "widgets/CalendarPopupDlg.h"

#include "widgets/Dialog.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"
#include "widgets/MonthGrid.h"
#include "widgets/Months.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace zeb {

CCalendarPopupDlg::CCalendarPopupDlg(const CDateStr& today, QWidget* parent)
    : QDialog(parent, Qt::Popup), m_today(today), m_caption(new QLabel), m_grid(new CMonthGrid) {
    const auto step = [this](const char* text, const char* name, int months) {
        // The date is read from the grid when the button is pressed, so repeated presses add up.
        auto* button =
            Named(name, Button(text, [this, months] { Show(StepMonths(m_grid->Date(), months)); }));
        button->setToolTip(name);
        button->setFixedWidth(Scaled(26));
        return button;
    };
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setMinimumWidth(Scaled(72));
    m_grid->SetToday(today);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setLayout(Column{Row{step("<<", "Previous year", -12), step("<", "Previous month", -1),
                                Grow(m_caption), step(">", "Next month", 1), step(">>", "Next year", 12)},
                            m_grid});
    frame->layout()->setContentsMargins(Scaled(4), Scaled(4), Scaled(4), Scaled(4));
    frame->layout()->setSpacing(Scaled(2));
    setLayout(Column{frame});
    layout()->setContentsMargins({});
    setAccessibleName("Pick a date");
    m_grid->setFocus();

    connect(m_grid, &CMonthGrid::DateMoved, this, &CCalendarPopupDlg::Show);
    connect(m_grid, &CMonthGrid::DatePicked, this, &QDialog::accept);
}

void CCalendarPopupDlg::SetAnchor(QPoint anchor) {
    // The size must be settled first, as the position is worked out from it.
    adjustSize();
    const QScreen* at = QGuiApplication::screenAt(anchor);
    const QRect room = (at ? at : screen())->availableGeometry();
    // With a width of 180 and an anchor at 1900 on a screen from 0 to 1919, 1780 is pulled back to
    // 1740. The outer `max` wins, so a popup larger than the screen keeps its left and top edges
    // in view.
    move(std::max(room.left(), std::min(anchor.x() - 2 * width() / 3, room.right() + 1 - width())),
         std::max(room.top(), std::min(anchor.y(), room.bottom() + 1 - height())));
}

void CCalendarPopupDlg::SetDate(const CDateStr& date) {
    // Kept as given, even when blank, so that Esc returns exactly this and not today.
    m_originalDate = date;
    Show(date.IsValid() ? date : m_today);
}

CDateStr CCalendarPopupDlg::GetDate() const {
    return result() == Accepted ? m_grid->Date() : m_originalDate;
}

void CCalendarPopupDlg::Show(const CDateStr& date) {
    m_grid->SetDate(date);
    m_caption->setText(date.Format("MMM CCYY"));
}

} // namespace zeb
