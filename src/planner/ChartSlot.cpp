#include "planner/ChartSlot.h"

#include "widgets/DisplayForms.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr int HalfHour = 30;
constexpr int LastMinute = MinutesInDay - 1;

/// The half hour under the pointer, within the free time from `after` to `before`. Where the pointer
/// stands on the start of a bar the half hour before it is offered.
ChartChoice Shortened(int slot, int after, int before) {
    int start = std::max(slot, after);
    int end = std::min({slot + HalfHour, before, LastMinute});
    if (start >= end) {
        end = std::min(before, LastMinute);
        start = std::max(after, end - HalfHour);
    }
    if (start >= end)
        return {};
    return {NoRecord, start, end};
}

/// Between two bars: the latest end before the pointer, and the start of the first bar after it. Bars
/// that overlap may leave no gap at all.
ChartChoice Between(int slot, int previousEnd, int nextStart) {
    const int gap = nextStart - previousEnd;
    if (gap <= 0)
        return {};
    if (gap < HalfHour)
        return {NoRecord, previousEnd, nextStart};
    if (previousEnd >= slot || nextStart - slot < HalfHour)
        return {NoRecord, previousEnd, previousEnd + HalfHour};
    return {NoRecord, slot, slot + HalfHour};
}

} // namespace

ChartChoice ChooseChartSlot(std::span<const ChartBar> day, int minute) {
    if (minute < 0 || minute > LastMinute)
        return {};
    for (const ChartBar& bar : day) {
        if (bar.start < minute && minute < bar.end)
            return {bar.number};
    }
    const int slot = minute / HalfHour * HalfHour;
    const auto next = std::ranges::find_if(day, [&](const ChartBar& bar) { return minute < bar.start; });
    if (next != day.begin() && next != day.end()) {
        const auto before = std::ranges::subrange(day.begin(), next);
        return Between(slot, std::ranges::max(before, {}, &ChartBar::end).end, next->start);
    }
    int after = 0;
    int before = MinutesInDay;
    for (const ChartBar& bar : day) {
        if (bar.end <= minute)
            after = std::max(after, bar.end);
        else
            before = std::min(before, bar.start);
    }
    return Shortened(slot, after, before);
}

std::vector<ChartLane> ChartLanes(std::span<const ChartBar> day) {
    // A bar's lane is the number of later bars that would cover it whole: a bar that covers it is
    // covered whole by fewer, so the two never share a lane.
    std::vector<ChartLane> lanes(day.size());
    for (std::size_t i = 0; i < day.size(); ++i) {
        lanes[i].lane = static_cast<int>(std::count_if(
            day.begin() + static_cast<std::ptrdiff_t>(i) + 1, day.end(),
            [&](const ChartBar& later) { return later.start <= day[i].start && day[i].end <= later.end; }));
    }
    // The bars that overlap one another, also through others, share the lanes of the deepest of them.
    for (std::size_t first = 0; first < day.size();) {
        std::size_t last = first + 1;
        int end = day[first].end;
        while (last < day.size() && (day[last].start < end || day[last].start == day[last - 1].start)) {
            end = std::max(end, day[last].end);
            ++last;
        }
        const auto group = std::span(lanes).subspan(first, last - first);
        const int deepest = std::ranges::max(group, {}, &ChartLane::lane).lane;
        for (ChartLane& lane : group)
            lane.lanes = deepest + 1;
        first = last;
    }
    return lanes;
}

} // namespace zeb
