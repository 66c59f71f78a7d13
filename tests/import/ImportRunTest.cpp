/*
 * Runs whole imports without the dialog: a test writes a source file, Run opens it, pairs its
 * columns by heading and imports it into a real phone book, and the test compares the counts and
 * the stored records. A source that cannot be opened yields no counts and leaves its message in
 * `refusal`. The phone book is opened once per test and is not emptied between runs, so tests with
 * several runs look at the last records or reckon with the earlier ones. The sources cover
 * delimited text and dBASE tables in several encodings, refused files and randomly damaged ones.
 */
#include "import/DbaseFixture.h"
#include "import/ImportValues.h"
#include "import/Importer.h"
#include "import/TextSource.h"
#include "support/FakePlatform.h"
#include "tablelayer/Tables.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace zeb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Pairs = std::map<QString, QString PhoneRecord::*>;

// Turns a member pointer into the field's position in FieldsOf, which is the index that the
// pairing works with. Naming members keeps the tests independent of the order of the fields. A
// member that is not in the list would give the number of fields, one past the last index.
int FieldIndex(QString PhoneRecord::*member) {
    const auto fields = FieldsOf<PhoneRecord>();
    return static_cast<int>(std::ranges::find(fields, member, &RecordField<PhoneRecord>::member) -
                            fields.begin());
}

// Keyed by column heading. A source need not have all of these columns; see Run for those it
// lacks.
const Pairs NamesAndPhones{{"First Name", &PhoneRecord::firstName},
                           {"Last Name", &PhoneRecord::lastName},
                           {"Company", &PhoneRecord::business},
                           {"Business Phone", &PhoneRecord::busPhone},
                           {"Notes", &PhoneRecord::notes}};

struct ImportRunTest : testing::Test, FakePlatform {
    ImportRunTest() {
        // The folder has to exist before the phone book is opened in it. EXPECT is used because
        // GoogleTest's ASSERT macros cannot be used in a constructor.
        QDir().mkpath(folder);
        EXPECT_TRUE(phoneBook.Open(CDbContext(folder.toStdString())));
    }

    /// The counts of one run; nothing when the source cannot be opened, whose message goes to `refusal`.
    std::optional<ImportCounts> Run(const QString& path, ImportSourceKind kind, const Pairs& pairs,
                                    Duplicates duplicates = Duplicates::Add) {
        auto source = OpenImportSource(path, kind);
        if (!source) {
            refusal = source.error();
            return std::nullopt;
        }
        CColumnPairing pairing(ImportFieldCount);
        const QStringList& columns = (*source)->Columns();
        // indexOf gives -1 for a heading that the source lacks, and Pair is called with it all the
        // same. Several tests count on this leaving the other pairings intact, such as the
        // semicolon file, which has neither Business Phone nor Notes.
        for (const auto& [column, member] : pairs)
            pairing.Pair(static_cast<int>(columns.indexOf(column)), FieldIndex(member));
        const ImportCounts counts = ImportRecords(phoneBook, **source, pairing, duplicates);
        // Holds for all runs of this file, the damaged sources included: a record read ends up in
        // exactly one of the four other counts.
        EXPECT_EQ(counts.read, counts.imported + counts.duplicates + counts.failed + counts.deleted);
        return counts;
    }

    std::vector<PhoneRecord> Stored() const {
        std::vector<PhoneRecord> records;
        // Record numbers start at 1, so the last one equals the count.
        for (RecordNumber number = 1; number <= phoneBook.RecordCount(); ++number)
            records.push_back(phoneBook.ReadRecord(number).value().record);
        return records;
    }

    QString Source(const QString& name, const QByteArray& bytes) const {
        WriteFile(home.Path() + "/in/" + name, bytes);
        return home.Path() + "/in/" + name;
    }

    const QString folder = home.Path() + "/data";
    CDataFileTable phoneBook;
    QString refusal;
};

