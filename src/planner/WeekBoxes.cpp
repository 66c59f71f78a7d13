/*
 * Draws a week as seven boxes in three columns and finds the day under a point. SetWeek() fixes
 * the Monday that every date here is counted from. BoxRect() is the one source of the layout, so
 * painting, hit-testing and DayArea() agree.
 */
#include "planner/WeekBoxes.h"

#include "planner/CalendarPainting.h"
#include "widgets/Look.h"

#include <QPainter>

namespace zeb {
namespace {

constexpr const char* WeekdayNames[]{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

} // namespace

CWeekBoxes::CWeekBoxes() : CDayCells("Days of the week") {}

void CWeekBoxes::SetWeek(const CDateStr& date, const CDateStr& today, CountryCode country) {
    // FirstDay() and DayArea() answer from m_monday, so it is set before the base class gets the
    // new days.
    m_monday = MondayOf(date);
    SetDays(date, today, country);
}

int CWeekBoxes::HeadingHeight() const {
    return QFontMetrics(BoldFont(*this)).height() + 2;
}

QRect CWeekBoxes::BoxRect(int index) const {
    const int gap = Scaled(6);
    const QRect area = rect().adjusted(1, 0, -1, -1);
    // Each step includes the gap after the column, so the width counts one gap extra. Width 300
    // and gap 6 give steps of 102 and boxes at 0 to 96, 102 to 198 and 204 to 300.
    const auto x = [&](int column) { return area.left() + column * (area.width() + gap) / 3; };
    const auto y = [&](int quarter) { return area.top() + quarter * (area.height() + gap) / 4; };
    // Monday to Friday are two quarters high; the weekend shares the lower half of the last
    // column. Friday, index 4, gets column 1 and quarters 2 to 4; Sunday, index 6, gets column 2
    // and the last quarter.
    const int column = index < 5 ? index % 3 : 2;
    const int top = index < 5 ? index / 3 * 2 : index - 3;
    const int bottom = index < 5 ? top + 2 : top + 1;
    return {QPoint(x(column), y(top)), QPoint(x(column + 1) - gap, y(bottom) - gap)};
}

CDateStr CWeekBoxes::DateAt(QPoint point) const {
    for (int index = 0; index < 7; ++index) {
        if (BoxRect(index).contains(point))
            return CDateStr(m_monday.PlusDays(index));
    }
    // A point in a gap between boxes belongs to no day.
    return {};
}

QSize CWeekBoxes::sizeHint() const {
    return {Scaled(560), Scaled(270)};
}

QSize CWeekBoxes::minimumSizeHint() const {
    return {QFontMetrics(BoldFont(*this)).horizontalAdvance("Wednesday  Sep 30, 2026") * 3 + Scaled(20),
            HeadingHeight() * 4 + fontMetrics().height() * 8};
}

void CWeekBoxes::paintEvent(QPaintEvent* /*event*/) {
    if (!m_monday.IsValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < 7; ++index)
        PaintDay(painter, index);
    // The current day can lie outside the week, and then no frame is drawn.
    const int current = m_current.AsLong() - m_monday.AsLong();
    if (current >= 0 && current < 7)
        PaintCurrentDay(painter, BoxRect(current).adjusted(0, HeadingHeight(), 0, 0), hasFocus());
}

void CWeekBoxes::PaintDay(QPainter& painter, int index) const {
    const CDateStr day(m_monday.PlusDays(index));
    const QRect whole = BoxRect(index);
    const QRect heading(whole.left(), whole.top(), whole.width(), HeadingHeight());
    const QRect box = whole.adjusted(0, HeadingHeight(), 0, 0);
    painter.setFont(BoldFont(*this));
    painter.setPen(DayColor(day, m_today));
    PaintClippedText(painter, heading.adjusted(2, 0, 0, 0),
                     QString(WeekdayNames[index]) + "  " + day.Format("MMM DD, CCYY"));
    painter.setFont(font());
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(128, 128, 128));
    // The outline takes one pixel more than the rectangle's size, hence the smaller rectangle.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    PaintLines(painter, box.adjusted(Scaled(3), 2, -Scaled(3), -2), fontMetrics().height() + 1,
               LinesOf(day, true, false));
}

} // namespace zeb
