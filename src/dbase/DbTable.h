#pragma once

#include "dbase/DbContext.h"
#include "dbase/DbTag.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"
#include "dbase/TableFiles.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zeb {

class CProductionIndex;
class CTableStore;

/// An open dBASE table with its memo file and production index, held exclusively. It has no current
/// record: every operation names the one it means, and a number outside 1 to `RecordCount` is `BadRecord`.
///
/// A change that returns success is on the disk (inside a `CDbBatch`: once that is committed). After
/// a failure an append has not happened, and a rewritten record holds its old or its new value; inside
/// a batch, the batch then fails.
/// The index is derived data, rebuilt whenever it is found missing, stale or damaged.
class CDbTable {
public:
    /// Returns false to stop. The view is valid during the call only.
    using Visitor = std::function<bool(const RecordView&)>;

    /// Opens `schema.name`.DBF, creating it only where no such file exists, and corrects a record count
    /// that disagrees with the file's length. A table that is held elsewhere (`Locked`), has other fields
    /// or a senseless header (`Damaged`) or lacks its memo file (`NotFound`) is left untouched.
    ///
    /// `mustRebuild` is asked once the table is held; true rebuilds even an index that looks sound.
    /// The schema may have one memo field.
    [[nodiscard]] static Result<std::unique_ptr<CDbTable>> Open(
        const CDbContext& context, const Schema& schema, std::span<const TagDefinition> tags,
        const std::function<bool()>& mustRebuild = {});

    /// Flushes and releases the table. Call `Flush` first to learn whether that worked.
    ~CDbTable();

    [[nodiscard]] const Schema& GetSchema() const;

    /// What the open found amiss and mended, for the user to be told.
    [[nodiscard]] const OpenFindings& Findings() const;
    [[nodiscard]] std::span<const TagDefinition> Tags() const;

    /// A fresh cursor on the tag of that name, or `NotFound`.
    [[nodiscard]] Result<CDbTag> Tag(std::string_view name) const;

    /// Deleted records included.
    [[nodiscard]] RecordNumber RecordCount() const;

    /// Reads the record into `buffer`, to which the view refers.
    [[nodiscard]] Result<RecordView> Read(RecordNumber number, std::string& buffer) const;

    /// The record's memo. `Damaged` means that its bytes were read and make no sense, `Io` that they
    /// could not be read.
    [[nodiscard]] Result<std::string> ReadMemo(const RecordView& record) const;

    /// Visits the records from `first` to the present last, deleted ones included, reading many at a
    /// time. The visitor may change the table: each record is seen as it is when its turn comes.
    [[nodiscard]] Result<> Scan(const Visitor& visit, RecordNumber first = 1) const;

    /// A record of blanks, to be filled in.
    [[nodiscard]] std::string BlankRecord() const;

    /// `record` is a whole record, deletion mark included. The table fills in the memo field itself.
    [[nodiscard]] Result<RecordNumber> Append(std::string_view record, std::string_view memo = {});

    /// Replaces the record. Without `memo` the stored memo stays; an empty one empties it.
    [[nodiscard]] Result<> Write(RecordNumber number, std::string_view record,
                                 std::optional<std::string_view> memo = std::nullopt);

    /// As `Write`, for a record that `old` shows as `Read` gave it, with no change of the table since:
    /// it spares reading the record again.
    [[nodiscard]] Result<> Replace(const RecordView& old, std::string_view record,
                                   std::optional<std::string_view> memo = std::nullopt);

    /// As `Write` of the record with `bytes` written over it from `offset` on, which must not reach the
    /// memo's reference. Where no tag reads those bytes the record is not read whole. False when it held
    /// them already, and nothing changed.
    [[nodiscard]] Result<bool> Patch(RecordNumber number, std::size_t offset, std::string_view bytes);

    /// Marks the record deleted. It keeps its number until the next `Pack`.
    [[nodiscard]] Result<> Delete(RecordNumber number);

    /// Drops the deleted records, renumbering the rest, and compresses the memo file. Stopped at any
    /// step it leaves the old or the new table whole.
    [[nodiscard]] Result<> Pack();

    /// Reclaims the space of replaced memos as safely as `Pack`, and keeps every record.
    [[nodiscard]] Result<> CompressMemos();

    /// Builds every tag anew.
    [[nodiscard]] Result<> Reindex();

    /// Stores at once what open batches hold so far, for a change that must not wait for their end. In a
    /// `CDbChange` the records appended by then stay even if the change is taken back.
    [[nodiscard]] Result<> Sync();

    /// Syncs, writes the index out and stamps it as sound, so that the next `Open` rebuilds nothing.
    [[nodiscard]] Result<> Flush();

private:
    friend class CDbBatch;
    friend class CDbChange;
    CDbTable(std::unique_ptr<CTableStore> store, std::unique_ptr<CProductionIndex> index);

    Result<> BeginChange(std::string_view record);
    Result<> BeginChange();
    Result<> EndChange(Result<> outcome);
    Result<> EndBatch();
    Result<> Store();
    Result<> EnterChange();
    Result<> StoreChange(bool store);
    Result<> UndoChange();
    Result<> Rewrite(bool keepDeleted);
    void Abandon(const Error& error);
    Result<> Refuse(const Error& error);

    std::unique_ptr<CTableStore> m_store;
    std::unique_ptr<CProductionIndex> m_index;
    int m_openBatches = 0;
    Result<> m_batchOutcome;
};

} // namespace zeb
