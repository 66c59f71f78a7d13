#pragma once

#include "tablelayer/DateStr.h"
#include "widgets/AccessibleParts.h"

#include <QWidget>

namespace zeb {

/// The days of one month under the letters "SMTWTFS": Sundays red, today blue, and a purple frame around
/// the current date. A press or the arrow, Page Up and Page Down keys move the frame. A screen reader finds
/// each day as an item.
class CMonthGrid : public QWidget, public CAccessibleParts {
    Q_OBJECT

public:
    CMonthGrid();

    [[nodiscard]] const CDateStr& Date() const { return m_date; }
    void SetDate(const CDateStr& date);
    void SetToday(const CDateStr& today);

    /// The day under a point of this widget; a blank date where there is none.
    [[nodiscard]] CDateStr DateAt(QPoint point) const;
    /// The cell of a day of the month shown.
    [[nodiscard]] QRect CellRect(const CDateStr& date) const;

    [[nodiscard]] int PartCount() const override;
    [[nodiscard]] QString PartName(int part) const override;
    [[nodiscard]] QString PartDescription(int part) const override;
    [[nodiscard]] QRect PartRect(int part) const override;
    [[nodiscard]] int CurrentPart() const override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    /// The user has moved the frame.
    void DateMoved(const zeb::CDateStr& date);
    /// The user has finished a click on the framed day, or pressed Enter or the space key.
    void DatePicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Row -1 holds the weekday letters.
    [[nodiscard]] QRect CellRect(int row, int column) const;
    void PaintDay(QPainter& painter, const CDateStr& day) const;
    void MoveTo(const CDateStr& date);

    CDateStr m_date;
    CDateStr m_today;
    bool m_pressedOnDay = false;
};

} // namespace zeb
