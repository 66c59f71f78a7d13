/*
 * Reads, changes and copies a table's records and memos, held as one `FilePair`. `Append`,
 * `Replace` and `Patch` first settle any unfinished replacement of the files; the first two then
 * go through `Put`, which stores the memo text and sets its reference in the record before handing
 * the record over. `Rewrite` uses the same `Put` to fill a pair of drafts, which then takes the
 * place of `m_pair`. `m_changes` counts alterations to the live pair, by which a running `Scan`
 * knows that the block it read is stale.
 */
#include "dbase/TableStore.h"

#include "dbase/Try.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr std::size_t ScanBytes = 96 << 10;

/// A copy of the table lets the cache drop the records it has read in steps of about this much, so that
/// the new file takes the memory that the old one leaves rather than fresh memory.
constexpr std::size_t ForgetBytes = 4 << 20;

Result<> SyncMemos(FilePair& pair) {
    return pair.memos ? pair.memos->Sync() : Result<>{};
}

// Memos go first: if their sync fails, the records are not synced either.
Result<> SyncPair(FilePair& pair, const std::function<void()>& meanwhile = {}) {
    ZEB_TRY(SyncMemos(pair));
    return pair.records->Sync(meanwhile);
}

} // namespace

// `m_files` is declared first, so the schema that `m_memoField` points into is already in its
// final place. The findings are kept apart because `Rewrite` replaces the pair.
CTableStore::CTableStore(CTableFiles files, FilePair pair)
    : m_files(std::move(files)),
      m_pair(std::move(pair)),
      m_findings(m_pair.findings),
      m_memoField(FindMemoField(GetSchema())) {}

Result<std::unique_ptr<CTableStore>> CTableStore::Open(const CDbContext& context, const Schema& schema) {
    CTableFiles files(context, schema);
    ZEB_TRY_ASSIGN(FilePair pair, files.Open());
    return std::make_unique<CTableStore>(std::move(files), std::move(pair));
}

Result<RecordView> CTableStore::Read(RecordNumber number, std::string& buffer) const {
    return m_pair.records->Read(number, buffer);
}

Result<std::string> CTableStore::ReadMemo(const RecordView& record) const {
    if (!m_memoField)
        return std::string();
    return m_pair.memos->Read(record.Slot(*m_memoField));
}

Result<> CTableStore::Scan(const std::function<bool(const RecordView&)>& visit, RecordNumber first) const {
    const std::size_t length = GetSchema().RecordLength();
    // Records of 100 bytes are read 984 at a time: 98304 / 100 is 983, plus one.
    const RecordNumber atOnce = ScanBytes / length + 1;
    // Records that `visit` appends are not visited, and a table that shrinks meanwhile ends the
    // scan early.
    const auto last = [this, lastAtStart = Count()] { return std::min(lastAtStart, Count()); };
    std::string many;
    std::string one;
    for (RecordNumber number = std::max<RecordNumber>(first, 1); number <= last();) {
        ZEB_TRY(m_pair.records->ReadMany(number, std::min(atOnce, last() - number + 1), many));
        const std::uint64_t changesWhenRead = m_changes;
        for (std::size_t at = 0; at < many.size(); at += length, ++number) {
            RecordView record{number, std::string_view(many).substr(at, length)};
            // `visit` may have changed the table, so the rest of this block is read again one by
            // one; the next block is read whole.
            if (m_changes != changesWhenRead) {
                if (number > last())
                    return {};
                ZEB_TRY_ASSIGN(record, Read(number, one));
            }
            // Stopping early counts as success, so a visitor that fails must keep its own error.
            if (!visit(record))
                return {};
        }
    }
    return {};
}

Result<> CTableStore::Append(std::string_view record, std::string_view memo) {
    ZEB_TRY(m_files.Settle());
    return Put(m_pair, Count() + 1, std::string(record), memo);
}

Result<> CTableStore::Replace(const RecordView& old, std::string_view record,
                              std::optional<std::string_view> memo) {
    ZEB_TRY(m_files.Settle());
    std::string bytes(record);
    // Whatever reference `record` carries gives way to the old one, so without a new memo the
    // record keeps its text.
    if (m_memoField)
        bytes.replace(m_memoField->offset, m_memoField->width, old.Slot(*m_memoField));
    // Most rewrites leave the text as it is, which then needs neither new blocks nor a sync.
    if (memo && !memo->empty() && ReadMemo(old) == *memo)
        memo.reset();
    return Put(m_pair, old.number, std::move(bytes), memo);
}

