#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeb {

/// The values that records of a table had at its last sync, or when a change of several tables began,
/// kept in a file of their own while the records are overwritten in place. A crash in the middle of
/// overwriting then takes the table back.
///
/// Each `Write` adds a frame after the last with the records that are new since, so that the cost of a
/// change stays in proportion to its size. A frame torn by a crash ends the journal: the frames before
/// it cover every record that had been overwritten, since a record is overwritten only once its frame
/// is synced.
///
/// A record is kept as the run of its bytes that the overwrite changes, so that a change of one field
/// of thousands of wide records keeps little more than that field. The bytes outside the run are the
/// same before and after, and a crash leaves them as they were.
/// What the journal keeps to tell its own table's records from others.
[[nodiscard]] std::uint32_t RecordCheck(std::string_view record);

class CUndoJournal {
public:
    /// Old bytes of a record, from `offset` on.
    struct Piece {
        RecordNumber number = NoRecord;
        std::size_t offset = 0;
        std::string bytes;
        std::uint32_t check = 0; ///< `RecordCheck` of the whole old record, when the contents are checked.

        bool operator==(const Piece&) const = default;
    };

    struct Contents {
        RecordNumber count = 0; ///< The record count to take the table back to.
        /// The pieces of all the frames, in the order written. Several of one record hold its old
        /// value, each over its own run, so that putting all of them back in any order restores it.
        std::vector<Piece> pieces;
        /// The pieces carry checks, so that a table that is not the one the journal was written for,
        /// such as an older copy put back from a backup, is not taken back with another table's bytes.
        bool checked = false;
        /// `RecordCheck` of the old value of record `count`, the last that the journal keeps.
        std::optional<std::uint32_t> lastKept;

        bool operator==(const Contents&) const = default;
    };

    explicit CUndoJournal(std::unique_ptr<CFile> file) : m_file(std::move(file)) {}

    /// What a crash left to undo: the pieces of all whole frames up to the first that is not, and the
    /// count of the last. A journal that was cleared or damaged holds nothing.
    [[nodiscard]] Result<std::optional<Contents>> Read(std::size_t recordLength);

    /// The generation of the frames that the last `Read` found.
    [[nodiscard]] std::uint32_t FoundGeneration() const { return m_found; }

    /// The generation of the frames that `Write` adds until the next `Clear`.
    [[nodiscard]] std::uint32_t Generation() const { return m_generation; }

    /// Whether the last `Read` found bytes, sound or not, that a `Clear` should remove.
    [[nodiscard]] bool HasLeftovers() const { return m_leftovers; }

    /// Adds `contents` to what the journal holds; returns once it would survive a power cut.
    [[nodiscard]] Result<> Write(const Contents& contents, std::size_t recordLength);

    /// Returns once the journal would be read as empty after a power cut.
    [[nodiscard]] Result<> Clear();

private:
    std::unique_ptr<CFile> m_file;
    std::uint64_t m_end = 0;        ///< Where the next frame goes.
    std::uint32_t m_generation = 1; ///< Of the frames since the last `Clear`.
    std::uint32_t m_found = 0;
    bool m_leftovers = false;
};

} // namespace zeb
