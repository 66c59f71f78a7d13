#pragma once

#include "dbase/DbTable.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zeb {

class CDateStr;
class CDbRelation;

using RecordNumbers = std::vector<RecordNumber>;

/// What the four tables do alike, whatever their records hold. It shows no messages.
/// Until `Open` has succeeded the table has no records, and whatever can fail does.
class CRecordTable {
public:
    /// Returns false to stop. The key is valid during the call only.
    using KeyVisitor = std::function<bool(std::string_view key, RecordNumber number)>;

    /// Takes the table for this process alone, creating or repairing it as `CDbTable::Open` does.
    [[nodiscard]] Result<> Open(const CDbContext& context, const std::function<bool()>& mustRebuild = {});
    [[nodiscard]] bool IsOpen() const { return m_table != nullptr; }

    /// The open table, for reports, batches and memos.
    [[nodiscard]] CDbTable& Table() const { return *m_table; }
    [[nodiscard]] const Schema& GetSchema() const { return m_schema; }

    /// Deleted records included.
    [[nodiscard]] RecordNumber RecordCount() const { return m_table ? m_table->RecordCount() : 0; }

    /// Whether the record exists and is not deleted.
    [[nodiscard]] bool IsLive(RecordNumber number) const;

    /// A fresh cursor on the tag of that name.
    [[nodiscard]] Result<CDbTag> Tag(std::string_view name) const;

    /// Visits the keys of a tag, from the first at or after `from`. The visitor may change the table.
    [[nodiscard]] Result<> WalkKeys(std::string_view tagName, std::string_view from,
                                    const KeyVisitor& visit) const;

    /// Visits the stored bytes of the records that are not deleted, in record order. It builds no texts.
    [[nodiscard]] Result<> Scan(const CDbTable::Visitor& visit, RecordNumber first = 1) const;

    /// The records that pass `query`, in the order of `sort` (record order for equal values). An empty
    /// query passes every record, deleted ones too. `BadExpression` when either is not one for this table.
    [[nodiscard]] Result<RecordNumbers> Select(std::string_view query, std::string_view sort) const;

    /// The live records that carry a `ContactKey`, in record order. `NoContactKey` ties none.
    [[nodiscard]] Result<RecordNumbers> RecordsOfContact(const QString& key) const;

    /// `RecordsOfContact` of many keys at once, with one cursor that moves through the tag in key order.
    [[nodiscard]] Result<RecordNumbers> RecordsOfContacts(std::span<const QString> keys) const;

    /// The same for the stems that `ContactStem` makes, which need no texts.
    [[nodiscard]] Result<RecordNumbers> RecordsOfContactStems(std::vector<std::string> stems) const;

    /// What the key tag looks for when it seeks the records of the contact that a record of this table
    /// names, made from its stored bytes: as `RecordsOfContact` makes it of that record's `ContactKey`.
    /// Empty when the record names no contact, whose key is `NoContactKey`.
    [[nodiscard]] std::string ContactStem(const RecordView& record) const;

    /// The record keeps its number until the table is packed.
    [[nodiscard]] Result<> DeleteRecord(RecordNumber number);

    /// Packs the table and its memo file, which renumbers the records, if `NeedsPacking` says so.
    [[nodiscard]] Result<> PackIfNeeded();

protected:
    CRecordTable(Schema schema, std::span<const TagDefinition> tags);
    ~CRecordTable() = default;

    [[nodiscard]] Result<> CheckOpen() const;

    /// For a tag whose keys start with a date.
    [[nodiscard]] Result<RecordNumbers> RecordsOfDays(std::string_view tagName, const CDateStr& first,
                                                      const CDateStr& last) const;

private:
    Schema m_schema;
    std::span<const TagDefinition> m_tags;
    std::unique_ptr<CDbTable> m_table;
    /// The last name, first name and business, of which a contact key is made, where the table has them.
    std::vector<FieldInfo> m_names;
};

/// The stem of a `ContactKey` that the key tag is sought with: empty for `NoContactKey`, and for a key
/// that cannot be stored.
[[nodiscard]] std::string ContactStem(const QString& key);

/// True once the deleted records are more than half of all, or more than 500.
[[nodiscard]] bool NeedsPacking(std::size_t recordCount, std::size_t liveCount);

} // namespace zeb
