#include "dbase/KeyList.h"

#include "dbase/Bytes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <utility>

namespace zeb {
namespace {

/// Eight bytes of a key as a number, which compares far faster than the key itself.
struct Item {
    std::uint64_t slice;
    std::uint32_t index;

    bool operator<(const Item& other) const {
        return slice != other.slice ? slice < other.slice : index < other.index;
    }
};

std::uint64_t Slice(std::string_view key, std::size_t depth) {
    if (depth + sizeof(std::uint64_t) <= key.size())
        return __builtin_bswap64(Load<std::uint64_t>(key.data() + depth));
    std::array<char, sizeof(std::uint64_t)> bytes{};
    key.copy(bytes.data(), bytes.size(), std::min(depth, key.size()));
    return __builtin_bswap64(Load<std::uint64_t>(bytes.data()));
}

/// How many keys ahead of those read are asked for.
constexpr std::size_t FetchAhead = 16;

/// Below this many items a comparison sort is quicker than counting.
constexpr std::size_t LeastToCount = 512;

/// Orders items by their slices, those with equal slices kept as they were: byte by byte from the
/// lowest, counting, so that the cost grows only with the number of items and not with its logarithm.
/// Bytes in which all the items agree are passed over.
void SortBySlice(std::span<Item> items, std::vector<Item>& scratch) {
    constexpr std::size_t Bytes = sizeof(std::uint64_t);
    const auto digit = [](const Item& item, std::size_t byte) { return (item.slice >> (8 * byte)) & 0xFF; };
    std::array<std::array<std::size_t, 256>, Bytes> counts{};
    for (const Item& item : items)
        for (std::size_t byte = 0; byte < Bytes; ++byte)
            ++counts[byte][digit(item, byte)];
    scratch.resize(std::max(scratch.size(), items.size()));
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

/// Sorts items whose keys agree in their first `depth` bytes. Those with equal keys must come in the
/// order of their indexes, and stay so.
void Sort(const CKeyList& keys, std::span<Item> items, std::size_t depth, std::vector<Item>& scratch) {
    for (Item& item : items)
        item.slice = Slice(keys.Key(item.index), depth);
    if (!std::is_sorted(items.begin(), items.end())) {
        if (items.size() < LeastToCount)
            std::sort(items.begin(), items.end());
        else
            SortBySlice(items, scratch);
    }

    // The runs' keys are read further on, one run after the other, from all over the memory.
    std::size_t placed = 0;
    std::size_t fetched = 0;
    const auto fetchAhead = [&](std::size_t from) {
        for (; placed < std::min(from + 2 * FetchAhead, items.size()); ++placed)
            keys.FetchPlace(items[placed].index);
        for (; fetched < std::min(from + FetchAhead, items.size()); ++fetched)
            keys.FetchKey(items[fetched].index, depth + sizeof(std::uint64_t));
    };
    for (auto run = items.begin(); run != items.end();) {
        fetchAhead(static_cast<std::size_t>(run - items.begin()));
        const std::uint64_t slice = run->slice;
        const auto end =
            std::find_if(run, items.end(), [&](const Item& item) { return item.slice != slice; });
        const bool keysGoOn = (slice & 0xFF) != 0;
        if (keysGoOn && end - run > 1)
            Sort(keys, {run, end}, depth + sizeof slice, scratch);
        run = end;
    }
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
        items[index].index = index;
    // The keys of one contact or one day agree in a long prefix, which need not be looked at again and again.
    std::size_t common = Size() > 0 ? Key(0).size() : 0;
    for (std::size_t index = 1; index < Size() && common > 0; ++index) {
        const std::string_view first = Key(0).substr(0, common);
        const std::string_view key = Key(index);
        common = std::mismatch(first.begin(), first.end(), key.begin(), key.end()).first - first.begin();
    }
    std::vector<Item> scratch;
    Sort(*this, items, common, scratch);

    std::vector<std::uint32_t> order(items.size());
    std::ranges::transform(items, order.begin(), &Item::index);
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

int CompareEntries(const CKeyList& ones, std::uint32_t one, const CKeyList& others, std::uint32_t other) {
    const int order = ones.Key(one).compare(others.Key(other));
    if (order != 0)
        return order;
    return ones.Record(one) < others.Record(other) ? -1 : ones.Record(one) > others.Record(other) ? 1 : 0;
}

} // namespace zeb
