// The lists on the large set: a re-sort, a filter and a Find over all fields of all 90,000 calls. Compare
// them with StartUp/EmptyTables of the startup benchmarks: a start with empty tables to the first painted
// window.

#include "lists/ListFill.h"
#include "lists/RecordMatcher.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <benchmark/benchmark.h>

namespace zeb {
namespace {

/// The large set in a home of its own, made once for all the list benchmarks.
struct LargeLists : FakePlatform {
    LargeLists() {
        if (!document.OpenDatabase() || !FillWithSampleData(document, LargeSet, CDateStr(2027, 3, 15)))
            throw std::runtime_error("The large set could not be made");
    }

    static LargeLists& Get() {
        static LargeLists lists;
        return lists;
    }

    CMeroDoc document{platform};
};

void ListsResortCalls(benchmark::State& state) {
    CMeroDoc& document = LargeLists::Get().document;
    std::size_t rows = 0;
    for (auto _ : state)
        rows = CallListRows(document, {.order = CallOrder::LastName}).numbers.size();
    state.counters["rows"] = static_cast<double>(rows);
}

void ListsFilterCalls(benchmark::State& state) {
    CMeroDoc& document = LargeLists::Get().document;
    CallListRequest request{.order = CallOrder::LastName};
    request.filter.answer = AnswerFilter::Unanswered;
    request.filter.range = {CallRangeField::Business, "A", "M"};
    std::size_t rows = 0;
    for (auto _ : state)
        rows = CallListRows(document, request).numbers.size();
    state.counters["rows"] = static_cast<double>(rows);
}

/// A text that no call holds, so that every field of every call is read and tested.
void ListsFindAllFields(benchmark::State& state) {
    CMeroDoc& document = LargeLists::Get().document;
    const RecordNumbers rows = CallListRows(document, {}).numbers;
    const CRecordMatcher matcher(document.Calls(), true, 0, "ZQXJW");
    std::ptrdiff_t found = 0;
    for (auto _ : state)
        found = std::ranges::count(matcher.Matching(rows), true);
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["found"] = static_cast<double>(found);
}

BENCHMARK(ListsResortCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(ListsFilterCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(ListsFindAllFields)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb
