#pragma once

#include "planner/CalendarDays.h"
#include "planner/Holidays.h"

#include <QWidget>

namespace zeb {

/// A week as in a desk diary: Monday, Tuesday and Wednesday above, Thursday, Friday and the weekend
/// below. Each day's box has a heading with its weekday and date, then its holiday, appointments and
/// to-do items, as many as it holds. A double-click on a day picks it.
class CWeekBoxes : public QWidget {
    Q_OBJECT

public:
    CWeekBoxes();

    /// The week of `date`, the current day, which has a frame; the arrow keys move it.
    void SetWeek(const CDateStr& date, const CDateStr& today, CountryCode country);
    /// They must outlive the widget, or the next call.
    void SetEntries(const PeriodEntries* entries);

    /// The box of day `index`, 0 for Monday, with its heading above it.
    [[nodiscard]] QRect BoxRect(int index) const;
    /// The day under a point of this widget; a blank date where there is none.
    [[nodiscard]] CDateStr DateAt(QPoint point) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void DayPicked(const zeb::CDateStr& day);
    /// A click on a day, or an arrow key for the day before or after or a week before or after.
    void DayMoved(const zeb::CDateStr& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int HeadingHeight() const;
    void PaintDay(QPainter& painter, int index) const;

    CDateStr m_monday;
    CDateStr m_current;
    CDateStr m_today;
    CountryCode m_country = CountryCode::UnitedStates;
    const PeriodEntries* m_entries = nullptr;
};

} // namespace zeb