// Takes the last name first, unlike the column order of most sources here. With an empty
// description, gMock describes a mismatch by the matcher's name and its two arguments.
MATCHER_P2(IsContact, last, first, "") {
    return arg.lastName == last && arg.firstName == first;
}

TEST_F(ImportRunTest, ASpreadsheetExportIsTakenAsItIs) {
    // The byte order mark must not become part of the first heading, or "First Name" would not be
    // found. The rows mix CR LF and LF, have a comma, doubled quotes and line breaks inside
    // quotes, and end without a line break.
    const QString path =
        Source("Contacts.CSV",
               "\xEF\xBB\xBF"
               "First Name,Last Name,Company,Business Phone,Notes\r\n"
               "Ann,Lee,\"Acme, Inc.\",(555) 123-4567,\"Met at the fair,\r\nlikes \"\"tea\"\"\"\r\n"
               "\r\n"
               "Bob,Stone,\"Stone\nand Sons\",555 222 3333,\n"
               "Eve,Broken,\"never closed,555,\r\n"
               ",,,,\r\n"
               "Zoë,Łąka,,,last line");
    const std::optional<ImportCounts> counts = Run(path, ImportSourceKind::CommaDelimited, NamesAndPhones);
    ASSERT_TRUE(counts);
    // Ann, Bob, Eve and Zoë are read. The blank line and the line of bare commas are not counted
    // at all. Eve's open quote fails her own line and does not swallow the ones after it.
    EXPECT_EQ(*counts, (ImportCounts{.read = 4, .imported = 3, .failed = 1}));
    const std::vector<PhoneRecord> stored = Stored();
    ASSERT_THAT(stored,
                ElementsAre(IsContact("Lee", "Ann"), IsContact("Stone", "Bob"), IsContact("Laka", "Zoë")));
    EXPECT_EQ(stored[0].business, "Acme, Inc.");
    EXPECT_EQ(stored[0].busPhone, "5551234567");
    EXPECT_EQ(stored[0].notes, "Met at the fair,\r\nlikes \"tea\"");
    EXPECT_EQ(stored[1].business, "Stone and Sons");
    EXPECT_EQ(stored[1].notes, "");
    EXPECT_EQ(stored[2].busPhone, "") << "Nothing of the bad line reaches the next record";
    EXPECT_EQ(stored[2].notes, "last line");
    // The number is found by its bare digits, so the import stored it without blanks and entered
    // it for searching too.
    EXPECT_EQ(phoneBook.FindPhone("5552223333"), std::pair(PhoneMatch::Business, RecordNumber{2}));
}

TEST_F(ImportRunTest, ASemicolonExportIsReadWithItsSeparatorWhateverTheAnswer) {
    const QString path = Source("Kontakte.csv", QString::fromUtf8("First Name;Last Name;Company\r\n"
                                                                  "Jürgen;Müller;\"Acme; GmbH\"\r\n"
                                                                  "Ann;Lee, Jr.;\r\n")
                                                    .toUtf8());
    // The header has semicolons and neither commas nor TABs, so both answers must lead to the same
    // columns. The comma in "Lee, Jr." then stays part of the value.
    for (const ImportSourceKind kind : {ImportSourceKind::CommaDelimited, ImportSourceKind::TabDelimited}) {
        const auto counts = Run(path, kind, NamesAndPhones);
        ASSERT_TRUE(counts) << refusal.toStdString();
        EXPECT_EQ(counts->imported, 2);
        const std::vector<PhoneRecord> stored = Stored();
        // The second run adds its two records behind those of the first, so the last two are the
        // ones of the current run.
        EXPECT_THAT(stored.end()[-2], IsContact(QString::fromUtf8("Müller"), QString::fromUtf8("Jürgen")));
        EXPECT_EQ(stored.end()[-2].business, "Acme; GmbH");
        EXPECT_THAT(stored.back(), IsContact("Lee, Jr.", "Ann"));
    }
}

