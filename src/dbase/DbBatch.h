#pragma once

#include "dbase/Result.h"

namespace zeb {

class CDbTable;

/// While a batch lives, the changes of its table share one sync at the end. Reads, scans and cursors
/// see them at once. Batches nest; the outermost syncs.
///
/// A batch is no transaction. But once storing has failed, the records appended since the last sync
/// are gone, each further change fails, and so does `Commit`.
class CDbBatch {
public:
    explicit CDbBatch(CDbTable& table);
    CDbBatch(const CDbBatch&) = delete;
    CDbBatch& operator=(const CDbBatch&) = delete;

    /// Commits if nobody has, with no one to tell of a failure.
    ~CDbBatch();

    /// Ends the batch and tells whether its changes are stored. Only the first call counts.
    [[nodiscard]] Result<> Commit();

private:
    CDbTable* m_table;
};

} // namespace zeb
