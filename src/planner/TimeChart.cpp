/*
 * Draws a week as seven columns of a day's 1440 minutes and turns points of the drawing back into
 * a day and a minute. `ChartRect`, `ColumnX` and `MinuteY` hold the geometry that painting, hit
 * testing and the accessible parts share, so a change there moves them all together. It is worked
 * out afresh from the widget's size and font at each call. The bars belong to the caller, and the
 * widget keeps only a pointer to them.
 */
#include "planner/TimeChart.h"

#include "planner/CalendarPainting.h"
#include "planner/ChartSlot.h"
#include "widgets/DisplayForms.h"
#include "widgets/Look.h"
#include "widgets/Months.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace zeb {
namespace {

constexpr const char* WeekdayNames[]{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
constexpr int FirstWorkingHour = 9;
constexpr int EndOfWorkingDay = 17;
constexpr QColor WorkingHours{236, 240, 250};
// A named empty list lets `PartDescription` loop over a reference in either case, without a copy.
const std::vector<ChartBar> NoBars;

} // namespace

QString HourLabel(int hour) {
    // The modulo brings the end of the last hour back to minute 0: hour 23 gives (23 + 1) % 24 =
    // 0.
    return TwelveHourTime(hour * 60) + "-" + TwelveHourTime((hour + 1) % 24 * 60);
}

CTimeChart::CTimeChart() : CAccessibleParts(QAccessible::ListItem) {
    setAccessibleName("Appointments of the week");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Leaves the bars alone, so a change of week needs `SetBars` as well.
void CTimeChart::SetWeek(const CDateStr& monday, const CDateStr& today) {
    m_monday = monday;
    m_today = today;
    update();
}

// Repaints even for the same pointer, since the week behind it may have been filled anew. Null
// means no bars.
void CTimeChart::SetBars(const ChartWeek* week) {
    m_week = week;
    update();
}

// No parts without a valid Monday, so no part is named from a blank date.
int CTimeChart::PartCount() const {
    return m_monday.IsValid() ? 7 : 0;
}

QString CTimeChart::PartName(int part) const {
    const CDateStr day(m_monday.PlusDays(part));
    return day == m_today ? SpokenDate(day) + ", today" : SpokenDate(day);
}

QString CTimeChart::PartDescription(int part) const {
    QStringList bars;
    for (const ChartBar& bar : m_week ? (*m_week)[static_cast<std::size_t>(part)] : NoBars)
        bars << TwelveHourTime(bar.start) + "-" + TwelveHourTime(bar.end) + " " + bar.description;
    return bars.isEmpty() ? QString("no appointments") : bars.join("; ");
}

// Starts at the widget's top, so the day's heading belongs to the part.
QRect CTimeChart::PartRect(int part) const {
    const QRect chart = ChartRect();
    return {QPoint(ColumnX(part), 0), QPoint(ColumnX(part + 1), chart.bottom())};
}

QRect CTimeChart::ChartRect() const {
    const int labels = fontMetrics().horizontalAdvance(HourLabel(23)) + Scaled(8);
    const int heading = QFontMetrics(BoldFont(*this)).height() + Scaled(4);
    // The pixel left free at the right and bottom holds the outline, which `drawRect` draws one
    // pixel beyond the rectangle's own edge.
    return rect().adjusted(labels, heading, -1, -1);
}

// Multiplies before dividing, so rounding does not add up over the week: a width of 703 puts the
// edges at 0, 100, 200, 301, 401, 502, 602 and 703. Column 7 is the right edge of Sunday.
int CTimeChart::ColumnX(int column) const {
    const QRect chart = ChartRect();
    return chart.left() + chart.width() * column / 7;
}

int CTimeChart::MinuteY(int minute) const {
    const QRect chart = ChartRect();
    // With a height of 720, minute 540 (9:00) lies 540 * 720 / 1440 = 270 pixels below the top.
    return chart.top() + static_cast<int>(std::int64_t{minute} * chart.height() / MinutesInDay);
}

QPoint CTimeChart::PointOf(int index, int minute) const {
    return {(ColumnX(index) + ColumnX(index + 1)) / 2, MinuteY(minute)};
}

QSize CTimeChart::sizeHint() const {
    // One line of text for each of the 24 hours, so that the hour labels do not run into each
    // other.
    return {Scaled(620), fontMetrics().height() * 24 + Scaled(24)};
}

QSize CTimeChart::minimumSizeHint() const {
    const int labels = fontMetrics().horizontalAdvance(HourLabel(23)) + Scaled(8);
    // Wide enough for the short headings that `DayHeadings` falls back on.
    return {labels + fontMetrics().horizontalAdvance("Wed 00") * 7, fontMetrics().height() * 24 + Scaled(20)};
}

// Later steps paint over earlier ones: the bars must follow the grid, or its lines would cross
// them.
void CTimeChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintGrid(painter);
    PaintBars(painter);
    PaintLabels(painter);
}

void CTimeChart::PaintGrid(QPainter& painter) const {
    const QRect chart = ChartRect();
    painter.fillRect(chart, Qt::white);
    // Shaded before the lines are drawn, which would otherwise vanish under it.
    painter.fillRect(QRect(QPoint(chart.left(), MinuteY(FirstWorkingHour * 60)),
                           QPoint(chart.right(), MinuteY(EndOfWorkingDay * 60))),
                     WorkingHours);
    painter.setPen(QColor(190, 190, 190));
    // Starts at 1 because the outline below draws the outer edges.
    for (int hour = 1; hour < 24; ++hour)
        painter.drawLine(chart.left(), MinuteY(hour * 60), chart.right(), MinuteY(hour * 60));
    painter.setPen(QColor(128, 128, 128));
    for (int column = 1; column < 7; ++column)
        painter.drawLine(ColumnX(column), chart.top(), ColumnX(column), chart.bottom());
    painter.drawRect(chart);
}

void CTimeChart::PaintBars(QPainter& painter) const {
    if (!m_week)
        return;
    painter.setFont(font());
    for (int column = 0; column < 7; ++column) {
        const std::vector<ChartBar>& bars = (*m_week)[column];
        // One lane for each bar, at the same index; bars that share the time share the column's
        // width.
        const std::vector<ChartLane> lanes = ChartLanes(bars);
        const auto boxOf = [&](std::size_t index) {
            const int left = ColumnX(column) + 2;
            const int width = ColumnX(column + 1) - 2 - left;
            const ChartLane& lane = lanes[index];
            // Both edges come from the same formula, so lanes meet without gaps. A column from 0
            // to 100 has left 2 and width 96, and three lanes have their edges at 2, 34, 66 and
            // 98.
            return QRect(QPoint(left + width * lane.lane / lane.lanes, MinuteY(bars[index].start)),
                         QPoint(left + width * (lane.lane + 1) / lane.lanes, MinuteY(bars[index].end)));
        };
        // Alternates by position in the day's list, which sets each bar off from the next one in
        // the list.
        const auto colourOf = [](std::size_t index) { return index % 2 == 0 ? color::Navy : color::Purple; };
        for (std::size_t index = 0; index < bars.size(); ++index) {
            const QRect box = boxOf(index);
            painter.fillRect(box, colourOf(index));
            // A bar that goes on where another of its colour ends is parted from it by a line.
            for (std::size_t before = 0; before < index; ++before) {
                // The bottom of a box is the pixel of its end minute, so a bar that ends at 10:00
                // and one that starts then have the same value here. The line is drawn only if
                // they also overlap sideways.
                const QRect earlier = boxOf(before);
                if (colourOf(before) == colourOf(index) && earlier.bottom() == box.top() &&
                    earlier.left() < box.right() && box.left() < earlier.right()) {
                    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), Qt::white);
                }
            }
        }
        // A name goes only where its bar shows: the bar drawn after it covers it from its own top.
        painter.setPen(Qt::white);
        // Names wait for a second pass, when every bar of the day is filled and none can paint
        // over them.
        for (std::size_t index = 0; index < bars.size(); ++index) {
            QRect box = boxOf(index);
            if (index + 1 < bars.size() && boxOf(index + 1).intersects(box))
                box.setBottom(std::min(box.bottom(), boxOf(index + 1).top() - 1));
            // A bar too narrow for a few letters would show only the ellipsis.
            if (box.height() >= fontMetrics().height() &&
                box.width() >= fontMetrics().horizontalAdvance("Mmm…"))
                PaintClippedText(painter, box.adjusted(Scaled(3), 0, -Scaled(2), 0), bars[index].description,
                                 Qt::AlignLeft | Qt::AlignTop);
        }
    }
}

