#pragma once

#include "dbase/Schema.h"
#include "tablelayer/StrBase.h"

#include <span>
#include <string>

namespace zeb {

/// One record on its way from or to a table.
struct RecordBuffer {
    std::string bytes;
    std::string memo;
    bool memoChanged = false; ///< Otherwise a write keeps the stored memo.
};

/// One fixed-width field of a record buffer. It owns nothing.
class CFieldStr : public CStrBase {
public:
    CFieldStr(RecordBuffer& record, const FieldInfo& field) : m_record(record), m_field(field) {}

    [[nodiscard]] const char* Ptr() const override { return m_record.bytes.data() + m_field.offset; }
    [[nodiscard]] std::size_t Len() const override { return m_field.width; }

protected:
    RecordBuffer& m_record;

private:
    [[nodiscard]] std::span<char> Storage() override {
        return std::span(m_record.bytes).subspan(m_field.offset, m_field.width);
    }

    const FieldInfo& m_field;
};

/// The memo of a record buffer. It takes the length of what is assigned to it, up to `maxLength`.
class CMemoStr final : public CFieldStr {
public:
    CMemoStr(RecordBuffer& record, const FieldInfo& field, std::size_t maxLength)
        : CFieldStr(record, field), m_maxLength(maxLength) {}

    [[nodiscard]] const char* Ptr() const override { return m_record.memo.data(); }
    [[nodiscard]] std::size_t Len() const override { return m_record.memo.size(); }
    [[nodiscard]] std::size_t MaxLen() const override { return m_maxLength; }

private:
    void Changed() override { m_record.memoChanged = true; }
    void SetLen(std::size_t length) override { m_record.memo.resize(length); }
    [[nodiscard]] std::span<char> Storage() override { return m_record.memo; }

    std::size_t m_maxLength;
};

} // namespace zeb
