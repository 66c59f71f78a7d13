/*
 * Lays fields end to end in a fixed-width record and finds them by name; the record length relies
 * on the last field's offset.
 */
#include "dbase/Schema.h"

#include <algorithm>
#include <cctype>

namespace zeb {

Schema Schema::Of(std::string name, std::vector<FieldInfo> fields) {
    // Widths 10 and 5 get offsets 1 and 11, for a record length of 16.
    std::size_t offset = 1;
    for (FieldInfo& field : fields) {
        field.offset = offset;
        offset += field.width;
    }
    return {std::move(name), std::move(fields)};
}

const FieldInfo* Schema::Find(std::string_view fieldName) const {
    // As plain char, bytes above 127 could reach toupper negative, which is undefined.
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    const auto found = std::ranges::find_if(fields, [&](const FieldInfo& field) {
        return std::ranges::equal(field.name, fieldName, {}, upper, upper);
    });
    return found == fields.end() ? nullptr : &*found;
}

std::size_t Schema::RecordLength() const {
    return fields.empty() ? 1 : fields.back().offset + fields.back().width;
}

} // namespace zeb
