#pragma once

#include "planner/DayCells.h"

namespace zeb {

/// A week as in a desk diary: Monday, Tuesday and Wednesday above, Thursday, Friday and the weekend
/// below. Each day's box has a heading with its weekday and date, then its holiday, appointments and
/// to-do items.
class CWeekBoxes : public CDayCells {
    Q_OBJECT

public:
    CWeekBoxes();

    /// The week of `date`, the current day; `today` is drawn in blue.
    void SetWeek(const CDateStr& date, const CDateStr& today, CountryCode country);

    /// The box of day `index`, 0 for Monday, with its heading above it.
    [[nodiscard]] QRect BoxRect(int index) const;
    [[nodiscard]] CDateStr DateAt(QPoint point) const override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    [[nodiscard]] CDateStr FirstDay() const override { return m_monday; }
    [[nodiscard]] int DayCount() const override { return 7; }
    [[nodiscard]] QRect DayArea(const CDateStr& day) const override {
        return BoxRect(static_cast<int>(day.AsLong() - m_monday.AsLong()));
    }
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int HeadingHeight() const;
    void PaintDay(QPainter& painter, int index) const;

    CDateStr m_monday;
};

} // namespace zeb
