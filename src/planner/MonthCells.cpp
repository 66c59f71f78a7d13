/*
 * Paints a month of large day cells with headings, holidays and entries, and finds the day under a
 * point. SetMonth fixes m_first, from which CellRect works out as many rows as the month has
 * weeks. A repaint goes in layers: PaintGrid lays down backgrounds and lines, PaintDay writes each
 * day over them, and the current day's frame comes last. The entries' lines come from the base
 * class through LinesOf.
 */
#include "planner/MonthCells.h"

#include "planner/CalendarPainting.h"
#include "widgets/Look.h"
#include "widgets/Months.h"

#include <QPainter>

namespace zeb {
namespace {

constexpr const char* WeekdayNames[]{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

} // namespace

CMonthCells::CMonthCells() : CDayCells("Days of the month") {}

// Sets m_first before calling SetDays, because FirstDay and DayCount answer from it.
void CMonthCells::SetMonth(const CDateStr& date, const CDateStr& today, CountryCode country) {
    m_first = FirstOfMonth(date);
    SetDays(date, today, country);
}

int CMonthCells::HeadingHeight() const {
    return fontMetrics().height() + Scaled(4);
}

QRect CMonthCells::CellRect(int cell) const {
    // At least one row, so that y() does not divide by zero before a month is set.
    const int rows = std::max(WeekRowsInMonth(m_first), 1);
    const QRect days = rect().adjusted(0, HeadingHeight(), -1, -1);
    const auto x = [&](int at) { return days.left() + at * days.width() / DaysInWeek; };
    const auto y = [&](int at) { return days.top() + at * days.height() / rows; };
    const int row = cell / DaysInWeek;
    const int column = cell % DaysInWeek;
    // Neighbouring cells share their border line, unlike those of the small month, because the
    // grid is drawn along it.
    return {QPoint(x(column), y(row)), QPoint(x(column + 1), y(row + 1))};
}

CDateStr CMonthCells::DateAt(QPoint point) const {
    if (!m_first.IsValid())
        return {};
    for (int cell = 0; cell < WeekRowsInMonth(m_first) * DaysInWeek; ++cell) {
        // Leaves out the right and bottom border, so that a point on a shared line belongs to one
        // cell only, the one to the right or below.
        if (CellRect(cell).adjusted(0, 0, -1, -1).contains(point))
            return DateOfCell(m_first, cell);
    }
    return {};
}

QRect CMonthCells::DayRect(const CDateStr& day) const {
    return CellRect(CellOfDate(day));
}

QSize CMonthCells::sizeHint() const {
    return {Scaled(560), Scaled(270)};
}

QSize CMonthCells::minimumSizeHint() const {
    // Room for seven short weekday names with some air, and for six weeks of two lines each: the
    // day's number and one entry.
    return {fontMetrics().horizontalAdvance("Wed") * 9, HeadingHeight() + 6 * fontMetrics().height() * 2};
}

void CMonthCells::paintEvent(QPaintEvent* /*event*/) {
    if (!m_first.IsValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGrid(painter);
    for (CDateStr day = m_first; day.IsValid() && day.Month() == m_first.Month(); day.NextDay())
        PaintDay(painter, day);
    // The month is taken from the current day itself in SetMonth, so the frame needs no test of
    // the month.
    PaintCurrentDay(painter, DayRect(m_current), hasFocus());
}

void CMonthCells::PaintGrid(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    const int rows = WeekRowsInMonth(m_first);
    painter.setFont(BoldFont(*this));
    for (int column = 0; column < DaysInWeek; ++column) {
        QRect heading = CellRect(column);
        heading.setTop(0);
        heading.setBottom(HeadingHeight() - 1);
        painter.fillRect(heading, QColor(232, 232, 240));
        painter.setPen(column == 0 ? color::Red : QColor(Qt::black));
        const QString name = WeekdayNames[column];
        // Measured with the painter's bold font, which is the one drawn. If one name is too wide,
        // that column alone falls back to three letters, such as "Wed".
        const bool fits = painter.fontMetrics().horizontalAdvance(name) < heading.width() - 4;
        painter.drawText(heading, Qt::AlignCenter, fits ? name : name.left(3));
    }
    // The cells outside the month are greyed before the lines are drawn, as the fill also covers
    // the shared borders.
    for (int cell = 0; cell < rows * DaysInWeek; ++cell) {
        if (!DateOfCell(m_first, cell).IsValid())
            painter.fillRect(CellRect(cell), QColor(244, 244, 244));
    }
    painter.setPen(QColor(128, 128, 128));
    for (int row = 0; row <= rows; ++row) {
        const int y = row < rows ? CellRect(row * DaysInWeek).top() : height() - 1;
        painter.drawLine(0, y, width() - 1, y);
    }
    for (int column = 0; column <= DaysInWeek; ++column) {
        // The right edge needs its own value: cell 7 is the first cell of the second row, so its
        // left side is the left edge again.
        const int x = column < DaysInWeek ? CellRect(column).left() : width() - 1;
        painter.drawLine(x, 0, x, height() - 1);
    }
}

void CMonthCells::PaintDay(QPainter& painter, const CDateStr& day) const {
    const QRect cell = DayRect(day).adjusted(Scaled(3), 1, -Scaled(2), -1);
    const int lineHeight = fontMetrics().height();
    painter.setFont(BoldFont(*this));
    painter.setPen(DayColor(day, m_today));
    const QRect number(cell.left(), cell.top(), cell.width(), lineHeight);
    painter.drawText(number, Qt::AlignLeft | Qt::AlignVCenter, QString::number(day.Day()));
    painter.setFont(font());
    if (const QString holiday = GetHolidayName(day.AsLong(), m_country, HolidayWording::Brief);
        !holiday.isEmpty()) {
        painter.setPen(color::Red);
        // Keeps three digits' width free, so that a long holiday name is clipped before it runs
        // into the day's number.
        const int offset = fontMetrics().horizontalAdvance("000");
        PaintClippedText(painter, number.adjusted(offset, 0, 0, 0), holiday,
                         Qt::AlignRight | Qt::AlignVCenter);
    }
    // A narrow cell shows the start time alone, so that some of the description still fits.
    const bool narrow =
        cell.width() <= Scaled(15) + fontMetrics().horizontalAdvance("00:00a-00:00a Description");
    // The entries start one line down, under the number and the holiday.
    PaintLines(painter, cell.adjusted(0, lineHeight, 0, 0), lineHeight, LinesOf(day, false, narrow));
}

} // namespace zeb
