#pragma once

#include "planner/CalendarDays.h"

#include <QRect>

#include <functional>
#include <set>

class QWidget;

namespace zeb {

/// What the calendar windows and the time chart ask of the program; they never touch the tables. The
/// controller that opens them provides each, and a test its own. One left empty does nothing.
struct CalendarServices {
    /// The entries of the days from `first` to `last`.
    std::function<PeriodEntries(const CDateStr& first, const CDateStr& last)> fill;
    /// The days from `first` to `last` that have entries.
    std::function<std::set<DayNumber>(const CDateStr& first, const CDateStr& last)> mark;
    /// Prints the month or week that holds `date`, with the entries that the window shows.
    std::function<void(const CDateStr& date, const PeriodEntries& entries, QWidget* parent)> printMonth;
    std::function<void(const CDateStr& date, const PeriodEntries& entries, QWidget* parent)> printWeek;

    std::function<ChartWeek(const CDateStr& monday)> fillChart;
    /// Each opens the appointment editor over `parent`, and tells whether anything was stored.
    std::function<bool(RecordNumber number, QWidget* parent)> editAppointment;
    std::function<bool(const CDateStr& day, int start, int end, QWidget* parent)> addAppointment;
    std::function<void(const CDateStr& monday, const ChartWeek& week, QWidget* parent)> printChart;

    /// The main view on the screen, whose size a calendar window takes when it is large enough.
    std::function<QRect()> viewRect;
};

} // namespace zeb
