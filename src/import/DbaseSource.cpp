#include "import/DbaseSource.h"

#include "import/SourceText.h"

namespace zeb {

CDbaseSource::CDbaseSource(std::unique_ptr<CDbForeignTable> table) : m_table(std::move(table)) {
    for (const FieldInfo& field : m_table->GetSchema().fields)
        m_columns << DecodeDbaseText(field.name, m_table->CodePage());
}

std::optional<int> CDbaseSource::RecordCount() const {
    return static_cast<int>(m_table->RecordCount());
}

std::optional<SourceRecord> CDbaseSource::Next() {
    if (m_next > m_table->RecordCount())
        return std::nullopt;
    const Result<RecordView> record = m_table->Read(m_next++, m_buffer);
    if (!record)
        return SourceRecord{SourceRecord::State::Bad, {}};
    if (record->IsDeleted())
        return SourceRecord{SourceRecord::State::Deleted, {}};
    SourceRecord values;
    for (const FieldInfo& field : m_table->GetSchema().fields) {
        std::optional<QString> value = Value(*record, field);
        if (!value)
            return SourceRecord{SourceRecord::State::Bad, {}};
        values.values << *std::move(value);
    }
    return values;
}

std::optional<QString> CDbaseSource::Value(const RecordView& record, const FieldInfo& field) const {
    if (field.type != FieldType::Memo)
        return DecodeDbaseText(record.Text(field), m_table->CodePage());
    const Result<std::string> memo = m_table->ReadMemo(record, field);
    if (!memo)
        return std::nullopt;
    return DecodeDbaseText(*memo, m_table->CodePage());
}

} // namespace zeb
