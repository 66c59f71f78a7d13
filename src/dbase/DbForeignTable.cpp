/*
 * Opens a table written by another program for reading and hands out its records and memos. The
 * record file is opened first, because its header supplies the schema that says whether a memo
 * file is needed and the version that decides its name and form. The table is built only once both
 * files have opened, so a failure at any step returns an error and no half-open table.
 */
#include "dbase/DbForeignTable.h"

#include "dbase/MemoFile.h"
#include "dbase/RecordFile.h"
#include "dbase/Try.h"

#include <algorithm>
#include <cctype>

namespace zeb {
namespace {

MemoForm FormOf(const TableHeader& header) {
    if (header.IsFoxForm())
        return MemoForm::Fox;
    return header.HasOldMemoForm() ? MemoForm::Terminated : MemoForm::Counted;
}

Result<std::unique_ptr<CMemoFile>> OpenMemos(const std::filesystem::path& path, const TableHeader& header,
                                             CFileSystem& files) {
    // Without a memo field no memo file is looked for, and the null pointer returned here is a
    // success.
    if (!FindMemoField(header.schema))
        return nullptr;
    std::filesystem::path memoPath = CDbForeignTable::MemoPathOf(path, header.version);
    auto file = files.Open(memoPath, OpenMode::Read);
    // The name is built with an upper-case extension. Where file names are case-sensitive, a table
    // may have its memos in .dbt instead, so a missing .DBT is tried once more in lower case.
    // Other errors, such as a lock, are not retried.
    if (!file && file.error().code == ErrorCode::NotFound) {
        std::string lower = memoPath.extension().string();
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        file = files.Open(memoPath.replace_extension(lower), OpenMode::Read);
    }
    ZEB_TRY(file);
    ZEB_TRY_ASSIGN(const FileStatus status, (*file)->Status());
    if (status.size == 0)
        return Fail(ErrorCode::NotFound, memoPath.string() + " is empty");
    return CMemoFile::Open(std::move(*file), FormOf(header));
}

} // namespace

CDbForeignTable::CDbForeignTable(std::unique_ptr<CRecordFile> records, std::unique_ptr<CMemoFile> memos)
    : m_records(std::move(records)), m_memos(std::move(memos)) {}

CDbForeignTable::~CDbForeignTable() = default;

Result<std::unique_ptr<CDbForeignTable>> CDbForeignTable::Open(const std::filesystem::path& path,
                                                               CFileSystem& files) {
    ZEB_TRY_ASSIGN(auto file, files.Open(path, OpenMode::Read));
    ZEB_TRY_ASSIGN(auto records, CRecordFile::Open(std::move(file), path.stem().string()));
    ZEB_TRY_ASSIGN(const RecordNumber count, records->CountByLength());
    // The count worked out from the file's length must equal the header's. A mismatch is refused,
    // not mended, since these files are never written.
    if (count != records->Count())
        return Fail(ErrorCode::Damaged, path.string() + " does not hold the records that its header counts");
    ZEB_TRY_ASSIGN(auto memos, OpenMemos(path, records->Header(), files));
    return std::unique_ptr<CDbForeignTable>(new CDbForeignTable(std::move(records), std::move(memos)));
}

const Schema& CDbForeignTable::GetSchema() const {
    return m_records->Header().schema;
}

RecordNumber CDbForeignTable::RecordCount() const {
    return m_records->Count();
}

std::uint8_t CDbForeignTable::CodePage() const {
    return m_records->Header().codePage;
}

std::uint8_t CDbForeignTable::Version() const {
    return m_records->Header().version;
}

std::filesystem::path CDbForeignTable::MemoPathOf(const std::filesystem::path& path, std::uint8_t version) {
    std::filesystem::path memo = path;
    return memo.replace_extension(TableHeader{.version = version}.IsFoxForm() ? ".FPT" : ".DBT");
}

Result<RecordView> CDbForeignTable::Read(RecordNumber number, std::string& buffer) const {
    return m_records->Read(number, buffer);
}

Result<std::string> CDbForeignTable::ReadMemo(const RecordView& record, const FieldInfo& field) const {
    // This test also guards the pointer below: m_memos is null when the schema has no memo field.
    // The field must come from this table's own schema.
    if (field.type != FieldType::Memo)
        return Fail(ErrorCode::NotFound, field.name + " is not a memo field");
    return m_memos->Read(record.Slot(field));
}

} // namespace zeb
