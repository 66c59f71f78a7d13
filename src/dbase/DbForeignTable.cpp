#include "dbase/DbForeignTable.h"

#include "dbase/MemoFile.h"
#include "dbase/RecordFile.h"
#include "dbase/Try.h"

namespace zeb {
namespace {

Result<std::unique_ptr<CMemoFile>> OpenMemos(std::filesystem::path path, const TableHeader& header,
                                             CFileSystem& files) {
    if (!FindMemoField(header.schema))
        return nullptr;
    auto file = files.Open(path.replace_extension(".DBT"), OpenMode::Read);
    if (!file && file.error().code == ErrorCode::NotFound)
        file = files.Open(path.replace_extension(".dbt"), OpenMode::Read);
    ZEB_TRY(file);
    return CMemoFile::Open(std::move(*file),
                           header.HasOldMemoForm() ? MemoForm::Terminated : MemoForm::Counted);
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

Result<RecordView> CDbForeignTable::Read(RecordNumber number, std::string& buffer) const {
    return m_records->Read(number, buffer);
}

Result<std::string> CDbForeignTable::ReadMemo(const RecordView& record, const FieldInfo& field) const {
    if (field.type != FieldType::Memo)
        return Fail(ErrorCode::NotFound, field.name + " is not a memo field");
    return m_memos->Read(record.Slot(field));
}

} // namespace zeb
