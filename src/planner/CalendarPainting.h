#pragma once

#include "planner/Holidays.h"
#include "tablelayer/DateStr.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QPainter;

// What the calendar windows draw alike: the colours of days, entry lines behind their markers, the
// month scenes.

namespace zeb {

class CSettings;

namespace color {
inline constexpr QColor Navy{0, 0, 128};
} // namespace color

/// Blue for today, red for a Sunday, else black. A day with entries, in the yearly calendar, is navy
/// when it is today and purple otherwise.
[[nodiscard]] QColor DayColor(const CDateStr& day, const CDateStr& today, bool hasEntries = false);

/// The country whose holidays the settings ask for.
[[nodiscard]] CountryCode CountryOf(const CSettings& settings);

/// The marker of an entry: "marker-appointment", "marker-todo-done" and so on.
[[nodiscard]] QString MarkerOf(bool isAppointment, bool completed);

/// The marker, then `text` cut with an ellipsis, in one line of `line`.
void PaintEntryLine(QPainter& painter, const QRect& line, const QString& marker, const QString& text);

/// Text cut with an ellipsis to the width of `line`, in its middle height.
void PaintClippedText(QPainter& painter, const QRect& line, const QString& text,
                      int flags = Qt::AlignLeft | Qt::AlignVCenter);

/// A month scene fills `area`: it is as high as the area, and wider than any, cut at the sides.
void PaintScene(QPainter& painter, int month, const QRect& area);

/// The purple frame of the current day; a wider one while its widget has the focus.
void PaintCurrentDay(QPainter& painter, const QRect& area, bool focused);

/// The days that an arrow key moves the current day by: one for left and right, a week for up and down;
/// 0 for any other key.
[[nodiscard]] int ArrowStep(int key);

/// The font of the widget, bold.
[[nodiscard]] QFont BoldFont(const QWidget& widget);

/// The bold, centred caption of the period shown, between its "<" and ">" buttons.
[[nodiscard]] QLabel* CalendarTitle();

/// A framed month scene that follows the month it is given.
class CSceneFrame : public QWidget {
public:
    CSceneFrame();

    /// 1 to 12.
    void SetMonth(int month);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_month = 1;
};

} // namespace zeb
