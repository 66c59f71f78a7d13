#include "dbase/KeyList.h"

#include "dbase/Bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>

namespace zeb {
namespace {

using Item = KeySlice;

std::uint64_t Slice(std::string_view key, std::size_t depth) {
    if (depth + sizeof(std::uint64_t) <= key.size())
        return __builtin_bswap64(Load<std::uint64_t>(key.data() + depth));
    std::array<char, sizeof(std::uint64_t)> bytes{};
    key.copy(bytes.data(), bytes.size(), std::min(depth, key.size()));
    return __builtin_bswap64(Load<std::uint64_t>(bytes.data()));
}

/// How many keys ahead of those read are asked for.
constexpr std::size_t FetchAhead = 16;

/// Below this many items a comparison sort is quicker than counting, and below the second one moving
/// items one by one is quicker than merging.
constexpr std::size_t LeastToCount = 512;
constexpr std::size_t LeastToMerge = 16;

/// More items than this, with room for as many again, do not fit in a core's own cache.
constexpr std::size_t MostInCache = std::size_t{1} << 15;

void SortStably(std::span<Item> items, std::vector<Item>& scratch);

/// Orders items by their slices, those with equal slices kept as they were: byte by byte from the
/// lowest, counting, so that the cost grows only with the number of items and not with its logarithm.
/// Bytes in which all the items agree are passed over. Each pass over more items than the cache holds
/// would wait on the memory for most items, so those are first dealt out by their highest byte that
/// differs, and each share is sorted on its own.
void SortBySlice(std::span<Item> items, std::vector<Item>& scratch) {
    constexpr std::size_t Bytes = sizeof(std::uint64_t);
    const auto digit = [](const Item& item, std::size_t byte) { return (item.slice >> (8 * byte)) & 0xFF; };
    std::array<std::array<std::size_t, 256>, Bytes> counts{};
    for (const Item& item : items)
        for (std::size_t byte = 0; byte < Bytes; ++byte)
            ++counts[byte][digit(item, byte)];
    scratch.resize(std::max(scratch.size(), items.size()));
    if (items.size() > MostInCache) {
        std::size_t byte = Bytes;
        while (byte > 0 && counts[byte - 1][digit(items.front(), byte - 1)] == items.size())
            --byte;
        if (byte == 0)
            return;
        std::array<std::size_t, 256>& starts = counts[byte - 1];
        std::size_t start = 0;
        for (std::size_t& count : starts)
            start += std::exchange(count, start);
        const std::array<std::size_t, 256> shares = starts;
        for (const Item& item : items)
            scratch[starts[digit(item, byte - 1)]++] = item;
        std::copy_n(scratch.begin(), items.size(), items.begin());
        for (std::size_t share = 0; share < shares.size(); ++share) {
            const std::size_t end = starts[share];
            if (end - shares[share] > 1)
                SortStably(items.subspan(shares[share], end - shares[share]), scratch);
        }
        return;
    }
    std::span<Item> from = items;
    std::span<Item> to(scratch.data(), items.size());
    for (std::size_t byte = 0; byte < Bytes; ++byte) {
        std::array<std::size_t, 256>& starts = counts[byte];
        if (starts[digit(from.front(), byte)] == items.size())
            continue;
        std::size_t start = 0;
        for (std::size_t& count : starts)
            start += std::exchange(count, start);
        for (const Item& item : from)
            to[starts[digit(item, byte)]++] = item;
        std::swap(from, to);
    }
    if (from.data() != items.data())
        std::ranges::copy(from, items.begin());
}

/// Orders items by their slices, those with equal slices kept as they were.
void SortStably(std::span<Item> items, std::vector<Item>& scratch) {
    const auto bySlice = [](const Item& one, const Item& other) { return one.slice < other.slice; };
    if (std::is_sorted(items.begin(), items.end(), bySlice))
        return;
    if (items.size() >= LeastToCount)
        return SortBySlice(items, scratch);
    if (items.size() >= LeastToMerge)
        return std::stable_sort(items.begin(), items.end(), bySlice);
    for (auto next = items.begin() + 1; next != items.end(); ++next) {
        const Item item = *next;
        auto to = next;
        for (; to != items.begin() && item.slice < (to - 1)->slice; --to)
            *to = *(to - 1);
        *to = item;
    }
}

/// Sorts a few items whose keys agree in their first `depth` bytes by the rest of their keys, those
/// with equal keys kept as they were. Each key is read once, where following its slices would come back
/// to it again and again.
template <class Keys>
void SortByKeys(const Keys& keys, std::span<Item> items, std::size_t depth) {
    std::array<std::pair<std::string_view, Item>, LeastToMerge> sorted;
    std::size_t count = 0;
    for (const Item& item : items) {
        const std::pair<std::string_view, Item> next{keys.Key(item.entry).substr(depth), item};
        std::size_t to = count++;
        for (; to > 0 && next.first < sorted[to - 1].first; --to)
            sorted[to] = sorted[to - 1];
        sorted[to] = next;
    }
    std::ranges::transform(sorted.begin(), sorted.begin() + count, items.begin(),
                           [](const auto& entry) { return entry.second; });
}

/// Sorts items whose keys agree in their first `depth` bytes, those with equal keys kept as they were.
/// `keys` gives an item's key, and hints that an item's key from a depth on will soon be wanted, or
/// what it needs to find that key.
template <class Keys>
void SortKeys(const Keys& keys, std::span<Item> items, std::size_t depth, std::vector<Item>& scratch) {
    if (items.size() <= LeastToMerge)
        return SortByKeys(keys, items, depth);
    for (std::size_t next = 0; next < items.size(); ++next) {
        if (next + 2 * FetchAhead < items.size())
            keys.FetchPlace(items[next + 2 * FetchAhead].entry);
        if (next + FetchAhead < items.size())
            keys.FetchKey(items[next + FetchAhead].entry, depth);
        items[next].slice = Slice(keys.Key(items[next].entry), depth);
    }
    SortStably(items, scratch);

    // The runs' keys are read further on, one run after the other, from all over the memory.
    std::size_t placed = 0;
    std::size_t fetched = 0;
    const auto fetchAhead = [&](std::size_t from) {
        for (; placed < std::min(from + 2 * FetchAhead, items.size()); ++placed)
            keys.FetchPlace(items[placed].entry);
        for (; fetched < std::min(from + FetchAhead, items.size()); ++fetched)
            keys.FetchKey(items[fetched].entry, depth + sizeof(std::uint64_t));
    };
    for (auto run = items.begin(); run != items.end();) {
        fetchAhead(static_cast<std::size_t>(run - items.begin()));
        const std::uint64_t slice = run->slice;
        const auto end =
            std::find_if(run, items.end(), [&](const Item& item) { return item.slice != slice; });
        const bool keysGoOn = (slice & 0xFF) != 0;
        if (keysGoOn && end - run > 1)
            SortKeys(keys, {run, end}, depth + sizeof slice, scratch);
        run = end;
    }
}

/// The keys of a list by their indexes. A key's place is needed at hand to find the key.
class CListedKeys {
public:
    explicit CListedKeys(const CKeyList& keys) : m_keys(keys) {}

