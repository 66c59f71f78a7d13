/*
 * Checks that programs other than this one read the same records, memos and index keys from the
 * table files as the code itself does. The fixture fills tables in the real data folder with
 * sample data and random changes, then opens them again for comparison. Where a reader is not
 * installed, the test is skipped and does not fail.
 */
#include "dbase/Bytes.h"
#include "dbase/UndoJournal.h"
#include "support/FakePlatform.h"
#include "support/OutsideReaders.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QFile>

#include <gmock/gmock.h>

#include <random>

namespace zeb {
namespace {

struct OutsideReaders : testing::Test, FakePlatform {
    /// The sample data, then random rewrites (some emptying a memo), deletes and appends.
    void MakeTables() {
        // A local document, so it closes on return and the files are complete before another
        // program reads them.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        const CDateStr today(2026, 12, 29);
        ASSERT_TRUE(FillWithSampleData(document, SmallSet, today));
        CSampleData more(SmallSet, today, 2);
        std::mt19937 random(3);
        for (int i = 0; i < 200; ++i) {
            // Gives a number from 1 to the record count, deleted records included. The table must
            // not be empty, since the remainder by 0 is undefined.
            const auto pick = [&](const CRecordTable& table) {
                return static_cast<RecordNumber>(1 + random() % table.RecordCount());
            };
            CallRecord call = more.NextCall();
            // Every fourth call has no notes, so some of the updates replace a record that had a
            // memo with one that has none.
            if (i % 4 == 0)
                call.notes.clear();
            const PhoneRecord& contact = more.Contacts()[random() % more.Contacts().size()];
            switch (random() % 6) {
            case 0:
                ASSERT_TRUE(document.Append(call));
                break;
            case 1:
                ASSERT_TRUE(document.Update(pick(document.Calls()), call));
                break;
            case 2:
                ASSERT_TRUE(document.Update(pick(document.DataFile()), contact));
                break;
            case 3:
                ASSERT_TRUE(document.DeleteCallRecord(pick(document.Calls())));
                break;
            case 4:
                ASSERT_TRUE(document.Update(pick(document.ToDos()), more.NextToDo()));
                break;
            default:
                ASSERT_TRUE(document.DeleteAppointment(pick(document.Appointments())));
            }
        }
    }

    void Reopen() {
        m_document = std::make_unique<CMeroDoc>(platform);
        ASSERT_TRUE(m_document->OpenDatabase());
    }

    // The pointers lead into m_document and are valid only until it is reset.
    std::array<const CRecordTable*, 4> Tables() const {
        return {&m_document->DataFile(), &m_document->Calls(), &m_document->Appointments(),
                &m_document->ToDos()};
    }

    QString PathOf(const CRecordTable& table, const char* extension) const {
        return TableFile(DataFolder(settings), table, extension);
    }

    std::unique_ptr<CMeroDoc> m_document;
};

TEST_F(OutsideReaders, AnotherReaderSeesOurRecordsAndMemos) {
    MakeTables();
    Reopen();
    for (const CRecordTable* table : Tables()) {
        SCOPED_TRACE(table->GetSchema().name);
        const auto theirs = TheirRecords(PathOf(*table, ".DBF"));
        if (!theirs)
            GTEST_SKIP() << "python3-dbfread is not installed";
        EXPECT_EQ(*theirs, OurRecords(table->Table()));
    }
}

TEST_F(OutsideReaders, AnotherReaderSeesOurTags) {
    MakeTables();
    Reopen();
    for (const CRecordTable* table : Tables()) {
        for (const TagDefinition& tag : table->Table().Tags()) {
            SCOPED_TRACE(table->GetSchema().name + ' ' + tag.name);
            const auto theirs = TheirKeys(PathOf(*table, ".MDX"), tag.name);
            if (!theirs)
                GTEST_SKIP() << "libdbd-xbase-perl is not installed";
            const QList<QByteArray> ours = OurKeys(table->Table(), tag.name);
            // Without this check, two empty lists would pass as agreement.
            EXPECT_FALSE(ours.isEmpty());
            EXPECT_EQ(*theirs, ours);
        }
    }
}

/// A pack makes the new tags from the old ones: other readers agree with them, entry by entry.
TEST_F(OutsideReaders, AnotherReaderAgreesOnTheTagsThatAPackMade) {
    MakeTables();
    Reopen();
    CDbTable& calls = m_document->Calls().Table();
    // Deletes records 1, 4, 7 and so on. Deleting only marks a record, so the count that bounds
    // the loop stays the same until Pack removes them.
    for (RecordNumber number = 1; number <= calls.RecordCount(); number += 3)
        ASSERT_TRUE(calls.Delete(number));
    const RecordNumber before = calls.RecordCount();
    ASSERT_TRUE(calls.Pack());
    ASSERT_LT(calls.RecordCount(), before);
    // The reference calls must not be used from here on, as its document is gone.
    m_document.reset();
    Reopen();
    if (!ExpectOutsideReadersAgree(m_document->Calls(), DataFolder(settings)))
        GTEST_SKIP() << "an outside reader is not installed";
}

/// A crash tore the rewrite of two calls after their old values went into the journal: the next open
/// takes them back, and other readers then agree with us on the records and on every rebuilt tag.
TEST_F(OutsideReaders, AnotherReaderAgreesAfterATornRewriteIsTakenBack) {
    MakeTables();
    Reopen();
    const QString path = PathOf(m_document->Calls(), ".DBF");
    const QList<QByteArray> before = RecordLines(m_document->Calls().Table());
    m_document.reset();

    QFile table(path);
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    QByteArray bytes = table.readAll();
    const std::uint32_t count = Load<std::uint32_t>(bytes.data() + 4);
    const std::size_t start = Load<std::uint16_t>(bytes.data() + 8);
    const std::size_t length = Load<std::uint16_t>(bytes.data() + 10);
    CUndoJournal::Contents originals{count, {}};
    // Damages the second record and the last one, so the repair has to work within the table and
    // at its very end.
    for (const RecordNumber number : {2U, count}) {
        // Record numbers start at 1, so record 2 begins one record length after the start of the
        // data.
        const std::size_t at = start + (number - 1) * length;
        // The journal holds the run of bytes that the rewrite changes.
        const std::size_t half = length - length / 2;
        // The old bytes have to be saved before the next statement overwrites them.
        originals.pieces.push_back({number, length / 2, bytes.sliced(at + length / 2, half).toStdString()});
        bytes.replace(at + length / 2, half, QByteArray(half, '\x7f'));
    }
    ASSERT_TRUE(table.seek(0) && table.write(bytes) == bytes.size());
    table.close();
    {
        // The journal lies beside the table under its name with .undo added, where the next open
        // finds it. The inner block closes the file before that.
        auto file = RealFileSystem().Open((path + ".undo").toStdString(), OpenMode::Create);
        ASSERT_TRUE(file);
        ASSERT_TRUE(CUndoJournal(std::move(*file)).Write(originals, length));
    }

    Reopen();
    EXPECT_EQ(RecordLines(m_document->Calls().Table()), before);
    // Once the old values are back the journal is emptied, so a later start does not apply them
    // again over newer records.
    EXPECT_EQ(QFile(path + ".undo").size(), 0);
    m_document.reset();
    Reopen();
    if (!ExpectOutsideReadersAgree(m_document->Calls(), DataFolder(settings)))
        GTEST_SKIP() << "an outside reader is not installed";
}

} // namespace
} // namespace zeb
