#pragma once

#include "dbase/DbContext.h"
#include "dbase/MemoFile.h"
#include "dbase/RecordFile.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zeb {

/// What an open found amiss and mended, for the user to be told.
struct OpenFindings {
    /// The table's file was shorter than its header said; this many records could be read.
    std::optional<RecordNumber> cutShortTo;
    /// A journal that was not written for this table, now under this file name beside it.
    std::optional<std::string> journalSetAside;
};

struct FilePair {
    std::unique_ptr<CRecordFile> records;
    std::unique_ptr<CMemoFile> memos; ///< Null without a memo field.
    OpenFindings findings;
};

/// Opens, creates and replaces a table's .DBF and .DBT, which only make sense together, and keeps
/// beside them the journal of the records being overwritten.
///
/// A new pair is written as two drafts. Renaming the table's draft is the step that makes it count:
/// while that draft exists both are litter, and once it is gone the memo draft is the real memo file.
class CTableFiles {
public:
    CTableFiles(CDbContext context, Schema schema)
        : m_context(std::move(context)), m_schema(std::move(schema)) {}

    [[nodiscard]] const Schema& GetSchema() const { return m_schema; }

    /// Takes the lock before it looks at or changes anything else.
    [[nodiscard]] Result<FilePair> Open();

    /// An empty pair of drafts. Whatever becomes of them, `Settle` must follow.
    [[nodiscard]] Result<FilePair> CreateDrafts();

    /// Makes the drafts, which are synced, the table.
    [[nodiscard]] Result<> AdoptDrafts();

    /// Clears away or completes a replacement. Nothing may be stored until this has succeeded.
    [[nodiscard]] Result<> Settle();

private:
    Result<FilePair> Create();
    Result<FilePair> OpenExisting(std::unique_ptr<CFile> table);
    Result<std::unique_ptr<CMemoFile>> CreateMemos(std::string_view extension);
    Result<> OpenJournal(CRecordFile& records, bool forNewTable);
    Result<> Recover(FilePair& pair, bool forNewTable);
    Result<std::string> SetJournalAside(CRecordFile& records);
    [[nodiscard]] std::filesystem::path PathOf(std::string_view extension) const;
    [[nodiscard]] CFileSystem& Files() const { return m_context.Files(); }
    Result<> SyncFolder() { return Files().SyncFolder(m_context.Folder()); }

    /// How the table found was written, which its replacements keep.
    struct Form {
        std::uint8_t version;
        MemoForm memos = MemoForm::Counted;
        std::size_t blockSize = CMemoFile::StandardBlockSize;
    };

    CDbContext m_context;
    Schema m_schema;
    std::optional<Form> m_found;
    bool m_unsettled = false;
};

} // namespace zeb
