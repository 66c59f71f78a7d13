#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <cstdint>
#include <string>

namespace zeb {

/// The part of a .DBF file before its records.
struct TableHeader {
    std::uint8_t version = 0;
    RecordNumber recordCount = 0;
    std::size_t length = 0;
    std::size_t recordLength = 0;
    std::uint8_t codePage = 0;
    Schema schema;
    bool paddedOnly = true; ///< The header holds nothing after the fields but padding.

    /// The header of an empty table of ours.
    [[nodiscard]] static TableHeader Of(const Schema& schema);

    /// `Damaged` unless the header is whole and its fields fit its records.
    [[nodiscard]] static Result<TableHeader> Read(CFile& file, std::string name);

    /// Whether the table is laid out as we would lay out `expected`.
    [[nodiscard]] bool Matches(const Schema& expected) const;

    /// A dBASE III table, whose memos end at a mark instead of following their length.
    [[nodiscard]] bool HasOldMemoForm() const;

    /// Whether FoxPro or FoxBASE wrote it, whose memos lie in a file of their own form.
    [[nodiscard]] bool IsFoxForm() const;

    [[nodiscard]] Result<> Write(CFile& file) const;

    /// Writes only today's date and the record count.
    [[nodiscard]] Result<> WriteCount(CFile& file) const;
};

/// The schema's first memo field, or null.
[[nodiscard]] const FieldInfo* FindMemoField(const Schema& schema);

} // namespace zeb
