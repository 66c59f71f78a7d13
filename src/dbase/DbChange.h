#pragma once

#include "dbase/DbContext.h"
#include "dbase/Result.h"

#include <vector>

namespace zeb {

class CDbTable;

/// The changes of several tables of one folder, stored all together or not at all. While it lives each
/// table is in a batch, and a crash before `Commit` has finished takes every table back to where the
/// change began. A change that fails in one table takes them all back at `Commit`.
///
/// Each table keeps in its journal the records that the change overwrote, across syncs. `Commit` syncs
/// the tables and then names those journals in the folder's commit record, which is the step that makes
/// the change count; only then are the journals cleared.
///
/// A table's own `Sync` in the middle stores what it holds at once, for a record that must not wait. The
/// records that it has appended by then stay even if the change is taken back; those it overwrote go back.
class CDbChange {
public:
    /// The tables must not be in another change.
    CDbChange(CDbContext context, std::vector<CDbTable*> tables);
    CDbChange(const CDbChange&) = delete;
    CDbChange& operator=(const CDbChange&) = delete;

    /// Commits if nobody has, with no one to tell of a failure.
    ~CDbChange();

    /// Ends the change and tells whether it is stored. When it is not, every table is as it was at the
    /// start, but for what the tables' own syncs kept. Only the first call counts.
    [[nodiscard]] Result<> Commit();

    /// Makes `Commit` take every table back, as after a failed write.
    void Abandon() { m_abandoned = true; }
    [[nodiscard]] bool Abandoned() const { return m_abandoned; }

    /// After a failed `Commit`, the table whose changes could not be stored, if it was one table's.
    [[nodiscard]] const CDbTable* Failed() const { return m_failed; }

private:
    Result<> Store();
    Result<> NameJournals(bool& named);

    CDbContext m_context;
    std::vector<CDbTable*> m_tables; ///< Those that entered the change.
    Result<> m_begun;
    const CDbTable* m_failed = nullptr;
    bool m_open = true;
    bool m_abandoned = false;
};

} // namespace zeb
