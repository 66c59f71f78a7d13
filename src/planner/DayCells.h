#pragma once

#include "planner/CalendarDays.h"
#include "planner/Holidays.h"
#include "widgets/AccessibleParts.h"

#include <QWidget>

namespace zeb {

/// What the day cells of the monthly calendar and the day boxes of the weekly calendar share: the
/// current day, which a click or an arrow key moves and which has a frame; a double-click that picks a
/// day; and the lines of a day, each entry behind its marker, as many as its room holds. A screen reader
/// finds each day as an item named by its date, with all its lines as its description; pressing it picks
/// the day.
class CDayCells : public QWidget, public CAccessibleParts {
    Q_OBJECT

public:
    /// They must outlive the widget, or the next call.
    void SetEntries(const PeriodEntries* entries);

    /// The day under a point of this widget; a blank date where there is none.
    [[nodiscard]] virtual CDateStr DateAt(QPoint point) const = 0;

    [[nodiscard]] int PartCount() const final;
    [[nodiscard]] QString PartName(int part) const final;
    [[nodiscard]] QString PartDescription(int part) const final;
    [[nodiscard]] QRect PartRect(int part) const final;
    [[nodiscard]] int CurrentPart() const final;
    [[nodiscard]] bool CanPress() const final { return true; }
    void PressPart(int part) final;

signals:
    void DayPicked(const zeb::CDateStr& day);
    /// A click on a day, or an arrow key for the day before or after or a week before or after.
    void DayMoved(const zeb::CDateStr& day);

protected:
    explicit CDayCells(const QString& name);

    /// The days shown, from the first on, and where each is drawn.
    [[nodiscard]] virtual CDateStr FirstDay() const = 0;
    [[nodiscard]] virtual int DayCount() const = 0;
    [[nodiscard]] virtual QRect DayArea(const CDateStr& day) const = 0;

    /// `current` is the day with the frame.
    void SetDays(const CDateStr& current, const CDateStr& today, CountryCode country);

    /// One line of a day: an entry behind its marker, or without a marker its holiday.
    struct Line {
        QString marker;
        QString text;
    };
    /// The day's holiday when `withHoliday`, its appointments, then its to-do items. With `startOnly` an
    /// appointment shows only its start, so that a narrow cell still has room for some description.
    [[nodiscard]] std::vector<Line> LinesOf(const CDateStr& day, bool withHoliday, bool startOnly) const;
    /// The lines one under the other from the top of `area`, as many as fit; the last of them says how
    /// many more there are when not all fit.
    void PaintLines(QPainter& painter, const QRect& area, int lineHeight,
                    const std::vector<Line>& lines) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    CDateStr m_current;
    CDateStr m_today;
    CountryCode m_country = CountryCode::UnitedStates;

private:
    const PeriodEntries* m_entries = nullptr;
};

} // namespace zeb
