#pragma once

#include "planner/CalendarDays.h"
#include "widgets/AccessibleParts.h"

#include <QWidget>

#include <optional>
#include <utility>

namespace zeb {

/// A week's appointments as bars on a grid of seven day columns and 24 hour rows, the hours of the
/// working day in navy. A double-click tells the day and the minute under the pointer. A screen reader
/// finds each day as an item, with its appointments' times and descriptions.
class CTimeChart : public QWidget, public CAccessibleParts {
    Q_OBJECT

public:
    CTimeChart();

    void SetWeek(const CDateStr& monday, const CDateStr& today);
    /// They must outlive the widget, or the next call.
    void SetBars(const ChartWeek* week);

    /// The rectangle of the hours and days, without the labels around it.
    [[nodiscard]] QRect ChartRect() const;
    /// Where that minute of day `index` (0 for Monday) is drawn.
    [[nodiscard]] QPoint PointOf(int index, int minute) const;

    /// "Monday 15" to "Sunday 21", or all of them "Mon 15" to "Sun 21" when one of them has no room.
    [[nodiscard]] QStringList DayHeadings() const;

    [[nodiscard]] int PartCount() const override;
    [[nodiscard]] QString PartName(int part) const override;
    [[nodiscard]] QString PartDescription(int part) const override;
    [[nodiscard]] QRect PartRect(int part) const override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    /// `index` is the day, 0 for Monday; `minute` the minute of that day.
    void SlotPicked(int index, int minute);

protected:
    /// A bar's tool tip gives its times and description, which a short bar has no room for.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int ColumnX(int column) const;
    /// The day and minute under a point of the chart; nothing outside it.
    [[nodiscard]] std::optional<std::pair<int, int>> SlotAt(QPoint point) const;
    [[nodiscard]] int MinuteY(int minute) const;
    void PaintGrid(QPainter& painter) const;
    void PaintBars(QPainter& painter) const;
    void PaintLabels(QPainter& painter) const;

    CDateStr m_monday;
    CDateStr m_today;
    const ChartWeek* m_week = nullptr;
};

/// "12:00a-01:00a" for the hour that starts at `hour`.
[[nodiscard]] QString HourLabel(int hour);

} // namespace zeb
