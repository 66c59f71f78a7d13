#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <random>

namespace zeb {
namespace {

/// Prints each record of a table as the reader sees it: "L" or "D" (live or deleted), then the hex of each
/// field's stored bytes and, last, of the memo's text.
constexpr char DbfReadScript[] = R"(
import sys
try:
    from dbfread import DBF
except ImportError:
    sys.exit(77)
path = sys.argv[1]
raw = DBF(path, encoding='cp1252', raw=True)
text = DBF(path, encoding='cp1252')
memo = [f.name for f in raw.fields if f.type == 'M'][0]
for mark, rows, texts in (('L', raw, text), ('D', raw.deleted, text.deleted)):
    for row, decoded in zip(rows, texts):
        fields = [value.hex() for value in row.values()]
        fields.append((decoded[memo] or '').encode('cp1252').hex())
        print(mark, ' '.join(fields))
)";

/// Runs a program and gives what it printed; nothing when the tool is missing.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    process.waitForFinished(60'000);
    if (process.exitCode() == 77)
        return std::nullopt;
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray Hex(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex();
}

/// The same lines as the script's, from our own reading of the table.
QList<QByteArray> OurRecords(const CDbTable& table) {
    QList<QByteArray> live;
    QList<QByteArray> deleted;
    const auto print = [&](const RecordView& record) {
        QByteArray line = record.IsDeleted() ? "D" : "L";
        for (const FieldInfo& field : table.GetSchema().fields)
            line += ' ' + Hex(record.Slot(field));
        line += ' ' + Hex(table.ReadMemo(record).value_or("unreadable"));
        (record.IsDeleted() ? deleted : live) << line;
        return true;
    };
    EXPECT_TRUE(table.Scan(print));
    return live + deleted;
}

/// The keys and record numbers of a tag, each line "key number" with the key's padding dropped.
QList<QByteArray> OurKeys(const CDbTable& table, const std::string& tagName) {
    QList<QByteArray> lines;
    Result<CDbTag> tag = table.Tag(tagName);
    for (Result<bool> more = tag->GoTop(); more && *more && !tag->AtEnd();
         more = tag->Skip().map([](std::size_t moved) { return moved > 0; })) {
        const std::string_view key = tag->Key();
        lines << QByteArray(key.data(), static_cast<qsizetype>(key.size())) + ' ' +
                     QByteArray::number(tag->RecordNumber());
    }
    return lines;
}

QList<QByteArray> TheirKeys(const QByteArray& dump) {
    QList<QByteArray> lines = dump.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        const qsizetype blank = line.lastIndexOf(' ');
        QByteArray key = line.left(blank);
        while (key.endsWith('\0'))
            key.chop(1);
        line = key + line.mid(blank);
    }
    return lines;
}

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
        return DataFolder(settings) + '/' + QString::fromStdString(table.GetSchema().name) + extension;
    }

    std::unique_ptr<CMeroDoc> m_document;
};

TEST_F(OutsideReaders, AnotherReaderSeesOurRecordsAndMemos) {
    MakeTables();
    Reopen();
    for (const CRecordTable* table : Tables()) {
        SCOPED_TRACE(table->GetSchema().name);
        const auto printed = RunTool("/usr/bin/python3", {"-c", DbfReadScript, PathOf(*table, ".DBF")});
        if (!printed)
            GTEST_SKIP() << "python3-dbfread is not installed";
        QList<QByteArray> theirs = printed->split('\n');
        theirs.removeAll(QByteArray());
        EXPECT_EQ(theirs, OurRecords(table->Table()));
    }
}

TEST_F(OutsideReaders, AnotherReaderSeesOurTags) {
    MakeTables();
    Reopen();
    for (const CRecordTable* table : Tables()) {
        for (const TagDefinition& tag : table->Table().Tags()) {
            SCOPED_TRACE(table->GetSchema().name + ' ' + tag.name);
            const auto dump =
                RunTool("/usr/bin/index_dump", {PathOf(*table, ".MDX"), QString::fromStdString(tag.name)});
            if (!dump)
                GTEST_SKIP() << "libdbd-xbase-perl is not installed";
            const QList<QByteArray> ours = OurKeys(table->Table(), tag.name);
            EXPECT_FALSE(ours.isEmpty());
            EXPECT_EQ(TheirKeys(*dump), ours);
        }
    }
}

} // namespace
} // namespace zeb