    [[nodiscard]] std::string_view Key(std::uintptr_t index) const { return m_keys.Key(index); }
    void FetchPlace(std::uintptr_t index) const { m_keys.FetchPlace(index); }
    void FetchKey(std::uintptr_t index, std::size_t depth) const { m_keys.FetchKey(index, depth); }

private:
    const CKeyList& m_keys;
};

/// The keys of packed entries by their addresses. An entry's key lies beside its length.
struct PackedKeys {
    [[nodiscard]] static std::string_view Key(std::uintptr_t entry) {
        return CBulkKeys::Key(reinterpret_cast<CBulkKeys::Entry>(entry));
    }
    static void FetchPlace(std::uintptr_t) {}
    static void FetchKey(std::uintptr_t entry, std::size_t depth) {
        const auto* const at = reinterpret_cast<CBulkKeys::Entry>(entry);
        __builtin_prefetch(at);
        __builtin_prefetch(at + sizeof(RecordNumber) + depth + sizeof(std::uint64_t));
    }
};

/// How many bytes all the keys agree in. The keys of one contact or one day agree in a long prefix,
/// which need not be looked at again and again.
template <class Keys>
std::size_t CommonLength(const Keys& keys, std::span<const Item> items) {
    if (items.empty())
        return 0;
    const std::string_view first = keys.Key(items.front().entry);
    std::size_t common = first.size();
    for (const Item& item : items.subspan(1)) {
        if (common == 0)
            break;
        const std::string_view key = keys.Key(item.entry);
        common = std::mismatch(first.begin(), first.begin() + common, key.begin(), key.end()).first -
                 first.begin();
    }
    return common;
}

} // namespace

void CKeyList::Add(std::string_view key, RecordNumber record) {
    m_text += key;
    m_starts.push_back(m_text.size());
    m_records.push_back(record);
}

std::vector<std::uint32_t> CKeyList::SortedOrder() const {
    std::vector<Item> items(Size());
    for (std::uint32_t index = 0; index < items.size(); ++index)
        items[index].entry = index;
    const CListedKeys keys(*this);
    std::vector<Item> scratch;
    SortKeys(keys, items, CommonLength(keys, items), scratch);

    std::vector<std::uint32_t> order(items.size());
    std::ranges::transform(items, order.begin(),
                           [](const Item& item) { return static_cast<std::uint32_t>(item.entry); });
    return order;
}

std::vector<std::uint32_t> CKeyList::EntryOrder() const {
    std::vector<std::uint32_t> order(Size());
    std::iota(order.begin(), order.end(), 0U);
    // Changes often come in that order already, as those of one contact in record order do.
    const auto inOrder = [this](std::uint32_t one, std::uint32_t other) {
        return CompareEntries(*this, one, *this, other) < 0;
    };
    if (std::is_sorted(order.begin(), order.end(), inOrder))
        return order;
    order = SortedOrder();
    const auto byRecord = [this](std::uint32_t one, std::uint32_t other) {
        return Record(one) < Record(other);
    };
    for (auto run = order.begin(); run != order.end();) {
        const std::string_view key = Key(*run);
        const auto end =
            std::find_if(run, order.end(), [&](std::uint32_t index) { return Key(index) != key; });
        if (!std::is_sorted(run, end, byRecord))
            std::sort(run, end, byRecord);
        run = end;
    }
    return order;
}

void CBulkKeys::Add(std::string_view key, RecordNumber record) {
    constexpr std::size_t FirstBlock = 64 << 10;
    constexpr std::size_t LargestBlock = 4 << 20;
    const std::size_t length = std::min(key.size(), MaxLength);
    const std::size_t size = KeyAt + length;
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < size) {
        // Each block is as large as those before it together, up to a bound, so that few are needed
        // and little lies unused at the end.
        const std::size_t blockSize =
            m_blocks.empty() ? FirstBlock : std::min(2 * m_blocks.back().size, LargestBlock);
        m_blocks.push_back({std::make_unique_for_overwrite<char[]>(blockSize), blockSize, 0});
    }
    Block& block = m_blocks.back();
    char* const entry = block.bytes.get() + block.used;
    Store<RecordNumber>(entry, record);
    entry[KeyAt - 1] = static_cast<char>(length);
    key.copy(entry + KeyAt, length);
    block.used += size;
    ++m_size;
}

