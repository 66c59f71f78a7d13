#include "planner/WeekBoxes.h"

#include "planner/CalendarPainting.h"
#include "widgets/Look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zeb {
namespace {

constexpr const char* WeekdayNames[]{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

} // namespace

CWeekBoxes::CWeekBoxes() {
    setAccessibleName("Days of the week");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

void CWeekBoxes::SetWeek(const CDateStr& date, const CDateStr& today, CountryCode country) {
    m_monday = MondayOf(date);
    m_current = date;
    setAccessibleDescription(date.Format("MMM DD, CCYY"));
    m_today = today;
    m_country = country;
    update();
}

void CWeekBoxes::SetEntries(const PeriodEntries* entries) {
    m_entries = entries;
    update();
}

int CWeekBoxes::HeadingHeight() const {
    return QFontMetrics(BoldFont(*this)).height() + 2;
}

QRect CWeekBoxes::BoxRect(int index) const {
    const int gap = Scaled(6);
    const QRect area = rect().adjusted(1, 0, -1, -1);
    const auto x = [&](int column) { return area.left() + column * (area.width() + gap) / 3; };
    const auto y = [&](int quarter) { return area.top() + quarter * (area.height() + gap) / 4; };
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
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    std::vector<std::pair<QString, QString>> lines;
    if (const QString holiday = GetHolidayName(day.AsLong(), m_country, HolidayWording::Brief);
        !holiday.isEmpty())
        lines.emplace_back(QString(), holiday);
    if (m_entries) {
        for (const auto* entry : m_entries->AppointmentsOn(day))
            lines.emplace_back(MarkerOf(true, entry->completed),
                               CalendarTimes(*entry) + " " + entry->description);
        for (const auto* entry : m_entries->ToDosOn(day))
            lines.emplace_back(MarkerOf(false, entry->completed), entry->description);
    }
    const int lineHeight = fontMetrics().height() + 1;
    const QRect inner = box.adjusted(Scaled(3), 2, -Scaled(3), -2);
    const int room = inner.height() / lineHeight;
    for (int line = 0; line < room && line < static_cast<int>(lines.size()); ++line) {
        const QRect place(inner.left(), inner.top() + line * lineHeight, inner.width(), lineHeight);
        painter.setPen(Qt::black);
        if (line == room - 1 && static_cast<int>(lines.size()) > room) {
            PaintClippedText(painter, place.adjusted(Scaled(15), 0, 0, 0),
                             QString("%1 more ...").arg(lines.size() - line));
        } else if (lines[line].first.isEmpty()) {
            painter.setPen(color::Red);
            PaintClippedText(painter, place.adjusted(Scaled(15), 0, 0, 0), lines[line].second);
        } else {
            PaintEntryLine(painter, place, lines[line].first, lines[line].second);
        }
    }
}

void CWeekBoxes::keyPressEvent(QKeyEvent* event) {
    if (const int days = ArrowStep(event->key()))
        emit DayMoved(CDateStr(m_current.PlusDays(days)));
    else
        QWidget::keyPressEvent(event);
}

void CWeekBoxes::mousePressEvent(QMouseEvent* event) {
    if (const CDateStr day = DateAt(event->position().toPoint()); day.IsValid() && day != m_current)
        emit DayMoved(day);
    QWidget::mousePressEvent(event);
}

void CWeekBoxes::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const CDateStr day = DateAt(event->position().toPoint()); day.IsValid())
        emit DayPicked(day);
    else
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace zeb
