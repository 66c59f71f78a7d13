#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"
#include "dbase/TableHeader.h"
#include "dbase/UndoJournal.h"

#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

enum class RollBackOutcome {
    Nothing,   ///< The journal had nothing to undo.
    TakenBack, ///< The table is as it was at its last sync.
    NotOurs,   ///< The journal was written for other bytes than the table's; nothing was changed.
};

/// A .DBF file. Changes are held in memory, where reads see them, until their owner has made the
/// memos they point to durable and lets them out.
class CRecordFile {
public:
    CRecordFile(std::unique_ptr<CFile> file, TableHeader header);

    [[nodiscard]] static Result<std::unique_ptr<CRecordFile>> Open(std::unique_ptr<CFile> file,
                                                                   std::string name);

    /// Makes `file` an empty table, not yet synced, with our version byte or `version`.
    [[nodiscard]] static Result<std::unique_ptr<CRecordFile>> Create(
        std::unique_ptr<CFile> file, const Schema& schema,
        std::optional<std::uint8_t> version = std::nullopt);

    [[nodiscard]] const TableHeader& Header() const { return m_header; }
    [[nodiscard]] Result<FileStatus> Status() const { return m_file->Status(); }
    [[nodiscard]] RecordNumber Count() const;

    /// The whole records that the file's length has room for.
    [[nodiscard]] Result<RecordNumber> CountByLength() const;

    /// Makes the header's count agree with the records that the file holds whole. Gives the count when
    /// it is less than the header said.
    [[nodiscard]] Result<std::optional<RecordNumber>> Repair();

    [[nodiscard]] Result<RecordView> Read(RecordNumber number, std::string& buffer) const;

    /// Reads records that all exist, back to back.
    [[nodiscard]] Result<> ReadMany(RecordNumber first, RecordNumber count, std::string& buffer) const;

    /// Replaces a record, or with `Count() + 1` appends one.
    void Put(RecordNumber number, std::string record);

    /// Lets the system drop what it caches of the file up to record `last`, which a copy of the table has
    /// read and will not read again.
    void ForgetUpTo(RecordNumber last);

    /// Whether the record holds `bytes` from `offset` on.
    [[nodiscard]] Result<bool> Holds(RecordNumber number, std::size_t offset, std::string_view bytes) const;

    /// As `Put` of the record with `bytes` written over it from `offset` on.
    [[nodiscard]] Result<> Patch(RecordNumber number, std::size_t offset, std::string_view bytes);

    /// Whether so much is held that it should be written out.
    [[nodiscard]] bool IsFull() const;
    [[nodiscard]] Result<> WriteHeld();

    /// `meanwhile` is called while the disk writes, if there is anything to write, before the sync
    /// waits for it.
    [[nodiscard]] Result<> Sync(const std::function<void()>& meanwhile = {});

    /// Forgets what is held and takes back the changes since the last sync.
    void Discard();

    /// From now on records are overwritten in place only once their old values are in the journal.
    void SetJournal(std::unique_ptr<CUndoJournal> journal) { m_journal = std::move(journal); }
    [[nodiscard]] std::unique_ptr<CUndoJournal> TakeJournal() { return std::move(m_journal); }

    /// Takes the table back to its last sync when a crash interrupted overwriting, unless the journal's
    /// frames are of generation `committed`: those belong to a change that counts, and are cleared. A
    /// journal whose checks do not match the records, as after a table was put back from a backup,
    /// is left alone, and so is the table.
    [[nodiscard]] Result<RollBackOutcome> RollBack(std::optional<std::uint32_t> committed = std::nullopt);

    /// Syncs, and from then until `LeaveChange` keeps the records as they are now in the journal across
    /// syncs, so that `UndoChange`, or a crash before the change is committed, takes the table back here.
    [[nodiscard]] Result<> EnterChange();
    [[nodiscard]] bool InChange() const { return m_inChange; }

    /// The generation of the journal's frames of the change, when it has any. It is what a commit names.
    [[nodiscard]] std::optional<std::uint32_t> ChangeFrames() const;

