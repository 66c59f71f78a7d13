/*
 * Runs each change of a list on a fresh in-memory table, failing its first file system call, then
 * its second, and so on until the change gets through without meeting the failure. After each run
 * the table is closed, opened again and compared with two models: the records before the change
 * and those after it. A change that reported success must be there in full; one that failed must
 * have left the old or the new table, or for a batch, a first part of its changes. The creation of
 * a table is tested in the same way, with an empty table as the only right result.
 */
#include "dbase/DbBatch.h"
#include "dbase/TableModel.h"

#include <gmock/gmock.h>

namespace zeb::test {
namespace {

using Failure = CMemoryFileSystem::Failure;

/// A change, and what the table holds once it has succeeded.
struct Operation {
    const char* name;
    // True when the change reported success, after which the table must hold the outcome even if
    // the power is cut.
    std::function<bool(CDbTable&)> run;
    // Works on whatever model it is given, so it also fits one that the changes made beforehand
    // have altered.
    std::function<Model(Model)> outcome;
    bool mayStopHalfway = false; ///< A batch, which is no transaction, may be stored in part.
    /// Changes made beforehand in the same session, which none of the calls fails: what they make of
    /// the model.
    std::function<Model(CDbTable&, Model)> before;
};

// The number shows in both the name and the memo's length, so no two newcomers are equal. Newcomer
// 5 has a memo of 705 characters and a name padded with 11 blanks to the field's 20, as the table
// gives it back.
ModelRecord Newcomer(int i) {
    ModelRecord record{
        .name = "Newcomer" + std::to_string(i), .day = "20270101", .memo = std::string(700 + i, 'n')};
    record.name.resize(20, ' ');
    return record;
}

// The order matters: the test of long memos takes the plain pack by its position, 4. In the
// outcomes, entry 4 of a model is record 5 of the table.
std::vector<Operation> Operations() {
    const auto rewritten = [](Model model) {
        model[4] = Newcomer(5);
        return model;
    };
    const auto emptied = [](Model model) {
        model[5].memo.clear();
        return model;
    };
    const auto deleted = [](Model model) {
        model[6].deleted = true;
        return model;
    };
    const auto packed = [](Model model) {
        std::erase_if(model, [](const ModelRecord& record) { return record.deleted; });
        return model;
    };
    const auto appended = [](int count) {
        return [count](Model model) {
            for (int i = 0; i < count; ++i)
                model.push_back(Newcomer(i));
            return model;
        };
    };
    return {
        {"append",
         [](CDbTable& t) { return t.Append(PeopleRecord(Newcomer(0)), Newcomer(0).memo).has_value(); },
         appended(1)},
        {"rewrite with a memo",
         [](CDbTable& t) { return t.Write(5, PeopleRecord(Newcomer(5)), Newcomer(5).memo).has_value(); },
         rewritten},
        {"empty a memo",
         [](CDbTable& t) {
             // Holds the bytes that the view refers to. They are copied before the write, and a
             // failed read skips the write and counts as failure.
             std::string buffer;
             return t.Read(6, buffer)
                 .and_then([&](const RecordView& r) { return t.Write(6, std::string(r.bytes), ""); })
                 .has_value();
         },
         emptied},
        {"delete", [](CDbTable& t) { return t.Delete(7).has_value(); }, deleted},
        {"pack", [](CDbTable& t) { return t.Pack().has_value(); }, packed},
        {"pack after changes that the index still holds in its cache",
         [](CDbTable& t) { return t.Pack().has_value(); }, packed, false,
         [](CDbTable& t, Model model) {
             EXPECT_TRUE(t.Delete(3));
             model[2].deleted = true;
             ModelRecord moved = Newcomer(10);
             // The write below passes no memo, which leaves the stored one in place, so the model
             // keeps it as well.
             moved.memo = model[9].memo;
             EXPECT_TRUE(t.Write(10, PeopleRecord(moved)));
             model[9] = moved;
             return model;
         }},
        {"compress memos", [](CDbTable& t) { return t.CompressMemos().has_value(); },
         [](Model m) { return m; }},
        {"reindex", [](CDbTable& t) { return t.Reindex().has_value(); }, [](Model m) { return m; }},
        {"a batch of appends",
         [](CDbTable& t) {
             CDbBatch batch(t);
             for (int i = 0; i < 12; ++i) {
                 // Leaves without a commit. The appends before this one may be stored or not,
                 // which is why the operation may stop halfway.
                 if (!t.Append(PeopleRecord(Newcomer(i)), Newcomer(i).memo))
                     return false;
             }
             return batch.Commit().has_value();
         },
         appended(12), true},
        {"a batch of deletes among rewrites",
         [](CDbTable& t) {
             CDbBatch batch(t);
             // The first step that fails keeps the later ones from being tried. Record 6 is
             // deleted twice, and the second time must succeed and change nothing.
             const bool done = t.Delete(3) && t.Write(4, PeopleRecord(Newcomer(4)), Newcomer(4).memo) &&
                               t.Delete(4) && t.Delete(6) && t.Delete(6);
             // The commit stands first so that it runs even when a step has failed.
             return batch.Commit().has_value() && done;
         },
         [](Model model) {
             model[2].deleted = model[5].deleted = true;
             // The replacement brings its own deleted flag, so the flag has to be set after it.
             model[3] = Newcomer(4);
             model[3].deleted = true;
             return model;
         },
         true},
        {"a batch of rewrites",
         [](CDbTable& t) {
             CDbBatch batch(t);
             for (RecordNumber n = 1; n <= 6; ++n) {
                 if (!t.Write(n, PeopleRecord(Newcomer(static_cast<int>(n))),
                              Newcomer(static_cast<int>(n)).memo))
                     return false;
             }
             return batch.Commit().has_value();
         },
         [](Model model) {
             for (int n = 1; n <= 6; ++n)
                 model[n - 1] = Newcomer(n);
             return model;
         },
         true},
    };
}

/// The old table, or the new, or when the operation may stop halfway, the old with a first part of the
/// changes made.
bool IsOldOrNew(const Model& now, const Model& old, const Model& made, bool mayStopHalfway) {
    // Enough for every operation that is whole or nothing.
    if (now == old || now == made)
        return true;
    if (!mayStopHalfway)
        return false;
    // Positions where the new model differs from the old, in rising order. The new model must not
    // be shorter than the old, since a removed record would not be listed.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i >= old.size() || old[i] != made[i])
            changed.push_back(i);
    }
    Model partial = old;
    // Tries the old table with none of the changes, then the first, the first two and so on. For
    // the batch of six rewrites, records 1 and 2 new is accepted, but record 2 new with record 1
    // old is not. Each record goes straight to its final state, so one rewritten but not yet
    // deleted does not match either.
    for (std::size_t done = 0;; ++done) {
        if (now == partial)
            return true;
        if (done == changed.size())
            return false;
        // Rising order makes an appended record land at its own position.
        const std::size_t at = changed[done];
        if (at < partial.size())
            partial[at] = made[at];
        else
            partial.push_back(made[at]);
    }
}

/// How a call fails, and for a power cut, whether the disk may have written in an order of its own.
struct Fault {
    Failure failure;
    bool reordered = false;
    std::uint32_t cutsPerCall = 1; ///< Of what survives a cut, by chance.
};

void Cut(CMemoryFileSystem& files, const Fault& fault, std::mt19937& random) {
    // A single failed call is no crash: the files keep all that was written.
    if (fault.failure == Failure::Once)
        return;
    if (fault.reordered)
        files.PowerCutReordering(random);
    else
        files.PowerCut(random);
}

/// Seventy records, a few of their memos many blocks long.
Model FillSome(MemoryTable& t) {
    return t.Fill(70, 13);
}

/// Memos of about 1.3 MB in all after a pack, more than its new memo file holds at once: one stretch of
/// them is written while the records are still being copied, the rest when the copy is synced.
Model FillWithLongMemos(MemoryTable& t) {
    CModelChanges changes(21);
    Model model;
    auto table = t.Open();
    for (int i = 0; i < 20; ++i) {
        ModelRecord record = changes.NewRecord();
        // The lengths run from 80,000 to 98,943, about 1.79 MB in all. The five deleted records,
        // entries 1, 5, 9, 13 and 17, take 0.44 MB of it, which leaves the 1.34 MB that a pack
        // copies.
        record.memo.assign(80'000 + i * 997, static_cast<char>('a' + i % 26));
        record.deleted = i % 4 == 1;
        EXPECT_TRUE(table->Append(PeopleRecord(record), record.memo));
        model.push_back(std::move(record));
    }
    return model;
}

/// Runs the operation with the `call`th I/O call failing. False once the operation no longer meets it.
bool RunWithFailureAt(const Operation& operation, std::uint64_t call, const Fault& fault,
                      std::uint32_t cut = 0, Model (*fill)(MemoryTable&) = FillSome) {
    // Names the operation, call and cut in any failure message, which is enough to repeat the run,
    // as all chance comes from fixed seeds.
    SCOPED_TRACE(testing::Message() << operation.name << ", call " << call << " failing, cut " << cut);
    MemoryTable t;
    Model old = fill(t);
    EXPECT_GE(old.size(), 10U);
    auto table = t.Open();
    // Comes before the failure is armed, and before the outcome is worked out, which must build on
    // these changes.
    if (operation.before)
        old = operation.before(*table, std::move(old));
    const Model made = operation.outcome(old);
    // Sixteen seeds for each call, so cuts numbered below 16 never share one with another call.
    std::mt19937 random(static_cast<std::uint32_t>(call) * 16 + cut);

    // Armed only now, so that call 1 is the first one the operation itself makes.
    t.files.FailAt(call, fault.failure);
    const bool succeeded = operation.run(*table);
    const bool met = t.files.HasFailed();
    // The cut comes before the table is closed, and failing ends only after that, so closing it
    // cannot save what a crash would have lost.
    Cut(t.files, fault, random);
    table.reset();
    t.files.StopFailing();

    table = t.Open();
    if (!table)
        return false;
    const Model now = ReadModel(*table);
    if (succeeded)
        EXPECT_EQ(now, made);
    else
        EXPECT_TRUE(IsOldOrNew(now, old, made, operation.mayStopHalfway)) << testing::PrintToString(now);
    ExpectHolds(*table, now);
    // Also false after a failed expectation, or the caller's loop would go on with a table already
    // known to be wrong.
    return met && !testing::Test::HasFailure();
}

struct DbTableFaults : testing::TestWithParam<Fault> {};

TEST_P(DbTableFaults, EveryCallFailedInTurnLeavesTheOldOrTheNewTableWhole) {
    for (const Operation& operation : Operations()) {
        std::uint64_t call = 1;
        const auto everyCut = [&] {
            bool met = true;
            for (std::uint32_t cut = 0; cut < GetParam().cutsPerCall; ++cut)
                met = RunWithFailureAt(operation, call, GetParam(), cut) && met;
            return met;
        };
        while (everyCut())
            ++call;
        ASSERT_FALSE(HasFailure());
        // The loop ends at the first call that is not met, so this shows that at least three calls
        // were failed and the test was not an empty one.
        EXPECT_GT(call, 3U) << operation.name;
    }
}

TEST_P(DbTableFaults, APackWhoseMemosGoOutInStretchesLeavesTheOldOrTheNewTableWhole) {
    const Operation pack = Operations()[4];
    // Guards the position used above against a change in the order of the list.
    ASSERT_STREQ(pack.name, "pack");
    std::uint64_t call = 1;
    const auto everyCut = [&] {
        bool met = true;
        for (std::uint32_t cut = 0; cut < GetParam().cutsPerCall; ++cut)
            met = RunWithFailureAt(pack, call, GetParam(), cut, FillWithLongMemos) && met;
        return met;
    };
    while (everyCut())
        ++call;
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(call, 3U);
}

/// Creating a table is interrupted at each step in turn: the next start must still get a sound table.
TEST_P(DbTableFaults, ACreationInterruptedAtAnyStepCanBeRepeated) {
    for (std::uint64_t call = 1;; ++call) {
        SCOPED_TRACE(call);
        MemoryTable t;
        std::mt19937 random(static_cast<std::uint32_t>(call));
        t.files.FailAt(call, GetParam().failure);
        // The table, if there is one, is closed at the end of this statement, so here the cut
        // comes after the close.
        const bool created = CDbTable::Open(t.context, PeopleSchema(), PeopleTags()).has_value();
        const bool met = t.files.HasFailed();
        Cut(t.files, GetParam(), random);
        t.files.StopFailing();
        // Opens whatever the interrupted creation left behind, with no clearing up in between.
        auto table = t.Open();
        ASSERT_TRUE(table);
        ExpectHolds(*table, {});
        // A creation that met no failure must have succeeded, and ends the loop. At least five
        // calls must have been failed before it.
        if (!met) {
            EXPECT_TRUE(created);
            EXPECT_GT(call, 5U);
            break;
        }
    }
}

std::string FaultName(const testing::TestParamInfo<Fault>& fault) {
    // Indexed by the value of the failure, so the order must be that of the enumeration. The
    // suffix keeps the two power cuts apart, since test names must be unique.
    constexpr const char* Names[]{"FullDisk", "PowerCut", "TornWrite"};
    return std::string(Names[static_cast<int>(fault.param.failure)]) +
           (fault.param.reordered ? "OutOfOrder" : "");
}

// Only the cut that reorders writes is repeated, eight times for each call, because what survives
// it depends most on chance.
INSTANTIATE_TEST_SUITE_P(Each, DbTableFaults,
                         testing::Values(Fault{Failure::Once}, Fault{Failure::PowerCut},
                                         Fault{Failure::HalfWrite}, Fault{Failure::PowerCut, true, 8}),
                         FaultName);

} // namespace
} // namespace zeb::test