namespace {

/// Entries whose bytes all together are no more than this are sorted where they lie: they, their items
/// and where they are copied to fit in a core's own cache.
constexpr std::size_t MostBytesInCache = 1024 << 10;

/// Calls `take` with each entry of those that lie one after the other in `length` bytes from `at`, until
/// it returns false.
template <class Take>
void ForEachIn(const char* at, std::size_t length, Take take) {
    for (const char* const end = at + length; at != end; at += CBulkKeys::Length(at))
        if (!take(at))
            return;
}

/// The share of an entry whose key is at least `depth` bytes long.
std::size_t ShareOf(CBulkKeys::Entry entry, std::size_t depth) {
    const std::string_view key = CBulkKeys::Key(entry);
    return key.size() == depth ? 0 : static_cast<unsigned char>(key[depth]);
}

/// Counts the bytes of the entries that `forEach` gives, whose keys agree in their first `depth` bytes,
/// by the byte at `depth` of their keys. Where all the keys agree in that byte too, `depth` moves on to the
/// first byte in which they do not, and the entries are counted again by that one.
template <class ForEach>
CBulkSorter::Shares Count(ForEach forEach, std::size_t& depth) {
    CBulkSorter::Shares shares;
    std::string_view first;
    std::size_t common = 0;
    bool any = false;
    forEach([&](CBulkKeys::Entry entry) {
        const std::string_view key = CBulkKeys::Key(entry);
        shares.starts[ShareOf(entry, depth) + 1] += CBulkKeys::Length(entry);
        if (!any) {
            first = key;
            common = key.size();
            any = true;
        } else if (common > depth) {
            common =
                std::mismatch(first.begin() + depth, first.begin() + common, key.begin() + depth, key.end())
                    .first -
                first.begin();
        }
        return true;
    });
    if (common > depth) {
        depth = common;
        shares = {};
        forEach([&](CBulkKeys::Entry entry) {
            shares.starts[ShareOf(entry, depth) + 1] += CBulkKeys::Length(entry);
            return true;
        });
    }
    for (std::size_t share = 1; share < shares.starts.size(); ++share)
        shares.starts[share] += shares.starts[share - 1];
    return shares;
}

/// Copies the entries that `forEach` gives to `to` into their shares by the byte at `depth` of their
/// keys, those of one share in the order given.
template <class ForEach>
void DealOut(ForEach forEach, const CBulkSorter::Shares& shares, std::size_t depth, char* to) {
    std::array<std::size_t, 256> next;
    std::copy_n(shares.starts.begin(), next.size(), next.begin());
    forEach([&](CBulkKeys::Entry entry) {
        const std::size_t length = CBulkKeys::Length(entry);
        std::size_t& place = next[ShareOf(entry, depth)];
        std::memcpy(to + place, entry, length);
        place += length;
        return true;
    });
}

} // namespace