TEST_F(ImportRunTest, ALineOfMegabytesIsReadWithItsValuesCut) {
    // Five MiB in a single value, far above the length that the reader keeps.
    const QByteArray huge(5 << 20, 'x');
    const QString path = Source("long.csv", "Last Name,Notes\r\nLee," + huge + "\r\nStone,short\r\n");
    const auto counts = Run(path, ImportSourceKind::CommaDelimited, NamesAndPhones);
    // An empty optional is unequal to any counts, so this also fails if the source was refused.
    // The record with the cut value counts as imported, and the line after it is still found.
    EXPECT_EQ(counts, (ImportCounts{.read = 2, .imported = 2}));
    const std::vector<PhoneRecord> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    // The stored notes are as long as the reader's own limit, so that limit is not above the
    // length that the Notes field keeps.
    EXPECT_EQ(stored[0].notes, QString(CTextSource::MaxValueLength, u'x'));
    EXPECT_EQ(stored[1].notes, "short");
}

TEST_F(ImportRunTest, TabAndUtf16AndWindows1252TextsAreRead) {
    // The byte order mark at the front is what tells this file from one of single bytes. The
    // encoding itself happens when the result is converted to QByteArray.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray wide = utf16.encode(QString::fromUtf8("Last Name\tFirst Name\r\nMüller\tJürgen\r\n"));
    // The second case has no mark, and its byte 0xFC is not valid UTF-8, so it has to be read as
    // Windows-1252, where it is ü. Both must give the same contact.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[]{{"wide.txt", wide}, {"ansi.tab", "Last Name\tFirst Name\nM\xFCller\tJ\xFCrgen\n"}};
    for (const auto& [name, bytes] : cases) {
        const auto counts =
            Run(Source(name, bytes), ImportSourceKind::TabDelimited,
                {{"Last Name", &PhoneRecord::lastName}, {"First Name", &PhoneRecord::firstName}});
        ASSERT_TRUE(counts) << name;
        EXPECT_EQ(counts->imported, 1) << name;
        EXPECT_THAT(Stored().back(), IsContact(QString::fromUtf8("Müller"), QString::fromUtf8("Jürgen")))
            << name;
    }
}

