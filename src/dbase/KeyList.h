#pragma once

#include "dbase/Bytes.h"
#include "dbase/Schema.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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

/// The keys of a tag whose tree is built at once, with their records: packed one after the other as they
/// come, in blocks that never move, so that adding copies nothing twice and an entry's record and key lie
/// together. Keys hold no NUL and are at most 255 bytes long.
class CBulkKeys {
public:
    /// Where an entry lies: its record, its key's length in a byte, then its key.
    using Entry = const char*;

    void Add(std::string_view key, RecordNumber record);

    [[nodiscard]] std::size_t Size() const { return m_size; }
    [[nodiscard]] static RecordNumber Record(Entry entry) { return Load<RecordNumber>(entry); }
    [[nodiscard]] static std::string_view Key(Entry entry) {
        return {entry + KeyAt, static_cast<unsigned char>(entry[KeyAt - 1])};
    }

    /// The bytes that the entry takes.
    [[nodiscard]] static std::size_t Length(Entry entry) { return KeyAt + Key(entry).size(); }

    /// Calls `take` with each entry in the order added, until it returns false.
    template <class Take>
    void ForEach(Take take) const {
        for (const Block& block : m_blocks)
            for (Entry at = block.bytes.get(); at != block.bytes.get() + block.used; at += Length(at))
                if (!take(at))
                    return;
    }

private:
    friend class CBulkSorter;

    static constexpr std::size_t KeyAt = sizeof(RecordNumber) + 1;
    static constexpr std::size_t MaxLength = 255;

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
        std::size_t used;
    };

    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
};

/// Eight bytes of a key as a number, which compares far faster than the key itself, and the entry it
/// comes from: an index, or an address.
struct KeySlice {
    std::uint64_t slice;
    std::uintptr_t entry;
};

/// Sorts the entries of bulk keys, one list after the other. More keys than the cache holds are first
/// dealt out, entries and all, by their bytes one after the other until each share fits; each share is
/// then sorted where it lies and given on while it is at hand. So the entries are read in the order in
/// which they lie in the memory, or from the cache. Its room is kept from one list to the next, since
/// fresh memory costs a fault for every page.
class CBulkSorter {
public:
    /// Takes the next run of sorted entries; false to stop.
    using Take = std::function<bool(std::span<const CBulkKeys::Entry>)>;

    /// Gives the entries to `take` in the order of their keys as unsigned bytes, equal keys as they were
    /// added. The entries stay where they are given until the next call, which drops the keys. False
    /// when `take` stopped it.
    bool Sort(CBulkKeys&& keys, const Take& take);

    /// Where the entries whose keys share a byte lie once they are dealt out by it, from the start of
    /// share 0 to the end of share 255. Share 0 holds the keys that end before that byte.
    struct Shares {
        std::array<std::size_t, 257> starts{};
    };

private:
    /// Room for entries, which keeps its bytes from one list to the next.
    struct Room {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;

        char* Take(std::size_t wanted);
    };

    template <class ForEach>
    bool SortInCache(const ForEach& forEach, std::size_t depth, const Take& take);
    bool Arrange(char* at, char* other, std::size_t length, std::size_t depth, const Take& take);
    bool ArrangeShares(const Shares& shares, char* dealt, char* other, std::size_t depth, const Take& take);

    CBulkKeys m_keys;
    Room m_dealt;
    Room m_other;
    std::vector<KeySlice> m_items;
    std::vector<KeySlice> m_scratch;
    std::vector<CBulkKeys::Entry> m_sorted;
};

/// Compares entry `one` of `ones` with entry `other` of `others` in a tag's order.
[[nodiscard]] int CompareEntries(const CKeyList& ones, std::uint32_t one, const CKeyList& others,
                                 std::uint32_t other);

} // namespace zeb
