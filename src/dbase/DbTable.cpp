/*
 * Keeps a table's records and its index in step through every change. A change first erases the
 * index's stamp, tells the index where needed, writes to the store and ends in EndChange, which
 * stores it at once unless a batch is open. Inside a batch, storing waits for the outermost end,
 * and m_batchOutcome carries the first refusal or the latest abandoned failure until then. While
 * it holds an error, further changes are turned away.
 */
#include "dbase/DbTable.h"

#include "dbase/ProductionIndex.h"
#include "dbase/TableStore.h"
#include "dbase/Try.h"

#include <algorithm>
#include <tuple>

namespace zeb {

CDbTable::CDbTable(std::unique_ptr<CTableStore> store, std::unique_ptr<CProductionIndex> index)
    : m_store(std::move(store)), m_index(std::move(index)) {}

CDbTable::~CDbTable() {
    std::ignore = Flush();
}

Result<std::unique_ptr<CDbTable>> CDbTable::Open(const CDbContext& context, const Schema& schema,
                                                 std::span<const TagDefinition> tags,
                                                 const std::function<bool()>& mustRebuild) {
    // The store is opened first because mustRebuild may be asked only once the table is held, and
    // the index is opened against the store.
    ZEB_TRY_ASSIGN(auto store, CTableStore::Open(context, schema));
    const bool rebuild = mustRebuild && mustRebuild();
    ZEB_TRY_ASSIGN(auto index, CProductionIndex::Open(context, *store, tags, rebuild));
    return std::unique_ptr<CDbTable>(new CDbTable(std::move(store), std::move(index)));
}

const Schema& CDbTable::GetSchema() const {
    return m_store->GetSchema();
}

const OpenFindings& CDbTable::Findings() const {
    return m_store->Findings();
}

std::span<const TagDefinition> CDbTable::Tags() const {
    return m_index->Definitions();
}

Result<CDbTag> CDbTable::Tag(std::string_view name) const {
    const std::span<const TagDefinition> tags = Tags();
    const auto found = std::ranges::find(tags, name, &TagDefinition::name);
    if (found == tags.end())
        return Fail(ErrorCode::NotFound, GetSchema().name + " has no tag " + std::string(name));
    // The tag's place in Tags is the number by which the cursor finds it in the index.
    return CDbTag(*m_index, found - tags.begin());
}

RecordNumber CDbTable::RecordCount() const {
    return m_store->Count();
}

Result<RecordView> CDbTable::Read(RecordNumber number, std::string& buffer) const {
    return m_store->Read(number, buffer);
}

Result<std::string> CDbTable::ReadMemo(const RecordView& record) const {
    return m_store->ReadMemo(record);
}

Result<> CDbTable::Scan(const Visitor& visit, RecordNumber first) const {
    return m_store->Scan(visit, first);
}

// The blank first byte is the deletion mark of a record that is not deleted.
std::string CDbTable::BlankRecord() const {
    return std::string(GetSchema().RecordLength(), ' ');
}

Result<RecordNumber> CDbTable::Append(std::string_view record, std::string_view memo) {
    ZEB_TRY(BeginChange(record));
    ZEB_TRY(EndChange(m_store->Append(record, memo)));
    // The new record is the last, so the count is its number.
    return RecordCount();
}

Result<> CDbTable::Write(RecordNumber number, std::string_view record, std::optional<std::string_view> memo) {
    std::string buffer;
    const Result<RecordView> old = Read(number, buffer);
    return old ? Replace(*old, record, memo) : Refuse(old.error());
}

Result<> CDbTable::Replace(const RecordView& old, std::string_view record,
                           std::optional<std::string_view> memo) {
    ZEB_TRY(BeginChange(record));
    // The index is told before the store writes. If the write fails, EndChange abandons the change
    // and the index drops what it was told here.
    m_index->RecordChanged(old, {old.number, record});
    return EndChange(m_store->Replace(old, record, memo));
}

Result<bool> CDbTable::Patch(RecordNumber number, std::size_t offset, std::string_view bytes) {
    const auto refuse = [this](const Error& error) -> Result<bool> {
        return tl::unexpected(Refuse(error).error());
    };
    // This check comes before any use of the offset. The substr and replace further down rely on
    // it, as both throw when the offset lies beyond the record.
    if (const Result<> fits = m_store->CheckPatch(offset, bytes.size()); !fits)
        return refuse(fits.error());
    // The range is half-open: three bytes at offset 10 are given as 10 to 13. When no tag reads
    // any of them, the index need not hear of the change and only those bytes are compared and
    // written.
    if (!m_index->Reads(number, {offset, offset + bytes.size()})) {
        const Result<bool> holds = m_store->Holds(number, offset, bytes);
        if (!holds)
            return refuse(holds.error());
        // Leaving before BeginChange spares the index's stamp and a sync when nothing would
        // change.
        if (*holds)
            return false;
        ZEB_TRY(BeginChange());
        ZEB_TRY(EndChange(m_store->Patch(number, offset, bytes)));
        return true;
    }
    std::string buffer;
    const Result<RecordView> old = Read(number, buffer);
    if (!old)
        return refuse(old.error());
    if (old->bytes.substr(offset, bytes.size()) == bytes)
        return false;
    std::string record(old->bytes);
    record.replace(offset, bytes.size(), bytes);
    ZEB_TRY(Replace(*old, record));
    return true;
}

Result<> CDbTable::Delete(RecordNumber number) {
    std::string buffer;
    const Result<RecordView> old = Read(number, buffer);
    if (!old)
        return Refuse(old.error());
    std::string record(old->bytes);
    record.front() = '*';
    ZEB_TRY(BeginChange(record));
    // Only the mark can differ.
    m_index->RecordChanged(*old, {number, record}, {0, old->IsDeleted() ? 0 : 1});
    return EndChange(m_store->Patch(number, 0, "*"));
}

Result<> CDbTable::Pack() {
    return Rewrite(false);
}

Result<> CDbTable::CompressMemos() {
    return Rewrite(true);
}

Result<> CDbTable::Reindex() {
    m_index->Invalidate();
    return Flush();
}

Result<> CDbTable::Sync() {
    ZEB_TRY(Store());
    return m_store->KeepSynced();
}

// A failed batch stores nothing: its kept error comes straight back, even when Sync was called in
// the middle of it.
Result<> CDbTable::Store() {
    ZEB_TRY(m_batchOutcome);
    // The index takes in the changes while the disk writes them. Should the sync fail, it forgets them.
    const Result<> outcome = m_store->Sync([&] { m_index->SettleChanges(); });
    if (outcome)
        m_index->ChangesStored();
    else
        Abandon(outcome.error());
    return outcome;
}

// Records go to the disk before the index, so that the index is never stamped as sound over
// records that were not stored.
Result<> CDbTable::Flush() {
    ZEB_TRY(Sync());
    return m_index->Flush();
}

Result<> CDbTable::BeginChange(std::string_view record) {
    if (record.size() != GetSchema().RecordLength())
        return Refuse({ErrorCode::BadRecord, "That is not a record of " + GetSchema().name});
    return BeginChange();
}

Result<> CDbTable::BeginChange() {
    ZEB_TRY(m_batchOutcome);
    // The stamp must go before the table is touched. If the program stopped with it still in
    // place, the next open would take an outdated index for a sound one.
    const Result<> erased = m_index->EraseStamp();
    return erased ? erased : Refuse(erased.error());
}

// Only the first error is kept for the batch. Outside a batch the error is just passed on, and the
// next change may go ahead.
Result<> CDbTable::Refuse(const Error& error) {
    // A batch that lost one of its changes must not store the others as if it were whole.
    if (m_openBatches > 0 && m_batchOutcome)
        m_batchOutcome = tl::unexpected(error);
    return tl::unexpected(error);
}

Result<> CDbTable::EndChange(Result<> outcome) {
    if (!outcome)
        Abandon(outcome.error());
    // With a batch open, success means only that the change was written to the store; syncing it
    // waits.
    return outcome && m_openBatches == 0 ? Store() : outcome;
}

Result<> CDbTable::EndBatch() {
    if (--m_openBatches > 0)
        return m_batchOutcome;
    // The kept error is cleared as it is returned, so the table can be changed again after a
    // failed batch. With two nested batches, the inner end lowers the count to 1 and reports; the
    // outer one lowers it to 0 and gets here.
    ZEB_TRY(std::exchange(m_batchOutcome, {}));
    return Store();
}

Result<> CDbTable::EnterChange() {
    // Counted before Store runs, so that a failure in there is kept as the batch's outcome. The
    // count stays raised on failure too; StoreChange lowers it.
    ++m_openBatches;
    Result<> entered = Store().and_then([&] { return m_store->EnterChange(); });
    // Nothing of the change may be stored then.
    if (!entered)
        m_batchOutcome = entered;
    return entered;
}

// Closes what EnterChange counted. An inner change leaves the kept error for the outer ones, and
// the outermost clears it. Without store, nothing is synced here.
Result<> CDbTable::StoreChange(bool store) {
    const Result<> outcome = --m_openBatches > 0 ? m_batchOutcome : std::exchange(m_batchOutcome, {});
    return outcome && store ? Store() : outcome;
}

Result<> CDbTable::UndoChange() {
    // The index has seen the changes that were written, and must forget them all.
    if (m_store->ChangeFrames())
        m_index->Invalidate();
    m_index->ChangesDiscarded();
    return m_store->UndoChange();
}

Result<> CDbTable::Rewrite(bool keepDeleted) {
    // Changes still waiting are stored first, so the rewrite starts from files that hold all of
    // them.
    ZEB_TRY(Sync());
    ZEB_TRY(m_index->EraseStamp());
    Result<std::vector<RecordNumber>> renumbered = m_store->Rewrite(keepDeleted);
    if (!renumbered) {
        // Without the list of new numbers the index cannot follow the records, so it is given up.
        m_index->Invalidate();
        return tl::unexpected(renumbered.error());
    }
    m_index->RecordsRenumbered(std::move(*renumbered));
    return m_index->Flush();
}

// Store and index drop their pending changes together, or the index would describe records that
// were never stored. Within a batch the error is kept, so the changes made before it are not
// stored as if complete.
void CDbTable::Abandon(const Error& error) {
    // In a change the table goes back to where the change began, past syncs that the index has seen.
    if (m_store->ChangeFrames())
        m_index->Invalidate();
    m_store->Discard();
    m_index->ChangesDiscarded();
    if (m_openBatches > 0)
        m_batchOutcome = tl::unexpected(error);
}

} // namespace zeb
