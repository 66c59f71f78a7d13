#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zeb {

/// The values that records of a table had at its last sync, kept in a file of their own while the
/// records are overwritten in place. A crash in the middle of overwriting then takes the table back.
class CUndoJournal {
public:
    struct Contents {
        RecordNumber count = 0; ///< The table's record count at its last sync.
        std::map<RecordNumber, std::string> records;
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
};

} // namespace zeb
