#include "dbase/Bytes.h"
#include "dbase/IndexNode.h"
#include "dbase/UndoJournal.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

using Contents = CUndoJournal::Contents;
using Failure = CMemoryFileSystem::Failure;

constexpr std::size_t Length = 6;

using Piece = CUndoJournal::Piece;

/// Whole records.
Contents Of(RecordNumber count, std::initializer_list<std::pair<RecordNumber, std::string>> records) {
    Contents contents{count, {}};
    for (const auto& [number, bytes] : records)
        contents.pieces.push_back({number, 0, bytes});
    return contents;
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

TEST_F(UndoJournal, GivesBackThePiecesOfEveryWholeFrameAndTheLastCount) {
    ASSERT_EQ(journal->Read(Length), std::nullopt);
    ASSERT_TRUE(journal->Write({3, {{1, 2, "rs"}}}, Length));
    ASSERT_TRUE(journal->Write({4, {{1, 0, "first1"}, {2, 5, "d"}, {6, 0, ""}}}, Length));
    journal.reset();
    EXPECT_EQ(Open()->Read(Length), (Contents{4, {{1, 2, "rs"}, {1, 0, "first1"}, {2, 5, "d"}, {6, 0, ""}}}));
}

TEST_F(UndoJournal, APieceThatReachesPastItsRecordIsNotWritten) {
    EXPECT_FALSE(journal->Write({3, {{1, 4, "abc"}}}, Length));
    journal.reset();
    EXPECT_EQ(Open()->Read(Length), std::nullopt);
}

/// What a crash of an earlier version left: frames of whole records.
TEST_F(UndoJournal, ReadsFramesOfWholeRecords) {
    std::string frame = "ZEBUNDO2";
    const auto add = [&](std::uint32_t value) { frame.append(reinterpret_cast<const char*>(&value), 4); };
    add(0); // checksum, filled in below
    add(1); // generation
    add(Length);
    add(7); // count
    add(2); // entries
    add(3);
    frame += "third3";
    add(5);
    frame += "fifth5";
    std::string covered = frame.substr(12);
    covered.resize((covered.size() + 31) / 32 * 32, '\0');
    const std::uint32_t checksum = Checksum(covered, 0x554E444F);
    frame.replace(8, 4, reinterpret_cast<const char*>(&checksum), 4);
    journal.reset();
    files.SetBytes("/data/T.DBF.undo", frame);
    EXPECT_EQ(Open()->Read(Length), Of(7, {{3, "third3"}, {5, "fifth5"}}));
}

/// A journal left by a crash is matched against the table by these checks, whichever version wrote it:
/// the check of a record is that of its bytes padded with NULs to whole blocks of 32, and its length.
TEST(RecordCheck, IsTheChecksumOfTheRecordPaddedToWholeBlocks) {
    for (const std::size_t length : {0, 1, 31, 32, 33, 64, 95, 827}) {
        std::string record(length, ' ');
        for (std::size_t at = 0; at < length; ++at)
            record[at] = char('A' + at * 7 % 53);
        std::string padded = record;
        padded.resize((length + 31) / 32 * 32, '\0');
        EXPECT_EQ(RecordCheck(record), Checksum(padded, 0x52454344) ^ std::uint32_t(length)) << length;
    }
}

TEST(ChangedRun, ReachesFromTheFirstToTheLastByteThatDiffers) {
    for (const std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 25, 827}) {
        std::string record(length, ' ');
        for (std::size_t at = 0; at < length; ++at)
            record[at] = char('A' + at * 7 % 53);
        EXPECT_EQ(ChangedRun(record, record), std::pair(length, length)) << length;
        // Every pair of changed bytes, in all the shorter records; in the long one, those near the ends
        // and the middle.
        for (std::size_t first = 0; first < length; ++first) {
            for (std::size_t last = first; last < length; ++last) {
                if (length > 30 && first % 400 > 10 && last % 400 > 10)
                    continue;
                std::string changed = record;
                changed[first] ^= 0x20;
                changed[last] ^= 0x01;
                EXPECT_EQ(ChangedRun(record, changed), std::pair(first, last + 1)) << length << " " << first;
            }
        }
    }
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
