#pragma once

#include "tablelayer/DateStr.h"

#include <QWidget>

#include <set>

namespace zeb {

/// A small month calendar under its name: the letters "SMTWTFS" and the days, Sundays red and today
/// blue. Days marked as having entries are purple, or navy when today. A double-click on a day picks it.
class CMiniMonth : public QWidget {
    Q_OBJECT

public:
    CMiniMonth();

    /// Any day of the month to show.
    void SetMonth(const CDateStr& date, const CDateStr& today);
    void SetMarked(const std::set<DayNumber>* marked);

    /// The day under a point of this widget; a blank date where there is none.
    [[nodiscard]] CDateStr DateAt(QPoint point) const;
    [[nodiscard]] QRect DayRect(const CDateStr& day) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void DayPicked(const zeb::CDateStr& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// Row -1 holds the letters, under the name.
    [[nodiscard]] QRect CellRect(int row, int column) const;
    [[nodiscard]] int TitleHeight() const;

    CDateStr m_first;
    CDateStr m_today;
    const std::set<DayNumber>* m_marked = nullptr;
};

} // namespace zeb