Result<> CTableStore::CheckPatch(std::size_t offset, std::size_t size) const {
    const std::size_t length = GetSchema().RecordLength();
    // Written without `offset + size`, which could overflow. With a length of 50, 6 bytes at 45
    // are outside, since 6 > 5. The sum below is reached only once both are in range.
    const bool outside = offset > length || size > length - offset;
    if (outside || (m_memoField && offset < m_memoField->offset + m_memoField->width &&
                    m_memoField->offset < offset + size))
        return Fail(ErrorCode::BadRecord, "Those bytes cannot be written in a record of " + GetSchema().name);
    return {};
}

Result<> CTableStore::Patch(RecordNumber number, std::size_t offset, std::string_view bytes) {
    ZEB_TRY(CheckPatch(offset, bytes.size()));
    ZEB_TRY(m_files.Settle());
    ZEB_TRY(m_pair.records->Patch(number, offset, bytes));
    ++m_changes;
    return WriteIfFull(m_pair);
}

Result<> CTableStore::Sync(const std::function<void()>& meanwhile) {
    return SyncPair(m_pair, meanwhile);
}

void CTableStore::Discard() {
    // Counted so that a scan under way does not go on with bytes that were just dropped.
    ++m_changes;
    m_pair.records->Discard();
}

Result<> CTableStore::UndoChange() {
    ++m_changes;
    return m_pair.records->UndoChange();
}

Result<std::vector<RecordNumber>> CTableStore::Rewrite(bool keepDeleted) {
    std::vector<RecordNumber> renumbered;
    const Result<> switched = SwitchToCopy(keepDeleted, renumbered);
    // Runs even after a failed switch, to clear the drafts away; the switch's error is then the
    // one returned.
    const Result<> settled = m_files.Settle();
    ZEB_TRY(switched ? settled : switched);
    return renumbered;
}

Result<> CTableStore::Put(FilePair& pair, RecordNumber number, std::string record,
                          std::optional<std::string_view> memo) {
    if (m_memoField && memo) {
        ZEB_TRY_ASSIGN(const std::string reference, pair.memos->Append(*memo, m_memoField->width));
        record.replace(m_memoField->offset, m_memoField->width, reference);
    }
    pair.records->Put(number, std::move(record));
    // Drafts do not count, or each record copied would force the scan of the old table to reread
    // the next one.
    if (&pair == &m_pair)
        ++m_changes;
    return WriteIfFull(pair);
}

Result<> CTableStore::WriteIfFull(FilePair& pair) {
    if (!pair.records->IsFull())
        return {};
    // Drafts need no memo sync here, as they are synced in full before they are adopted.
    if (&pair == &m_pair)
        ZEB_TRY(SyncMemos(pair));
    return pair.records->WriteHeld();
}

Result<> CTableStore::CopyInto(FilePair& drafts, const RecordView& record) {
    // A memo that cannot be read might yet be mended from outside: rather than drop it, the table stays
    // as it is.
    const Result<std::string> memo = ReadMemo(record);
    if (!memo)
        return Fail(memo.error().code, GetSchema().name + ".DBF: the memo of record " +
                                           std::to_string(record.number) + " cannot be read");
    return Put(drafts, drafts.records->Count() + 1, std::string(record.bytes), *memo);
}

Result<> CTableStore::SwitchToCopy(bool keepDeleted, std::vector<RecordNumber>& renumbered) {
    ZEB_TRY_ASSIGN(FilePair drafts, m_files.CreateDrafts());
    if (drafts.memos)
        drafts.memos->HoldAppends();
    Result<> copied;
    const RecordNumber forgetEvery = ForgetBytes / GetSchema().RecordLength() + 1;
    // Record numbers start at 1, so slot 0 goes unused. Three records with the second dropped give
    // `NoRecord`, 1, `NoRecord`, 2.
    renumbered.assign(std::size_t(Count()) + 1, NoRecord);
    const auto copy = [&](const RecordView& record) {
        if (keepDeleted || !record.IsDeleted()) {
            copied = CopyInto(drafts, record);
            renumbered[record.number] = drafts.records->Count();
        }
        if (record.number % forgetEvery == 0)
            m_pair.records->ForgetUpTo(record.number);
        return copied.has_value();
    };
    ZEB_TRY(Scan(copy, 1));
    // `Scan` succeeds even when `copy` stopped it, so the copy's own error is checked here, before
    // anything is adopted.
    ZEB_TRY(copied);
    ZEB_TRY(SyncPair(drafts));
    ZEB_TRY(m_files.AdoptDrafts());
    // The journal must be taken over before the next line lets go of the old records.
    drafts.records->SetJournal(m_pair.records->TakeJournal());
    m_pair = std::move(drafts);
    ++m_changes;
    return {};
}

} // namespace zeb
