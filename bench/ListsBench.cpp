// The lists on the large and the huge set: a re-sort, a filter and a Find over all fields of all calls.

#include "lists/ListFill.h"
#include "lists/RecordMatcher.h"
#include "sets/SampleSets.h"

#include <benchmark/benchmark.h>

namespace zeb {
namespace {

void ListsResortCalls(benchmark::State& state, BenchSet set) {
    CMeroDoc& document = Organiser(set).document;
    std::size_t rows = 0;
    for (auto _ : state)
        rows = CallListRows(document, {.order = CallOrder::LastName}).numbers.size();
    state.counters["rows"] = static_cast<double>(rows);
}

void ListsFilterCalls(benchmark::State& state, BenchSet set) {
    CMeroDoc& document = Organiser(set).document;
    CallListRequest request{.order = CallOrder::LastName};
    request.filter.answer = AnswerFilter::Unanswered;
    request.filter.range = {CallRangeField::Business, "A", "M"};
    std::size_t rows = 0;
    for (auto _ : state)
        rows = CallListRows(document, request).numbers.size();
    state.counters["rows"] = static_cast<double>(rows);
}

/// A text that no call holds, so that every field of every call is read and tested.
void ListsFindAllFields(benchmark::State& state, BenchSet set) {
    CMeroDoc& document = Organiser(set).document;
    const RecordNumbers rows = CallListRows(document, {}).numbers;
    const CRecordMatcher matcher(document.Calls(), true, 0, "ZQXJW");
    std::ptrdiff_t found = 0;
    for (auto _ : state)
        found = std::ranges::count(matcher.Matching(rows), true);
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["found"] = static_cast<double>(found);
}

BENCHMARK_CAPTURE(ListsResortCalls, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListsResortCalls, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListsFilterCalls, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListsFilterCalls, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListsFindAllFields, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListsFindAllFields, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb
