#include "dbase/DbChange.h"

#include "dbase/CommitRecord.h"
#include "dbase/DbTable.h"
#include "dbase/TableStore.h"
#include "dbase/Try.h"

#include <tuple>

namespace zeb {

CDbChange::CDbChange(CDbContext context, std::vector<CDbTable*> tables) : m_context(std::move(context)) {
    for (CDbTable* table : tables) {
        if (table->m_store->InChange()) {
            m_begun = Fail(ErrorCode::Locked, table->GetSchema().name + " is already in a change");
            continue;
        }
        m_tables.push_back(table);
        if (const Result<> entered = table->EnterChange(); m_begun && !entered) {
            m_begun = entered;
            m_failed = table;
        }
    }
    // A change that cannot be undone whole must store nothing.
    for (CDbTable* table : m_tables) {
        if (!m_begun && table->m_batchOutcome)
            table->m_batchOutcome = m_begun;
    }
}

CDbChange::~CDbChange() {
    std::ignore = Commit();
}

Result<> CDbChange::Commit() {
    if (!std::exchange(m_open, false))
        return {};
    Result<> outcome = Store();
    bool named = false;
    if (outcome)
        outcome = NameJournals(named);
    if (!outcome) {
        // A record that failed to write may yet be read, and would make a crash in the undo count.
        if (named)
            std::ignore = CCommitRecord(m_context).Clear();
        for (CDbTable* table : m_tables)
            std::ignore = table->UndoChange();
    }
    // Once every journal is cleared the record names nothing that needs it. Until then it stays, and a
    // restart clears the journals that it names.
    bool cleared = true;
    for (CDbTable* table : m_tables)
        cleared = table->m_store->LeaveChange().has_value() && cleared;
    if (named && cleared)
        std::ignore = CCommitRecord(m_context).Clear();
    return outcome;
}

/// Ends every table's batch, and syncs them while all goes well.
Result<> CDbChange::Store() {
    Result<> outcome = m_begun;
    if (outcome && m_abandoned)
        outcome = Fail(ErrorCode::Io, "The change was abandoned");
    for (CDbTable* table : m_tables) {
        const Result<> stored = table->StoreChange(outcome.has_value());
        if (outcome && !stored) {
            outcome = stored;
            m_failed = table;
        }
    }
    return outcome;
}

Result<> CDbChange::NameJournals(bool& named) {
    CommittedJournals ours;
    for (CDbTable* table : m_tables) {
        if (const std::optional<std::uint32_t> generation = table->m_store->ChangeFrames())
            ours[table->GetSchema().name] = *generation;
    }
    if (ours.empty())
        return {};
    named = true;
    CCommitRecord record(m_context);
    // Journals that an earlier commit could not clear must stay named.
    ZEB_TRY_ASSIGN(CommittedJournals journals, record.Read());
    for (auto& [name, generation] : ours)
        journals[name] = generation;
    return record.Write(journals);
}

} // namespace zeb
