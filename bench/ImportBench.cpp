/*
 * Times the import of a generated spreadsheet text into a newly opened phone book, and SQLite's
 * inserts into a newly made table with 16 indexes. The text is made once for each number of rows
 * and then shared, so making it stays out of the figures. Each timed round of the two writers
 * starts in a temporary folder of its own, with the setting up paused. A third measurement parses
 * and builds the records without storing them, which shows how much of the import is spent before
 * the phone book is touched.
 */
#include "import/ImportValues.h"
#include "import/Importer.h"
#include "import/TextSource.h"
#include "tablelayer/Tables.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>
#include <stdexcept>

// Importing a spreadsheet's contacts into the phone book, with every tag kept current, beside SQLite
// inserting the same records with the same indexes in one transaction.

namespace zeb::bench {
namespace {

constexpr int ImportRows = 10'000;

/// The phone book's 16 tags, with SQLite's functions for ours.
constexpr const char* PhoneIndexes[]{
    "KEY_T ON phones(rtrim(LASTNAME)||char(9)||rtrim(FIRSTNAME)||char(9)||substr(BUSINESS,1,30)||char(9)) "
    "WHERE DELETED=0",
    "HOMPHONE_T ON phones(rtrim(HOMEPHONE)||char(9)||substr(BUSPHONE,1,10)) WHERE DELETED=0",
    "BUSPHONE_T ON phones(rtrim(BUSPHONE)||char(9)||substr(HOMEPHONE,1,10)) WHERE DELETED=0",
    "FAX_T ON phones(rtrim(FAX)||char(9)) WHERE DELETED=0",
    "MOBIL_T ON phones(rtrim(MOBILE)||char(9)) WHERE DELETED=0",
    "CALLNAME_T ON phones(upper(rtrim(CALLIDNAME))||char(9)) WHERE DELETED=0",
    "FNAME_T ON phones(upper(rtrim(FIRSTNAME))||char(9)||upper(substr(LASTNAME,1,20))||char(9)||"
    "upper(substr(BUSINESS,1,15))) WHERE DELETED=0",
    "LNAME_T ON phones(upper(rtrim(LASTNAME))||char(9)||upper(substr(FIRSTNAME,1,20))||char(9)||"
    "upper(substr(BUSINESS,1,15))) WHERE DELETED=0",
    "BUSNAME_T ON phones(upper(rtrim(BUSINESS))||char(9)||upper(substr(LASTNAME,1,20))||char(9)||"
    "upper(substr(FIRSTNAME,1,15))) WHERE DELETED=0",
    "CATEGORY_T ON phones(upper(rtrim(CATEGORY))||char(9)||upper(substr(LASTNAME,1,20))||char(9)||"
    "upper(substr(FIRSTNAME,1,15))) WHERE DELETED=0",
    "FNAME2_T ON phones(upper(FIRSTNAME))",
    "LNAME2_T ON phones(upper(LASTNAME))",
    "BUSNAME2_T ON phones(upper(BUSINESS))",
    "HOMEPHN2_T ON phones(HOMEPHONE)",
    "BUSPHN2_T ON phones(BUSPHONE)",
    "CAT2_T ON phones(upper(CATEGORY))",
};

/// A spreadsheet's export: a header naming the 29 fields, then one line a contact.
const QString& Spreadsheet(int rows) {
    // The callers keep the reference that is returned. That works because a std::map never moves
    // its elements when others are added, so the text for 10,000 rows stays in place when the one
    // for 100,000 is made. An empty text means not made yet.
    static std::map<int, QString> made;
    QString& text = made[rows];
    if (!text.isEmpty())
        return text;
    text = ImportFieldCaptions().join(',') + "\r\n";
    // A fixed seed gives the same sequence of numbers on every run, so the figures of different
    // runs can be compared.
    std::mt19937 random(5);
    // The length must be at least 1, as the first letter is made a capital afterwards. The callers
    // below pass 4 to 13, 20, 30 and 40.
    const auto word = [&](int length) {
        QString letters;
        for (int i = 0; i < length; ++i)
            letters += QChar(u'a' + static_cast<char16_t>(random() % 26));
        letters[0] = letters[0].toUpper();
        return letters;
    };
    for (int row = 0; row < rows; ++row) {
        QStringList values;
        // The first four fields are phone numbers that end in the row: row 42 with a random 7
        // gives (555) 007-000042. The last field is in quotes, as it holds a comma and a line
        // break that belong to the value. The fields between are single words.
        for (int field = 0; field < ImportFieldCount; ++field) {
            if (field < 4)
                values << QString("(555) %1-%2")
                              .arg(random() % 1000, 3, 10, QChar('0'))
                              .arg(row, 6, 10, QChar('0'));
            else if (field == ImportFieldCount - 1)
                values << "\"" + word(20) + ", " + word(30) + "\r\n" + word(40) + "\"";
            else
                values << word(4 + static_cast<int>(random() % 10));
        }
        text += values.join(',') + "\r\n";
    }
    return text;
}

/// Every column into its field of the same place.
CColumnPairing AllFields() {
    CColumnPairing pairing(ImportFieldCount);
    for (int field = 0; field < ImportFieldCount; ++field)
        pairing.Pair(field, field);
    return pairing;
}

void ImportOurs(benchmark::State& state, int rows) {
    const QString& text = Spreadsheet(rows);
    const CColumnPairing pairing = AllFields();
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the phone book, and so removed after it: the table is closed before its
        // folder goes.
        QTemporaryDir folder;
        CDataFileTable phoneBook;
        if (!phoneBook.Open(CDbContext(QDir(folder.path()).absolutePath().toStdString())))
            state.SkipWithError("The phone book could not be opened");
        state.ResumeTiming();
        // Parsing is timed together with storing, so the figure covers the whole way from text to
        // table.
        const std::unique_ptr<CTextSource> source = CTextSource::Parse(text, u',');
        const ImportCounts counts = ImportRecords(phoneBook, *source, pairing, Duplicates::Add);
        if (counts.imported != rows)
            state.SkipWithError("Not every row was imported");
    }
}

void ImportTenThousandOurs(benchmark::State& state) {
    ImportOurs(state, ImportRows);
}

void ImportTenTimesTheRowsOurs(benchmark::State& state) {
    // 100,000 rows. If the cost of a row does not grow with the table, this takes about ten times
    // as long as the 10,000.
    ImportOurs(state, 10 * ImportRows);
}

/// The same records as the import makes, inserted into SQLite in one synced transaction.
void ImportTenThousandSqlite(benchmark::State& state) {
    // Built before the loop, so SQLite's figure holds no parsing or cleaning.
    std::vector<PhoneRecord> records;
    for (const QString& line : Spreadsheet(ImportRows).split("\r\n").mid(1, ImportRows))
        records.push_back(*BuildImportedRecord(line.split(',')));
    // DELETED comes first and gets a literal 0, then a quoted name and a question mark for each
    // field. With every row at 0, the indexes limited to DELETED=0 take in every row too.
    std::string columns = "DELETED";
    std::string values = "0";
    for (const RecordField<PhoneRecord>& field : FieldsOf<PhoneRecord>()) {
        columns += std::string(", \"") + field.name + '"';
        values += ", ?";
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        sqlite3* db = nullptr;
        sqlite3_open((folder.path() + "/phones.db").toUtf8().constData(), &db);
        // The journal mode cannot be changed within a transaction, so this comes before BEGIN.
        // FULL makes the commit wait until the data is synced, and that wait is part of the time.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        std::string create = "CREATE TABLE phones(" + columns + ")";
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        // The indexes exist before the first insert, so each insert has to update all of them,
        // rather than one build at the end.
        for (const char* index : PhoneIndexes)
            sqlite3_exec(db, (std::string("CREATE INDEX ") + index).c_str(), nullptr, nullptr, nullptr);
        state.ResumeTiming();

        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, ("INSERT INTO phones(" + columns + ") VALUES(" + values + ")").c_str(), -1,
                           &insert, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const PhoneRecord& record : records) {
            // Raised before each use, as SQLite numbers its parameters from 1. The fields come in
            // the same order as in the column list above.
            int column = 0;
            for (const RecordField<PhoneRecord>& field : FieldsOf<PhoneRecord>()) {
                const QByteArray text = (record.*field.member).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text at once. It has to, because `text`
                // is gone by the next field, well before the step reads it.
                sqlite3_bind_text(insert, ++column, text.constData(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            // A statement must be reset before it can be bound and stepped again for the next
            // record.
            sqlite3_reset(insert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
        // sqlite3_close refuses to close a connection that still has open statements, so the
        // statement goes first.
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
}

/// The share of the import that is reading and cleaning, without the phone book.
void ReadAndCleanOurs(benchmark::State& state) {
    const QString& text = Spreadsheet(ImportRows);
    for (auto _ : state) {
        const std::unique_ptr<CTextSource> source = CTextSource::Parse(text, u',');
        while (const std::optional<SourceRecord> record = source->Next()) {
            auto built = BuildImportedRecord(record->values);
            benchmark::DoNotOptimize(built);
        }
    }
}

} // namespace

BENCHMARK(ReadAndCleanOurs)->Name("Import/ReadAndClean")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportTenThousandOurs)->Name("Import/Ours")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportTenThousandSqlite)->Name("Import/SQLite")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportTenTimesTheRowsOurs)
    ->Name("Import/OursTenTimesTheRows")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace zeb::bench
