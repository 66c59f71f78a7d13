#pragma once

#include "SqliteCalls.h"
#include "tablelayer/Tables.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace zeb::bench {

/// The call log of the large sample set, once in our tables and once in SQLite, made on first use.
class CWorkbench {
public:
    static constexpr int Calls = 90'000;

    [[nodiscard]] static CWorkbench& Get();

    [[nodiscard]] CCallsTable& Ours() { return m_ours; }
    [[nodiscard]] CSqliteCalls& Theirs() { return *m_theirs; }

    /// Ten times as many calls, in our tables only.
    [[nodiscard]] CCallsTable& OursLarger();

    /// Phone keys of calls that exist, in random order: the number and a TAB.
    [[nodiscard]] const std::vector<std::string>& Keys() const { return m_keys; }
    [[nodiscard]] const std::vector<std::string>& LargerKeys() const { return m_largerKeys; }

    /// A call that is not yet in either table.
    [[nodiscard]] CallRecord NextCall();

private:
    CWorkbench();

    QTemporaryDir m_folder;
    CCallsTable m_ours;
    std::unique_ptr<CSqliteCalls> m_theirs;
    CCallsTable m_oursLarger;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_largerKeys;
    std::vector<CallRecord> m_spare;
};

} // namespace zeb::bench