TEST_F(ImportRunTest, ADbaseTableWithMemosAndDeletedRecords) {
    DbaseFixture table{
        .fields = {{"LAST", 'C', 20}, {"FIRST", 'C', 15}, {"PHONE", 'C', 20}, {"REMARKS", 'M', 10}},
        .codePage = 0x01,
        .endMark = false};
    // Rows 4 and 7 are marked as deleted, which leaves 8 of 10. Rows 0, 3, 6 and 9 have a memo of
    // 716 bytes, more than one 512-byte block of a DBT file; the others have none. Byte 0x81 is ü
    // in the DOS code page that the header names.
    for (int i = 0; i < 10; ++i) {
        table.rows.push_back(
            {{"M\x81ller" + QByteArray::number(i), "Ann", "(555) 000-00" + QByteArray::number(i),
              i % 3 ? QByteArray() : "Long memo\r\nline " + QByteArray(700, 'x')},
             i == 4 || i == 7});
    }
    const QString path = home.Path() + "/in/people.dbf";
    table.Write(path);
    // Taken before the run, to show that importing changes neither the bytes nor the time stamp of
    // the source.
    const QByteArray before = ReadFile(path);
    const QDateTime modified = QFileInfo(path).lastModified();

    const auto counts = Run(path, ImportSourceKind::Dbase,
                            {{"LAST", &PhoneRecord::lastName},
                             {"FIRST", &PhoneRecord::firstName},
                             {"PHONE", &PhoneRecord::homePhone},
                             {"REMARKS", &PhoneRecord::notes}});
    ASSERT_TRUE(counts) << refusal.toStdString();
    EXPECT_EQ(*counts, (ImportCounts{.read = 10, .imported = 8, .deleted = 2}));
    EXPECT_EQ(ClosingMessage(*counts, ImportSourceKind::Dbase, Duplicates::Add),
              "8 Record(s) have been imported successfully.\r\n2 Record(s) have not been imported (Failed to "
              "import, or marked as deleted).");
    const std::vector<PhoneRecord> stored = Stored();
    ASSERT_EQ(stored.size(), 8u);
    EXPECT_THAT(stored.front(), IsContact(QString::fromUtf8("Müller0"), "Ann"));
    EXPECT_EQ(stored.front().homePhone, "555000000");
    EXPECT_EQ(stored.front().notes, "Long memo\r\nline " + QString(700, 'x'));
    EXPECT_EQ(stored.back().lastName, QString::fromUtf8("Müller9")) << "The table had no end mark";
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

// Each case pairs a writer's encoding with its form of memo. The same contact has to come out,
// whether the encoding is named by the table or has to be judged from its bytes.
TEST_F(ImportRunTest, TablesOfOtherDbaseWritersAreReadInTheirOwnCodePageAndMemoForm) {
    const Pairs pairs{{"LAST", &PhoneRecord::lastName},
                      {"FIRST", &PhoneRecord::firstName},
                      {"NOTES", &PhoneRecord::notes},
                      {"ID", &PhoneRecord::userDef1}};
    // A dBASE table refers to a memo with 10 characters of text, a Visual FoxPro table with a
    // 4-byte binary number. The first list has no ID column, so that pairing finds nothing and the
    // user field stays empty.
    const std::vector<DbaseFixture::Field> dbase{{"LAST", 'C', 20}, {"FIRST", 'C', 15}, {"NOTES", 'M', 10}};
    const std::vector<DbaseFixture::Field> visualFox{
        {"LAST", 'C', 20}, {"FIRST", 'C', 15}, {"NOTES", 'M', 4}, {"ID", 'I', 4}};
    // Lowest byte first: 0x39, 0x30 is 0x3039.
    const QByteArray id = QByteArray::fromHex("39300000"); // 12345
    // Literals are split before an "e" because it is a hexadecimal digit and would be taken into
    // the escape in front of it. In the wrapped memo, 0x8D 0x0A is a break put in by the editor
    // and becomes a blank, while the CR LF is the writer's own and stays.
    const struct {
        const char* what;
        DbaseFixture table;
        const char* last;
        const char* notes;
        const char* user1 = "";
    } cases[]{
        {"UTF-8 without a code page",
         {.fields = dbase,
          .rows = {{{"M\xC3\xBCller", "Zo\xC3\xAB",
                     "Gr\xC3\xBC\xC3\x9F"
                     "e"}}},
          .codePage = 0},
         "Müller",
         "Grüße"},
        {"DOS without a code page, a memo wrapped by its editor",
         {.fields = dbase,
          .rows = {{{"M\x81ller", "Zo\x89",
                     "Gr\x81\xE1"
                     "e\x8D\x0A"
                     "aus\r\nBonn"}}},
          .codePage = 0},
         "Müller",
         "Grüße aus\r\nBonn"},
        {"FoxPro 2 with its memo file",
         {.fields = dbase,
          .rows = {{{"M\xFCller", "Zo\xEB",
                     "Gr\xFC\xDF"
                     "e"}}},
          .version = 0xF5},
         "Müller",
         "Grüße"},
        {"Visual FoxPro with binary numbers",
         {.fields = visualFox,
          .rows = {{{"M\xFCller", "Zo\xEB",
                     "Gr\xFC\xDF"
                     "e",
                     id}}},
          .version = 0x30},
         "Müller",
         "Grüße",
         "12345"},
    };
    for (const auto& [what, table, last, notes, user1] : cases) {
        const QString path = home.Path() + "/in/other.DBF";
        // The cases share one table name. A DBT file left by an earlier case would otherwise lie
        // beside the FoxPro tables, whose memos belong in an FPT file.
        QFile::remove(home.Path() + "/in/other.DBT");
        table.Write(path);
        const auto counts = Run(path, ImportSourceKind::Dbase, pairs);
        ASSERT_TRUE(counts) << what << ": " << refusal.toStdString();
        EXPECT_EQ(*counts, (ImportCounts{.read = 1, .imported = 1})) << what;
        const PhoneRecord stored = Stored().back();
        EXPECT_THAT(stored, IsContact(QString::fromUtf8(last), QString::fromUtf8("Zoë"))) << what;
        EXPECT_EQ(stored.notes, QString::fromUtf8(notes)) << what;
        EXPECT_EQ(stored.userDef1, QString::fromUtf8(user1)) << what;
    }
}

TEST_F(ImportRunTest, TextThatTheTablesCannotHoldFailsItsRecordWhateverTheCodePage) {
    // The first last name is Cyrillic in UTF-8, in a table that names no code page. It has to fail
    // its record instead of being stored as other letters, and Ann Lee after it must still be
    // imported.
    DbaseFixture table{
        .fields = {{"LAST", 'C', 20}, {"FIRST", 'C', 15}},
        .rows = {{{"\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", "Ivan"}}, {{"Lee", "Ann"}}},
        .codePage = 0};
    const QString path = home.Path() + "/in/cyrillic.DBF";
    table.Write(path);
    const auto counts = Run(path, ImportSourceKind::Dbase, {{"LAST", &PhoneRecord::lastName}});
    EXPECT_EQ(counts, (ImportCounts{.read = 2, .imported = 1, .failed = 1}));
}

// A contact counts as known when first name, last name and company all agree; the phone number
// plays no part.
TEST_F(ImportRunTest, DiscardPassesOverContactsThatThePhoneBookHasAlready) {
    const QString path = Source("dup.csv",
                                "First Name,Last Name,Company,Business Phone\r\n"
                                "Ann,Lee,Acme,1\r\n"
                                "Bob,Stone,,2\r\n"
                                "Ann,Lee,Acme,3\r\n"
                                "Bob,Stone,,4\r\n"
                                "Ann,Lee,,5\r\n"
                                ",,,6\r\n");
    // Rows 3 and 4 repeat rows 1 and 2, which this same run has just stored. Row 5 differs from
    // row 1 in its company and is added. The last row has neither a name nor a company and fails.
    auto counts = Run(path, ImportSourceKind::CommaDelimited, NamesAndPhones, Duplicates::Discard);
    EXPECT_EQ(counts, (ImportCounts{.read = 6, .imported = 3, .duplicates = 2, .failed = 1}));
    // The message adds both kinds together: 2 duplicates and 1 failed make 3.
    EXPECT_EQ(
        ClosingMessage(*counts, ImportSourceKind::CommaDelimited, Duplicates::Discard),
        "3 Record(s) have been imported successfully.\r\n3 Record(s) have not been imported (Duplicated, "
        "failed to import).");
    // The three contacts are stored by now, so all five rows with a name are duplicates.
    counts = Run(path, ImportSourceKind::CommaDelimited, NamesAndPhones, Duplicates::Discard);
    EXPECT_EQ(counts, (ImportCounts{.read = 6, .duplicates = 5, .failed = 1}));
    // Add compares nothing, and even the row with just a phone number is taken: 3 + 0 + 6 gives
    // the 9 records below.
    counts = Run(path, ImportSourceKind::CommaDelimited, NamesAndPhones, Duplicates::Add);
    EXPECT_EQ(counts, (ImportCounts{.read = 6, .imported = 6}));
    EXPECT_EQ(phoneBook.RecordCount(), 9u);
}

// Ł, ł and ę have a plain letter to fall back on, so that contact is stored without them. Cyrillic
// letters and the emoji have none, and one such value fails the whole record.
TEST_F(ImportRunTest, ARecordWithLettersTheTablesCannotHoldFails) {
    const QString path =
        Source("names.csv", QString::fromUtf8("First Name,Last Name\nДмитрий,Петров\nŁucja,Wałęsa\n"
                                              "Ann,\U0001F600\n")
                                .toUtf8());
    const auto counts = Run(path, ImportSourceKind::CommaDelimited, NamesAndPhones);
    EXPECT_EQ(counts, (ImportCounts{.read = 3, .imported = 1, .failed = 2}));
    EXPECT_THAT(Stored(), ElementsAre(IsContact("Walesa", "Lucja")));
}

TEST_F(ImportRunTest, ASourceThatIsNoTableOrNoTextIsRefusedWithItsMessage) {
    // With "a" in front, the loop makes 1024 columns; the table below gets 1024 fields. Both are
    // too many.
    QByteArray manyColumns = "a";
    for (int i = 1; i < 1024; ++i)
        manyColumns += ",c" + QByteArray::number(i);
    DbaseFixture wide;
    for (int i = 0; i < 1024; ++i)
        wide.fields.push_back({"F", 'C', 1});
    const QString widePath = home.Path() + "/in/wide.DBF";
    wide.Write(widePath);
    // Table() gives the bytes of the table alone, so the test decides what lies beside it: no memo
    // file, an empty one, or none for a FoxPro table. The message names the memo file with an
    // extension in the case of the table's own, and FPT for FoxPro.
    DbaseFixture withMemo{.fields = {{"NOTES", 'M', 10}}, .rows = {{{"x"}}}};
    const QString memoless = home.Path() + "/in/memo.DBF";
    WriteFile(memoless, withMemo.Table());
    const QString emptyMemo = home.Path() + "/in/empty.dbf";
    WriteFile(emptyMemo, withMemo.Table());
    WriteFile(home.Path() + "/in/empty.dbt", "");
    DbaseFixture foxMemo{.fields = {{"NOTES", 'M', 10}}, .rows = {{{"x"}}}, .version = 0xF5};
    const QString foxless = home.Path() + "/in/fox.DBF";
    WriteFile(foxless, foxMemo.Table());
    const QString missing = home.Path() + "/in/missing.csv";

    // Messages are matched as parts, so some cases give just the end of the text. The six bytes of
    // the short table are passed with their length, as they end in a zero byte. The two huge
    // headers are 5 MiB each: one is a single name without a separator, the other has far too many
    // columns.
    const struct {
        QString path;
        ImportSourceKind kind;
        QString message;
    } cases[]{
        {Source("short.DBF", QByteArray("\x03\x7E\x0C\x1D\x01\x00", 6)), ImportSourceKind::Dbase,
         "File does not have valid DBASE format !"},
        {Source("text.dbf", "Name,Phone\r\n"), ImportSourceKind::Dbase,
         "File does not have valid DBASE format !"},
        {widePath, ImportSourceKind::Dbase, "File does not have valid DBASE format !"},
        {memoless, ImportSourceKind::Dbase,
         "Error in Open File '" + memoless + "', its Memo File '" + home.Path() +
             "/in/memo.DBT' Not Found !"},
        {emptyMemo, ImportSourceKind::Dbase,
         "Error in Open File '" + emptyMemo + "', its Memo File '" + home.Path() +
             "/in/empty.dbt' is empty !"},
        {foxless, ImportSourceKind::Dbase, "its Memo File '" + home.Path() + "/in/fox.FPT' Not Found !"},
        {home.Path() + "/in/none.dbf", ImportSourceKind::Dbase, "File Not Found !"},
        {missing, ImportSourceKind::CommaDelimited, "Error in Open File '" + missing + "', File Not Found !"},
        {Source("wide.csv", manyColumns), ImportSourceKind::CommaDelimited,
         "File does not have a valid Comma Delimited format !"},
        {Source("empty.txt", ""), ImportSourceKind::TabDelimited,
         "File does not have a valid Tab Delimited format !"},
        {Source("open.txt", "\"Name\tPhone\r\n"), ImportSourceKind::TabDelimited,
         "File does not have a valid Tab Delimited format !"},
        {Source("one.csv", "Name\r\nAnn Lee\r\n"), ImportSourceKind::CommaDelimited,
         "names no columns separated by commas, semicolons or Tabs"},
        {Source("huge-name.csv", QByteArray(5 << 20, 'n') + "\r\nAnn\r\n"), ImportSourceKind::CommaDelimited,
         "names no columns separated by commas, semicolons or Tabs"},
        {Source("huge-header.csv", QByteArray("c,").repeated(5 << 19) + "\r\nAnn\r\n"),
         ImportSourceKind::CommaDelimited, "File does not have a valid Comma Delimited format !"},
    };
    for (const auto& [path, kind, message] : cases) {
        // Many cases share a message, so one left over from the case before could hide that the
        // current source was opened.
        refusal.clear();
        EXPECT_EQ(Run(path, kind, NamesAndPhones), std::nullopt) << path.toStdString();
        EXPECT_THAT(refusal.toStdString(), HasSubstr(message.toStdString()));
    }
    // The extension is compared without regard to case, and it has to be at the end: "dbf.txt" is
    // a text file.
    EXPECT_TRUE(IsDbaseName("a.DbF"));
    EXPECT_TRUE(IsCommaName("a.Csv"));
    EXPECT_FALSE(IsDbaseName("dbf.txt"));
}

TEST_F(ImportRunTest, DamagedSourcesGiveAMessageOrFailedRecordsAndNeverACrash) {
    DbaseFixture table{.fields = {{"LAST", 'C', 12}, {"N", 'N', 5}, {"MEMO", 'M', 10}}};
    for (int i = 0; i < 6; ++i)
        table.rows.push_back({{"Lee" + QByteArray::number(i), "12", i % 2 ? "memo text" : ""}});
    QByteArray memo;
    // Also fills `memo` with the bytes of the matching memo file, so the two belong together until
    // they are damaged below.
    const QByteArray sound = table.Table(&memo);
    const QByteArray csv = "Last Name,Business Phone\r\n\"Lee\",\"1\"\r\nStone,2\r\n";
    // One map serves the table and the text files, as headings that a source lacks do no harm in
    // Run.
    const Pairs pairs{{"LAST", &PhoneRecord::lastName},
                      {"MEMO", &PhoneRecord::notes},
                      {"Last Name", &PhoneRecord::lastName},
                      {"Business Phone", &PhoneRecord::busPhone}};
    // The seed is fixed and the C++ standard defines the sequence of mt19937, so a trial that
    // fails can be repeated.
    std::mt19937 random(9);
    for (int trial = 0; trial < 300; ++trial) {
        QByteArray dbf = sound;
        QByteArray dbt = memo;
        QByteArray text = csv;
        // Every third trial also cuts both the table and its memo file short, each at its own
        // place.
        if (trial % 3 == 0) {
            dbf.truncate(static_cast<qsizetype>(random() % dbf.size()));
            dbt.truncate(static_cast<qsizetype>(random() % dbt.size()));
        }
        // One to five bytes are changed in each of the three files. The damage may hit a header, a
        // value or nothing that matters, so no fixed result can be expected of a run.
        for (int i = 0; i < 1 + trial % 5; ++i) {
            dbf[random() % dbf.size()] = static_cast<char>(random());
            dbt[random() % dbt.size()] = static_cast<char>(random());
            text[random() % text.size()] = static_cast<char>(random());
        }
        // The memo file has to be there before the table is opened, since a table with a memo
        // field is refused without it.
        WriteFile(home.Path() + "/in/t.DBT", dbt);
        std::ignore = Run(Source("t.DBF", dbf), ImportSourceKind::Dbase, pairs);
        std::ignore = Run(Source("t.csv", text), ImportSourceKind::CommaDelimited, pairs);
        std::ignore = Run(Source("t.txt", text), ImportSourceKind::TabDelimited, pairs);
    }
    // After 900 runs the phone book must still have its index; what was imported into it is left
    // open.
    EXPECT_TRUE(phoneBook.Tag("KEY_T"));
}

} // namespace
} // namespace zeb
