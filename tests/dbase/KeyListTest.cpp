#include "dbase/KeyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string_view>
#include <utility>

namespace zeb::test {
namespace {

/// The order that a tag holds the entries in: by key as unsigned bytes, then by record.
std::vector<std::uint32_t> ExpectedOrder(const CKeyList& keys) {
    std::vector<std::uint32_t> order(keys.Size());
    std::iota(order.begin(), order.end(), 0U);
    std::ranges::sort(order, [&](std::uint32_t one, std::uint32_t other) {
        const std::string_view a = keys.Key(one);
        const std::string_view b = keys.Key(other);
        if (a != b)
            return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
        return keys.Record(one) < keys.Record(other);
    });
    return order;
}

TEST(KeyList, EntriesComeInTheOrderOfATag) {
    const struct {
        const char* what;
        std::vector<std::string> stems;
    } cases[]{
        {"one contact's keys, which agree in a long prefix",
         {"LEE\tANN\tACME PRODUCTS AND SERVICES\t2026120", "LEE\tANN\tACME PRODUCTS AND SERVICES\t2025"}},
        {"a key that begins another", {"LEE", "LEE\t", "LEEDS", "LE"}},
        {"bytes above 127", {"M\xDCLLER", "MULLER", "M\xFC", "\xE9t\xE9"}},
        {"equal keys only", {"SAME KEY FOR EVERY RECORD"}},
    };
    std::mt19937 random(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKeyList keys;
        // Enough that long runs of keys are counted into order rather than compared.
        for (int i = 0; i < 3000; ++i) {
            const std::string& stem = c.stems[random() % c.stems.size()];
            keys.Add(stem + std::string(random() % 3, char('0' + random() % 10)), 1 + random() % 50);
        }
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
            return std::ranges::lexicographical_compare(keys.Key(one), keys.Key(other), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
        });
        EXPECT_EQ(keys.SortedOrder(), added);
    }
}

} // namespace
} // namespace zeb::test