void CTimeChart::PaintLabels(QPainter& painter) const {
    const QRect chart = ChartRect();
    painter.setFont(font());
    for (int hour = 0; hour < 24; ++hour) {
        // The end is left out: the row from 16:00 to 17:00 is the last in navy.
        const bool working = hour >= FirstWorkingHour && hour < EndOfWorkingDay;
        painter.setPen(working ? color::Navy : QColor(Qt::black));
        // The height is the difference of two edges, so a label stays centred in its row however
        // the rows are rounded.
        const QRect row(0, MinuteY(hour * 60), chart.left() - Scaled(4),
                        MinuteY(hour * 60 + 60) - MinuteY(hour * 60));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, HourLabel(hour));
    }
    // The hours are labelled even before a week is set; the headings need its dates.
    if (!m_monday.IsValid())
        return;
    painter.setFont(BoldFont(*this));
    const QStringList names = DayHeadings();
    for (int column = 0; column < 7; ++column) {
        const CDateStr day(m_monday.PlusDays(column));
        const QRect heading(ColumnX(column), 0, ColumnX(column + 1) - ColumnX(column), chart.top());
        painter.setPen(DayColor(day, m_today));
        painter.drawText(heading, Qt::AlignCenter, names[column]);
    }
}

QStringList CTimeChart::DayHeadings() const {
    // Measured in the bold font that `PaintLabels` uses, or the widths would not match what is
    // drawn.
    const QFontMetrics metrics(BoldFont(*this));
    QStringList names;
    bool fit = true;
    for (int column = 0; column < 7; ++column) {
        names << QString(WeekdayNames[column]) + " " +
                     QString::number(CDateStr(m_monday.PlusDays(column)).Day());
        fit = fit && metrics.horizontalAdvance(names.back()) <= ColumnX(column + 1) - ColumnX(column) - 4;
    }
    // One heading too long for its column shortens them all, so that the week reads alike.
    if (!fit) {
        for (QString& name : names)
            name.remove(3, name.indexOf(' ') - 3);
    }
    return names;
}

