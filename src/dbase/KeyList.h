#pragma once

#include "dbase/Schema.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

/// Many keys with their records, stored compactly in order to be sorted. Keys hold no NUL.
class CKeyList {
public:
    void Add(std::string_view key, RecordNumber record);

    [[nodiscard]] std::size_t Size() const { return m_records.size(); }
    [[nodiscard]] RecordNumber Record(std::size_t index) const { return m_records[index]; }
    [[nodiscard]] std::string_view Key(std::size_t index) const {
        return {m_text.data() + m_starts[index], m_starts[index + 1] - m_starts[index]};
    }

    /// Hints that entry `index` will soon be wanted: its place and record, or its key from `depth` on
    /// (which needs its place at hand). Keys taken in sorted order lie all over the memory; asking for
    /// them ahead lets the waits for them overlap.
    void FetchPlace(std::size_t index) const {
        __builtin_prefetch(&m_starts[index]);
        __builtin_prefetch(&m_records[index]);
    }
    void FetchKey(std::size_t index, std::size_t depth) const {
        __builtin_prefetch(m_text.data() + std::min(m_starts[index] + depth, m_text.size()));
    }

    /// The indexes in the order of their keys as unsigned bytes; equal keys stay as they were added.
    [[nodiscard]] std::vector<std::uint32_t> SortedOrder() const;

    /// The indexes in the order of their keys and then of their records, which is a tag's order.
    [[nodiscard]] std::vector<std::uint32_t> EntryOrder() const;

private:
    std::string m_text;
    std::vector<std::size_t> m_starts{0};
    std::vector<RecordNumber> m_records;
};

/// Compares entry `one` of `ones` with entry `other` of `others` in a tag's order.
[[nodiscard]] int CompareEntries(const CKeyList& ones, std::uint32_t one, const CKeyList& others,
                                 std::uint32_t other);

} // namespace zeb
