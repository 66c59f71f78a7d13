/*
 * Turns the records of a table into rows of text, one value for each field that is not a null
 * flag. The constructor gathers those fields, samples names and text until a code page is chosen,
 * and then decodes the column names. Next reads one record per call and converts its fields by
 * type through Value. Sampling and Next read into the same buffer, and sampling leaves the
 * position of Next alone.
 */
#include "import/DbaseSource.h"

#include "dbase/Bytes.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <cstring>

namespace zeb {
namespace {

/// Fields that hold their values as binary numbers, and the flags of the nulls, which a table of the
/// FoxPro kind keeps as hidden fields.
constexpr char Integer = 'I', Currency = 'Y', Double = 'B', DateTime = 'T', NullFlags = '0';

/// Pictures, OLE objects and other binary data, which hold no text for a phone book.
constexpr std::string_view BinaryData = "GPWQ";

char TypeOf(const FieldInfo& field) {
    return static_cast<char>(field.type);
}

bool IsText(const FieldInfo& field) {
    return field.type == FieldType::Character || field.type == FieldType::Memo || TypeOf(field) == 'V';
}

/// A binary field as the text that a user reads in it.
QString BinaryValue(char type, std::string_view slot) {
    // Each type is taken only at its own slot length; a slot of another length falls through to
    // the empty text at the end.
    if (type == Integer && slot.size() == 4)
        return QString::number(static_cast<std::int32_t>(Load<std::uint32_t>(slot.data())));
    // The stored integer counts ten-thousandths: 123456 reads as 12.3456.
    if (type == Currency && slot.size() == 8)
        return QString::number(
            static_cast<double>(static_cast<std::int64_t>(Load<std::uint64_t>(slot.data()))) / 10000, 'f', 4);
    if (type == Double && slot.size() == 8) {
        double value = 0;
        std::memcpy(&value, slot.data(), sizeof value);
        // Fifteen significant digits hide the rounding of binary fractions, so that 0.1 + 0.2
        // reads as 0.3. Infinities and NaN become empty text.
        return std::isfinite(value) ? QString::number(value, 'g', 15) : QString();
    }
    if (type == DateTime && slot.size() == 8) {
        // A Julian day number and the milliseconds since midnight.
        const QDate day = QDate::fromJulianDay(static_cast<std::int32_t>(Load<std::uint32_t>(slot.data())));
        // Day 0 is a valid date to QDate, so it needs a test of its own to come out empty.
        if (!day.isValid() || static_cast<std::int32_t>(Load<std::uint32_t>(slot.data())) == 0)
            return {};
        const QTime time =
            QTime::fromMSecsSinceStartOfDay(static_cast<std::int32_t>(Load<std::uint32_t>(slot.data() + 4)));
        // Day 2460311 with 45000000 ms reads as 20240101 12:30:00. A time outside the day leaves
        // the date alone.
        return day.toString("yyyyMMdd") + (time.isValid() ? time.toString(" HH:mm:ss") : QString());
    }
    return {};
}

} // namespace

// The text reader is set up from m_table, which works because m_table is declared before m_text.
// m_fields keeps addresses of schema entries, so the schema must stay in place as long as this
// object lives.
CDbaseSource::CDbaseSource(std::unique_ptr<CDbForeignTable> table)
    : m_table(std::move(table)), m_text(m_table->CodePage(), m_table->Version()) {
    for (const FieldInfo& field : m_table->GetSchema().fields) {
        if (TypeOf(field) != NullFlags)
            m_fields.push_back(&field);
    }
    // Must come before the names are decoded, since it settles the code page.
    SampleText();
    for (const FieldInfo* field : m_fields)
        m_columns << m_text.Decode(field->name);
}

void CDbaseSource::SampleText() {
    for (const FieldInfo* field : m_fields)
        m_text.Sample(field->name);
    // Stops at the first record after which the choice is made, so that a long table need not be
    // read whole. Deleted records are sampled too; records and memos that cannot be read are
    // passed over.
    for (RecordNumber number = 1; m_text.IsChoosing() && number <= m_table->RecordCount(); ++number) {
        const Result<RecordView> record = m_table->Read(number, m_buffer);
        for (const FieldInfo* field : m_fields) {
            if (!record || !IsText(*field))
                continue;
            if (field->type != FieldType::Memo) {
                m_text.Sample(record->Text(*field));
            } else if (const Result<std::string> memo = m_table->ReadMemo(*record, *field)) {
                m_text.Sample(*memo);
            }
        }
    }
    m_text.Choose();
}

std::optional<int> CDbaseSource::RecordCount() const {
    // Deleted and bad records count as well, since Next returns an entry for each of them.
    return static_cast<int>(m_table->RecordCount());
}

std::optional<SourceRecord> CDbaseSource::Next() {
    if (m_next > m_table->RecordCount())
        return std::nullopt;
    // The number moves on even when the read fails, so that a bad record is reported once and the
    // next call goes on after it.
    const Result<RecordView> record = m_table->Read(m_next++, m_buffer);
    if (!record)
        return SourceRecord{SourceRecord::State::Bad, {}};
    if (record->IsDeleted())
        return SourceRecord{SourceRecord::State::Deleted, {}};
    SourceRecord values;
    for (const FieldInfo* field : m_fields) {
        std::optional<QString> value = Value(*record, *field);
        // One unreadable memo makes the whole record bad, and the values gathered so far are
        // dropped.
        if (!value)
            return SourceRecord{SourceRecord::State::Bad, {}};
        values.values << *std::move(value);
    }
    return values;
}

std::optional<QString> CDbaseSource::Value(const RecordView& record, const FieldInfo& field) const {
    if (const char type = TypeOf(field);
        type == Integer || type == Currency || type == Double || type == DateTime)
        return BinaryValue(type, record.Slot(field));
    // An empty value, not a missing one, keeps the record good and the later values under their
    // own columns.
    if (BinaryData.find(TypeOf(field)) != std::string_view::npos)
        return QString();
    if (field.type != FieldType::Memo)
        return m_text.Decode(record.Text(field));
    const Result<std::string> memo = m_table->ReadMemo(record, field);
    if (!memo)
        return std::nullopt;
    return m_text.Decode(*memo, true);
}

} // namespace zeb
