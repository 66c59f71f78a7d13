#pragma once

#include "tablelayer/Queries.h"
#include "tablelayer/RecordTable.h"
#include "tablelayer/Records.h"

#include <functional>

namespace zeb {

/// What `RewriteRecord` did.
enum class Rewritten {
    Unchanged, ///< The change left the record as it was, and nothing was written.
    Stored,
    MemoDamaged, ///< Nothing was written: the record's memo makes no sense.
};

template <class Record>
struct StoredRecord {
    Record record;
    bool deleted = false;
    bool memoDamaged = false; ///< Its bytes make no sense, and the record has an empty memo in its place.
};

/// A table whose records are read and written as values. `Order` names its filtered tags.
template <class Record, class Order>
class CTableOf : public CRecordTable {
public:
    CTableOf();

    using CRecordTable::Tag;
    using CRecordTable::WalkKeys;

    [[nodiscard]] static std::string_view TagName(Order order);
    [[nodiscard]] Result<CDbTag> Tag(Order order) const { return Tag(TagName(order)); }
    [[nodiscard]] Result<> WalkKeys(Order order, std::string_view from, const KeyVisitor& visit) const {
        return WalkKeys(TagName(order), from, visit);
    }

    /// In that order, the first `limit` live records whose key starts with `prefix`.
    [[nodiscard]] Result<RecordNumbers> RecordsInOrder(Order order, std::string_view prefix = {},
                                                       std::size_t limit = SIZE_MAX) const;

    /// `numbers` in that order, the deleted records left out: for a few, faster than `RecordsInOrder`.
    [[nodiscard]] Result<RecordNumbers> SortedInOrder(Order order, RecordNumbers numbers) const;

    /// The live records of those days, both included, in date order. The phone book has no dates.
    [[nodiscard]] Result<RecordNumbers> RecordsOfDays(const CDateStr& first, const CDateStr& last) const;

    /// Where a member lies in the bytes that `Scan` visits.
    /// The schema is made from `FieldsOf<Record>`, field for field in that order.
    [[nodiscard]] const FieldInfo& Field(QString Record::*member) const {
        return GetSchema().fields[std::size_t(&FieldOf<Record>(member) - FieldsOf<Record>().data())];
    }

    [[nodiscard]] Result<StoredRecord<Record>> ReadRecord(RecordNumber number) const;

    /// The record that these stored bytes hold, for instance those that `Scan` visits. Its memo is not
    /// read and stays empty.
    [[nodiscard]] Record Decoded(const RecordView& stored) const;

    /// Both fail, and store nothing, unless the record `IsStorable`. A deleted record stays deleted.
    [[nodiscard]] Result<RecordNumber> AppendRecord(const Record& record);
    [[nodiscard]] Result<> UpdateRecord(RecordNumber number, const Record& record);

    /// Reads the record once and stores what `change` makes of it, writing only the fields that it
    /// changes. Nothing is written when `change` returns false.
    [[nodiscard]] Result<Rewritten> RewriteRecord(RecordNumber number,
                                                  const std::function<bool(Record&)>& change);

    /// The text of one character field of these stored bytes, as `Decoded` gives it, decoding no other.
    [[nodiscard]] QString FieldText(const RecordView& stored, QString Record::*member) const;

    /// Stores `text` in one character field, reading neither the record's memo nor its other fields: for
    /// a run over thousands of records. False when the field held it already, and nothing was written.
    [[nodiscard]] Result<bool> StoreField(RecordNumber number, QString Record::*member, const QString& text);

private:
    Record m_spare; ///< What `RewriteRecord` decodes into, so that its texts keep their room.
    bool m_spareInUse = false;
};

/// Whether Windows-1252 has every character of the record. A NUL, which would end its text, is none.
template <class Record>
[[nodiscard]] bool IsStorable(const Record& record);

} // namespace zeb
