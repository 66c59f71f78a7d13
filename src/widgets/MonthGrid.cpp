/*
 * Shows the month of `m_date` as a grid of days, in which mouse and keyboard move the current day
 * and pick it. Painting, finding the day under the mouse and the parts told to a screen reader all
 * use `CellRect`, so they agree on where a day is. The user's moves go through `MoveTo`, which
 * calls `SetDate` and then emits `DateMoved`; `SetDate` by itself emits neither signal. Part
 * numbers count from 0, so part 0 is the 1st.
 */
#include "widgets/MonthGrid.h"

#include "widgets/Look.h"
#include "widgets/Months.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace zeb {
namespace {

constexpr QColor FocusTint{243, 226, 243};

/// Where `key` leads from `date`; a blank date for a key that leads nowhere.
CDateStr DateAfterKey(const CDateStr& date, int key) {
    // A step may leave the month: Up from 1 May leads to 24 April, and the grid then shows April,
    // since the month shown is that of the current day.
    switch (key) {
    case Qt::Key_Left:
        return CDateStr(date.MinusDays(1));
    case Qt::Key_Right:
        return CDateStr(date.PlusDays(1));
    case Qt::Key_Up:
        return CDateStr(date.MinusDays(DaysInWeek));
    case Qt::Key_Down:
        return CDateStr(date.PlusDays(DaysInWeek));
    case Qt::Key_PageUp:
        return StepMonths(date, -1);
    case Qt::Key_PageDown:
        return StepMonths(date, 1);
    default:
        return {};
    }
}

} // namespace

CMonthGrid::CMonthGrid() : CAccessibleParts(QAccessible::ListItem) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("Days of the month");
}

void CMonthGrid::SetDate(const CDateStr& date) {
    // The new date has to be in place before the announcement, because the parts are worked out
    // from it.
    m_date = date;
    setAccessibleDescription(date.Format("MMM DD, CCYY"));
    update();
    AnnounceCurrentPart(*this);
}

int CMonthGrid::PartCount() const {
    // A blank date has no parts, so no part's date is built from it.
    return m_date.IsValid() ? m_date.DaysInMonth() : 0;
}

QString CMonthGrid::PartName(int part) const {
    return SpokenDate(CDateStr(m_date.Year(), m_date.Month(), part + 1));
}

QString CMonthGrid::PartDescription(int part) const {
    return CDateStr(m_date.Year(), m_date.Month(), part + 1) == m_today ? "today" : "";
}

QRect CMonthGrid::PartRect(int part) const {
    return CellRect(CDateStr(m_date.Year(), m_date.Month(), part + 1));
}

int CMonthGrid::CurrentPart() const {
    // The 15th is part 14; -1 says that there is no current part.
    return m_date.IsValid() ? m_date.Day() - 1 : -1;
}

void CMonthGrid::SetToday(const CDateStr& today) {
    m_today = today;
    update();
}

CDateStr CMonthGrid::DateAt(QPoint point) const {
    for (int cell = 0; cell < WeekRowsInMonth(m_date) * DaysInWeek; ++cell) {
        if (CellRect(cell / DaysInWeek, cell % DaysInWeek).contains(point)) {
            return DateOfCell(m_date, cell);
        }
    }
    // The point is on the weekday letters or in the margin.
    return {};
}

QRect CMonthGrid::CellRect(const CDateStr& date) const {
    const int cell = CellOfDate(date);
    return CellRect(cell / DaysInWeek, cell % DaysInWeek);
}

// Row -1 is the line of weekday letters, from the top edge down to the first week. Each edge is
// multiplied before it is divided, which spreads the remainder without gaps: a width of 100 has
// its edges at 0, 14, 28, 42, 57, 71, 85 and 100. The corners of a QRect are inclusive, so a cell
// ends one pixel before the next begins.
QRect CMonthGrid::CellRect(int row, int column) const {
    const int heading = fontMetrics().height() + 2;
    const QRect days = rect().adjusted(2, heading + 2, -2, -2);
    // At least 1, because `y` divides by it.
    const int rows = std::max(WeekRowsInMonth(m_date), 1);
    const auto x = [&](int at) { return days.left() + at * days.width() / DaysInWeek; };
    const auto y = [&](int at) { return at < 0 ? 0 : days.top() + at * days.height() / rows; };
    return {QPoint(x(column), y(row)), QPoint(x(column + 1) - 1, y(row + 1) - 1)};
}

QSize CMonthGrid::sizeHint() const {
    return {Scaled(172), Scaled(136)};
}

QSize CMonthGrid::minimumSizeHint() const {
    // Room for two digits in each column, and for seven lines of text: the weekday letters and up
    // to six weeks.
    return {DaysInWeek * (fontMetrics().horizontalAdvance("00") + 5) + 4, 7 * fontMetrics().height() + 6};
}

void CMonthGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The frame starts below the weekday letters. One pixel less at the right and bottom, because
    // `drawRect` draws its outline that much beyond the rectangle's size.
    const QRect frame = rect().adjusted(0, CellRect(0, 0).top() - 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRect(frame);
    for (int column = 0; column < DaysInWeek; ++column) {
        painter.setPen(column == 0 ? color::Red : palette().color(QPalette::ButtonText));
        painter.drawText(CellRect(-1, column), Qt::AlignCenter, QChar("SMTWTFS"[column]));
    }
    for (int day = 1; day <= m_date.DaysInMonth(); ++day) {
        PaintDay(painter, CDateStr(m_date.Year(), m_date.Month(), day));
    }
}

void CMonthGrid::PaintDay(QPainter& painter, const CDateStr& day) const {
    const QRect cell = CellRect(day);
    if (day == m_date) {
        painter.setPen(color::Purple);
        // The empty brush is needed: the painter still holds the base colour from the frame.
        painter.setBrush(hasFocus() ? QBrush(FocusTint) : QBrush());
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    QFont digits = font();
    digits.setBold(day == m_today);
    painter.setFont(digits);
    // Today's blue goes before the red of a Sunday.
    painter.setPen(day == m_today         ? color::Blue
                   : day.DayOfWeek() == 1 ? color::Red
                                          : palette().color(QPalette::ButtonText));
    painter.drawText(cell, Qt::AlignCenter, QString::number(day.Day()));
}

void CMonthGrid::mousePressEvent(QMouseEvent* event) {
    // Another button gives a blank date, which clears the flag and which `MoveTo` ignores.
    const CDateStr day = event->button() == Qt::LeftButton ? DateAt(event->pos()) : CDateStr();
    m_pressedOnDay = day.IsValid();
    MoveTo(day);
}

void CMonthGrid::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // The flag is cleared before the signal goes out, so one press picks once and nothing here is
    // touched after the receivers have run.
    if (std::exchange(m_pressedOnDay, false)) {
        emit DatePicked();
    }
}

void CMonthGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (const CDateStr day = DateAfterKey(m_date, key); day.IsValid()) {
        MoveTo(day);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit DatePicked();
    } else {
        // The base class ignores the key, which passes it on to the parent, so Escape still
        // reaches a dialog.
        QWidget::keyPressEvent(event);
    }
}

void CMonthGrid::MoveTo(const CDateStr& date) {
    // A press on the current day emits no `DateMoved`, but its release still picks the day.
    if (date.IsValid() && date != m_date) {
        SetDate(date);
        emit DateMoved(date);
    }
}

} // namespace zeb
