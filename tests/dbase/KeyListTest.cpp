#include "dbase/KeyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string_view>
#include <utility>

namespace zeb::test {
namespace {

bool ByUnsignedBytes(std::string_view one, std::string_view other) {
    return std::ranges::lexicographical_compare(one, other, [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

/// The order that a tag holds the entries in: by key as unsigned bytes, then by record.
std::vector<std::uint32_t> ExpectedOrder(const CKeyList& keys) {
    std::vector<std::uint32_t> order(keys.Size());
    std::iota(order.begin(), order.end(), 0U);
    std::ranges::sort(order, [&](std::uint32_t one, std::uint32_t other) {
        const std::string_view a = keys.Key(one);
        const std::string_view b = keys.Key(other);
        if (a != b)
            return ByUnsignedBytes(a, b);
        return keys.Record(one) < keys.Record(other);
    });
    return order;
}

/// Keys made of stems with a few digits after them, as in a tag's keys many are equal or agree in a prefix.
struct KeyCase {
    const char* what;
    std::vector<std::string> stems;
};

const KeyCase KeyCases[]{
    {"one contact's keys, which agree in a long prefix",
     {"LEE\tANN\tACME PRODUCTS AND SERVICES\t2026120", "LEE\tANN\tACME PRODUCTS AND SERVICES\t2025"}},
    {"a key that begins another", {"LEE", "LEE\t", "LEEDS", "LE", "LEE\tANN", "LEE\tANN\tACME", ""}},
    {"bytes above 127", {"M\xDCLLER", "MULLER", "M\xFC", "\xE9t\xE9"}},
    {"equal keys only", {"SAME KEY FOR EVERY RECORD"}},
};

std::vector<std::string> MakeKeys(const KeyCase& c, int count) {
    std::mt19937 random(3);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        const std::string& stem = c.stems[random() % c.stems.size()];
        keys.push_back(stem + std::string(random() % 3, char('0' + random() % 10)));
    }
    return keys;
}

TEST(KeyList, EntriesComeInTheOrderOfATag) {
    std::mt19937 random(3);
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(c.what);
        CKeyList keys;
        // Enough that long runs of keys are counted into order rather than compared.
        for (const std::string& key : MakeKeys(c, 3000))
            keys.Add(key, 1 + random() % 50);
        // Entries that are equal in key and record may come in either order.
        const auto entries = [&](const std::vector<std::uint32_t>& order) {
            std::vector<std::pair<std::string_view, RecordNumber>> listed;
            for (const std::uint32_t index : order)
                listed.emplace_back(keys.Key(index), keys.Record(index));
            return listed;
        };
        EXPECT_EQ(entries(keys.EntryOrder()), entries(ExpectedOrder(keys)));

        // Without the records, equal keys stay in the order in which they were added.
        std::vector<std::uint32_t> added(keys.Size());
        std::iota(added.begin(), added.end(), 0U);
        std::ranges::stable_sort(added, [&](std::uint32_t one, std::uint32_t other) {
            return ByUnsignedBytes(keys.Key(one), keys.Key(other));
        });
        EXPECT_EQ(keys.SortedOrder(), added);
    }
}

TEST(KeyList, KeysOfABulkBuildComeInTheOrderOfATagAndEqualOnesAsAdded) {
    CBulkSorter sorter;
    // A few keys, which are compared, and enough keys that they are dealt out by their highest byte
    // before they are counted into order.
    for (const KeyCase& c : KeyCases)
        for (const int count : {12, 50, 100000}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << count << " keys");
            const std::vector<std::string> made = MakeKeys(c, count);
            CBulkKeys keys;
            std::vector<std::pair<std::string_view, RecordNumber>> expected;
            for (RecordNumber record = 1; record <= made.size(); ++record) {
                keys.Add(made[record - 1], record);
                expected.emplace_back(made[record - 1], record);
            }
            std::ranges::stable_sort(expected, ByUnsignedBytes,
                                     &std::pair<std::string_view, RecordNumber>::first);

            std::vector<std::pair<std::string_view, RecordNumber>> sorted;
            EXPECT_TRUE(sorter.Sort(std::move(keys), [&](std::span<const CBulkKeys::Entry> entries) {
                for (const CBulkKeys::Entry entry : entries)
                    sorted.emplace_back(CBulkKeys::Key(entry), CBulkKeys::Record(entry));
                return true;
            }));
            EXPECT_EQ(sorted, expected);
        }
}

} // namespace
} // namespace zeb::test
