#include "dbase/CommitRecord.h"
#include "dbase/DbChange.h"
#include "dbase/TableModel.h"

#include <gmock/gmock.h>

namespace zeb::test {
namespace {

using Failure = CMemoryFileSystem::Failure;

/// A table laid out as the people, under another name, in the same folder.
const Schema& FriendsSchema() {
    static const Schema schema = [] {
        Schema friends = PeopleSchema();
        friends.name = "FRIENDS";
        return friends;
    }();
    return schema;
}

ModelRecord Named(const char* name, std::size_t memoLength) {
    ModelRecord record{.name = name, .day = "20270304", .memo = std::string(memoLength, name[0])};
    record.name.resize(20, ' ');
    return record;
}

/// Two tables of a folder, and what each held before and after a change of both.
struct TwoTables {
    TwoTables() {
        before = {t.Fill(6, 3), {}};
        auto friends = OpenFriends();
        CModelChanges changes(5);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(changes.Apply(*friends, before[1]));
        EXPECT_TRUE(friends->Flush());
    }

    [[nodiscard]] std::unique_ptr<CDbTable> OpenFriends() {
        Result<std::unique_ptr<CDbTable>> table = CDbTable::Open(t.context, FriendsSchema(), PeopleTags());
        EXPECT_TRUE(table) << table.error().message;
        return table ? std::move(*table) : nullptr;
    }

    void Open() { tables = {t.Open(), OpenFriends()}; }

    /// Rewrites a record of each table, a memo with it, and appends one to each. True when stored.
    /// The record is rewritten twice, with a sync in between: first its name, then its day and memo,
    /// which the first left alone. The journal must take back both.
    bool Change() {
        after = before;
        CDbChange change(t.context, {tables[0].get(), tables[1].get()});
        for (std::size_t table = 0; table < 2; ++table) {
            ModelRecord rewritten = before[table][1];
            rewritten.name = Named(table == 0 ? "Renamed" : "Moved", 0).name;
            const ModelRecord appended = Named("Added", 30);
            if (!tables[table]->Write(2, PeopleRecord(rewritten), rewritten.memo) || !tables[table]->Sync())
                break;
            rewritten.day = "20290101";
            rewritten.memo = std::string(700, 'R');
            if (!tables[table]->Write(2, PeopleRecord(rewritten), rewritten.memo) ||
                !tables[table]->Append(PeopleRecord(appended), appended.memo))
                break;
            after[table][1] = rewritten;
            after[table].push_back(appended);
        }
        return change.Commit().has_value();
    }

    /// Both tables as before, or both as after; their tags agree with the records.
    void ExpectAllOrNone(bool stored) {
        const std::array<Model, 2> now{ReadModel(*tables[0]), ReadModel(*tables[1])};
        if (stored)
            EXPECT_EQ(now, after);
        else
            EXPECT_THAT(now, testing::AnyOf(before, after));
        ExpectHolds(*tables[0], now[0]);
        ExpectHolds(*tables[1], now[1]);
    }

