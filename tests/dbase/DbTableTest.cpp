/*
 * Takes a table, with its memos and tags, through changes, batches, packs and power cuts, and
 * checks it against a model kept in memory. Typically a test fills and opens a table, lets
 * CModelChanges alter table and model in step, and has ExpectHolds compare the two, often again
 * after a reopen. The files live in memory too, so a test can edit their bytes, count syncs or
 * drop writes. A second holder is refused, so a table must be let go before it is opened again.
 */
#include "dbase/DbBatch.h"
#include "dbase/DbRelation.h"
#include "dbase/DbTag.h"
#include "dbase/TableModel.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace zeb::test {
namespace {

// gtest makes a new fixture for each test, so files damaged in one are not seen by the next.
struct DbTable : testing::Test, MemoryTable {};

// Checks after changes 1, 501, 1001 and so on to 3501, then after the last, so a fault shows
// within 500 changes of its cause. The final check reads what the close left in the files.
TEST_F(DbTable, RandomChangesKeepTheRecordsMemosAndTagsRight) {
    CModelChanges changes(11);
    Model model;
    auto table = Open();
    // Enough for trees of three levels, whose nodes split and empty.
    for (int i = 0; i < 4000; ++i) {
        ASSERT_TRUE(changes.Apply(*table, model));
        if (i % 500 == 0)
            ExpectHolds(*table, model);
    }
    ExpectHolds(*table, model);
    table.reset();
    ExpectHolds(*Open(), model);
}

TEST_F(DbTable, AWalkGoesOnWhileTheTableChanges) {
    // The loop below does not put its changes into the model, so model.size() stays the highest
    // record number of the start and tells old entries from new.
    Model model = Fill(150);
    auto table = Open();
    const std::vector<RecordNumber> before = *table->Tag("NAME_T")->RecordNumbers();
    CModelChanges changes(17);
    std::vector<RecordNumber> visited;
    CDbTag tag = *table->Tag("NAME_T");
    // An error, a Skip that moves by nothing and the end of the tag each stop the loop. Entries
    // missed through an early stop show up in the comparison at the end.
    for (Result<bool> more = tag.GoTop(); more && *more && !tag.AtEnd();
         more = tag.Skip().map([](std::size_t moved) { return moved > 0; })) {
        visited.push_back(tag.RecordNumber());
        // Deletes the very record the walk stands on, so the next Skip may have to start from an
        // entry that has gone.
        if (changes.Random()() % 3 == 0) {
            ASSERT_TRUE(table->Delete(tag.RecordNumber()));
        }
        // With about one append to three steps, fewer entries come in ahead than the walk passes,
        // so it reaches the end.
        if (changes.Random()() % 3 == 0) {
            const ModelRecord record = changes.NewRecord();
            ASSERT_TRUE(table->Append(PeopleRecord(record), record.memo));
        }
    }
    // Each entry that was there at the start is met once, in order; new ones may be met too.
    std::erase_if(visited, [&](RecordNumber number) { return number > model.size(); });
    EXPECT_EQ(visited, before);
}

TEST_F(DbTable, RecordsSortedAsATagSortsThemComeInItsOrderWithoutThoseItLeavesOut) {
    Fill(300);
    auto table = Open();
    // Some were deleted already, and deleting them again changes nothing.
    for (RecordNumber number = 3; number <= table->RecordCount(); number += 7)
        std::ignore = table->Delete(number);
    // Names the deleted records too, so Sort has to leave out those that the tag does not hold.
    std::vector<RecordNumber> all(table->RecordCount());
    std::iota(all.begin(), all.end(), RecordNumber(1));
    // In ascending order, a sort that kept equal keys as they came would match by luck; shuffled,
    // ties must be put in the tag's order.
    std::ranges::shuffle(all, std::mt19937(5));
    for (const char* name : {"NAME_T", "DAY_T"}) {
        SCOPED_TRACE(name);
        const CDbTag tag = *table->Tag(name);
        EXPECT_EQ(*tag.Sort(all), *tag.RecordNumbers());
        EXPECT_THAT(*tag.Sort({}), testing::IsEmpty());
    }
}

// A query with a term that the tag's filter does not vouch for reads every record once; those that pass
// come in the tag's order, equal keys by record number, whether few pass (their keys are sorted) or many
// (the tag is walked). A sort that no tag has gives the order to compare with.
TEST_F(DbTable, RowsOfATagThatAQueryNarrowsComeInTheTagsOrder) {
    Fill(600);
    auto table = Open();
    for (RecordNumber number = 2; number <= table->RecordCount(); number += 5)
        std::ignore = table->Delete(number);
    const struct {
        const char* query;
        const char* sort;
        const char* untagged;
        // Says on which side of a quarter of the table the row count must fall. Of 600 records,
        // 149 are few and 150 are not.
        bool few;
    } cases[]{
        {R"(DELETED()<>.T..AND.DTOS(DAY)="20261010")", "UPPER(NAME)", R"(UPPER(NAME)+"")", true},
        {R"(DELETED()<>.T..AND.DTOS(DAY)>"20261010")", "UPPER(NAME)", R"(UPPER(NAME)+"")", false},
        {R"(UPPER(NAME)>="EVE1".AND.UPPER(NAME)<"EVE2")", "DTOS(DAY)+NAME", R"(DTOS(DAY)+NAME+"")", true},
        {R"(UPPER(NAME)>="C")", "DTOS(DAY)+NAME", R"(DTOS(DAY)+NAME+"")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        CDbRelation tagged(*table);
        ASSERT_TRUE(tagged.SetQuery(c.query));
        ASSERT_TRUE(tagged.SetSort(c.sort));
        CDbRelation sorted(*table);
        ASSERT_TRUE(sorted.SetQuery(c.query));
        ASSERT_TRUE(sorted.SetSort(c.untagged));
        const Result<std::vector<RecordNumber>> rows = tagged.RecordNumbers();
        ASSERT_TRUE(rows);
        EXPECT_EQ(*rows, *sorted.RecordNumbers());
        // Guards the test data: if a count drifted across the quarter, its case would no longer
        // stand for few or for many.
        EXPECT_EQ(rows->size() < table->RecordCount() / 4, c.few) << rows->size();
        EXPECT_FALSE(rows->empty());
    }
}

TEST_F(DbTable, ACleanCloseLeavesAnIndexThatTheNextOpenTrusts) {
    const Model model = Fill(120);
    // Taken before the open and compared after the close, so neither these nor the reading in
    // between may change a byte.
    const std::string index = files.Bytes(Path(".MDX"));
    auto table = Open();
    ExpectHolds(*table, model);
    table.reset();
    EXPECT_EQ(files.Bytes(Path(".MDX")), index);
}

TEST_F(DbTable, BuildingAnIndexTellsHowFarItHasComeAndASoundOneTellsNothing) {
    Fill(9000);
    std::vector<std::pair<std::string, double>> told;
    const CDbContext watched("/data", files,
                             [&](std::string_view table, double done) { told.emplace_back(table, done); });
    // The opened table is a temporary that is gone when the statement ends, which leaves the files
    // free for the next open.
    ASSERT_TRUE(CDbTable::Open(watched, PeopleSchema(), PeopleTags()));
    EXPECT_THAT(told, testing::IsEmpty());

    ASSERT_TRUE(files.Remove(Path(".MDX")));
    ASSERT_TRUE(CDbTable::Open(watched, PeopleSchema(), PeopleTags()));
    ASSERT_GT(told.size(), 3u) << "told while reading the records and while building each tag";
    EXPECT_EQ(told.front().second, 0);
    EXPECT_EQ(told.back().second, 1);
    // The share done may repeat but must not fall, from the reading of the records through to the
    // last tag.
    EXPECT_TRUE(std::ranges::is_sorted(told, {}, &std::pair<std::string, double>::second));
    EXPECT_TRUE(
        std::ranges::all_of(told, [](const auto& step) { return step.first == PeopleSchema().name; }));
}

/// Ways in which an index may come to disagree with its table, or to be no index of ours.
TEST_F(DbTable, AnIndexThatCannotBeTrustedIsRebuilt) {
    const struct {
        const char* what;
        // Gets a closed table and must leave it closed, since the loop opens it afterwards.
        std::function<void(MemoryTable&)> spoil;
    } cases[]{
        {"missing", [](MemoryTable& t) { ASSERT_TRUE(t.files.Remove(Path(".MDX"))); }},
        {"empty", [](MemoryTable& t) { t.files.SetBytes(Path(".MDX"), ""); }},
        {"not stamped, as another program leaves it",
         [](MemoryTable& t) {
             std::string bytes = t.files.Bytes(Path(".MDX"));
             std::fill(bytes.begin() + 48, bytes.begin() + 544, '\0');
             t.files.SetBytes(Path(".MDX"), bytes);
         }},
        {"a node damaged",
         [](MemoryTable& t) {
             std::string bytes = t.files.Bytes(Path(".MDX"));
             // Flips one bit at 2148, 3172, 4196 and so on, which spreads the damage over the
             // file.
             for (std::size_t at = 2048 + 100; at < bytes.size(); at += 1024)
                 bytes[at] ^= 0x20;
             t.files.SetBytes(Path(".MDX"), bytes);
         }},
        {"the table edited by another program",
         [](MemoryTable& t) {
             std::string bytes = t.files.Bytes(Path(".DBF"));
             // Carla becomes Cxrla: the file keeps its length, so its size alone cannot tell that
             // it was edited.
             bytes[bytes.find("Carla") + 1] = 'x';
             t.files.SetBytes(Path(".DBF"), bytes);
         }},
        {"the table restored from an older copy",
         [](MemoryTable& t) {
             const std::string older = t.files.Bytes(Path(".DBF"));
             const std::string olderMemos = t.files.Bytes(Path(".DBT"));
             Model model;
             CModelChanges more(3);
             auto table = t.Open();
             for (int i = 0; i < 30; ++i)
                 more.Apply(*table, model);
             // The close has to come before the old bytes are put back, or it could write over
             // them. The index stays as the later changes left it.
             table.reset();
             t.files.SetBytes(Path(".DBF"), older);
             t.files.SetBytes(Path(".DBT"), olderMemos);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryTable t;
        t.Fill(80);
        c.spoil(t);
        auto table = t.Open();
        // Some cases change the records themselves, so the expected ones are read from the table
        // after opening. What is tested is that the tags agree with them.
        ExpectHolds(*table, ReadModel(*table));
    }
}

/// The date tag holds 31 entries to a node: counts of records that fill nodes exactly, or by one more,
/// and one whose keys are too many to be sorted in the cache at once.
TEST(DbTableRebuild, ATagBuiltAtOnceHoldsEveryRecordInOrderWhateverTheirCount) {
    // With 31 entries to a node, 31 fill one and 32 need a second; 992 make 32 full nodes, and 993
    // are one entry more.
    for (const int count : {0, 1, 31, 32, 992, 993, 40000}) {
        SCOPED_TRACE(testing::Message() << count << " records");
        MemoryTable t;
        Model model;
        {
            auto table = t.Open();
            CModelChanges changes(5);
            // Outside a batch each append would be synced by itself, up to 40000 times. Declared
            // after the table, the batch is destroyed before it.
            CDbBatch batch(*table);
            for (int i = 0; i < count; ++i) {
                ModelRecord record = changes.NewRecord();
                record.memo.clear();
                record.deleted = i % 7 == 3;
                ASSERT_TRUE(table->Append(PeopleRecord(record), ""));
                model.push_back(std::move(record));
            }
            ASSERT_TRUE(batch.Commit());
        }
        // Throws away the index that grew with the appends, so the open has to build the tags from
        // the records in one go.
        ASSERT_TRUE(t.files.Remove(MemoryTable::Path(".MDX")));
        ExpectHolds(*t.Open(), model);
    }
}

TEST_F(DbTable, AnIndexNotClosedCleanlyIsRebuilt) {
    Model model = Fill(60);
    std::mt19937 random(5);
    {
        // Still open when the power is cut, so no clean close goes before the cut; the destructor
        // runs only at the end of the block.
        auto table = Open();
        CModelChanges changes(9);
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(changes.Apply(*table, model));
        ASSERT_TRUE(table->Tag("NAME_T")->RecordNumbers());
        // The machine stops with the index half written.
        files.PowerCut(random);
    }
    ExpectHolds(*Open(), model);
}

TEST_F(DbTable, AChangeThatSucceededSurvivesAPowerCut) {
    Model model = Fill(10);
    CModelChanges changes(21);
    for (int i = 0; i < 60; ++i) {
        // Opened anew in each round, so each change builds on what the last power cut left behind.
        auto table = Open();
        ASSERT_TRUE(changes.Apply(*table, model));
        if (i % 2 == 0)
            files.PowerCutLosingAllUnsynced();
        else
            files.PowerCut(changes.Random());
        // Let go only after the cut: closing first could write the change out and hide a missing
        // sync.
        table.reset();
        ExpectHolds(*Open(), model);
    }
}

TEST_F(DbTable, AChangeOutsideABatchIsSyncedBeforeItReturns) {
    Model model = Fill(5);
    auto table = Open();
    CModelChanges changes(6);
    for (int i = 0; i < 20; ++i) {
        // Counted anew for each change, so that one with two syncs cannot make up for another with
        // none.
        const std::uint64_t syncsBefore = files.syncs;
        ASSERT_TRUE(changes.Apply(*table, model));
        EXPECT_GE(files.syncs - syncsBefore, 1U);
    }
}

TEST_F(DbTable, ABatchSyncsOnceAtItsEnd) {
    Model model = Fill(5);
    auto table = Open();
    CModelChanges changes(4);
    {
        CDbBatch batch(*table);
        const std::uint64_t syncsBefore = files.syncs;
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(changes.Apply(*table, model));
        // Comes before the syncs are counted, so reading records and tags midway has to fit within
        // the same limit.
        ExpectHolds(*table, model);
        // Only the index's stamp is erased, once, before the first change.
        EXPECT_LE(files.syncs - syncsBefore, 1U);
        // Five syncs for the commit and one for the stamp make the limit of 6. Made one by one,
        // the 30 changes would take at least 30.
        ASSERT_TRUE(batch.Commit());
        // The memos, the undo journal, the records, their count, and the journal cleared.
        EXPECT_LE(files.syncs - syncsBefore, 6U);
    }
    // Cuts the power with the table still open, so the changes have to last by the commit alone.
    files.PowerCut(changes.Random());
    table.reset();
    ExpectHolds(*Open(), model);
}

TEST_F(DbTable, ChangesInABatchReachTheTagsWhetherTheyAreReadMidwayOrOnlyAfterIt) {
    Model model = Fill(600);
    auto table = Open();
    CModelChanges changes(23);
    for (int round = 0; round < 6; ++round) {
        CDbBatch batch(*table);
        // Many changes to few records, so that records change again before the tags are read.
        const int count = 200 + int(changes.Random()() % 800);
        ASSERT_TRUE(changes.Apply(*table, model));
        // Taken after the first change, which may erase the index's stamp; from here until the
        // commit the file must stay the same.
        const std::string index = files.Bytes(Path(".MDX"));
        for (int i = 1; i < count; ++i) {
            ASSERT_TRUE(changes.Apply(*table, model));
            if (changes.Random()() % 300 == 0)
                ExpectHolds(*table, model);
        }
        ExpectHolds(*table, model);
        // The tags took the changes in, rather than giving up and being built anew.
        EXPECT_EQ(files.Bytes(Path(".MDX")), index);
        ASSERT_TRUE(batch.Commit());
        ExpectHolds(*table, model);
    }
    table.reset();
    ExpectHolds(*Open(), model);
}

/// As when a contact with thousands of calls is renamed: one batch moves a long run of equal keys, which
/// fills and empties many leaves, to another place in the tree and back, and deletes part of it.
TEST_F(DbTable, ABatchThatMovesALongRunOfEqualKeysKeepsTheTagsRight) {
    Model model = Fill(300);
    auto table = Open();
    CModelChanges changes(29);
    // The model counts from 0 and record numbers from 1, so the run is model[first] to model[last
    // - 1], or records first + 1 to last.
    const std::size_t first = model.size();
    const std::size_t last = first + 700;
    // Rewrites the positions from up to but not including to in one batch. The other fields and
    // the memo come from the model, so just the name and the flag change, and the model takes over
    // each record once it is written.
    const auto rewrite = [&](std::size_t from, std::size_t to, const char* name, bool deleted) {
        CDbBatch batch(*table);
        for (std::size_t at = from; at < to; ++at) {
            ModelRecord record = model[at];
            record.name = name;
            record.name.resize(20, ' ');
            record.deleted = deleted;
            ASSERT_TRUE(table->Write(RecordNumber(at + 1), PeopleRecord(record), record.memo));
            model[at] = record;
        }
        ASSERT_TRUE(batch.Commit());
    };
    {
        CDbBatch batch(*table);
        for (std::size_t i = first; i < last; ++i) {
            ModelRecord record = changes.NewRecord();
            record.name = "Mmm";
            record.name.resize(20, ' ');
            ASSERT_TRUE(table->Append(PeopleRecord(record), record.memo));
            model.push_back(record);
        }
        ASSERT_TRUE(batch.Commit());
    }
    ExpectHolds(*table, model);
    // Mma sorts before Mmm and Mmz after it, so the run moves down, then up past its first place,
    // then back.
    for (const char* name : {"Mma", "Mmz", "Mmm"}) {
        rewrite(first, last, name, false);
        ExpectHolds(*table, model);
    }
    // Deletes 350 of the 700 from the middle of the run, under the name they have, so equal keys
    // remain on both sides of the gap.
    rewrite(first + 150, first + 500, "Mmm", true);
    ExpectHolds(*table, model);
    // In one batch, half of these records change their name alone and the other half are undeleted
    // as well.
    rewrite(first, last, "Aaa", false);
    ExpectHolds(*table, model);
    table.reset();
    ExpectHolds(*Open(), model);
}

TEST_F(DbTable, RecordsReadOneAfterAnotherAreReadAsTheyAreNow) {
    Model model = Fill(300);
    auto table = Open();
    CModelChanges changes(31);
    std::string buffer;
    // A reader that fetched records ahead and kept them would give old bytes for those rewritten
    // shortly before their turn.
    for (RecordNumber number = 1; number <= model.size(); ++number) {
        const Result<RecordView> record = table->Read(number, buffer);
        ASSERT_TRUE(record);
        // The comparison stops short of the memo field, which refers to a place in the memo file
        // that the model does not know.
        const std::size_t memo = PeopleSchema().fields[2].offset;
        EXPECT_EQ(record->bytes.substr(0, memo), PeopleRecord(model[number - 1]).substr(0, memo)) << number;
        // Records a little further on change now and then, inside a batch or alone.
        if (number % 7 == 0 && number + 3 <= model.size()) {
            // Record 7 changes record 10 on its own, and record 14 changes record 17 in a batch;
            // each is read three rounds later. The batch ends with the block, without a Commit
            // call, and its change must still be there.
            std::optional<CDbBatch> batch;
            if (number % 2 == 0)
                batch.emplace(*table);
            ModelRecord changed = changes.NewRecord();
            changed.deleted = model[number + 2].deleted;
            ASSERT_TRUE(table->Write(number + 3, PeopleRecord(changed), changed.memo));
            model[number + 2] = std::move(changed);
        }
    }
    ExpectHolds(*table, model);
}

// The records that stay keep their order but move up: if record 2 of 3 is deleted, the old record
// 3 becomes 2. Compressing the memos must not change what a record reads as its memo.
TEST_F(DbTable, PackDropsTheDeletedAndKeepsTheRest) {
    Model model = Fill(150);
    auto table = Open();
    ASSERT_TRUE(table->Pack());
    std::erase_if(model, [](const ModelRecord& record) { return record.deleted; });
    ExpectHolds(*table, model);
    ASSERT_TRUE(table->CompressMemos());
    ExpectHolds(*table, model);
    table.reset();
    ExpectHolds(*Open(), model);
}

/// Every tag's entries, key and record, in its order.
std::vector<std::vector<std::pair<std::string, RecordNumber>>> TagEntries(const CDbTable& table) {
    std::vector<std::vector<std::pair<std::string, RecordNumber>>> tags;
    for (const TagDefinition& definition : table.Tags()) {
        Result<CDbTag> tag = table.Tag(definition.name);
        // An ASSERT would not compile here, as gtest allows it only in functions that return void.
        EXPECT_TRUE(tag);
        auto& entries = tags.emplace_back();
        for (Result<bool> on = tag->GoTop(); on && *on && !tag->AtEnd();
             on = tag->Skip().map([](auto n) { return n > 0; }))
            entries.emplace_back(tag->Key(), tag->RecordNumber());
    }
    return tags;
}

/// The pack makes each tag from the old one, unless the tag reads the record number: the index must be
/// what building it from the packed records makes, byte for byte, changes made since the open included.
TEST(DbTablePack, EachTagComesOutAsARebuildFromThePackedRecordsMakesIt) {
    const std::vector<TagDefinition> peoples(PeopleTags().begin(), PeopleTags().end());
    std::vector<TagDefinition> numbered = peoples;
    // Packing renumbers the records, so this filter may answer differently afterwards. With a
    // fifth of those before it gone, a record 702 comes down to about 560 and drops out of the
    // tag.
    numbered.push_back({"LATE_T", "NAME", "RECNO()>700"});
    const struct {
        const char* what;
        std::vector<TagDefinition> tags;
        bool readsRecords;
    } cases[]{{"tags on the fields", peoples, false}, {"a tag that reads the record number", numbered, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryTable t;
        const auto open = [&] { return CDbTable::Open(t.context, PeopleSchema(), c.tags); };
        CModelChanges changes(11);
        {
            auto table = open();
            ASSERT_TRUE(table);
            CDbBatch batch(**table);
            for (int i = 0; i < 2000; ++i) {
                ModelRecord record = changes.NewRecord();
                // Deletes records 3, 8, 13 and so on, and a solid run from 1502 to 1700, so the
                // pack meets both scattered gaps and a long one.
                record.deleted = i % 5 == 2 || (i > 1500 && i < 1700);
                ASSERT_TRUE((*table)->Append(PeopleRecord(record), record.memo));
            }
            ASSERT_TRUE(batch.Commit());
        }
        auto table = open();
        ASSERT_TRUE(table);
        // Changes still in the index's cache when the pack begins: keys moved, records deleted and added.
        for (RecordNumber number = 7; number < 2000; number += 97) {
            // Rewrites 21 records, 7, 104 and so on to 1947, and deletes the one after each.
            ModelRecord record = changes.NewRecord();
            ASSERT_TRUE((*table)->Write(number, PeopleRecord(record)));
            ASSERT_TRUE((*table)->Delete(number + 1));
        }
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE((*table)->Append(PeopleRecord(changes.NewRecord())));

        ASSERT_TRUE((*table)->Pack());
        // Looked at before ReadModel and ExpectHolds, whose own reads of the records would spoil
        // the count.
        EXPECT_EQ(t.files.Reads(MemoryTable::Path(".DBF")) > 0, c.readsRecords);
        const auto packed = TagEntries(**table);
        const std::string index = t.files.Bytes(MemoryTable::Path(".MDX"));
        ExpectHolds(**table, ReadModel(**table));

        ASSERT_TRUE((*table)->Reindex());
        // Compared tag by tag before the bytes are, so that a mismatch names its tag.
        const auto rebuilt = TagEntries(**table);
        ASSERT_EQ(packed.size(), c.tags.size());
        for (std::size_t tag = 0; tag < c.tags.size(); ++tag) {
            SCOPED_TRACE(c.tags[tag].name);
            EXPECT_FALSE(packed[tag].empty());
            EXPECT_EQ(packed[tag], rebuilt[tag]);
        }
        // Compared inside EXPECT_TRUE, so a failure does not print two whole index files.
        EXPECT_TRUE(t.files.Bytes(MemoryTable::Path(".MDX")) == index);
    }
}

TEST_F(DbTable, MemosReadInAnyOrderAreTheOnesWritten) {
    // Lengths about a block and about the stretch that forward reads take at once.
    constexpr std::size_t Lengths[]{1, 503, 504, 505, 1500, (64 << 10) - 8, 64 << 10, 200'000, 0, 37};
    CModelChanges changes(5);
    Model model;
    auto table = Open();
    const auto append = [&] {
        ModelRecord record = changes.NewRecord();
        // The ten lengths take turns, so long and short memos lie side by side, and 300 records
        // use each length 30 times.
        const std::size_t length = Lengths[model.size() % std::size(Lengths)];
        // The letters start one further on with each record: the first gets an a, the eleventh,
        // whose turn has the same length, a k. A memo taken from the wrong record therefore shows.
        for (std::size_t i = 0; i < length; ++i)
            record.memo += static_cast<char>('a' + (i * 7 + model.size()) % 26);
        ASSERT_TRUE(table->Append(PeopleRecord(record), record.memo));
        model.push_back(std::move(record));
    };
    for (int i = 0; i < 300; ++i)
        append();
    // and_then hands a failed read on, so an error in either step reaches the comparison and fails
    // it there.
    const auto memoOf = [&](RecordNumber number) {
        std::string buffer;
        return table->Read(number, buffer).and_then([&](const RecordView& record) {
            return table->ReadMemo(record);
        });
    };

    ExpectHolds(*table, model);
    for (RecordNumber number = RecordNumber(model.size()); number > 0; --number)
        ASSERT_EQ(memoOf(number), model[number - 1].memo) << number;
    // Goes forwards with gaps and appends at records 31, 124 and 217, so the memo file grows while
    // it is being read.
    for (RecordNumber number = 1; number <= model.size(); number += 3) {
        ASSERT_EQ(memoOf(number), model[number - 1].memo) << number;
        if (number % 31 == 0)
            append();
    }
    ExpectHolds(*table, model);
}

TEST_F(DbTable, ASecondHolderIsRefusedAndChangesNothing) {
    const Model model = Fill(20);
    auto table = Open();
    const std::string before = files.Bytes(Path(".DBF")) + files.Bytes(Path(".MDX"));
    const Result<std::unique_ptr<CDbTable>> second = CDbTable::Open(context, PeopleSchema(), PeopleTags());
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, ErrorCode::Locked);
    EXPECT_EQ(files.Bytes(Path(".DBF")) + files.Bytes(Path(".MDX")), before);
}

TEST_F(DbTable, ABadRecordNumberIsAnErrorAndNeverAnotherRecord) {
    const Model model = Fill(3);
    auto table = Open();
    std::string buffer;
    // Records count from 1, so 0 lies just before the first and 4 just after the third. Adding 1
    // to the largest 32-bit number would wrap round to 0.
    for (const RecordNumber number : {0U, 4U, 0xFFFFFFFFU}) {
        EXPECT_EQ(table->Read(number, buffer).error().code, ErrorCode::BadRecord);
        EXPECT_FALSE(table->Write(number, PeopleRecord({})));
        EXPECT_FALSE(table->Delete(number));
    }
    EXPECT_FALSE(table->Append("too short"));
    ExpectHolds(*table, model);
}

} // namespace
} // namespace zeb::test
