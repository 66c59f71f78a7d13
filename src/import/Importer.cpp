/*
 * Runs an import: reads the source record by record, arranges the values by field, builds a
 * phone-book record and appends it inside a batch, counting the outcome. The counts go to the
 * progress callback after each record and are settled by the commit at the end, so the returned
 * figures can differ from the last ones reported. ClosingMessage then puts them into words.
 */
#include "import/Importer.h"

#include "dbase/DbBatch.h"
#include "import/ImportValues.h"
#include "tablelayer/Tables.h"

#include <optional>

namespace zeb {
namespace {

enum class Outcome { Imported, Duplicate, Failed };

QStringList ValuesByField(const QStringList& columns, const CColumnPairing& pairing) {
    QStringList values;
    // The pairing is asked from the field's side. A column number outside the record, negative
    // ones included, gives an empty value.
    for (int field = 0; field < ImportFieldCount; ++field)
        values << columns.value(pairing.ColumnOf(field));
    return values;
}

Outcome Import(CDataFileTable& phoneBook, const PhoneRecord& record, Duplicates duplicates) {
    // The contact key matters just for Discard; with Add, a record without names or business is
    // still appended.
    if (duplicates == Duplicates::Discard) {
        const QString key = ContactKey(record);
        if (key == NoContactKey)
            return Outcome::Failed;
        if (phoneBook.FindKey(key) != NoRecord)
            return Outcome::Duplicate;
    }
    return phoneBook.AppendRecord(record) ? Outcome::Imported : Outcome::Failed;
}

void Count(ImportCounts& counts, Outcome outcome) {
    switch (outcome) {
    case Outcome::Imported:
        ++counts.imported;
        break;
    case Outcome::Duplicate:
        ++counts.duplicates;
        break;
    case Outcome::Failed:
        ++counts.failed;
    }
}

/// A batch that could not be stored has lost the records appended in it.
void Commit(std::optional<CDbBatch>& batch, ImportCounts& counts, int& importedInBatch) {
    if (batch && !batch->Commit()) {
        // Moving the records from one count to the other keeps the sum equal to read: 10 imported
        // in a lost batch become 0 imported and 10 failed.
        counts.imported -= importedInBatch;
        counts.failed += importedInBatch;
    }
    batch.reset();
    importedInBatch = 0;
}

} // namespace

ImportCounts ImportRecords(CDataFileTable& phoneBook, CImportSource& source, const CColumnPairing& pairing,
                           Duplicates duplicates, const std::function<bool(const ImportCounts&)>& progress) {
    ImportCounts counts;
    std::optional<CDbBatch> batch;
    int importedInBatch = 0;
    source.Rewind();
    while (const std::optional<SourceRecord> next = source.Next()) {
        // The batch starts with the first record, so an empty source opens none and Commit has
        // nothing to store.
        if (!batch && phoneBook.IsOpen())
            batch.emplace(phoneBook.Table());
        // One other count goes up for each record read, in the branches below, which keeps the sum
        // that ImportCounts promises.
        ++counts.read;
        if (next->state == SourceRecord::State::Deleted) {
            ++counts.deleted;
        } else if (next->state == SourceRecord::State::Bad) {
            ++counts.failed;
        } else if (const std::optional<PhoneRecord> record =
                       BuildImportedRecord(ValuesByField(next->values, pairing))) {
            const Outcome outcome = Import(phoneBook, *record, duplicates);
            Count(counts, outcome);
            importedInBatch += outcome == Outcome::Imported;
        } else {
            ++counts.failed;
        }
        // The record is already counted when progress is asked, and stopping still leads to the
        // commit below, so what was appended is kept.
        if (progress && !progress(counts))
            break;
    }
    // This must come before the return, since a failed commit changes the counts.
    Commit(batch, counts, importedInBatch);
    // Leaves the source at its first record again after a full or a stopped run.
    source.Rewind();
    return counts;
}

QString ClosingMessage(const ImportCounts& counts, ImportSourceKind kind, Duplicates duplicates) {
    const bool dbase = kind == ImportSourceKind::Dbase;
    QString reasons;
    if (duplicates == Duplicates::Discard)
        reasons =
            dbase ? "Duplicated, failed to import, or marked as deleted" : "Duplicated, failed to import";
    else
        reasons = dbase ? "Failed to import, or marked as deleted" : "Failed to import";
    // The second figure takes in duplicates, failures and deleted records: 10 read with 7 imported
    // gives 3.
    return QString(
               "%1 Record(s) have been imported successfully.\r\n%2 Record(s) have not been imported (%3).")
        .arg(counts.imported)
        .arg(counts.read - counts.imported)
        .arg(reasons);
}

} // namespace zeb
