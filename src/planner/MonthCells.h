#pragma once

#include "planner/DayCells.h"

namespace zeb {

/// The day cells of a month as on a wall calendar: under each day's number its appointments and to-do
/// items, with its holiday beside the number.
class CMonthCells : public CDayCells {
    Q_OBJECT

public:
    CMonthCells();

    /// The month of `date`, the current day; `today` is drawn in blue.
    void SetMonth(const CDateStr& date, const CDateStr& today, CountryCode country);

    [[nodiscard]] CDateStr DateAt(QPoint point) const override;
    [[nodiscard]] QRect DayRect(const CDateStr& day) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    [[nodiscard]] CDateStr FirstDay() const override { return m_first; }
    [[nodiscard]] int DayCount() const override { return m_first.DaysInMonth(); }
    [[nodiscard]] QRect DayArea(const CDateStr& day) const override { return DayRect(day); }
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int HeadingHeight() const;
    [[nodiscard]] QRect CellRect(int cell) const;
    void PaintGrid(QPainter& painter) const;
    void PaintDay(QPainter& painter, const CDateStr& day) const;

    CDateStr m_first;
};

} // namespace zeb
