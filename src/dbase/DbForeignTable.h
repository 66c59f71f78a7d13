#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zeb {

class CMemoFile;
class CRecordFile;

/// A dBASE III or IV table, or one of the FoxPro kind, of any layout, written by another program. Its files
/// are only ever read.
class CDbForeignTable {
public:
    /// `Damaged` when the file is no dBASE table or its record count disagrees with its length;
    /// `NotFound` when it, or the memo file that its fields need, is missing or empty; `Locked` while a
    /// `CDbTable` holds it.
    [[nodiscard]] static Result<std::unique_ptr<CDbForeignTable>> Open(const std::filesystem::path& path,
                                                                       CFileSystem& files = RealFileSystem());
    ~CDbForeignTable();

    [[nodiscard]] const Schema& GetSchema() const;
    [[nodiscard]] RecordNumber RecordCount() const;

    /// The header's code page byte: 0x03 or 0x57 Windows-1252, 0x01 DOS 437, 0x02 DOS 850, 0 unstated.
    [[nodiscard]] std::uint8_t CodePage() const;

    /// The header's version byte, which tells which program wrote it.
    [[nodiscard]] std::uint8_t Version() const;

    /// Where the memo file of the table at `path` is looked for: .DBT, or .FPT for the FoxPro kind.
    [[nodiscard]] static std::filesystem::path MemoPathOf(const std::filesystem::path& path,
                                                          std::uint8_t version);

    /// Reads the record into `buffer`, to which the view refers.
    [[nodiscard]] Result<RecordView> Read(RecordNumber number, std::string& buffer) const;
    [[nodiscard]] Result<std::string> ReadMemo(const RecordView& record, const FieldInfo& field) const;

private:
    CDbForeignTable(std::unique_ptr<CRecordFile> records, std::unique_ptr<CMemoFile> memos);

    std::unique_ptr<CRecordFile> m_records;
    std::unique_ptr<CMemoFile> m_memos;
};

} // namespace zeb
