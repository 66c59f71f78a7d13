#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zeb {

/// The values that records of a table had at its last sync, kept in a file of their own while the
/// records are overwritten in place. A crash in the middle of overwriting then takes the table back.
///
/// Each `Write` adds a whole new frame after the last, so that a frame torn by a crash leaves the one
/// before it, which covers every record overwritten so far, to be read.
class CUndoJournal {
public:
    struct Contents {
        RecordNumber count = 0; ///< The table's record count at its last sync.
        std::map<RecordNumber, std::string> records;

        bool operator==(const Contents&) const = default;
    };

    explicit CUndoJournal(std::unique_ptr<CFile> file) : m_file(std::move(file)) {}

    /// What a crash left to undo. A journal that was cleared, cut short or damaged holds nothing.
    [[nodiscard]] Result<std::optional<Contents>> Read(std::size_t recordLength);

    /// Returns once the contents would survive a power cut.
    [[nodiscard]] Result<> Write(const Contents& contents, std::size_t recordLength);

    /// Returns once the journal would be read as empty after a power cut.
    [[nodiscard]] Result<> Clear();

private:
    std::unique_ptr<CFile> m_file;
    std::uint64_t m_end = 0;        ///< Where the next frame goes.
    std::uint32_t m_generation = 1; ///< Of the frames since the last `Clear`.
};

} // namespace zeb
