#pragma once

#include "planner/CalendarDays.h"

#include <span>

namespace zeb {

/// What a double-click on a day of the time chart asks for: to edit the appointment under the pointer,
/// or to add one from `start` to `end`. Neither, when the pointer is in no free time.
struct ChartChoice {
    RecordNumber edit = NoRecord;
    int start = -1; ///< Minutes of the day; -1 for none.
    int end = -1;

    [[nodiscard]] bool IsAddition() const { return start >= 0; }
    bool operator==(const ChartChoice&) const = default;
};

/// The choice at `minute` of a day whose bars stand by start and then end.
///
/// A bar holds the minutes strictly between its start and end; one that starts or ends under the
/// pointer leaves it in free time. In free time the half hour under the pointer is offered: next to the
/// end of the bar before it when it would not reach the bar after it, and the whole gap when that is
/// shorter than half an hour. Before the day's first bar and after its last, the half hour is shortened
/// so that it overlaps nothing and ends by 23:59.
[[nodiscard]] ChartChoice ChooseChartSlot(std::span<const ChartBar> day, int minute);

/// Where a bar stands across its day's column: its lane of `lanes` equal ones, from the left.
struct ChartLane {
    int lane = 0;
    int lanes = 1;

    bool operator==(const ChartLane&) const = default;
};

/// The lanes of a day's bars, which stand by start and then end and are drawn in that order. A bar
/// takes the whole column, as do the others that overlap it, unless a bar drawn later would cover it
/// whole: then it stands beside that one, and the bars that overlap either share the column with them.
[[nodiscard]] std::vector<ChartLane> ChartLanes(std::span<const ChartBar> day);

} // namespace zeb
