/*
 * Treats the days a derived widget shows as numbered parts, part n being the first day plus n, and
 * builds each day's text lines from its holiday and entries. The screen reader's description and
 * any painting share LinesOf, so both follow the same order of lines. Keys and clicks don't move
 * the current day themselves: they emit a signal, and the day changes here only when SetDays is
 * called.
 */
#include "planner/DayCells.h"

#include "planner/CalendarPainting.h"
#include "widgets/DisplayForms.h"
#include "widgets/Look.h"
#include "widgets/Months.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zeb {

CDayCells::CDayCells(const QString& name) : CAccessibleParts(QAccessible::ListItem) {
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

// Only the pointer is kept. With null the days still show their holidays.
void CDayCells::SetEntries(const PeriodEntries* entries) {
    m_entries = entries;
    update();
}

// The members are set before AnnounceCurrentPart, because CurrentPart works out the part from
// m_current.
void CDayCells::SetDays(const CDateStr& current, const CDateStr& today, CountryCode country) {
    m_current = current;
    m_today = today;
    m_country = country;
    setAccessibleDescription(current.Format("MMM DD, CCYY"));
    update();
    AnnounceCurrentPart(*this);
}

// A blank first day means that no days are shown yet, so no part can be asked for.
int CDayCells::PartCount() const {
    return FirstDay().IsValid() ? DayCount() : 0;
}

QString CDayCells::PartName(int part) const {
    const CDateStr day(FirstDay().PlusDays(part));
    return day == m_today ? SpokenDate(day) + ", today" : SpokenDate(day);
}

// The marker's "-done" ending is turned into words here, since a listener can't see the marker.
// Appointments give their full times, not just the start.
QString CDayCells::PartDescription(int part) const {
    QStringList said;
    for (const Line& line : LinesOf(CDateStr(FirstDay().PlusDays(part)), true, false))
        said << (line.marker.endsWith("-done") ? line.text + " (completed)" : line.text);
    return said.isEmpty() ? QString("nothing planned") : said.join("; ");
}

QRect CDayCells::PartRect(int part) const {
    return DayArea(CDateStr(FirstDay().PlusDays(part)));
}

int CDayCells::CurrentPart() const {
    // Day numbers are subtracted: with the 1st as first day, the 31st is part 30. A current day
    // outside the days shown gives -1.
    const auto part = static_cast<int>(m_current.AsLong() - FirstDay().AsLong());
    return m_current.IsValid() && part >= 0 && part < PartCount() ? part : -1;
}

void CDayCells::PressPart(int part) {
    emit DayPicked(CDateStr(FirstDay().PlusDays(part)));
}

std::vector<CDayCells::Line> CDayCells::LinesOf(const CDateStr& day, bool withHoliday, bool startOnly) const {
    std::vector<Line> lines;
    if (withHoliday) {
        if (QString holiday = GetHolidayName(day.AsLong(), m_country, HolidayWording::Brief);
            !holiday.isEmpty())
            lines.push_back({QString(), std::move(holiday)});
    }
    if (!m_entries)
        return lines;
    for (const auto* entry : m_entries->AppointmentsOn(day)) {
        const QString times = startOnly ? TwelveHourTime(entry->start) : CalendarTimes(*entry);
        lines.push_back({MarkerOf(true, entry->completed), times + " " + entry->description});
    }
    for (const auto* entry : m_entries->ToDosOn(day))
        lines.push_back({MarkerOf(false, entry->completed), entry->description});
    return lines;
}

void CDayCells::PaintLines(QPainter& painter, const QRect& area, int lineHeight,
                           const std::vector<Line>& lines) const {
    // Whole lines only: a height of 50 with lines of 12 gives room for 4.
    const int room = lineHeight > 0 ? area.height() / lineHeight : 0;
    const int count = static_cast<int>(lines.size());
    for (int line = 0; line < room && line < count; ++line) {
        const QRect place(area.left(), area.top() + line * lineHeight, area.width(), lineHeight);
        // A text without a marker starts where the texts behind the markers do.
        const QRect unmarked = place.adjusted(Scaled(15), 0, 0, 0);
        painter.setPen(Qt::black);
        if (line == room - 1 && count > room) {
            PaintClippedText(painter, unmarked, QString("%1 more ...").arg(count - line));
        } else if (lines[line].marker.isEmpty()) {
            // LinesOf gives only a holiday an empty marker, which is what makes it red. The pen
            // goes back to black for each line.
            painter.setPen(color::Red);
            PaintClippedText(painter, unmarked, lines[line].text);
        } else {
            PaintEntryLine(painter, place, lines[line].marker, lines[line].text);
        }
    }
}

void CDayCells::keyPressEvent(QKeyEvent* event) {
    if (const int days = ArrowStep(event->key()))
        emit DayMoved(CDateStr(m_current.PlusDays(days)));
    else
        QWidget::keyPressEvent(event);
}

void CDayCells::mousePressEvent(QMouseEvent* event) {
    // Pressing the current day emits nothing. Qt sends a press before a double-click, so a
    // double-click on another day emits DayMoved first and DayPicked after it.
    if (const CDateStr day = DateAt(event->position().toPoint()); day.IsValid() && day != m_current)
        emit DayMoved(day);
    QWidget::mousePressEvent(event);
}

void CDayCells::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const CDateStr day = DateAt(event->position().toPoint()); day.IsValid())
        emit DayPicked(day);
    else
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace zeb
