/*
 * Runs selections, sorts, walks and a join over a small phone book and call list held in memory.
 * The fixture fills both tables through the document, so record numbers follow its two loops, and
 * the tests state their results in those numbers. A test takes a relation on the phone book, sets
 * query, sort or related table, then reads the rows.
 */
#include "dbase/DbRelation.h"
#include "support/FakePlatform.h"
#include "support/MemoryFileSystem.h"
#include "tablelayer/MeroDoc.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;
using Row = CDbRelation::Row;

struct Relation : testing::Test, FakePlatform {
    Relation() {
        EXPECT_TRUE(document.OpenDatabase());
        // Phone book: 1 Lee, 2 O'Brien "Bo", 3 Adams (deleted), 4 Carter, 5 Baker.
        for (const char* last : {"Lee", "O'Brien \"Bo\"", "Adams", "Carter", "baker"}) {
            PhoneRecord entry;
            entry.firstName = "Ann";
            entry.lastName = last;
            EXPECT_TRUE(document.Append(entry));
        }
        EXPECT_TRUE(document.DeletePhoneRecord(3));
        // Calls: Carter in and out, Lee out, one of nobody, and one of Carter's deleted.
        for (const auto& [last, direction] :
             {std::pair{"Carter", "I"}, {"Lee", "O"}, {"", "I"}, {"Carter", "O"}, {"Carter", "I"}}) {
            CallRecord call;
            call.firstName = *last ? "Ann" : "";
            call.lastName = last;
            call.inCall = direction;
            EXPECT_TRUE(document.Append(call));
        }
        EXPECT_TRUE(document.DeleteCallRecord(5));
    }

    [[nodiscard]] CDbRelation PhoneBook() const { return CDbRelation(document.DataFile().Table()); }

    // Declared before the document, which is handed it on construction and so must not outlive it.
    CMemoryFileSystem files;
    CMeroDoc document{platform, files};
};

TEST_F(Relation, SelectsByQueryAndOrdersBySortWithOrWithoutATag) {
    CDbRelation relation = PhoneBook();
    // Adams fails the first condition, being deleted, and the second as well.
    ASSERT_TRUE(relation.SetQuery("DELETED()<>.T..AND.UPPER(LASTNAME)>=\"B\""));
    // The key of a tag, which the relation walks instead of sorting.
    ASSERT_TRUE(relation.SetSort(PhoneSortKeys[PhoneOrder::LastName]));
    EXPECT_THAT(relation.RecordNumbers(), testing::Optional(ElementsAre(5, 4, 1, 2)));
    // No tag has this one.
    ASSERT_TRUE(relation.SetSort("RECNO()<3.OR.LASTNAME=\"Carter\""));
    EXPECT_THAT(relation.RecordNumbers(), testing::Optional(ElementsAre(5, 1, 2, 4)));
    ASSERT_TRUE(relation.SetSort(""));
    EXPECT_THAT(relation.RecordNumbers(), testing::Optional(ElementsAre(1, 2, 4, 5)));
}

TEST_F(Relation, ATableSelectsThroughOne) {
    EXPECT_THAT(document.DataFile().Select("DELETED()<>.T.", "UPPER(LASTNAME)"),
                testing::Optional(ElementsAre(5, 4, 1, 2)));
    // Record 5 is deleted yet selected: a query sees deleted records unless it tests DELETED()
    // itself.
    EXPECT_THAT(document.Calls().Select("INCALL=\"I\"", ""), testing::Optional(ElementsAre(1, 3, 5)));
    EXPECT_EQ(document.Calls().Select("INCALL=", "").error().code, ErrorCode::BadExpression);
}

TEST_F(Relation, AQueryTakesAnyTextThroughALiteral) {
    CDbRelation relation = PhoneBook();
    ASSERT_TRUE(relation.SetQuery("LASTNAME=" + TextLiteral("O'Brien \"Bo\"")));
    EXPECT_THAT(relation.RecordNumbers(), testing::Optional(ElementsAre(2)));
    // The bare inner quotes end the literal early, so the query is refused and the one set before
    // stays in force.
    EXPECT_FALSE(relation.SetQuery("LASTNAME=\"O'Brien \"Bo\"\""));
    EXPECT_THAT(relation.RecordNumbers(), testing::Optional(ElementsAre(2)));
}

TEST_F(Relation, WalksInBothDirections) {
    CDbRelation relation = PhoneBook();
    ASSERT_TRUE(relation.SetQuery("DELETED()<>.T."));
    ASSERT_EQ(relation.GoTop(), true);
    std::vector<RecordNumber> walked{relation.Current().master};
    while (relation.Skip())
        walked.push_back(relation.Current().master);
    EXPECT_THAT(walked, ElementsAre(1, 2, 4, 5));
    // Stepping past the last row leaves no current record, but one step back from there lands on
    // the last row again.
    EXPECT_EQ(relation.Current().master, NoRecord);
    EXPECT_TRUE(relation.Skip(-1));
    EXPECT_EQ(relation.Current().master, 5U);
    // Three rows back from 5 in the walk 1, 2, 4, 5 is 1.
    EXPECT_TRUE(relation.Skip(-3));
    EXPECT_EQ(relation.Current().master, 1U);
    EXPECT_FALSE(relation.Skip(-1));
    ASSERT_EQ(relation.GoBottom(), true);
    EXPECT_EQ(relation.Current().master, 5U);

    ASSERT_TRUE(relation.SetQuery("LASTNAME=\"Nobody\""));
    EXPECT_EQ(relation.GoTop(), false);
}

TEST_F(Relation, PairsAMasterWithItsLiveChildrenThroughATag) {
    CDbRelation relation = PhoneBook();
    ASSERT_TRUE(relation.Relate(document.Calls().Table(), "KEY_T"));
    ASSERT_TRUE(relation.SetQuery("DELETED()<>.T."));
    // Rows hold master, then child. Lee has call 2 and Carter calls 1 and 4; masters without a
    // call give no row, and Carter's deleted call 5 is not paired.
    EXPECT_THAT(relation.Rows(), testing::Optional(ElementsAre(Row{1, 2}, Row{4, 1}, Row{4, 4})));
    ASSERT_TRUE(relation.SetQuery("CALLS->INCALL=\"I\""));
    EXPECT_THAT(relation.Rows(), testing::Optional(ElementsAre(Row{4, 1})));
    EXPECT_FALSE(relation.SetQuery("NOSUCH->INCALL=\"I\""));
}

} // namespace
} // namespace zeb
