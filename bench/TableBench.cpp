/*
 * Times the same work on the call log in our table and in SQLite: seeking a phone key, walking by
 * date, rebuilding the indexes and appending with a sync. Both stores come from the one
 * CWorkbench, which is built before the timed loop of whichever benchmark asks for it first.
 * Appends and rewrites stay in those shared stores, so what runs later works on the changed data.
 * The large-set fill stands apart, with a fresh machine and document for each iteration.
 */
#include "Workbench.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <benchmark/benchmark.h>

namespace zeb::bench {
namespace {

// The tag is fetched once, outside the timing, so an iteration costs one seek and one record read.
// Keys are taken in turn and wrap round: with 2,433 keys, seek 2,434 uses the first again. The
// list must not be empty, as its size is the divisor.
void SeekAndRead(benchmark::State& state, CCallsTable& table, const std::vector<std::string>& keys) {
    CDbTag tag = *table.Tag(CallOrder::Phone);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& key = keys[next++ % keys.size()];
        if (tag.Seek(key) != SeekResult::Found)
            state.SkipWithError("A key was not found");
        auto record = table.ReadRecord(tag.RecordNumber());
        benchmark::DoNotOptimize(record);
    }
}

void SeekAndReadOurs(benchmark::State& state) {
    CWorkbench& bench = CWorkbench::Get();
    SeekAndRead(state, bench.Ours(), bench.Keys());
}

void SeekAndReadOursTenTimesTheRows(benchmark::State& state) {
    CWorkbench& bench = CWorkbench::Get();
    // The first call fills the larger table and its keys, which are empty until then. Doing it
    // here keeps that work out of the timed loop.
    CCallsTable& larger = bench.OursLarger();
    SeekAndRead(state, larger, bench.LargerKeys());
}

void SeekAndReadSqlite(benchmark::State& state) {
    CWorkbench& bench = CWorkbench::Get();
    std::size_t next = 0;
    CallRecord call;
    for (auto _ : state) {
        if (!bench.Theirs().SeekAndRead(bench.Keys()[next++ % bench.Keys().size()], call))
            state.SkipWithError("A key was not found");
        benchmark::DoNotOptimize(call);
    }
}

void WalkTagOurs(benchmark::State& state) {
    CCallsTable& table = CWorkbench::Get().Ours();
    for (auto _ : state) {
        auto numbers = table.RecordsInOrder(CallOrder::DateTime);
        benchmark::DoNotOptimize(numbers);
    }
}

void WalkTagSqlite(benchmark::State& state) {
    CSqliteCalls& theirs = CWorkbench::Get().Theirs();
    for (auto _ : state) {
        auto numbers = theirs.WalkByDate();
        benchmark::DoNotOptimize(numbers);
    }
}

void BuildAllTagsOurs(benchmark::State& state) {
    CCallsTable& table = CWorkbench::Get().Ours();
    for (auto _ : state) {
        if (!table.Table().Reindex())
            state.SkipWithError("The tags could not be built");
    }
}

void BuildAllTagsSqlite(benchmark::State& state) {
    CSqliteCalls& theirs = CWorkbench::Get().Theirs();
    for (auto _ : state)
        theirs.RebuildIndexes();
}

void SyncedAppendOurs(benchmark::State& state) {
    CWorkbench& bench = CWorkbench::Get();
    for (auto _ : state) {
        // Taking the spare call, a copy and a rotation of the spares, is timed too, as it is on
        // the SQLite side.
        if (!bench.Ours().AppendRecord(bench.NextCall()))
            state.SkipWithError("A call could not be appended");
    }
}

void SyncedAppendSqlite(benchmark::State& state) {
    CWorkbench& bench = CWorkbench::Get();
    for (auto _ : state)
        bench.Theirs().Append(bench.NextCall());
}

/// A record rewritten in place, which costs the undo journal's frame and its clearing beside the sync.
void SyncedRewriteOurs(benchmark::State& state) {
    CCallsTable& table = CWorkbench::Get().Ours();
    RecordNumber number = 0;
    for (auto _ : state) {
        // Record numbers start at 1 and wrap: 0 gives 1, and with 90,200 records number 90,200
        // gives 1 again.
        number = number % table.Table().RecordCount() + 1;
        Result<StoredRecord<CallRecord>> stored = table.ReadRecord(number);
        if (!stored) {
            state.SkipWithError("A call could not be read");
            // SkipWithError does not leave the loop body, and the lines below need a stored
            // record.
            break;
        }
        stored->record.read = stored->record.read == "Y" ? "N" : "Y";
        if (!table.UpdateRecord(number, stored->record))
            state.SkipWithError("A call could not be rewritten");
    }
}

/// The large set, made and stored in the four tables of a fresh document, as the screenshots use it.
void FillLargeSet(benchmark::State& state) {
    for (auto _ : state) {
        FakePlatform machine;
        CMeroDoc document(machine.platform);
        if (!document.OpenDatabase() || !FillWithSampleData(document, LargeSet, CDateStr(2026, 12, 29)))
            state.SkipWithError("The large set could not be stored");
    }
}

} // namespace

// The reporter in main.cpp finds the times by these exact names, and leaves out a pair without a
// message when either name is missing.
BENCHMARK(SeekAndReadOurs)->Name("SeekAndRead/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(SeekAndReadSqlite)->Name("SeekAndRead/SQLite")->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkTagOurs)->Name("WalkTag/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkTagSqlite)->Name("WalkTag/SQLite")->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildAllTagsOurs)->Name("BuildAllTags/Ours")->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK(BuildAllTagsSqlite)->Name("BuildAllTags/SQLite")->Unit(benchmark::kMicrosecond)->Iterations(3);
// At 200 iterations each, the two append benchmarks take 400 of the 1,000 spares in one pass, so
// none is used twice.
BENCHMARK(SyncedAppendOurs)->Name("SyncedAppend/Ours")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(SyncedAppendSqlite)->Name("SyncedAppend/SQLite")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(SyncedRewriteOurs)->Name("SyncedRewrite/Ours")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(SeekAndReadOursTenTimesTheRows)
    ->Name("SeekAndRead/OursTenTimesTheRows")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FillLargeSet)->Name("SampleData/LargeSet")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace zeb::bench
