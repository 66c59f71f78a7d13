/*
 * Builds the data that the table benchmarks share: one generated list of 90,000 calls, stored both
 * in our table and in SQLite, and phone keys drawn from that list. This happens once, on the first
 * Get(), in a temporary folder. A separate table of ten times as many calls is made only when it
 * is asked for.
 */
#include "Workbench.h"

#include "dbase/DbBatch.h"
#include "support/SampleData.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace zeb::bench {
namespace {

const CDateStr Today(2026, 12, 29);

std::filesystem::path Subfolder(const QTemporaryDir& folder, const char* name) {
    const std::filesystem::path path = folder.filePath(name).toStdString();
    std::filesystem::create_directories(path);
    return path;
}

/// Appends `count` calls in one batch and keeps the phone keys of some of them.
void Fill(CCallsTable& table, int count, std::vector<std::string>& keys) {
    CSampleData data({10'000, count, 0, 0}, Today);
    CDbBatch batch(table.Table());
    for (int i = 0; i < count; ++i) {
        const CallRecord call = data.NextCall();
        if (!table.AppendRecord(call))
            throw std::runtime_error("Could not append");
        // Every 37th call gives a key, so 900,000 calls give 24,325.
        if (i % 37 == 0)
            keys.push_back(call.phoneUse.toStdString() + '\t');
    }
    if (!batch.Commit() || !table.Table().Flush())
        throw std::runtime_error("Could not store the calls");
    // The fixed seed repeats the same shuffle on each run, and shuffling keeps the seeks from
    // following the order of appending.
    std::ranges::shuffle(keys, std::mt19937(1));
}

} // namespace

CWorkbench& CWorkbench::Get() {
    static CWorkbench workbench;
    return workbench;
}

CWorkbench::CWorkbench() {
    QElapsedTimer timer;
    timer.start();
    CSampleData data(LargeSet, Today);
    std::vector<CallRecord> calls;
    for (int i = 0; i < Calls; ++i)
        calls.push_back(data.NextCall());
    // Drawn from the same generator after the stored calls, the spares continue its sequence.
    for (int i = 0; i < 1000; ++i)
        m_spare.push_back(data.NextCall());
    std::fprintf(stderr, "Made %d calls of the large set in %lld ms\n", Calls, timer.restart());

    if (!m_ours.Open(CDbContext(Subfolder(m_folder, "ours"))))
        throw std::runtime_error("Could not open our table");
    std::vector<std::string> unused;
    {
        CDbBatch batch(m_ours.Table());
        for (const CallRecord& call : calls)
            std::ignore = m_ours.AppendRecord(call);
        if (!batch.Commit() || !m_ours.Table().Flush())
            throw std::runtime_error("Could not store the calls");
    }
    std::fprintf(stderr, "Stored them with their 16 tags in %lld ms\n", timer.restart());

    m_theirs = std::make_unique<CSqliteCalls>(m_folder.filePath("calls.sqlite").toStdString());
    m_theirs->AppendAll(calls);
    std::fprintf(stderr, "SQLite stored them with its 16 indexes in %lld ms\n", timer.restart());
    std::fprintf(stderr, "SQLite's seek: %s\n", m_theirs->SeekPlan().c_str());

    // Indexes 0, 37, 74 and so on up to 89,984 give 2,433 keys, taken from the list that went to
    // both stores.
    for (std::size_t i = 0; i < calls.size(); i += 37)
        m_keys.push_back(calls[i].phoneUse.toStdString() + '\t');
    std::ranges::shuffle(m_keys, std::mt19937(1));
}

CCallsTable& CWorkbench::OursLarger() {
    // An open table marks the set as made, so a later call neither fills it again nor adds its
    // keys twice.
    if (!m_oursLarger.IsOpen()) {
        QElapsedTimer timer;
        timer.start();
        if (!m_oursLarger.Open(CDbContext(Subfolder(m_folder, "larger"))))
            throw std::runtime_error("Could not open the larger table");
        Fill(m_oursLarger, 10 * Calls, m_largerKeys);
        std::fprintf(stderr, "Made and stored %d calls in %lld ms\n", 10 * Calls, timer.elapsed());
    }
    return m_oursLarger;
}

// Hands out the last spare and moves it to the front: from A B C it returns C and leaves C A B.
// The list never shrinks, so after 1,000 calls the same ones come round again.
CallRecord CWorkbench::NextCall() {
    CallRecord call = m_spare.back();
    std::rotate(m_spare.rbegin(), m_spare.rbegin() + 1, m_spare.rend());
    return call;
}

} // namespace zeb::bench
