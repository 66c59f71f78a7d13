// Filling the calendars from the large set, against a start with empty tables.

#include "planner/CalendarDays.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Months.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace zeb {
namespace {

/// The large set in a home of its own, made once for all the calendar benchmarks.
struct LargeCalendar : FakePlatform {
    // The body runs after the member initialisers, so `today` and `document` are ready here. If
    // the open fails, the fill is not tried. After a throw the static in Get() counts as not yet
    // made, and the next call starts again.
    LargeCalendar() {
        if (!document.OpenDatabase() || !FillWithSampleData(document, LargeSet, today))
            throw std::runtime_error("The large set could not be made");
    }

    static LargeCalendar& Get() {
        static LargeCalendar calendar;
        return calendar;
    }

    // Built from the `clock` of the base, which exists before the members of this struct.
    CDateStr today = CDateStr::Today(clock);
    CMeroDoc document{platform};
};

void CalendarStartWithEmptyTables(benchmark::State& state) {
    for (auto _ : state) {
        // Making the platform is kept out of the time. The document and the platform are destroyed
        // at the end of the round with the clock running, so that part does count.
        state.PauseTiming();
        auto machine = std::make_unique<FakePlatform>();
        state.ResumeTiming();
        CMeroDoc document(machine->platform);
        benchmark::DoNotOptimize(document.OpenDatabase());
    }
}

void FillWeek(benchmark::State& state) {
    LargeCalendar& calendar = LargeCalendar::Get();
    const CDateStr monday = MondayOf(calendar.today);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPeriod(calendar.document, monday, CDateStr(monday.PlusDays(6))));
}

void FillMonth(benchmark::State& state) {
    LargeCalendar& calendar = LargeCalendar::Get();
    const CDateStr first = FirstOfMonth(calendar.today);
    // The first day is itself one of the days, hence the 1 taken off: in a month of 30 days, 29
    // are added to the 1st, which gives the 30th.
    const CDateStr last(first.PlusDays(first.DaysInMonth() - 1));
    std::size_t entries = 0;
    for (auto _ : state) {
        const PeriodEntries month = ReadPeriod(calendar.document, first, last);
        entries = month.appointments.size() + month.toDos.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}

void FillYear(benchmark::State& state) {
    LargeCalendar& calendar = LargeCalendar::Get();
    const int year = calendar.today.Year();
    std::size_t days = 0;
    for (auto _ : state)
        days = ReadMarkedDays(calendar.document, CDateStr(year, 1, 1), CDateStr(year, 12, 31)).size();
    state.counters["days"] = static_cast<double>(days);
}

void FillChartWeek(benchmark::State& state) {
    LargeCalendar& calendar = LargeCalendar::Get();
    // Finding the Monday is inside the timed loop here, while FillWeek does it once beforehand.
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadChartWeek(calendar.document, MondayOf(calendar.today)));
}

BENCHMARK(CalendarStartWithEmptyTables)->Unit(benchmark::kMillisecond);
BENCHMARK(FillWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(FillMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(FillYear)->Unit(benchmark::kMillisecond);
BENCHMARK(FillChartWeek)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb
