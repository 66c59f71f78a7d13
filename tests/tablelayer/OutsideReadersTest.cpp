#include "support/FakePlatform.h"
#include "support/OutsideReaders.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <gmock/gmock.h>

#include <random>

namespace zeb {
namespace {

struct OutsideReaders : testing::Test, FakePlatform {
    /// The sample data, then random rewrites (some emptying a memo), deletes and appends.
    void MakeTables() {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        const CDateStr today(2026, 12, 29);
        ASSERT_TRUE(FillWithSampleData(document, SmallSet, today));
        CSampleData more(SmallSet, today, 2);
        std::mt19937 random(3);
        for (int i = 0; i < 200; ++i) {
            const auto pick = [&](const CRecordTable& table) {
                return static_cast<RecordNumber>(1 + random() % table.RecordCount());
            };
            CallRecord call = more.NextCall();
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
            EXPECT_FALSE(ours.isEmpty());
            EXPECT_EQ(*theirs, ours);
        }
    }
}

} // namespace
} // namespace zeb
