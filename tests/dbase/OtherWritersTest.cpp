/*
 * Checks that tables laid out in five foreign ways can be opened, changed and packed without
 * losing their form. For each layout, four people are written to a real folder, and the table is
 * then opened through CDbTable and changed side by side with a model in memory. The table must
 * match the model, and outside tools, where they give an answer, must match it too. Changes are
 * flushed, or the table is closed, before an outside reader looks at the files.
 */
#include "dbase/Bytes.h"
#include "dbase/MemoFile.h"
#include "dbase/RecordFile.h"
#include "dbase/TableModel.h"
#include "support/FakePlatform.h"
#include "support/OutsideReaders.h"

#include <QFile>

#include <gmock/gmock.h>

namespace zeb::test {
namespace {

/// How another program laid out a table of people.
struct Writer {
    const char* what;
    // The first byte of the DBF, which must still be the same after the pack.
    std::uint8_t version;
    MemoForm memos;
    std::size_t blockSize;
    std::size_t padding; ///< NUL bytes after the fields' end mark, which the header's length counts.
};

ModelRecord Person(const char* name, std::size_t memoLength) {
    // One letter repeated, so Bert with length 10 gets "BBBBBBBBBB". No memo holds a line break or
    // a '|', which the splitting of the dump relies on.
    ModelRecord record{.name = name, .day = "20270105", .memo = std::string(memoLength, name[0])};
    record.name.resize(20, ' ');
    return record;
}

std::string Bytes(const std::filesystem::path& path) {
    return ReadFile(QString::fromStdString(path.string())).toStdString();
}

/// Writes the table as `writer` would, with the library's own pieces.
void WriteAs(const Writer& writer, const std::filesystem::path& folder, const Model& model) {
    const FieldInfo& notes = PeopleSchema().fields[2];
    auto memos = *CMemoFile::Create(*RealFileSystem().Open(folder / "PEOPLE.DBT", OpenMode::Create), "PEOPLE",
                                    writer.memos, writer.blockSize);
    auto records = *CRecordFile::Create(*RealFileSystem().Open(folder / "PEOPLE.DBF", OpenMode::Create),
                                        PeopleSchema(), writer.version);
    for (std::size_t i = 0; i < model.size(); ++i) {
        std::string record = PeopleRecord(model[i]);
        // The memo is stored first because the record needs the reference that this returns, put
        // over the ten blanks at bytes 29 to 38.
        record.replace(notes.offset, notes.width, *memos->Append(model[i].memo, notes.width));
        records->Put(static_cast<RecordNumber>(i + 1), record);
    }
    ASSERT_TRUE(memos->Sync());
    ASSERT_TRUE(records->Sync());
    // Closes the file before its bytes are read back and written anew as a whole.
    records.reset();
    std::string bytes = Bytes(folder / "PEOPLE.DBF");
    // Bytes 8 and 9 of a DBF give the header's length, which is where the records start. The
    // padding goes in at that point and the length grows by as much, so the records are still
    // found.
    const std::size_t length = Load<std::uint16_t>(&bytes[8]);
    bytes.insert(length, writer.padding, '\0');
    Store<std::uint16_t>(&bytes[8], static_cast<std::uint16_t>(length + writer.padding));
    WriteFile(QString::fromStdString((folder / "PEOPLE.DBF").string()), QByteArray::fromStdString(bytes));
}

/// The one outside reader of records reads memos in blocks of 512 bytes whatever the file says; the other
/// reads the block size, and is asked for the memos of the live records.
void ExpectTheirReadersAgree(const CDbTable& table, const std::filesystem::path& folder,
                             std::size_t blockSize, const Model& model) {
    const QString path = QString::fromStdString((folder / "PEOPLE.DBF").string());
    if (const auto theirs = blockSize == CMemoFile::StandardBlockSize ? TheirRecords(path) : std::nullopt) {
        EXPECT_EQ(*theirs, OurRecords(table));
    }
    if (const auto dump = RunTool("/usr/bin/dbf_dump", {"--fs", "|", path})) {
        QList<QByteArray> memos;
        for (const QByteArray& line : dump->split('\n')) {
            // The break after the last line leaves an empty piece. In the others, the third field
            // is NOTES.
            if (!line.isEmpty())
                memos << line.split('|').value(2);
        }
        QList<QByteArray> ours;
        for (const ModelRecord& record : model) {
            if (!record.deleted)
                ours << QByteArray::fromStdString(record.memo);
        }
        EXPECT_EQ(memos, ours);
    }
}

TEST(OtherWriters, TheirTablesAreOpenedAndKeepTheirFormThroughChangesAndAPack) {
    const Writer writers[]{
        {"another dBASE IV writer", 0x84, MemoForm::Counted, 512, 0},
        {"dBASE III, memos ending at a mark", 0x83, MemoForm::Terminated, 512, 0},
        {"a padded header", 0x8B, MemoForm::Counted, 512, 3},
        {"memo blocks of 64 bytes", 0x8B, MemoForm::Counted, 64, 0},
        {"memo blocks of 1024 bytes", 0x8B, MemoForm::Counted, 1024, 0},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.what);
        const CTemporaryHome home;
        const std::filesystem::path folder = home.Path().toStdString();
        Model model{Person("Ada", 0), Person("Bert", 10), Person("Carla", 700), Person("Dieter", 1500)};
        WriteAs(writer, folder, model);
        // Taken before the library opens the table. The first eight bytes are not compared later.
        const std::string memoHeader = Bytes(folder / "PEOPLE.DBT").substr(0, 22);
        const CDbContext context(folder);
        {
            // Only the DBF and the DBT were written, so the tags that ExpectHolds walks have to
            // come from this call.
            auto table = CDbTable::Open(context, PeopleSchema(), PeopleTags());
            ASSERT_TRUE(table) << table.error().message;
            ExpectHolds(**table, model);
            model.push_back(Person("Eve", 900));
            ASSERT_TRUE((*table)->Append(PeopleRecord(model.back()), model.back().memo));
            // The memo grows from 10 to 600 bytes, which takes it from one block to two where
            // blocks have 512 bytes.
            model[1] = Person("Bea", 600);
            ASSERT_TRUE((*table)->Write(2, PeopleRecord(model[1]), model[1].memo));
            ASSERT_TRUE((*table)->Delete(1));
            model[0].deleted = true;
            ASSERT_TRUE((*table)->Flush());
            ExpectTheirReadersAgree(**table, folder, writer.blockSize, model);
            ASSERT_TRUE((*table)->Pack());
            // Record 1, deleted above, is gone, so Bea moves from number 2 to 1.
            model.erase(model.begin());
            ExpectHolds(**table, model);
        }
        EXPECT_EQ(static_cast<std::uint8_t>(Bytes(folder / "PEOPLE.DBF")[0]), writer.version);
        EXPECT_EQ(Bytes(folder / "PEOPLE.DBT").substr(8, 14), memoHeader.substr(8, 14));
        // A fresh table shows what the files hold, not what the first one kept in memory.
        auto table = CDbTable::Open(context, PeopleSchema(), PeopleTags());
        ASSERT_TRUE(table);
        ExpectHolds(**table, model);
        ExpectTheirReadersAgree(**table, folder, writer.blockSize, model);
    }
}

} // namespace
} // namespace zeb::test
