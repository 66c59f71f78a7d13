/*
 * Checks that columns and fields stay paired one to one through pairing, unpairing and walking a
 * column over the fields. Each case runs its steps on a new pairing, then compares the named
 * columns and searches both directions for a mismatch.
 */
#include "import/ColumnPairing.h"

#include <gtest/gtest.h>

#include <functional>

namespace zeb {
namespace {

// Field numbers, within the 0 to 28 of a pairing made for 29 fields; in the expected pairs, -1
// means that the column has no field.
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
        {"a walk takes a field only where it stops",
         [](CColumnPairing& p) {
             // Each step hands back what the one before it took: column 1 regains Category when
             // column 3 moves on to FirstName, and column 2 regains FirstName at LastName.
             p.Pair(1, Category), p.Pair(2, FirstName), p.Pair(3, 0);
             p.Step(3, Category), p.Step(3, FirstName), p.Step(3, LastName);
         },
         {{1, Category}, {2, FirstName}, {3, LastName}}},
        {"a walk takes the field it stops at",
         [](CColumnPairing& p) {
             // The walk rests on FirstName, so column 2 stays without a field, while column 1 has
             // Category again.
             p.Pair(1, Category), p.Pair(2, FirstName), p.Step(3, Category), p.Step(3, FirstName);
         },
         {{1, Category}, {2, -1}, {3, FirstName}}},
        {"the field a walk starts from is given up, as a pairing gives it up",
         [](CColumnPairing& p) { p.Pair(1, FirstName), p.Pair(3, FirstName), p.Step(3, Category); },
         {{1, -1}, {3, Category}}},
        {"a pairing ends the walk, and what it took stays taken",
         [](CColumnPairing& p) {
             // `Pair` makes the taking of Category final, so column 1 stays unpaired although
             // column 3 has left that field.
             p.Pair(1, Category), p.Step(3, Category), p.Pair(3, FirstName), p.Step(3, LastName);
         },
         {{1, -1}, {3, LastName}}},
        {"a walk with another column is a new walk",
         [](CColumnPairing& p) { p.Pair(1, Category), p.Step(3, Category), p.Step(4, FirstName); },
         {{1, -1}, {3, Category}, {4, FirstName}}},
        {"an ended walk gives nothing back",
         [](CColumnPairing& p) {
             p.Pair(1, Category), p.Step(3, Category), p.EndWalk(), p.Step(3, FirstName);
         },
         {{1, -1}, {3, FirstName}}},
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
        // Looks at all the fields, since a stale entry could remain for one that the case does not
        // name.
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
