#pragma once

#include "dbase/Result.h"
#include "dbase/Schema.h"
#include "dbase/TableFiles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

/// A table's records and memos, without its index. It sees to it that a memo is on the disk before
/// the record that points to it is written.
class CTableStore {
public:
    CTableStore(CTableFiles files, FilePair pair);

    [[nodiscard]] static Result<std::unique_ptr<CTableStore>> Open(const CDbContext& context,
                                                                   const Schema& schema);

    [[nodiscard]] const Schema& GetSchema() const { return m_files.GetSchema(); }
    [[nodiscard]] RecordNumber Count() const { return m_pair.records->Count(); }
    [[nodiscard]] Result<FileStatus> Status() const { return m_pair.records->Status(); }
    [[nodiscard]] const OpenFindings& Findings() const { return m_findings; }

    [[nodiscard]] Result<RecordView> Read(RecordNumber number, std::string& buffer) const;
    [[nodiscard]] Result<std::string> ReadMemo(const RecordView& record) const;
    [[nodiscard]] Result<> Scan(const std::function<bool(const RecordView&)>& visit,
                                RecordNumber first) const;

    /// These are durable after the next `Sync`. After any failure, `Discard`.
    [[nodiscard]] Result<> Append(std::string_view record, std::string_view memo);
    [[nodiscard]] Result<> Replace(const RecordView& old, std::string_view record,
                                   std::optional<std::string_view> memo);
    /// Writes `bytes` over the record from `offset` on, which must not reach the memo's reference.
    [[nodiscard]] Result<> CheckPatch(std::size_t offset, std::size_t size) const;
    [[nodiscard]] Result<> Patch(RecordNumber number, std::size_t offset, std::string_view bytes);
    [[nodiscard]] Result<bool> Holds(RecordNumber number, std::size_t offset, std::string_view bytes) const {
        return m_pair.records->Holds(number, offset, bytes);
    }
    /// `meanwhile` is called while the disk writes the records, as `CRecordFile::Sync` does.
    [[nodiscard]] Result<> Sync(const std::function<void()>& meanwhile = {});
    void Discard();

    /// A change that spans several tables, as `CRecordFile` has it. While it lasts `Discard` takes the
    /// table back to where it entered.
    [[nodiscard]] Result<> EnterChange() { return m_pair.records->EnterChange(); }
    [[nodiscard]] bool InChange() const { return m_pair.records->InChange(); }
    [[nodiscard]] std::optional<std::uint32_t> ChangeFrames() const { return m_pair.records->ChangeFrames(); }
    [[nodiscard]] Result<> KeepSynced() { return m_pair.records->KeepSynced(); }
    [[nodiscard]] Result<> UndoChange();
    [[nodiscard]] Result<> LeaveChange() { return m_pair.records->LeaveChange(); }

    /// Copies the table into fresh files, which then take the place of the old ones. Returns the new
    /// number of each old record, by its old number, and `NoRecord` for those dropped.
    [[nodiscard]] Result<std::vector<RecordNumber>> Rewrite(bool keepDeleted);

private:
    Result<> Put(FilePair& pair, RecordNumber number, std::string record,
                 std::optional<std::string_view> memo);
    Result<> WriteIfFull(FilePair& pair);
    Result<> CopyInto(FilePair& drafts, const RecordView& record);
    Result<> SwitchToCopy(bool keepDeleted, std::vector<RecordNumber>& renumbered);

    CTableFiles m_files;
    FilePair m_pair;
    OpenFindings m_findings;
    const FieldInfo* m_memoField;
    std::uint64_t m_changes = 0;
};

} // namespace zeb