    MemoryTable t;
    std::array<Model, 2> before;
    std::array<Model, 2> after;
    std::array<std::unique_ptr<CDbTable>, 2> tables;
};

struct FailureCase {
    const char* what;
    Failure failure;
    bool restart; ///< A crash, and the tables opened again; otherwise the program goes on.
};

void PrintTo(const FailureCase& param, std::ostream* out) {
    *out << param.what;
}

class DbChangeFailures : public testing::TestWithParam<FailureCase> {};

/// Each call of the file system during the change fails in turn, until one run needs no failure.
TEST_P(DbChangeFailures, LeaveEveryTableAsBeforeOrEveryTableAsAfter) {
    const FailureCase& param = GetParam();
    for (std::uint64_t failAt = 1;; ++failAt) {
        SCOPED_TRACE(testing::Message() << "failing at " << failAt);
        TwoTables two;
        two.Open();
        two.t.files.FailAt(failAt, param.failure);
        const bool stored = two.Change();
        const bool met = two.t.files.HasFailed();
        if (param.restart) {
            std::mt19937 random(static_cast<std::uint32_t>(failAt));
            two.t.files.PowerCut(random);
            two.tables = {};
            two.t.files.StopFailing();
            two.Open();
        } else {
            two.t.files.StopFailing();
            // What the program sees now, and what a restart finds, are the same.
            two.ExpectAllOrNone(stored);
            EXPECT_THAT((std::array{ReadModel(*two.tables[0]), ReadModel(*two.tables[1])}),
                        testing::Eq(stored ? two.after : two.before));
            two.tables = {};
            two.Open();
        }
        two.ExpectAllOrNone(stored);
        if (!met) {
            EXPECT_TRUE(stored);
            return;
        }
        if (testing::Test::HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DbChangeFailures,
                         testing::Values(FailureCase{"a_full_disk", Failure::Once, false},
                                         FailureCase{"a_full_disk_then_a_crash", Failure::Once, true},
                                         FailureCase{"a_crash", Failure::PowerCut, true},
                                         FailureCase{"a_crash_that_tears_a_write", Failure::HalfWrite, true}),
                         [](const auto& param) { return std::string(param.param.what); });

/// A record that must not wait, such as a call logged in the middle of a change, is stored by the
/// table's own sync, and stays when the change is taken back; the records the change overwrote do not.
TEST(DbChange, ARecordStoredByATablesOwnSyncOutlivesTheChange) {
    TwoTables two;
    two.Open();
    const ModelRecord logged = Named("Logged", 40);
    {
        CDbChange change(two.t.context, {two.tables[0].get(), two.tables[1].get()});
        ASSERT_TRUE(two.tables[0]->Write(1, PeopleRecord(Named("Renamed", 0))));
        ASSERT_TRUE(two.tables[1]->Write(1, PeopleRecord(Named("Renamed", 0))));
        ASSERT_TRUE(two.tables[0]->Append(PeopleRecord(logged), logged.memo));
        ASSERT_TRUE(two.tables[0]->Sync());
        two.t.files.FailAt(1, Failure::PowerCut);
    }
    two.t.files.PowerCutLosingAllUnsynced();
    two.tables = {};
    two.Open();
    Model expected = two.before[0];
    expected.push_back(logged);
    ExpectHolds(*two.tables[0], expected);
    ExpectHolds(*two.tables[1], two.before[1]);
}

/// A commit record that could not be cleared names journals that are cleared since. A later crash in one
/// table must still take that table back.
TEST(DbChange, ACommitRecordLeftBehindDoesNotKeepALaterCrashFromBeingTakenBack) {
    const ModelRecord torn = Named("Torn", 900);
    for (std::uint64_t failAt = 1;; ++failAt) {
        bool tearMet = true;
        bool changeMet = false;
        for (std::uint64_t tearAt = 1; tearMet; ++tearAt) {
            SCOPED_TRACE(testing::Message() << "change failing at " << failAt << ", torn at " << tearAt);
            TwoTables two;
            two.Open();
            two.t.files.FailAt(failAt);
            const bool stored = two.Change();
            changeMet = two.t.files.HasFailed();
            two.t.files.StopFailing();
            const Model changed = ReadModel(*two.tables[0]);
            two.t.files.FailAt(tearAt, Failure::HalfWrite);
            const bool overwritten = two.tables[0]->Write(3, PeopleRecord(torn), torn.memo).has_value();
            tearMet = two.t.files.HasFailed();
            std::mt19937 random(static_cast<std::uint32_t>(failAt * 100 + tearAt));
            two.t.files.PowerCut(random);
            two.tables = {};
            two.Open();
            Model now = ReadModel(*two.tables[0]);
            ExpectHolds(*two.tables[0], now);
            if (overwritten)
                EXPECT_EQ(now[2], torn);
            else
                EXPECT_THAT(now[2], testing::AnyOf(changed[2], torn));
            now[2] = changed[2];
            EXPECT_EQ(now, changed);
            EXPECT_EQ(ReadModel(*two.tables[1]), stored ? two.after[1] : two.before[1]);
            if (testing::Test::HasFailure())
                return;
        }
        if (!changeMet)
            return;
    }
}

/// A journal that an earlier commit could not clear stays named while the next commit's record is torn.
TEST(CommitRecord, ARecordTornByACrashLeavesTheOneBeforeInForce) {
    const CommittedJournals earlier{{"CALLS", 3}};
    const CommittedJournals later{{"CALLS", 3}, {"TODO", 7}};
    for (std::uint64_t failAt = 1;; ++failAt) {
        // Some cuts keep the torn bytes, some take the file back to its last sync.
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "failing at " << failAt << ", cut " << seed);
            CMemoryFileSystem files;
            CCommitRecord record(CDbContext("/data", files));
            ASSERT_TRUE(record.Write(earlier));
            files.FailAt(failAt, Failure::HalfWrite);
            const bool written = record.Write(later).has_value();
            if (!files.HasFailed())
                return;
            std::mt19937 random(seed);
            files.PowerCut(random);
            const Result<CommittedJournals> now = record.Read();
            ASSERT_TRUE(now);
            if (written)
                EXPECT_EQ(*now, later);
            else
                EXPECT_THAT(*now, testing::AnyOf(earlier, later));
            if (testing::Test::HasFailure())
                return;
        }
    }
}

} // namespace
} // namespace zeb::test