char* CBulkSorter::Room::Take(std::size_t wanted) {
    if (wanted > size) {
        bytes = std::make_unique_for_overwrite<char[]>(wanted);
        size = wanted;
    }
    return bytes.get();
}

/// Sorts the entries that `forEach` goes through, whose keys agree in their first `depth` bytes, and gives
/// them on.
template <class ForEach>
bool CBulkSorter::SortInCache(const ForEach& forEach, std::size_t depth, const Take& take) {
    m_items.clear();
    forEach([&](CBulkKeys::Entry entry) {
        m_items.push_back({0, reinterpret_cast<std::uintptr_t>(entry)});
        return true;
    });
    const PackedKeys packed;
    SortKeys(packed, m_items, depth, m_scratch);
    m_sorted.resize(m_items.size());
    std::ranges::transform(m_items, m_sorted.begin(),
                           [](const Item& item) { return reinterpret_cast<CBulkKeys::Entry>(item.entry); });
    return take(m_sorted);
}

/// Sorts the entries that lie one after the other in `length` bytes from `at`, whose keys agree in their
/// first `depth` bytes, and gives them on. `other` is as much room again, where they may be dealt out.
bool CBulkSorter::Arrange(char* at, char* other, std::size_t length, std::size_t depth, const Take& take) {
    const auto forEach = [&](auto each) { ForEachIn(at, length, each); };
    if (length <= MostBytesInCache) {
        return SortInCache(forEach, depth, take);
    }
    const Shares shares = Count(forEach, depth);
    DealOut(forEach, shares, depth, other);
    return ArrangeShares(shares, other, at, depth, take);
}

/// Sorts the entries dealt out to `dealt` by their byte at `depth`, and gives them on. `other` is as much
/// room again.
bool CBulkSorter::ArrangeShares(const Shares& shares, char* dealt, char* other, std::size_t depth,
                                const Take& take) {
    // The keys that end before that byte are equal, and in the order they came.
    m_sorted.clear();
    ForEachIn(dealt, shares.starts[1], [&](CBulkKeys::Entry entry) {
        m_sorted.push_back(entry);
        return true;
    });
    if (!m_sorted.empty() && !take(m_sorted))
        return false;
    for (std::size_t share = 1; share + 1 < shares.starts.size(); ++share) {
        const std::size_t from = shares.starts[share];
        const std::size_t length = shares.starts[share + 1] - from;
        if (length > 0 && !Arrange(dealt + from, other + from, length, depth + 1, take))
            return false;
    }
    return true;
}

bool CBulkSorter::Sort(CBulkKeys&& keys, const Take& take) {
    m_keys = std::move(keys);
    const auto forEach = [&](auto each) { m_keys.ForEach(each); };
    std::size_t depth = 0;
    const Shares shares = Count(forEach, depth);
    const std::size_t length = shares.starts.back();
    if (length <= MostBytesInCache) {
        return SortInCache(forEach, depth, take);
    }
    char* const dealt = m_dealt.Take(length);
    DealOut(forEach, shares, depth, dealt);
    // The entries are all dealt out: the keys' own blocks can go before the second room is taken.
    m_keys = {};
    return ArrangeShares(shares, dealt, m_other.Take(length), depth, take);
}

int CompareEntries(const CKeyList& ones, std::uint32_t one, const CKeyList& others, std::uint32_t other) {
    const int order = ones.Key(one).compare(others.Key(other));
    if (order != 0)
        return order;
    return ones.Record(one) < others.Record(other) ? -1 : ones.Record(one) > others.Record(other) ? 1 : 0;
}

} // namespace zeb