    /// The records that are synced stay even when the change is undone, since they were reported stored.
    /// Call it after a `Sync` that someone waits for.
    [[nodiscard]] Result<> KeepSynced();

    /// Takes the table back to where the change entered, for reads at once and on the disk.
    [[nodiscard]] Result<> UndoChange();

    /// Ends the change, committed or undone, and clears the journal.
    [[nodiscard]] Result<> LeaveChange();

private:
    struct Held;

    [[nodiscard]] std::uint64_t EndOf(RecordNumber number) const;
    Result<> CheckPlace(RecordNumber number, std::size_t offset, std::size_t size) const;
    Result<> CutAfterWritten();
    Result<> WriteChanged();
    Result<> ReadFromFile(RecordNumber first, RecordNumber count, std::span<char> out) const;
    Result<std::string_view> FromFile(RecordNumber number) const;
    Result<> NewValue(RecordNumber number, const Held& held, std::string& record) const;
    void Hold(RecordNumber number, Held held);
    void ForgetHeld();
    Result<> Journal(bool force = false);
    Result<> JournalRuns(std::vector<CUndoJournal::Piece>& pieces, RecordNumber kept);
    Result<> Restore();
    Result<> TakeBack();
    Result<> ClearJournal();
    Result<std::optional<std::uint32_t>> LastKeptCheck(RecordNumber kept) const;
    Result<bool> Matches(const CUndoJournal::Contents& found,
                         const std::map<RecordNumber, std::string>& records) const;

    std::unique_ptr<CFile> m_file;
    TableHeader m_header;   ///< Its count is that of the last sync.
    RecordNumber m_written; ///< The records in the file.
    std::string m_appended; ///< The records that follow them.
    /// The run of a record's new value that may differ from what the file holds, from byte `from` on.
    /// Outside it the new value is the file's: a field written alone costs its own bytes, not a copy of
    /// the record.
    struct Held {
        std::size_t from = 0;
        std::string bytes;

        [[nodiscard]] std::size_t To() const { return from + bytes.size(); }
    };
    /// Records are held one by one and let go all at once, so their places are taken from one stretch.
    std::pmr::monotonic_buffer_resource m_heldPlaces;
    std::pmr::map<RecordNumber, Held> m_changed{&m_heldPlaces};
    std::size_t m_heldBytes = 0; ///< The memory that `m_changed` takes, about.
    bool m_journaledAll = true;  ///< The originals hold the runs of all of `m_changed`.
    bool m_unsynced = false;
    bool m_mustCut = false;
    std::unique_ptr<CUndoJournal> m_journal;
    mutable std::string m_window; ///< Records of the file from `m_windowFirst` on, as they are there.
    mutable RecordNumber m_windowFirst = NoRecord;
    mutable RecordNumber m_lastRead = NoRecord;
    std::uint64_t m_forgotten = 0; ///< The bytes of the file that the cache has been let drop.

    mutable std::string m_single;   ///< A record that `FromFile` read outside the window.
    mutable std::string m_compared; ///< A record that `Holds` puts together.
    std::string m_run;              ///< Records on their way out, many at a time.
    /// The run of a record's bytes that has changed since, with its old value. Outside it the file holds
    /// the record's old bytes, since a record is written only once the run that it changes is known.
    struct Original {
        std::size_t from = 0;
        std::string run;
        std::uint32_t check = 0; ///< Of the whole old record.
    };
    struct Originals {
        RecordNumber count = 0; ///< The record count to take the table back to.
        std::map<RecordNumber, Original> records;
    };
    Originals m_originals;        ///< Of the records overwritten since the last sync or in the change.
    bool m_journalCovers = false; ///< The journal holds all of `m_originals`.
    bool m_journalDirty = false;  ///< The journal may hold frames, to be cleared by the next sync.
    bool m_inChange = false;      ///< Syncs keep the journal, `m_originals` and its count.
    bool m_journalStale = false;  ///< May hold frames of an ended change, to be cleared before a new one.
};

} // namespace zeb