std::optional<std::pair<int, int>> CTimeChart::SlotAt(QPoint point) const {
    const QRect chart = ChartRect();
    if (!chart.contains(point) || chart.height() <= 0)
        return std::nullopt;
    int column = 0;
    // Compares with the drawn edges instead of dividing, so a point near a rounded edge falls in
    // the column that it is seen in.
    while (column < 6 && point.x() >= ColumnX(column + 1))
        ++column;
    // The reverse of `MinuteY`: 271 pixels down a chart 720 high is 271 * 1440 / 720 = minute 542,
    // or 9:02.
    const int minute =
        static_cast<int>(std::int64_t{point.y() - chart.top()} * MinutesInDay / chart.height());
    return std::pair(column, std::min(minute, MinutesInDay - 1));
}

// Lists every bar of the day that covers the minute, whichever lane the pointer is over.
bool CTimeChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !m_week)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QStringList texts;
    if (const auto slot = SlotAt(help->pos())) {
        for (const ChartBar& bar : (*m_week)[slot->first]) {
            // Both ends count, so at the minute where one appointment ends and another starts the
            // tip names both.
            if (bar.start <= slot->second && slot->second <= bar.end)
                texts << TwelveHourTime(bar.start) + "-" + TwelveHourTime(bar.end) + " " + bar.description;
        }
    }
    // Takes away a tip still showing from a bar that the pointer has left.
    if (texts.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), texts.join('\n'), this);
    return true;
}

// Double-clicks on the labels or headings are no slot and go on to the base class.
void CTimeChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto slot = SlotAt(event->position().toPoint()))
        emit SlotPicked(slot->first, slot->second);
    else
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace zeb
