/*
 * Spoils the files of a small table held in an in-memory file system, then checks what opening,
 * reading, rewriting or packing it does. The tests fill a table, keep a model of its records, edit
 * raw file bytes behind the table's back, and compare the table with the model afterwards. A main
 * file that cannot be made sense of must be refused without a change, a wrong record count or an
 * unfilled last record is put right on opening, and a bad memo may cost only its own record. Index
 * damage must cost no records, because a tag can be made again from them.
 */
#include "dbase/Bytes.h"
#include "dbase/IndexNode.h"
#include "dbase/TableModel.h"

#include <gmock/gmock.h>

namespace zeb::test {
namespace {

// A type of its own, apart from the fixture, so that a loop over cases can make a fresh folder for
// each case and hand it to a function that spoils it.
struct Folder : MemoryTable {
    // The separator keeps the files apart, so a byte that leaves the end of one file for the start
    // of the next still shows as a difference. The journal is included, so an open that starts one
    // is noticed too.
    [[nodiscard]] std::string AllBytes() const {
        std::string bytes;
        for (const char* extension : {".DBF", ".DBT", ".MDX", ".DBF.undo"})
            bytes += files.Bytes(Path(extension)) + '|';
        return bytes;
    }

    // The whole file is read, edited as a string and stored again, so an edit may also change the
    // length, as clearing or inserting does.
    void Change(const char* extension, const std::function<void(std::string&)>& change) {
        std::string bytes = files.Bytes(Path(extension));
        change(bytes);
        files.SetBytes(Path(extension), bytes);
    }
};

struct DbTableDamage : testing::Test, Folder {};

// The open must fail, and must leave all four files byte for byte as it found them.
TEST_F(DbTableDamage, ATableThatMakesNoSenseIsLeftUntouched) {
    // The offsets are those of a dBASE header: the header length at 8 and the record length at 10,
    // two bytes each, and the first field descriptor at 32, which starts with the field's name and
    // has its length at byte 16 of the descriptor.
    const struct {
        const char* what;
        std::function<void(Folder&)> spoil;
    } cases[]{
        {"record length 0",
         [](Folder& t) { t.Change(".DBF", [](auto& b) { Store<std::uint16_t>(&b[10], 0); }); }},
        {"record length beyond the file",
         [](Folder& t) { t.Change(".DBF", [](auto& b) { Store<std::uint16_t>(&b[10], 60000); }); }},
        {"header beyond the file",
         [](Folder& t) { t.Change(".DBF", [](auto& b) { Store<std::uint16_t>(&b[8], 65000); }); }},
        {"fields of another table", [](Folder& t) { t.Change(".DBF", [](auto& b) { b[32] = 'X'; }); }},
        {"a wider field", [](Folder& t) { t.Change(".DBF", [](auto& b) { b[32 + 16] = 21; }); }},
        {"no dBASE table at all", [](Folder& t) { t.Change(".DBF", [](auto& b) { b = "Dear Sir, ..."; }); }},
        {"an empty file", [](Folder& t) { t.Change(".DBF", [](auto& b) { b.clear(); }); }},
        {"the memo file missing", [](Folder& t) { ASSERT_TRUE(t.files.Remove(Path(".DBT"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder t;
        t.Fill(30);
        c.spoil(t);
        // Taken after the spoiling, so the comparison below catches both a repair of the damaged
        // bytes and a missing file made anew.
        const std::string before = t.AllBytes();
        const auto table = CDbTable::Open(t.context, PeopleSchema(), PeopleTags());
        ASSERT_FALSE(table);
        EXPECT_THAT(table.error().code, testing::AnyOf(ErrorCode::Damaged, ErrorCode::NotFound));
        EXPECT_EQ(t.AllBytes(), before);
    }
}

// The record count is the four-byte number at offset 4. It is made one too low, then five too
// high, and both times the length of the file decides.
TEST_F(DbTableDamage, ARecordCountThatDisagreesWithTheLengthIsRepaired) {
    Model model = Fill(40);
    const auto claim = [&](std::uint32_t count) {
        Change(".DBF", [&](std::string& b) { Store<std::uint32_t>(&b[4], count); });
    };
    claim(static_cast<std::uint32_t>(model.size() - 1));
    // The table is a temporary, closed at the end of this statement, so the next claim edits a
    // file that no table has open.
    ExpectHolds(*Open(), model);
    claim(static_cast<std::uint32_t>(model.size() + 5));
    ExpectHolds(*Open(), model);
    // Reads the file itself, to show that the count was corrected there and not just in memory.
    EXPECT_EQ(Load<std::uint32_t>(files.Bytes(Path(".DBF")).data() + 4), model.size());
}

// The zeros go in before the last byte, where dBASE keeps its end mark, and the header's count
// stays as it was. A real record beyond the count is kept, as the test above shows; one of zeros
// is not.
TEST_F(DbTableDamage, AnUnfilledLastRecordIsDropped) {
    Model model = Fill(20);
    // A power cut during an append lengthened the file with zeros.
    Change(".DBF", [&](std::string& b) { b.insert(b.size() - 1, PeopleSchema().RecordLength(), '\0'); });
    ExpectHolds(*Open(), model);
}

TEST_F(DbTableDamage, AMemoDamagedOrMissingIsAnErrorOfThatRecordAlone) {
    Model model = Fill(30);
    const FieldInfo& notes = PeopleSchema().fields[2];
    std::string buffer;
    RecordNumber victim = NoRecord;
    {
        auto table = Open();
        // Stops at the first record whose memo is longer than 10 characters, since only a stored
        // memo can be spoiled.
        for (RecordNumber n = 1; n <= table->RecordCount() && victim == NoRecord; ++n) {
            if (model[n - 1].memo.size() > 10)
                victim = n;
        }
        ASSERT_NE(victim, NoRecord);
        // The field holds the memo's first block as decimal text, and blocks are 512 bytes long: a
        // reference of 3 means byte 1536 of the memo file.
        const std::string reference(table->Read(victim, buffer)->Slot(notes));
        Change(".DBT", [&](std::string& b) { b[std::stoul(reference) * 512] = 'X'; });
    }
    auto table = Open();
    // The table opens in spite of the damage; the error appears only when this memo is read.
    const Result<std::string> memo = table->ReadMemo(*table->Read(victim, buffer));
    ASSERT_FALSE(memo);
    EXPECT_EQ(memo.error().code, ErrorCode::Damaged);
    model[victim - 1].memo.clear();
    // Rewriting the record gives it a sound memo again.
    ASSERT_TRUE(table->Write(victim, std::string(table->Read(victim, buffer)->bytes), ""));
    ExpectHolds(*table, model);
}

/// The first record with a memo of some length, and where in the memo file that memo starts.
std::pair<RecordNumber, std::size_t> MemoOfSomeLength(Folder& t, const Model& model) {
    const FieldInfo& notes = PeopleSchema().fields[2];
    auto table = t.Open();
    std::string buffer;
    // The last record is left out, so the one chosen always has another after it.
    for (RecordNumber n = 1; n < table->RecordCount(); ++n) {
        // A deleted record would not do for the pack test, because a pack drops it and has no need
        // of its memo.
        if (model[n - 1].memo.size() > 10 && !model[n - 1].deleted)
            return {n, std::stoul(std::string(table->Read(n, buffer)->Slot(notes))) * 512};
    }
    // Records a failure without leaving the function, which a fatal assertion cannot do in one
    // that returns a value.
    ADD_FAILURE() << "no memo to spoil";
    return {NoRecord, 0};
}

TEST_F(DbTableDamage, APackOrACompressionNeverDropsAMemoThatCannotBeRead) {
    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack ? "pack" : "compress");
        Folder t;
        Model model = t.Fill(60);
        const std::size_t at = MemoOfSomeLength(t, model).second;
        t.Change(".DBT", [&](std::string& b) { b[at] = 'X'; });
        const std::string memos = t.files.Bytes(Path(".DBT"));
        auto table = t.Open();
        const Result<> outcome = pack ? table->Pack() : table->CompressMemos();
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error().code, ErrorCode::Damaged);
        table.reset();
        EXPECT_EQ(t.files.Bytes(Path(".DBT")), memos);
        // Only the number of records is compared, because the spoiled memo can no longer equal the
        // model's. Deleted records count too, so this shows that the pack removed none.
        EXPECT_EQ(ReadModel(*t.Open()).size(), model.size());
    }
}

/// Changes the first leaf of the date tag in the index file, sealing it again unless told not to.
void ChangeALeafOfTheDateTag(Folder& t, const std::function<void(CIndexNode&)>& change, bool seal = true) {
    const NodeLayout layout(28);
    t.Change(".MDX", [&](std::string& bytes) {
        // Steps from block to block, leaving out the first, and stops when no whole block is left.
        for (PageNumber page = PagesPerBlock; (page + PagesPerBlock) * PageSize <= bytes.size();
             page += PagesPerBlock) {
            IndexBlock block;
            std::copy_n(bytes.data() + page * PageSize, BlockSize, block.data());
            CIndexNode node(block, layout);
            // The seal is checked first, since the contents mean little without it. Three entries
            // are needed because the changes reach entries 0 to 2, and the year at the start of
            // the key tells the date tag's leaves from those of other tags.
            if (!Unseal(block, page) || node.KeyCount() < 3 || !node.Key(0).starts_with("2026") ||
                !node.IsLeaf())
                continue;
            change(node);
            if (seal)
                Seal(block, page);
            std::copy_n(block.data(), BlockSize, bytes.data() + page * PageSize);
            return;
        }
        ADD_FAILURE() << "no leaf of the date tag";
    });
}

/// A damaged tag that no one read before the pack: the pack cannot make the new tag from it, and makes
/// it from the records.
TEST_F(DbTableDamage, APackOverADamagedTagMakesThatTagFromTheRecords) {
    const struct {
        const char* what;
        std::function<void(CIndexNode&)> change;
        // With a valid seal, the damage can be noticed only from the entries themselves.
        bool seal = true;
    } cases[]{
        {"a seal that does not hold", [](CIndexNode& leaf) { leaf.SetNumber(1, leaf.Number(1) + 1); }, false},
        {"two entries swapped",
         [](CIndexNode& leaf) {
             // Copied out, because key 0 is overwritten before its old value is put into entry 1.
             const std::string first(leaf.Key(0));
             const std::uint32_t number = leaf.Number(0);
             leaf.SetKey(0, leaf.Key(1));
             leaf.SetNumber(0, leaf.Number(1));
             leaf.SetKey(1, first);
             leaf.SetNumber(1, number);
         }},
        {"a record beyond the table", [](CIndexNode& leaf) { leaf.SetNumber(0, 5000); }},
        {"a record twice", [](CIndexNode& leaf) { leaf.SetNumber(2, leaf.Number(0)); }},
        {"an entry missing", [](CIndexNode& leaf) { leaf.Erase(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder t;
        Model model = t.Fill(150);
        auto table = t.Open();
        // Gives the pack a record to drop. Record numbers start at 1, so record 5 is entry 4 of
        // the model.
        ASSERT_TRUE(table->Delete(5));
        model[4].deleted = true;
        ChangeALeafOfTheDateTag(t, c.change, c.seal);
        ASSERT_TRUE(table->Pack());
        std::erase_if(model, [](const ModelRecord& record) { return record.deleted; });
        ExpectHolds(*table, model);
        table.reset();
        ExpectHolds(*t.Open(), model);
    }
}

// The length is stored four bytes into the memo's first block. It is set to reach the end of the
// file, over all the memos that follow, and the read must still give exactly the old text.
TEST_F(DbTableDamage, AMemoWhoseLengthRunsPastItsBlocksEndsAtTheNextMemo) {
    Model model = Fill(60);
    const auto [victim, at] = MemoOfSomeLength(*this, model);
    Change(".DBT", [&](std::string& b) { Store<std::uint32_t>(&b[at + 4], b.size() - at); });
    auto table = Open();
    std::string buffer;
    EXPECT_EQ(table->ReadMemo(*table->Read(victim, buffer)), model[victim - 1].memo);
}

/// Damage of every kind: the open may fail, but nothing crashes or hangs, and a sound table loses nothing.
TEST_F(DbTableDamage, DamagedAndTruncatedFilesGiveErrorsAndNeverCrash) {
    constexpr const char* Extensions[]{".DBF", ".DBT", ".MDX", ".DBF.undo"};
    // The seed picks the file in turn, 40 seeds for each of the four, and also the contents and
    // the damage, so a failing seed can be run again alone.
    for (std::uint32_t seed = 0; seed < 160; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        MemoryTable t;
        const Model model = t.Fill(40, seed);
        const char* extension = Extensions[seed % std::size(Extensions)];
        std::string bytes = t.files.Bytes(Path(extension));
        // An empty file has nothing to damage, and the remainders below would divide by zero.
        if (bytes.empty())
            bytes = std::string(64, 'Z');
        // About a third of the runs cut the file short, by at least one byte; the others overwrite
        // 1 to 12 bytes at random places.
        if (random() % 3 == 0) {
            bytes.resize(random() % bytes.size());
        } else {
            for (unsigned i = 0, count = 1 + random() % 12; i < count; ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        t.files.SetBytes(Path(extension), bytes);

        Result<std::unique_ptr<CDbTable>> table = CDbTable::Open(t.context, PeopleSchema(), PeopleTags());
        if (!table)
            continue;
        const Model now = ReadModel(**table);
        // Derived data and a journal with nothing to undo cost nothing when damaged.
        if (std::string_view(extension) == ".MDX" || std::string_view(extension) == ".DBF.undo")
            ExpectHolds(**table, model);
        // Damage to the memo file may cost memos, but the number of records, their names and their
        // days must stay.
        if (std::string_view(extension) == ".DBT") {
            ASSERT_EQ(now.size(), model.size());
            for (std::size_t i = 0; i < now.size(); ++i)
                EXPECT_EQ(now[i].name + now[i].day, model[i].name + model[i].day);
        }
        // The results are ignored from here on, as each call may fail; it only has to return.
        for (const TagDefinition& tag : PeopleTags())
            std::ignore = (*table)->Tag(tag.name)->RecordNumbers();
        std::ignore = (*table)->Append(PeopleRecord(model.front()), "after the damage");
        std::ignore = (*table)->Write(1, PeopleRecord(model.back()), "rewritten");
        std::ignore = (*table)->Pack();
    }
}

} // namespace
} // namespace zeb::test
