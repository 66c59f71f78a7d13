/*
 * Converts records to the bytes of a table and back, and builds the typed reads and writes of
 * `CTableOf` on that. A read goes through `Load` and a decoder; a write encodes into a
 * `RecordBuffer` and then appends or replaces, handing over the old bytes as well when it
 * replaces. The schema is made from `FieldsOf`, and encoder and decoder walk both in step, so
 * their order must agree. `RewriteRecord` also shares a spare record between calls.
 */
#include "tablelayer/TableOf.h"

#include "dbase/Bytes.h"
#include "dbase/Try.h"
#include "platform/CodePage.h"
#include "tablelayer/FieldStr.h"
#include "tablelayer/TableDefinitions.h"

#include <QScopeGuard>

#include <algorithm>
#include <span>

namespace zeb {
namespace {

// What a memo field takes up within the record itself, whatever the length of its text.
constexpr std::size_t MemoFieldWidth = 10;

template <class Record>
Schema SchemaOf() {
    std::vector<FieldInfo> fields;
    for (const RecordField<Record>& field : FieldsOf<Record>()) {
        const auto width = static_cast<std::size_t>(field.width);
        // `NOTES` allows a text of 5000 but takes 10 bytes of the record; a character field takes
        // its full width.
        fields.push_back({field.name, field.type, field.type == FieldType::Memo ? MemoFieldWidth : width});
    }
    return Schema::Of(DefinitionOf<Record>().name, std::move(fields));
}

// A NUL is refused because reading stops at the first one, so the rest of the text would be lost.
std::optional<std::string> StoredBytes(const QString& text) {
    return text.contains(QChar::Null) ? std::nullopt : ToWindows1252(text);
}

/// The bytes of a text that is all ASCII but NUL, which every code page stores as they are: most are.
bool AsPlainBytes(const QString& text, std::string& bytes) {
    bytes.resize(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t code = text[at].unicode();
        // Leaves `bytes` partly filled, so after a false the caller must replace them.
        if (code == 0 || code >= 0x80)
            return false;
        bytes[at] = static_cast<char>(code);
    }
    return true;
}

// With +1, "0" becomes the stored "1", and -1 turns it back. An empty priority stays empty.
void ShiftPriority(QString& priority, int offset) {
    if (!priority.isEmpty())
        priority[0] = QChar(static_cast<char16_t>(priority[0].unicode() + offset));
}

/// Only character fields are padded with NULs, trailing blanks included: other programs could not read
/// such a date or number. Numbers are aligned right, everything else left; what is too long is cut.
void Fill(std::span<char> bytes, FieldType type, std::string_view text) {
    text = text.substr(0, bytes.size());
    // A text of blanks alone becomes empty, since `npos + 1` is 0. "AB" with a trailing blank in a
    // field of 5 is stored as "AB" and three NULs.
    if (type == FieldType::Character)
        text = text.substr(0, text.find_last_not_of(' ') + 1);
    const std::size_t padding = bytes.size() - text.size();
    const auto start = type == FieldType::Numeric ? bytes.begin() + padding : bytes.begin();
    std::ranges::fill(bytes, type == FieldType::Character ? '\0' : ' ');
    std::ranges::copy(text, start);
}

void Store(RecordBuffer& buffer, const FieldInfo& field, FieldType type, std::string_view text) {
    Fill(std::span(buffer.bytes).subspan(field.offset, field.width), type, text);
}

/// An unchanged memo keeps its blocks, and its length even if another program made it longer than ours.
void Store(CMemoStr memo, std::string_view text) {
    if (memo.Bytes() == text)
        return;
    // `Assign` cuts the text to what the memo can hold; `TrimRight` then takes off the trailing
    // blanks.
    memo.Assign(text);
    memo.TrimRight();
}

/// With `stored`, the fields that hold what it holds keep their bytes.
template <class Record>
Result<> EncodeFields(const Record& record, const Schema& schema, RecordBuffer& buffer,
                      const Record* stored = nullptr) {
    auto place = schema.fields.begin();
    std::string text;
    for (const RecordField<Record>& field : FieldsOf<Record>()) {
        // Must step on before the `continue` below, or the fields after a skipped one would be
        // written to the wrong columns.
        const FieldInfo& info = *place++;
        // Compares decoded texts, not bytes, so a field that another program padded differently is
        // left as it was.
        if (stored && record.*field.member == stored->*field.member)
            continue;
        if (!AsPlainBytes(record.*field.member, text)) {
            std::optional<std::string> bytes = StoredBytes(record.*field.member);
            // The buffer is already partly changed by then, so the callers give up without writing
            // it.
            if (!bytes)
                return Fail(ErrorCode::BadRecord, info.name + " has a character that cannot be stored");
            text = *std::move(bytes);
        }
        if (field.type == FieldType::Memo)
            Store(CMemoStr(buffer, info, field.width), text);
        else
            Store(buffer, info, field.type, text);
    }
    return {};
}

template <class Record>
Result<> Encode(const Record& record, const Schema& schema, RecordBuffer& buffer,
                const Record* stored = nullptr) {
    return EncodeFields(record, schema, buffer, stored);
}

Result<> Encode(ToDoRecord record, const Schema& schema, RecordBuffer& buffer,
                const ToDoRecord* stored = nullptr) {
    std::optional<ToDoRecord> shifted;
    // The stored priority must be shifted too. If it changed from "1" to "0", the new value is
    // encoded as "1"; compared with an unshifted "1" it would look unchanged, and the change would
    // be lost.
    if (stored) {
        shifted = *stored;
        ShiftPriority(shifted->priority, +1);
    }
    ShiftPriority(record.priority, +1);
    // Has to follow the encoding, where `Fill` writes an empty status as a NUL.
    return EncodeFields(record, schema, buffer, shifted ? &*shifted : nullptr).map([&] {
        // The status stands in the middle of a key, where it must always take up its place.
        if (record.status.trimmed().isEmpty())
            CFieldStr(buffer, *schema.Find("STATUS")).Fill(' ');
    });
}

/// Drops the white space at both ends, as `QString::trimmed` does, keeping the text's room.
void TrimInPlace(QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    qsizetype start = 0;
    while (start < end && text[start].isSpace())
        ++start;
    // The target lies before the source, so copying forwards is right although they overlap.
    if (start > 0)
        std::copy(text.begin() + start, text.begin() + end, text.begin());
    text.resize(end - start);
}

/// Fills `record` from the buffer. Its texts keep the room that they have, so that a record decoded
/// again and again into the same texts costs no allocations.
template <class Record>
void DecodeInto(const Schema& schema, RecordBuffer& buffer, Record& record) {
    auto place = schema.fields.begin();
    for (const RecordField<Record>& field : FieldsOf<Record>()) {
        QString& text = record.*field.member;
        const FieldInfo& info = *place++;
        if (field.type == FieldType::Memo) {
            text = CMemoStr(buffer, info, field.width).Str();
            continue;
        }
        // The NUL padding goes here, but blanks in a character field stay, so the status of an
        // open to-do item is read as one blank.
        AssignFromWindows1252(text, UpToNul(std::string_view(buffer.bytes).substr(info.offset, info.width)));
        // An empty date is stored as eight blanks and must come out empty; a number loses the
        // blanks on its left.
        if (field.type != FieldType::Character)
            TrimInPlace(text);
    }
    if constexpr (std::same_as<Record, ToDoRecord>)
        ShiftPriority(record.priority, -1);
}

// Does in a new record what `DecodeInto` does in an existing one, so a change to the handling of a
// field type belongs in both.
template <class Record>
Record Decode(const Schema& schema, RecordBuffer& buffer) {
    Record record;
    auto place = schema.fields.begin();
    for (const RecordField<Record>& field : FieldsOf<Record>()) {
        QString& text = record.*field.member;
        // One branch runs per field, and each of them advances `place` once.
        if (field.type == FieldType::Memo)
            text = CMemoStr(buffer, *place++, field.width).Str();
        else if (field.type == FieldType::Character)
            text = CFieldStr(buffer, *place++).Str();
        else
            text = CFieldStr(buffer, *place++).Str().trimmed();
    }
    if constexpr (std::same_as<Record, ToDoRecord>)
        ShiftPriority(record.priority, -1);
    return record;
}

/// A damaged memo is loaded as a changed, empty one, so that a write replaces it.
Result<RecordView> Load(const CDbTable& table, RecordNumber number, RecordBuffer& buffer) {
    return table.Read(number, buffer.bytes).and_then([&](const RecordView& view) -> Result<RecordView> {
        Result<std::string> memo = table.ReadMemo(view);
        // Other errors than damage end the load, as they do not show that the memo is lost.
        if (!memo && memo.error().code != ErrorCode::Damaged)
            return tl::unexpected(memo.error());
        // Right after `Load` the flag thus means a damaged memo, which is how `ReadRecord` and
        // `RewriteRecord` use it.
        buffer.memoChanged = !memo;
        buffer.memo = std::move(memo).value_or("");
        return view;
    });
}

} // namespace

template <class Record>
bool IsStorable(const Record& record) {
    // Tests the characters alone: a text that is too long passes and is cut when it is stored.
    return std::ranges::all_of(FieldsOf<Record>(), [&](const RecordField<Record>& field) {
        return StoredBytes(record.*field.member).has_value();
    });
}

template <class Record, class Order>
CTableOf<Record, Order>::CTableOf() : CRecordTable(SchemaOf<Record>(), DefinitionOf<Record>().tags) {}

template <class Record, class Order>
std::string_view CTableOf<Record, Order>::TagName(Order order) {
    // An order that has no entry in `orderTags` makes `at` throw `std::out_of_range`.
    return DefinitionOf<Record>().orderTags.at(static_cast<std::size_t>(order));
}

template <class Record, class Order>
Result<RecordNumbers> CTableOf<Record, Order>::RecordsInOrder(Order order, std::string_view prefix,
                                                              std::size_t limit) const {
    // Records that the tag's condition leaves out are missing here: by due date, a to-do item
    // without its due flag does not appear.
    return Tag(order).and_then([&](const CDbTag& tag) { return tag.RecordNumbers(prefix, limit); });
}

template <class Record, class Order>
Result<RecordNumbers> CTableOf<Record, Order>::SortedInOrder(Order order, RecordNumbers numbers) const {
    return Tag(order).and_then([&](const CDbTag& tag) { return tag.Sort(std::move(numbers)); });
}

template <class Record, class Order>
Result<RecordNumbers> CTableOf<Record, Order>::RecordsOfDays(const CDateStr& first,
                                                             const CDateStr& last) const {
    // The qualified name is needed to reach the function of the base, which this one hides.
    return CRecordTable::RecordsOfDays(DefinitionOf<Record>().dateTag, first, last);
}

template <class Record, class Order>
Result<StoredRecord<Record>> CTableOf<Record, Order>::ReadRecord(RecordNumber number) const {
    RecordBuffer buffer;
    return CheckOpen()
        .and_then([&] { return Load(Table(), number, buffer); })
        .map([&](const RecordView& view) {
            // Deleted records are read as well and only marked, so a caller that wants live ones
            // must look at the mark.
            return StoredRecord<Record>{Decode<Record>(GetSchema(), buffer), view.IsDeleted(),
                                        buffer.memoChanged};
        });
}

template <class Record, class Order>
Record CTableOf<Record, Order>::Decoded(const RecordView& stored) const {
    // Works on a copy of the record's bytes without loading the memo, so `NOTES` or `DETAILS` do
    // not bring their stored text.
    RecordBuffer buffer{std::string(stored.bytes)};
    return Decode<Record>(GetSchema(), buffer);
}

template <class Record, class Order>
Result<RecordNumber> CTableOf<Record, Order>::AppendRecord(const Record& record) {
    return CheckOpen().and_then([&] {
        RecordBuffer buffer{Table().BlankRecord()};
        // Without a stored record to compare, all fields are written over the blank one. If one
        // cannot be encoded, nothing is appended.
        return Encode(record, GetSchema(), buffer).and_then([&] {
            return Table().Append(buffer.bytes, buffer.memo);
        });
    });
}

template <class Record, class Order>
Result<> CTableOf<Record, Order>::UpdateRecord(RecordNumber number, const Record& record) {
    RecordBuffer buffer;
    std::string old;
    return CheckOpen()
        .and_then([&] { return Load(Table(), number, buffer); })
        .and_then([&](const RecordView& view) {
            // Copied before `Encode` changes the buffer, to which the view may refer; `Replace`
            // needs the bytes as they were read.
            old = view.bytes;
            return Encode(record, GetSchema(), buffer);
        })
        .and_then([&] {
            const RecordView stored{number, old};
            // An unchanged memo is left out of the write. A damaged one counts as changed from
            // `Load` on, so it is replaced even when the new text is empty.
            return buffer.memoChanged ? Table().Replace(stored, buffer.bytes, buffer.memo)
                                      : Table().Replace(stored, buffer.bytes);
        });
}

template <class Record, class Order>
Result<Rewritten> CTableOf<Record, Order>::RewriteRecord(RecordNumber number,
                                                         const std::function<bool(Record&)>& change) {
    RecordBuffer buffer;
    ZEB_TRY(CheckOpen());
    ZEB_TRY_ASSIGN(const RecordView view, Load(Table(), number, buffer));
    // Stops before `change` sees the record, whose memo would look empty and would replace the
    // damaged one on writing.
    if (buffer.memoChanged)
        return Rewritten::MemoDamaged;
    const std::string old(view.bytes);
    // A run of rewrites decodes into the same texts, unless a change rewrites a record of this table.
    Record fresh;
    // The outermost call finds the flag false and takes `m_spare`. If `change` calls this function
    // again, the inner call finds it true and takes `fresh`, so the outer `before` survives.
    Record& before = std::exchange(m_spareInUse, true) ? fresh : m_spare;
    // Runs on every way out. An inner call leaves the flag true, since its `before` is not the
    // spare; the outer one sets it to false.
    const auto release = qScopeGuard([&] { m_spareInUse = m_spareInUse && &before != &m_spare; });
    DecodeInto(GetSchema(), buffer, before);
    Record after = before;
    // Nothing is written when `change` declines, whatever it did to `after`, or when it made no
    // difference.
    if (!change(after) || after == before)
        return Rewritten::Unchanged;
    // With `before` given, fields that `change` left alone keep their bytes, unlike in
    // `UpdateRecord`, which encodes all of them.
    ZEB_TRY(Encode(after, GetSchema(), buffer, &before));
    const RecordView stored{number, old};
    ZEB_TRY(buffer.memoChanged ? Table().Replace(stored, buffer.bytes, buffer.memo)
                               : Table().Replace(stored, buffer.bytes));
    return Rewritten::Stored;
}

// Gives the bytes as stored, neither trimmed nor shifted: a to-do priority of "0" comes out as
// "1", and an empty date as blanks. For a memo it gives what the record holds in its place, not
// the text.
template <class Record, class Order>
QString CTableOf<Record, Order>::FieldText(const RecordView& stored, QString Record::*member) const {
    const FieldInfo& info = Field(member);
    QString text;
    AssignFromWindows1252(text, UpToNul(stored.bytes.substr(info.offset, info.width)));
    return text;
}

template <class Record, class Order>
Result<bool> CTableOf<Record, Order>::StoreField(RecordNumber number, QString Record::*member,
                                                 const QString& text) {
    ZEB_TRY(CheckOpen());
    const RecordField<Record>& field = FieldOf<Record>(member);
    std::string bytes;
    bool storable = AsPlainBytes(text, bytes);
    if (!storable) {
        std::optional<std::string> coded = StoredBytes(text);
        storable = coded.has_value();
        bytes = std::move(coded).value_or("");
    }
    // Memos, dates, numbers and logical fields are refused along with texts that cannot be coded.
    // A priority is not shifted here, so it has to be given as it is stored.
    if (field.type != FieldType::Character || !storable)
        return Fail(ErrorCode::BadRecord, std::string(field.name) + " cannot take that text");
    const FieldInfo& info = Field(member);
    // As wide as the field, so that the patch also covers the end of a longer old text. Other
    // fields are not touched.
    std::string slot(info.width, '\0');
    Fill(slot, field.type, bytes);
    return Table().Patch(number, info.offset, slot);
}

// The member functions are defined in this source and not in a header, so a further record type
// needs its own line here, and one for `IsStorable` below.
template class CTableOf<PhoneRecord, PhoneOrder>;
template class CTableOf<CallRecord, CallOrder>;
template class CTableOf<AppointmentRecord, AppointmentOrder>;
template class CTableOf<ToDoRecord, ToDoOrder>;

template bool IsStorable(const PhoneRecord&);
template bool IsStorable(const CallRecord&);
template bool IsStorable(const AppointmentRecord&);
template bool IsStorable(const ToDoRecord&);

} // namespace zeb
