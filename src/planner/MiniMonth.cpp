/*
 * Draws one month as a small grid and turns clicks, keys and screen-reader presses into signals.
 * SetMonth stores the first of the month, and all cells, parts and hit tests are worked out from
 * it; until it is valid, nothing is painted and there are no parts. The widget does not move its
 * own frame: it emits DayMoved, and the frame changes when SetCurrent is called. Painting and
 * DateAt share CellRect, so a click finds the day that is drawn there.
 */
#include "planner/MiniMonth.h"

#include "planner/CalendarDays.h"
#include "planner/CalendarPainting.h"
#include "widgets/Look.h"
#include "widgets/Months.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zeb {

CMiniMonth::CMiniMonth() : CAccessibleParts(QAccessible::ListItem) {
    setAccessibleName("Month");
}

void CMiniMonth::SetMonth(const CDateStr& date, const CDateStr& today) {
    m_first = FirstOfMonth(date);
    m_today = today;
    setAccessibleName(MonthTitle(m_first));
    update();
}

// Keeps only the pointer, so the set must outlive its use here, and a change inside the set needs
// a repaint. Null means that no day is marked.
void CMiniMonth::SetMarked(const std::set<DayNumber>* marked) {
    m_marked = marked;
    update();
}

// Stores the day before announcing it, because CurrentPart reads m_current.
void CMiniMonth::SetCurrent(const CDateStr& current) {
    m_current = current;
    update();
    AnnounceCurrentPart(*this);
}

bool CMiniMonth::HoldsDay(const CDateStr& day) const {
    return m_first.IsValid() && day.IsValid() && day.Year() == m_first.Year() &&
           day.Month() == m_first.Month();
}

int CMiniMonth::PartCount() const {
    return m_first.IsValid() ? m_first.DaysInMonth() : 0;
}

// Parts count from 0, so part 0 is the 1st of the month and part 14 the 15th.
QString CMiniMonth::PartName(int part) const {
    const CDateStr day(m_first.PlusDays(part));
    return day == m_today ? SpokenDate(day) + ", today" : SpokenDate(day);
}

QString CMiniMonth::PartDescription(int part) const {
    const bool marked = m_marked && m_marked->contains(m_first.PlusDays(part));
    return marked ? "has entries" : "";
}

QRect CMiniMonth::PartRect(int part) const {
    return DayRect(CDateStr(m_first.PlusDays(part)));
}

// Gives -1 when the current day is blank or lies in another month.
int CMiniMonth::CurrentPart() const {
    return HoldsDay(m_current) ? m_current.Day() - 1 : -1;
}

void CMiniMonth::PressPart(int part) {
    emit DayPicked(CDateStr(m_first.PlusDays(part)));
}

// Tries the cells one by one. A cell before the 1st or after the last day gives a blank date, as
// do the title and the row of letters, which no tested cell covers.
CDateStr CMiniMonth::DateAt(QPoint point) const {
    if (!m_first.IsValid())
        return {};
    for (int cell = 0; cell < WeekRowsInMonth(m_first) * DaysInWeek; ++cell) {
        if (CellRect(cell / DaysInWeek, cell % DaysInWeek).contains(point))
            return DateOfCell(m_first, cell);
    }
    return {};
}

// Works from the day alone and does not check its month, so callers test HoldsDay first where the
// day may lie elsewhere.
QRect CMiniMonth::DayRect(const CDateStr& day) const {
    const int cell = CellOfDate(day);
    return CellRect(cell / DaysInWeek, cell % DaysInWeek);
}

int CMiniMonth::TitleHeight() const {
    return fontMetrics().height() + 2;
}

QRect CMiniMonth::CellRect(int row, int column) const {
    // Always room for six weeks, so that the months of a year line up.
    const QRect days = rect().adjusted(1, TitleHeight(), -1, -1);
    // Multiplying before dividing spreads the rounding, so no strip is left at the edge: at a
    // width of 148 the first six columns are 21 wide and the last 22.
    const auto x = [&](int at) { return days.left() + at * days.width() / DaysInWeek; };
    // Seven rows share the height; the + 1 puts row -1, the letters, at the top and the first week
    // below it.
    const auto y = [&](int at) { return days.top() + (at + 1) * days.height() / 7; };
    return {QPoint(x(column), y(row)), QPoint(x(column + 1) - 1, y(row + 1) - 1)};
}

QSize CMiniMonth::sizeHint() const {
    return {Scaled(150), minimumSizeHint().height() + Scaled(8)};
}

QSize CMiniMonth::minimumSizeHint() const {
    // A line for the letters and one for each of six weeks, none on top of the next.
    const QFontMetrics metrics = fontMetrics();
    return {(metrics.horizontalAdvance("00") + Scaled(6)) * DaysInWeek + 2,
            TitleHeight() + metrics.height() * 7 + 2};
}

void CMiniMonth::paintEvent(QPaintEvent* /*event*/) {
    if (!m_first.IsValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect().adjusted(0, TitleHeight() - 1, 0, 0), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, TitleHeight() - 1, -1, -1));
    painter.setFont(BoldFont(*this));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width(), TitleHeight()), Qt::AlignCenter, MonthTitle(m_first));
    painter.setFont(font());
    const QString letters = "SMTWTFS";
    for (int column = 0; column < DaysInWeek; ++column) {
        painter.setPen(column == 0 ? color::Red : QColor(Qt::black));
        painter.drawText(CellRect(-1, column), Qt::AlignCenter, letters.mid(column, 1));
    }
    // Stops at the month's end; the validity test also ends the loop should NextDay run out of
    // dates.
    for (CDateStr day = m_first; day.IsValid() && day.Month() == m_first.Month(); day.NextDay()) {
        const bool marked = m_marked && m_marked->contains(day.AsLong());
        painter.setPen(DayColor(day, m_today, marked));
        painter.setFont(marked ? BoldFont(*this) : font());
        painter.drawText(DayRect(day), Qt::AlignCenter, QString::number(day.Day()));
    }
    // Today has a frame of its colour as well, which is found at a glance among a year of days.
    if (HoldsDay(m_today)) {
        painter.setPen(color::Blue);
        // One less each way, since drawRect with a thin pen covers a pixel more than the
        // rectangle's size.
        painter.drawRect(DayRect(m_today).adjusted(0, 0, -1, -1));
    }
    if (HoldsDay(m_current))
        PaintCurrentDay(painter, DayRect(m_current), hasFocus());
}

void CMiniMonth::mousePressEvent(QMouseEvent* event) {
    // A press on the day that is already current emits nothing. The base class gets the event in
    // either case.
    if (const CDateStr day = DateAt(event->position().toPoint());
        event->button() == Qt::LeftButton && day.IsValid() && day != m_current)
        emit DayMoved(day);
    QWidget::mousePressEvent(event);
}

void CMiniMonth::keyPressEvent(QKeyEvent* event) {
    // The new day may lie in another month, as the day before the 1st does. Other keys go to the
    // base class, so that a parent can still use them.
    if (const int days = ArrowStep(event->key()); days != 0 && m_current.IsValid())
        emit DayMoved(CDateStr(m_current.PlusDays(days)));
    else
        QWidget::keyPressEvent(event);
}

// The frame is painted according to hasFocus(), so gaining or losing the focus needs a repaint.
void CMiniMonth::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CMiniMonth::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void CMiniMonth::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const CDateStr day = DateAt(event->position().toPoint()); day.IsValid())
        emit DayPicked(day);
    else
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace zeb
