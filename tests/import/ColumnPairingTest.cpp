#include "import/ColumnPairing.h"

#include <gtest/gtest.h>

#include <functional>

namespace zeb {
namespace {

constexpr int FirstName = 6;
constexpr int LastName = 7;
constexpr int Category = 5;

TEST(ColumnPairing, EachColumnFeedsOneFieldAndEachFieldTakesOneColumn) {
    const struct {
        const char* what;
        std::function<void(CColumnPairing&)> steps;
        std::vector<std::pair<int, int>> pairs; ///< Column and field, for every column and field named.
    } cases[]{
        {"a second column for a field unpairs the first",
         [](CColumnPairing& p) { p.Pair(2, LastName), p.Pair(5, LastName); },
         {{2, -1}, {5, LastName}}},
        {"a second field for a column unpairs the first",
         [](CColumnPairing& p) { p.Pair(3, FirstName), p.Pair(3, Category); },
         {{3, Category}}},
        {"unpairing", [](CColumnPairing& p) { p.Pair(3, FirstName), p.Unpair(3); }, {{3, -1}}},
        {"out of range does nothing",
         [](CColumnPairing& p) { p.Pair(-1, 0), p.Pair(CColumnPairing::MaxColumns, 0), p.Pair(0, 29); },
         {{0, -1}}},
        {"the last column", [](CColumnPairing& p) { p.Pair(1022, 28); }, {{1022, 28}}},
    };
    for (const auto& [what, steps, pairs] : cases) {
        CColumnPairing pairing(29);
        steps(pairing);
        for (const auto& [column, field] : pairs) {
            EXPECT_EQ(pairing.FieldOf(column), field) << what;
            if (field >= 0) {
                EXPECT_EQ(pairing.ColumnOf(field), column) << what;
            }
        }
        for (int field = 0; field < 29; ++field) {
            if (const int column = pairing.ColumnOf(field); column >= 0) {
                EXPECT_EQ(pairing.FieldOf(column), field) << what << ": the maps disagree";
            }
        }
    }
    CColumnPairing pairing(29);
    EXPECT_TRUE(pairing.IsEmpty());
    pairing.Pair(0, 0);
    EXPECT_FALSE(pairing.IsEmpty());
    pairing.Reset();
    EXPECT_TRUE(pairing.IsEmpty());
}

} // namespace
} // namespace zeb
