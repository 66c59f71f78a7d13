#pragma once

#include "tablelayer/Records.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zeb::bench {

/// The call log as SQLite would keep it: the same fields, the same 16 orders as expression indexes
/// (partial where our tags leave deleted records out), and every commit synced.
class CSqliteCalls {
public:
    explicit CSqliteCalls(const std::string& path);
    CSqliteCalls(const CSqliteCalls&) = delete;
    CSqliteCalls& operator=(const CSqliteCalls&) = delete;
    ~CSqliteCalls();

    /// In one transaction.
    void AppendAll(const std::vector<CallRecord>& calls);

    /// In a transaction of its own, synced.
    void Append(const CallRecord& call);

    /// The first live call whose phone key is at or after `key`, read into a record; false when none.
    bool SeekAndRead(const std::string& key, CallRecord& call);

    /// The live calls in date order.
    [[nodiscard]] std::vector<std::int64_t> WalkByDate();

    void RebuildIndexes();

    /// How SQLite goes about the seek, for the reader of the results.
    [[nodiscard]] std::string SeekPlan();

private:
    void Execute(const char* sql);
    void Bind(sqlite3_stmt* statement, const CallRecord& call);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_seek = nullptr;
    sqlite3_stmt* m_walk = nullptr;
};

} // namespace zeb::bench
