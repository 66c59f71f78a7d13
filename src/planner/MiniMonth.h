#pragma once

#include "tablelayer/DateStr.h"
#include "widgets/AccessibleParts.h"

#include <QWidget>

#include <set>

namespace zeb {

/// A small month calendar under its name: the letters "SMTWTFS" and the days, Sundays red and today
/// blue. Days marked as having entries are purple, or navy when today. A double-click on a day picks it.
/// The current day, when it lies in the month, has a frame, which a click or the arrow keys move. A screen
/// reader finds each day as an item.
class CMiniMonth : public QWidget, public CAccessibleParts {
    Q_OBJECT

public:
    CMiniMonth();

    /// Any day of the month to show.
    void SetMonth(const CDateStr& date, const CDateStr& today);
    void SetMarked(const std::set<DayNumber>* marked);
    /// The day with the frame; none when it lies in another month.
    void SetCurrent(const CDateStr& current);
    [[nodiscard]] bool HoldsDay(const CDateStr& day) const;

    /// The day under a point of this widget; a blank date where there is none.
    [[nodiscard]] CDateStr DateAt(QPoint point) const;
    [[nodiscard]] QRect DayRect(const CDateStr& day) const;

    [[nodiscard]] int PartCount() const override;
    [[nodiscard]] QString PartName(int part) const override;
    [[nodiscard]] QString PartDescription(int part) const override;
    [[nodiscard]] QRect PartRect(int part) const override;
    [[nodiscard]] int CurrentPart() const override;
    [[nodiscard]] bool CanPress() const override { return true; }
    void PressPart(int part) override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void DayPicked(const zeb::CDateStr& day);
    /// A click on a day, or an arrow key for the day before or after the current one or a week before or
    /// after it.
    void DayMoved(const zeb::CDateStr& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// Row -1 holds the letters, under the name.
    [[nodiscard]] QRect CellRect(int row, int column) const;
    [[nodiscard]] int TitleHeight() const;

    CDateStr m_first;
    CDateStr m_today;
    CDateStr m_current;
    const std::set<DayNumber>* m_marked = nullptr;
};

} // namespace zeb
