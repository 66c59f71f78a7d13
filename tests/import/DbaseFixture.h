#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zeb {

/// A dBASE III table as another program writes it: memos in a .DBT of 512-byte blocks, each ended by
/// two 0x1A, and an end mark after the records unless `endMark` is false.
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

    /// The table's bytes; with a memo field, `memo` receives the .DBT's.
    [[nodiscard]] QByteArray Table(QByteArray* memo = nullptr) const;

    /// Writes `<path>` and, with a memo field, the .DBT beside it (upper-case extension when the table's is).
    void Write(const QString& path) const;
};

} // namespace zeb
