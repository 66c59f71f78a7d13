#include "dbase/DbBatch.h"
#include "dbase/TableModel.h"
#include "dbase/UndoJournal.h"

#include <gmock/gmock.h>

namespace zeb::test {
namespace {

using Failure = CMemoryFileSystem::Failure;

ModelRecord Named(const char* name, std::size_t memoLength) {
    ModelRecord record{.name = name, .day = "20270304", .memo = std::string(memoLength, name[0])};
    record.name.resize(20, ' ');
    return record;
}

bool Overwrite(CDbTable& table, RecordNumber number, const ModelRecord& record) {
    return table.Write(number, PeopleRecord(record), record.memo).has_value();
}

/// Cutting the journal can succeed while its sync fails. The next frame must still be found.
TEST(UndoJournalFrames, AClearWhoseSyncFailsLeavesTheNextFrameReadable) {
    CMemoryFileSystem files;
    const auto open = [&] {
        return std::make_unique<CUndoJournal>(*files.Open("/d/T.undo", OpenMode::Create));
    };
    auto journal = open();
    ASSERT_TRUE(journal->Write({4, {{1, 0, "first1"}, {2, 0, "second"}}}, 6));
    files.FailAt(2);
    ASSERT_FALSE(journal->Clear());
    const CUndoJournal::Contents next{4, {{3, 0, "third3"}}};
    ASSERT_TRUE(journal->Write(next, 6));
    journal.reset();
    EXPECT_EQ(open()->Read(6), next);
}

/// A journal written a frame at a time holds every record that was overwritten, however many frames.
TEST(UndoJournalFrames, FramesWrittenOneAfterAnotherAddUp) {
    CMemoryFileSystem files;
    auto journal = std::make_unique<CUndoJournal>(*files.Open("/d/T.undo", OpenMode::Create));
    ASSERT_TRUE(journal->Write({9, {{1, 0, "first1"}}}, 6));
    ASSERT_TRUE(journal->Write({9, {{5, 0, "fifth5"}, {7, 0, "seven7"}}}, 6));
    journal.reset();
    journal = std::make_unique<CUndoJournal>(*files.Open("/d/T.undo", OpenMode::Create));
    EXPECT_EQ(journal->Read(6),
              (CUndoJournal::Contents{9, {{1, 0, "first1"}, {5, 0, "fifth5"}, {7, 0, "seven7"}}}));
}

/// The first overwrite fails at each call in turn, the table stays open, and the second is then torn
/// by a power cut at each call in turn: the record must come back whole, old or new.
TEST(DbTableJournal, AnOverwriteAfterAFailedOneIsStillProtected) {
    const ModelRecord first = Named("First", 600);
    const ModelRecord second = Named("Second", 900);
    for (std::uint64_t failing = 1;; ++failing) {
        bool secondMet = true;
        for (std::uint64_t torn = 1; secondMet; ++torn) {
            SCOPED_TRACE(testing::Message() << "first failing at " << failing << ", second torn at " << torn);
            MemoryTable t;
            const Model old = t.Fill(8, 5);
            auto table = t.Open();
            t.files.FailAt(failing);
            const bool firstStored = Overwrite(*table, 2, first);
            if (!t.files.HasFailed()) {
                EXPECT_TRUE(firstStored);
                return;
            }
            t.files.StopFailing();
            t.files.FailAt(torn, Failure::HalfWrite);
            const bool secondStored = Overwrite(*table, 2, second);
            secondMet = t.files.HasFailed();
            std::mt19937 random(static_cast<std::uint32_t>(failing * 100 + torn));
            t.files.PowerCut(random);
            table.reset();
            t.files.StopFailing();

            table = t.Open();
            ASSERT_TRUE(table);
            const Model now = ReadModel(*table);
            ASSERT_EQ(now.size(), old.size());
            if (secondStored)
                EXPECT_EQ(now[1], second);
            else
                EXPECT_THAT(now[1], testing::AnyOf(old[1], first, second));
            Model others = now;
            others[1] = old[1];
            EXPECT_EQ(others, old);
            ExpectHolds(*table, now);
            if (testing::Test::HasFailure())
                return;
        }
    }
}

/// A journal left behind by a table that is gone must not be taken for the new table's: its frames
/// would follow the new one's and be undone with them.
TEST(DbTableJournal, ANewTableIgnoresTheJournalOfOneThatWasRemoved) {
    const ModelRecord stale = Named("Stale", 0);
    const ModelRecord fresh = Named("Fresh", 0);
    for (std::uint64_t call = 1;; ++call) {
        SCOPED_TRACE(call);
        MemoryTable t;
        const std::size_t length = PeopleSchema().RecordLength();
        {
            auto journal =
                std::make_unique<CUndoJournal>(*t.files.Open(t.Path(".DBF.undo"), OpenMode::Create));
            ASSERT_TRUE(journal->Write({2, {{1, 0, PeopleRecord(stale)}}}, length));
            ASSERT_TRUE(journal->Write({2, {{2, 0, PeopleRecord(stale)}}}, length));
        }
        auto table = t.Open();
        ASSERT_TRUE(table->Append(PeopleRecord(fresh), ""));
        ASSERT_TRUE(table->Append(PeopleRecord(fresh), ""));
        t.files.FailAt(call, Failure::PowerCut);
        const bool stored = Overwrite(*table, 1, Named("Other", 0));
        const bool met = t.files.HasFailed();
        t.files.PowerCutLosingAllUnsynced();
        table.reset();
        t.files.StopFailing();

        table = t.Open();
        ASSERT_TRUE(table);
        const Model now = ReadModel(*table);
        ASSERT_EQ(now.size(), 2U);
        EXPECT_EQ(now[1], fresh);
        if (stored) {
            EXPECT_EQ(now[0], Named("Other", 0));
        }
        if (!met || testing::Test::HasFailure())
            return;
    }
}

/// A table whose rewrite of its first records a power cut stopped once the journal was on the disk.
std::unique_ptr<MemoryTable> TableWithAJournalLeft() {
    for (std::uint64_t call = 1;; ++call) {
        auto t = std::make_unique<MemoryTable>();
        t->Fill(20, 5);
        auto table = t->Open();
        t->files.FailAt(call, Failure::PowerCut);
        {
            CDbBatch batch(*table);
            for (RecordNumber n = 1; n <= 6 && Overwrite(*table, n, Named("Renamed", 0)); ++n) {
            }
            std::ignore = batch.Commit();
        }
        t->files.PowerCutLosingAllUnsynced();
        table.reset();
        t->files.StopFailing();
        if (!t->files.Bytes(MemoryTable::Path(".DBF.undo")).empty())
            return t;
    }
}

/// A crash in the middle of a change, then the table put back from a backup: the copy opens as it was
/// copied, and the journal, written for other records, is kept under another name.
TEST(DbTableJournal, ATablePutBackFromABackupIsNotTakenBackByTheJournalOfAnother) {
    struct Case {
        const char* name;
        int backupRecords;
    };
    for (const auto& [name, backupRecords] :
         {Case{"more records than the journal keeps", 14}, {"fewer", 4}, {"as many", 10}}) {
        SCOPED_TRACE(name);
        MemoryTable backup;
        Model copied;
        auto copy = backup.Open();
        for (int i = 0; i < backupRecords; ++i) {
            copied.push_back(Named(("Backup" + std::to_string(i)).c_str(), 30 + i));
            ASSERT_TRUE(copy->Append(PeopleRecord(copied.back()), copied.back().memo));
        }
        copy.reset();
        const auto t = TableWithAJournalLeft();
        for (const char* extension : {".DBF", ".DBT", ".MDX"})
            t->files.SetBytes(MemoryTable::Path(extension), backup.files.Bytes(MemoryTable::Path(extension)));
        const std::string journal = t->files.Bytes(MemoryTable::Path(".DBF.undo"));

        auto table = t->Open();
        ASSERT_TRUE(table);
        EXPECT_EQ(ReadModel(*table), copied);
        ExpectHolds(*table, copied);
        EXPECT_EQ(table->Findings().journalSetAside, "PEOPLE.DBF.undo.unmatched");
        EXPECT_EQ(t->files.Bytes(MemoryTable::Path(".DBF.undo.unmatched")), journal);
        table.reset();
        EXPECT_EQ(ReadModel(*t->Open()), copied);
    }
}

} // namespace
} // namespace zeb::test
