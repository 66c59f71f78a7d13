#pragma once

#include "import/ColumnPairing.h"
#include "import/ImportSource.h"

#include <QString>

#include <functional>

namespace zeb {

class CDataFileTable;

enum class Duplicates { Add, Discard };

/// What became of the records read. `read` is always the sum of the other four.
struct ImportCounts {
    int read = 0;
    int imported = 0;
    int duplicates = 0;
    int failed = 0;
    int deleted = 0;

    bool operator==(const ImportCounts&) const = default;
};

/// Appends the source's records to the phone book, from its first record on, field by field as `pairing`
/// says. With `Discard`, a record whose contact key is in the phone book already (also from earlier in the
/// same run) is passed over, and one without names or business fails.
///
/// The records are stored in one batch that syncs once, at its end. Only then do the tags that the run
/// does not look up take in the new keys, all in one pass: a bulk build when the new records are a quarter
/// of the phone book or more. Killed in the middle, the phone book keeps whole records and rebuilds its
/// index on the next open. `progress` is told of every record; when it returns false the run ends there,
/// with what it has stored so far synced.
ImportCounts ImportRecords(CDataFileTable& phoneBook, CImportSource& source, const CColumnPairing& pairing,
                           Duplicates duplicates,
                           const std::function<bool(const ImportCounts&)>& progress = {});

/// The message that ends a run.
[[nodiscard]] QString ClosingMessage(const ImportCounts& counts, ImportSourceKind kind,
                                     Duplicates duplicates);

} // namespace zeb
