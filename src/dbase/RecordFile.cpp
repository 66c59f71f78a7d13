#include "dbase/RecordFile.h"

#include "dbase/Bytes.h"
#include "dbase/Try.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

namespace zeb {
namespace {

constexpr std::string_view EndOfFile = "\x1A";
/// Enough for a run of 4000 changes of the widest records, which then costs one frame of the journal.
constexpr std::size_t MaxHeldBytes = 8 << 20;
/// About what holding a record costs besides its bytes.
constexpr std::size_t HeldRecordBytes = 96;
/// About how much of the held records goes out in one write.
constexpr std::size_t WriteBytes = 256 << 10;
constexpr std::size_t ReadAheadBytes = 64 << 10;
/// How far on the next record read may lie, from the last, for reading ahead.
constexpr RecordNumber ReadAheadGap = 16;

} // namespace

CRecordFile::CRecordFile(std::unique_ptr<CFile> file, TableHeader header)
    : m_file(std::move(file)), m_header(std::move(header)), m_written(m_header.recordCount) {}

Result<std::unique_ptr<CRecordFile>> CRecordFile::Open(std::unique_ptr<CFile> file, std::string name) {
    ZEB_TRY_ASSIGN(TableHeader header, TableHeader::Read(*file, std::move(name)));
    return std::make_unique<CRecordFile>(std::move(file), std::move(header));
}

Result<std::unique_ptr<CRecordFile>> CRecordFile::Create(std::unique_ptr<CFile> file, const Schema& schema,
                                                         std::optional<std::uint8_t> version) {
    TableHeader header = TableHeader::Of(schema);
    header.version = version.value_or(header.version);
    auto records = std::make_unique<CRecordFile>(std::move(file), std::move(header));
    ZEB_TRY(records->m_header.Write(*records->m_file));
    records->m_mustCut = true;
    return records;
}

RecordNumber CRecordFile::Count() const {
    return m_written + m_appended.size() / m_header.recordLength;
}

Result<RecordNumber> CRecordFile::CountByLength() const {
    ZEB_TRY_ASSIGN(const FileStatus status, Status());
    const std::uint64_t count = (status.size - m_header.length) / m_header.recordLength;
    if (count >= std::numeric_limits<RecordNumber>::max())
        return Fail(ErrorCode::Damaged, m_header.schema.name + " has an impossible length");
    return count;
}

Result<std::optional<RecordNumber>> CRecordFile::Repair() {
    ZEB_TRY_ASSIGN(RecordNumber count, CountByLength());
    const RecordNumber claimed = m_header.recordCount;

    // A power cut during an append can lengthen the file without filling it, and a disk that writes in
    // an order of its own can store the count before the records: the last records then hold what the
    // disk held there, and no mark. Only those at the end go; without a marked record the table is no
    // torn one, and is left as it is.
    RecordNumber whole = count;
    for (char mark = 0; whole > 0; --whole) {
        ZEB_TRY(m_file->Read(EndOf(whole - 1), {&mark, 1}));
        if (mark == ' ' || mark == '*')
            break;
    }
    if (whole > 0)
        count = whole;
    if (count == claimed)
        return std::nullopt;
    m_written = m_header.recordCount = count;
    m_mustCut = true;
    ZEB_TRY(Sync());
    return count < claimed ? std::optional(count) : std::nullopt;
}

Result<RecordView> CRecordFile::Read(RecordNumber number, std::string& buffer) const {
    if (number == NoRecord || number > Count())
        return Fail(ErrorCode::BadRecord, m_header.schema.name + " has no record " + std::to_string(number));
    ZEB_TRY(ReadMany(number, 1, buffer));
    return RecordView{number, buffer};
}

Result<> CRecordFile::ReadMany(RecordNumber first, RecordNumber count, std::string& buffer) const {
    const std::size_t length = m_header.recordLength;
    const RecordNumber before = first - 1;
    const RecordNumber inFile = before < m_written ? std::min(count, m_written - before) : 0;

    buffer.resize(inFile * length);
    if (inFile > 0)
        ZEB_TRY(ReadFromFile(first, inFile, buffer));
    for (auto it = m_changed.lower_bound(first); it != m_changed.end() && it->first < first + inFile; ++it)
        buffer.replace((it->first - first) * length + it->second.from, it->second.bytes.size(),
                       it->second.bytes);
    if (inFile < count)
        buffer.append(m_appended, (before + inFile - m_written) * length, (count - inFile) * length);
    return {};
}

void CRecordFile::Put(RecordNumber number, std::string record) {
    if (number <= m_written) {
        Hold(number, {0, std::move(record)});
        m_journaledAll = false;
    } else {
        m_appended.replace((number - m_written - 1) * record.size(), record.size(), record);
    }
}

void CRecordFile::ForgetUpTo(RecordNumber last) {
    const std::uint64_t end = EndOf(std::min(last, m_written));
    if (end > m_forgotten)
        m_file->Forget(m_forgotten, end - m_forgotten);
    m_forgotten = std::max(m_forgotten, end);
}

Result<> CRecordFile::CheckPlace(RecordNumber number, std::size_t offset, std::size_t size) const {
    const std::size_t length = m_header.recordLength;
    if (number == NoRecord || number > Count() || offset > length || size > length - offset)
        return Fail(ErrorCode::BadRecord,
                    m_header.schema.name + " has no such bytes in record " + std::to_string(number));
    return {};
}

Result<bool> CRecordFile::Holds(RecordNumber number, std::size_t offset, std::string_view bytes) const {
    ZEB_TRY(CheckPlace(number, offset, bytes.size()));
    const std::size_t length = m_header.recordLength;
    if (number > m_written)
        return std::string_view(m_appended)
                   .substr((number - m_written - 1) * length + offset, bytes.size()) == bytes;
    if (const auto changed = m_changed.find(number); changed != m_changed.end()) {
        const Held& held = changed->second;
        if (offset >= held.from && offset + bytes.size() <= held.To())
            return std::string_view(held.bytes).substr(offset - held.from, bytes.size()) == bytes;
        ZEB_TRY(NewValue(number, held, m_compared));
        return std::string_view(m_compared).substr(offset, bytes.size()) == bytes;
    }
    ZEB_TRY_ASSIGN(const std::string_view stored, FromFile(number));
    return stored.substr(offset, bytes.size()) == bytes;
}

Result<> CRecordFile::Patch(RecordNumber number, std::size_t offset, std::string_view bytes) {
    ZEB_TRY(CheckPlace(number, offset, bytes.size()));
    const std::size_t length = m_header.recordLength;
    if (number > m_written) {
        m_appended.replace((number - m_written - 1) * length + offset, bytes.size(), bytes);
        return {};
    }
    const auto place = m_changed.find(number);
    if (place == m_changed.end()) {
        Hold(number, {offset, std::string(bytes)});
    } else if (Held& held = place->second; offset >= held.from && offset + bytes.size() <= held.To()) {
        held.bytes.replace(offset - held.from, bytes.size(), bytes);
    } else {
        // The run grows to take in the new bytes, and those of the file between.
        std::string record;
        ZEB_TRY(NewValue(number, held, record));
        record.replace(offset, bytes.size(), bytes);
        const std::size_t from = std::min(held.from, offset);
        const std::size_t to = std::max(held.To(), offset + bytes.size());
        Hold(number, {from, record.substr(from, to - from)});
    }
    m_journaledAll = false;
    return {};
}

/// The whole new value of a held record.
Result<> CRecordFile::NewValue(RecordNumber number, const Held& held, std::string& record) const {
    if (held.bytes.size() == m_header.recordLength) {
        record = held.bytes;
        return {};
    }
    ZEB_TRY_ASSIGN(const std::string_view stored, FromFile(number));
    record.assign(stored);
    record.replace(held.from, held.bytes.size(), held.bytes);
    return {};
}

void CRecordFile::Hold(RecordNumber number, Held held) {
    const auto [place, isNew] = m_changed.try_emplace(number);
    if (!isNew)
        m_heldBytes -= place->second.bytes.size() + HeldRecordBytes;
    m_heldBytes += held.bytes.size() + HeldRecordBytes;
    place->second = std::move(held);
}

void CRecordFile::ForgetHeld() {
    m_changed.clear();
    m_heldPlaces.release();
    m_heldBytes = 0;
}

bool CRecordFile::IsFull() const {
    return m_appended.size() + m_heldBytes >= MaxHeldBytes;
}

Result<> CRecordFile::WriteHeld() {
    if (m_mustCut)
        ZEB_TRY(CutAfterWritten());
    // In a change the journal's count is what takes the appends back, so it goes first.
    if (m_inChange)
        ZEB_TRY(Journal());

    // Appends go first: on a full disk they fail before any record has been overwritten.
    if (!m_appended.empty()) {
        m_unsynced = true;
        const RecordNumber count = Count();
        ZEB_TRY(m_file->Write(EndOf(m_written), m_appended));
        ZEB_TRY(m_file->Write(EndOf(count), EndOfFile));
        m_written = count;
        m_appended.clear();
    }
    ZEB_TRY(Journal());
    ZEB_TRY(WriteChanged());
    ForgetHeld();
    return {};
}

/// Records that follow each other in the file go out many in one write. Where only runs of them are
/// held, the rest of their bytes is what the file holds, read first.
Result<> CRecordFile::WriteChanged() {
    m_window.clear();
    const std::size_t length = m_header.recordLength;
    const RecordNumber atOnce = std::max<RecordNumber>(WriteBytes / length, 1);
    for (auto next = m_changed.begin(); next != m_changed.end();) {
        const RecordNumber first = next->first;
        auto end = next;
        bool whole = true;
        do {
            whole = whole && end->second.bytes.size() == length;
            ++end;
        } while (end != m_changed.end() && end->first == std::prev(end)->first + 1 &&
                 end->first - first < atOnce);
        m_run.resize((std::prev(end)->first - first + 1) * length);
        if (!whole)
            ZEB_TRY(m_file->Read(EndOf(first - 1), m_run));
        for (; next != end; ++next) {
            const Held& held = next->second;
            std::ranges::copy(held.bytes, m_run.begin() + (next->first - first) * length + held.from);
        }
        m_unsynced = true;
        ZEB_TRY(m_file->Write(EndOf(first - 1), m_run));
    }
    return {};
}

Result<> CRecordFile::Sync(const std::function<void()>& meanwhile) {
    ZEB_TRY(WriteHeld());
    if (!m_unsynced)
        return {};

    const RecordNumber synced = std::exchange(m_header.recordCount, m_written);
    const auto syncRecords = [&]() -> Result<> {
        if (meanwhile) {
            m_file->StartSync();
            meanwhile();
        }
        // A count on the disk before the records it counts would make a power cut leave records of
        // whatever the disk held there, passing for real ones.
        return m_written > synced ? m_file->Sync() : Result<>{};
    };
    Result<> outcome = syncRecords().and_then([&] { return m_header.WriteCount(*m_file); }).and_then([&] {
        return m_file->Sync();
    });
    // Until the journal is cleared a crash would undo what has just been stored. In a change that is
    // what is meant, until the change has been committed.
    if (outcome && m_journalDirty && !m_inChange) {
        outcome = m_journal->Clear();
        // What is left of the journal is unknown: the next overwrite writes all the originals again.
        m_journalCovers = m_journalCovers && outcome.has_value();
    }
    if (!outcome) {
        m_header.recordCount = synced;
        return outcome;
    }
    m_unsynced = false;
    if (!m_inChange) {
        m_journalDirty = m_journalCovers = m_journalStale = false;
        m_originals = {};
    }
    return {};
}

void CRecordFile::Discard() {
    // If this fails too, the next sync tries again.
    std::ignore = TakeBack();
}

/// Forgets what is held and puts back the originals, so that reads see what a crash now would leave.
Result<> CRecordFile::TakeBack() {
    m_appended.clear();
    ForgetHeld();
    const RecordNumber kept =
        m_inChange ? std::min(m_originals.count, m_header.recordCount) : m_header.recordCount;
    m_mustCut = m_mustCut || m_unsynced || kept < m_written;
    m_written = kept;
    Result<> restored;
    if (!m_originals.records.empty())
        restored = Restore();
    const Result<> synced = Sync();
    return restored ? synced : restored;
}

Result<RollBackOutcome> CRecordFile::RollBack(std::optional<std::uint32_t> committed) {
    if (!m_journal)
        return RollBackOutcome::Nothing;
    ZEB_TRY_ASSIGN(const std::optional<CUndoJournal::Contents> found, m_journal->Read(m_header.recordLength));
    if (!found || m_journal->FoundGeneration() == committed) {
        if (m_journal->HasLeftovers())
            ZEB_TRY(m_journal->Clear());
        return RollBackOutcome::Nothing;
    }
    ZEB_TRY_ASSIGN(const FileStatus status, Status());
    const RecordNumber kept = std::min(found->count, m_header.recordCount);
    // Outside its pieces a record is as it was: the file's bytes complete its old value.
    std::map<RecordNumber, std::string> records;
    for (const CUndoJournal::Piece& piece : found->pieces) {
        if (piece.number == NoRecord || piece.number > kept)
            continue;
        auto [place, isNew] = records.try_emplace(piece.number);
        std::string& record = place->second;
        if (isNew) {
            record.assign(m_header.recordLength, ' ');
            if (EndOf(piece.number) <= status.size)
                ZEB_TRY(ReadFromFile(piece.number, 1, record));
        }
        record.replace(piece.offset, piece.bytes.size(), piece.bytes);
    }
    ZEB_TRY_ASSIGN(const bool matches, Matches(*found, records));
    if (!matches)
        return RollBackOutcome::NotOurs;
    m_originals = {found->count, {}};
    m_written = m_header.recordCount = kept;
    for (auto& [number, record] : records)
        m_originals.records.emplace(number, Original{0, std::move(record)});
    m_journalCovers = m_journalDirty = true;
    ZEB_TRY(Restore());
    ZEB_TRY(Sync());
    return RollBackOutcome::TakenBack;
}

/// Whether the records that `found` would take back, completed by the file's bytes, are those it was
/// written over. A journal of an earlier version carries no checks, and is taken at its word.
Result<bool> CRecordFile::Matches(const CUndoJournal::Contents& found,
                                  const std::map<RecordNumber, std::string>& records) const {
    if (!found.checked)
        return true;
    ZEB_TRY_ASSIGN(const RecordNumber inFile, CountByLength());
    if (inFile < found.count)
        return false;
    std::map<RecordNumber, std::uint32_t> checks;
    for (const CUndoJournal::Piece& piece : found.pieces)
        checks[piece.number] = piece.check;
    for (const auto& [number, record] : records) {
        if (RecordCheck(record) != checks[number])
            return false;
    }
    if (!found.lastKept || found.count == 0)
        return true;
    const auto restored = records.find(found.count);
    if (restored != records.end())
        return RecordCheck(restored->second) == *found.lastKept;
    std::string last(m_header.recordLength, '\0');
    ZEB_TRY(ReadFromFile(found.count, 1, last));
    return RecordCheck(last) == *found.lastKept;
}

Result<> CRecordFile::EnterChange() {
    ZEB_TRY(Sync());
    if (m_journal && (m_journalDirty || m_journalStale))
        ZEB_TRY(ClearJournal());
    m_inChange = true;
    m_originals = {m_header.recordCount, {}};
    m_journalCovers = false;
    return {};
}

std::optional<std::uint32_t> CRecordFile::ChangeFrames() const {
    if (!m_inChange || !m_journalDirty)
        return std::nullopt;
    return m_journal->Generation();
}

Result<> CRecordFile::KeepSynced() {
    if (!m_inChange || m_unsynced || m_originals.count >= m_header.recordCount)
        return {};
    m_originals.count = m_header.recordCount;
    // Without a frame so far, the first will carry the count.
    return m_journalDirty ? Journal(true) : Result<>{};
}

Result<> CRecordFile::UndoChange() {
    return TakeBack();
}

Result<> CRecordFile::LeaveChange() {
    if (!std::exchange(m_inChange, false))
        return {};
    // A table that could not be taken back keeps what takes it back after a restart, as a failed
    // `Discard` does.
    if (m_unsynced || !m_journalDirty)
        return {};
    m_originals = {};
    const Result<> cleared = ClearJournal();
    m_journalDirty = m_journalStale = !cleared;
    return cleared;
}

Result<> CRecordFile::ClearJournal() {
    ZEB_TRY(m_journal->Clear());
    m_journalDirty = m_journalStale = m_journalCovers = false;
    return {};
}

/// Before the first overwrite of a record since the last sync, or in a change since it entered, the
/// run of its old bytes that the overwrite changes goes into the journal; a later overwrite that changes
/// more of it puts in the wider run. `force` writes a frame even when the journal holds all that, for its
/// count.
Result<> CRecordFile::Journal(bool force) {
    const bool countNeeded = m_inChange && !m_appended.empty();
    if (!m_journal || (m_changed.empty() && !countNeeded && !force))
        return {};
    // Frames of an ended change would be read together with the new ones.
    if (m_journalStale)
        ZEB_TRY(ClearJournal());
    const RecordNumber kept = m_inChange ? m_originals.count : m_header.recordCount;
    // Until the frame is written the originals may hold more than the journal.
    const bool covered = std::exchange(m_journalCovers, false);
    CUndoJournal::Contents fresh{kept, {}, true};
    if (!std::exchange(m_journaledAll, true))
        ZEB_TRY(JournalRuns(fresh.pieces, kept));
    if (!force && fresh.pieces.empty() && (covered || (m_originals.records.empty() && !countNeeded))) {
        m_journalCovers = covered;
        return {};
    }
    m_originals.count = kept;
    // Only the records new since the last frame, unless that frame may be lost.
    if (!covered) {
        fresh.pieces.clear();
        for (const auto& [number, changed] : m_originals.records)
            fresh.pieces.push_back({number, changed.from, changed.run, changed.check});
    }
    ZEB_TRY_ASSIGN(fresh.lastKept, LastKeptCheck(kept));
    const Result<> written = m_journal->Write(fresh, m_header.recordLength);
    m_journalDirty = true;
    m_journalCovers = written.has_value();
    return written;
}

/// Puts the runs of the held records that have changed beyond what the originals hold into them, and
/// into `pieces`. Records after `kept` go anyway.
Result<> CRecordFile::JournalRuns(std::vector<CUndoJournal::Piece>& pieces, RecordNumber kept) {
    std::string earlier;
    std::string current;
    for (const auto& [number, held] : m_changed) {
        if (number > kept)
            continue;
        const Result<std::string_view> stored = FromFile(number);
        if (!stored) {
            m_journaledAll = false;
            return tl::unexpected(stored.error());
        }
        const auto place = m_originals.records.lower_bound(number);
        const bool known = place != m_originals.records.end() && place->first == number;
        // Outside the run that the held value may have changed and the one that the file may have, the
        // two agree.
        std::size_t start = held.from;
        std::size_t end = held.To();
        std::string_view original = *stored;
        std::string_view fresh = held.bytes;
        if (known) {
            // The file holds a value written since: the old one is that with the original's run.
            earlier.assign(*stored);
            earlier.replace(place->second.from, place->second.run.size(), place->second.run);
            current.assign(*stored);
            current.replace(held.from, held.bytes.size(), held.bytes);
            start = std::min(start, place->second.from);
            end = std::max(end, place->second.from + place->second.run.size());
            original = earlier;
            fresh = std::string_view(current).substr(start, end - start);
        }
        auto [from, to] = ChangedRun(original.substr(start, end - start), fresh);
        from += start;
        to += start;
        if (known) {
            const Original& before = place->second;
            if (from == to || (from >= before.from && to <= before.from + before.run.size()))
                continue;
            from = std::min(from, before.from);
            to = std::max(to, before.from + before.run.size());
        } else if (from == to) {
            continue;
        }
        Original& changed =
            known ? place->second : m_originals.records.emplace_hint(place, number, Original{})->second;
        changed = {from, std::string(original.substr(from, to - from)), RecordCheck(original)};
        pieces.push_back({number, from, changed.run, changed.check});
    }
    return {};
}

/// The check of the old value of the last record that the journal keeps, which tells a copy of the
/// table with other records after a crash, or a longer one, from this one.
Result<std::optional<std::uint32_t>> CRecordFile::LastKeptCheck(RecordNumber kept) const {
    if (kept == NoRecord || kept > m_written)
        return std::nullopt;
    std::string last(m_header.recordLength, '\0');
    ZEB_TRY(ReadFromFile(kept, 1, last));
    if (const auto original = m_originals.records.find(kept); original != m_originals.records.end())
        last.replace(original->second.from, original->second.run.size(), original->second.run);
    return RecordCheck(last);
}

Result<> CRecordFile::Restore() {
    m_window.clear();
    m_unsynced = m_mustCut = true;
    for (const auto& [number, original] : m_originals.records) {
        if (number <= m_written)
            ZEB_TRY(m_file->Write(EndOf(number - 1) + original.from, original.run));
    }
    return {};
}

/// The record as the file holds it, read as `ReadFromFile` reads; the view lasts until the next read.
Result<std::string_view> CRecordFile::FromFile(RecordNumber number) const {
    const std::size_t length = m_header.recordLength;
    if (number >= m_windowFirst && number - m_windowFirst < m_window.size() / length) {
        m_lastRead = number;
        return std::string_view(m_window).substr((number - m_windowFirst) * length, length);
    }
    m_single.resize(length);
    ZEB_TRY(ReadFromFile(number, 1, m_single));
    return std::string_view(m_single);
}

/// Records read one after another in the order of the file, though not always next to each other, are
/// read many at a time: as the records of one contact are, or the originals of a run of rewrites.
Result<> CRecordFile::ReadFromFile(RecordNumber first, RecordNumber count, std::span<char> out) const {
    const std::size_t length = m_header.recordLength;
    const RecordNumber inWindow = m_window.size() / length;
    if (first >= m_windowFirst && first - m_windowFirst + count <= inWindow) {
        std::copy_n(m_window.data() + (first - m_windowFirst) * length, count * length, out.data());
        m_lastRead = first + count - 1;
        return {};
    }
    const bool onward = count == 1 && m_lastRead != NoRecord && first > m_lastRead &&
                        first - m_lastRead <= ReadAheadGap && first <= m_written;
    m_lastRead = first + count - 1;
    if (onward) {
        const auto ahead =
            std::min<RecordNumber>(std::max<std::size_t>(ReadAheadBytes / length, 1), m_written - first + 1);
        m_window.resize(ahead * length);
        if (m_file->Read(EndOf(first - 1), m_window)) {
            m_windowFirst = first;
            std::copy_n(m_window.data(), length, out.data());
            return {};
        }
        // A record further on that cannot be read must not cost this one.
        m_window.clear();
    }
    return m_file->Read(EndOf(first - 1), out);
}

std::uint64_t CRecordFile::EndOf(RecordNumber number) const {
    return m_header.length + std::uint64_t{number} * m_header.recordLength;
}

Result<> CRecordFile::CutAfterWritten() {
    m_window.clear();
    m_unsynced = true;
    ZEB_TRY(m_file->Truncate(EndOf(m_written) + EndOfFile.size()));
    ZEB_TRY(m_file->Write(EndOf(m_written), EndOfFile));
    m_mustCut = false;
    return {};
}

} // namespace zeb
