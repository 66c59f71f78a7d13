#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zeb {

/// A dBASE III table as another program writes it: memos in a .DBT of 512-byte blocks, each ended by
/// two 0x1A, and an end mark after the records unless `endMark` is false. With a FoxPro `version` (0xF5,
/// or 0x30 for Visual FoxPro with its hidden null flags and binary memo numbers) the memos lie in an .FPT
/// of 64-byte blocks.
struct DbaseFixture {
    struct Field {
        const char* name;
        char type; ///< 'C', 'N', 'D', 'L' or 'M'.
        int width;
    };
    struct Row {
        std::vector<QByteArray> values; ///< Stored bytes; a memo's text for a memo field.
        bool deleted = false;
    };

    std::vector<Field> fields;
    std::vector<Row> rows;
    std::uint8_t codePage = 0x03;
    bool endMark = true;
    std::optional<std::uint8_t> version; ///< By default 0x83 with a memo field, else 0x03.

    /// The table's bytes; with a memo field, `memo` receives the .DBT's.
    [[nodiscard]] QByteArray Table(QByteArray* memo = nullptr) const;

    /// Writes `<path>` and, with a memo field, the memo file beside it (upper-case extension when the
    /// table's is).
    void Write(const QString& path) const;
};

} // namespace zeb
