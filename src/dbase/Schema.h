#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

/// Records are numbered from 1.
using RecordNumber = std::uint32_t;
inline constexpr RecordNumber NoRecord = 0;

enum class FieldType : char { Character = 'C', Date = 'D', Logical = 'L', Numeric = 'N', Memo = 'M' };

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Character;
    std::size_t width = 0;
    std::size_t decimals = 0;
    std::size_t offset = 0; ///< Within the record, whose byte 0 is the deletion mark.

    bool operator==(const FieldInfo&) const = default;
};

/// A table's name and the layout of its records.
struct Schema {
    std::string name;
    std::vector<FieldInfo> fields;

    /// Lays `fields` out one after the other, filling in their offsets.
    [[nodiscard]] static Schema Of(std::string name, std::vector<FieldInfo> fields);

    /// The field of that name in any case, or null.
    [[nodiscard]] const FieldInfo* Find(std::string_view fieldName) const;
    [[nodiscard]] std::size_t RecordLength() const;
};

struct TagDefinition {
    std::string name;
    std::string key;
    std::string filter; ///< Empty when the tag holds every record.
};

/// The stored bytes of one record. It owns nothing.
struct RecordView {
    RecordNumber number = NoRecord;
    std::string_view bytes;

    [[nodiscard]] bool IsDeleted() const { return bytes.front() == '*'; }

    /// The field's whole slot, padding included.
    [[nodiscard]] std::string_view Slot(const FieldInfo& field) const {
        return bytes.substr(field.offset, field.width);
    }

    /// The field's value, which ends at its first NUL.
    [[nodiscard]] std::string_view Text(const FieldInfo& field) const {
        const std::string_view slot = Slot(field);
        return slot.substr(0, slot.find('\0'));
    }
};

} // namespace zeb
