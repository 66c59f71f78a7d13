#pragma once

#include "planner/CalendarDays.h"
#include "planner/Holidays.h"

#include <QWidget>

namespace zeb {

/// The day cells of a month as on a wall calendar: under each day's number its holiday, appointments and
/// to-do items, each behind its marker, as many as the cell holds. A double-click on a day picks it.
class CMonthCells : public QWidget {
    Q_OBJECT

public:
    CMonthCells();

    /// `date` is the current day, which has a frame; the arrow keys move it.
    void SetMonth(const CDateStr& date, const CDateStr& today, CountryCode country);
    /// They must outlive the widget, or the next call.
    void SetEntries(const PeriodEntries* entries);

    /// The day under a point of this widget; a blank date where there is none.
    [[nodiscard]] CDateStr DateAt(QPoint point) const;
    [[nodiscard]] QRect DayRect(const CDateStr& day) const;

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
    [[nodiscard]] QRect CellRect(int cell) const;
    void PaintDay(QPainter& painter, const CDateStr& day) const;
    /// The lines of a day's entries under its number, each a marker and a text.
    [[nodiscard]] std::vector<std::pair<QString, QString>> LinesOf(const CDateStr& day, int width) const;

    CDateStr m_first;
    CDateStr m_current;
    CDateStr m_today;
    CountryCode m_country = CountryCode::UnitedStates;
    const PeriodEntries* m_entries = nullptr;
};

} // namespace zeb
