#include "dbase/UndoJournal.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

using Contents = CUndoJournal::Contents;
using Failure = CMemoryFileSystem::Failure;

constexpr std::size_t Length = 6;

Contents Of(RecordNumber count, std::initializer_list<std::pair<const RecordNumber, std::string>> records) {
    return {count, records};
}

struct UndoJournal : testing::Test {
    [[nodiscard]] std::unique_ptr<CUndoJournal> Open() {
        auto journal = std::make_unique<CUndoJournal>(*files.Open("/data/T.DBF.undo", OpenMode::Create));
        EXPECT_TRUE(files.SyncFolder("/data"));
        return journal;
    }

    CMemoryFileSystem files;
    std::unique_ptr<CUndoJournal> journal = Open();
};

TEST_F(UndoJournal, GivesBackTheLastWholeFrame) {
    const Contents first = Of(3, {{1, "first1"}});
    const Contents more = Of(3, {{1, "first1"}, {2, "second"}});
    ASSERT_EQ(journal->Read(Length), std::nullopt);
    ASSERT_TRUE(journal->Write(first, Length));
    ASSERT_TRUE(journal->Write(more, Length));
    journal.reset();
    EXPECT_EQ(Open()->Read(Length), more);
}

TEST_F(UndoJournal, AFrameTornByACrashLeavesTheOneBefore) {
    const Contents first = Of(3, {{1, "first1"}});
    ASSERT_TRUE(journal->Write(first, Length));
    files.FailAt(1, Failure::HalfWrite);
    EXPECT_FALSE(journal->Write(Of(3, {{1, "first1"}, {2, "second"}, {3, "third3"}}), Length));
    files.PowerCutLosingAllUnsynced();
    journal.reset();
    journal = Open();
    EXPECT_EQ(journal->Read(Length), first);
    // Nor is a frame of another record length, or a damaged one, taken.
    EXPECT_EQ(journal->Read(Length + 1), std::nullopt);
    std::string bytes = files.Bytes("/data/T.DBF.undo");
    bytes[30] ^= 1;
    files.SetBytes("/data/T.DBF.undo", bytes);
    EXPECT_EQ(journal->Read(Length), std::nullopt);
}

TEST_F(UndoJournal, AClearedJournalHoldsNothingAndStartsAfresh) {
    ASSERT_TRUE(journal->Write(Of(9, {{1, "first1"}, {2, "second"}}), Length));
    ASSERT_TRUE(journal->Write(Of(9, {{1, "first1"}, {2, "second"}, {4, "fourth"}}), Length));
    ASSERT_TRUE(journal->Clear());
    journal.reset();
    journal = Open();
    EXPECT_EQ(journal->Read(Length), std::nullopt);
    const Contents next = Of(9, {{7, "seven7"}, {8, "eight8"}});
    ASSERT_TRUE(journal->Write(next, Length));
    journal.reset();
    EXPECT_EQ(Open()->Read(Length), next);
}

} // namespace
} // namespace zeb
