#pragma once

#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <memory>
#include <optional>

namespace zeb {

enum class ImportSourceKind { Dbase = 1, TabDelimited = 2, CommaDelimited = 3 };

/// One record of a source.
struct SourceRecord {
    enum class State {
        Values,  ///< `values` holds the record's columns; missing ones count as empty.
        Deleted, ///< Marked deleted in a dBASE table.
        Bad,     ///< It could not be read.
    };
    State state = State::Values;
    QStringList values;
};

/// A table or text to import from, read from start to end. The file is only ever read.
class CImportSource {
public:
    virtual ~CImportSource() = default;

    /// The names of its columns, at most `CColumnPairing::MaxColumns`.
    [[nodiscard]] virtual const QStringList& Columns() const = 0;

    /// How many records it holds, where that is known before they are read.
    [[nodiscard]] virtual std::optional<int> RecordCount() const = 0;

    /// The next record; nothing at the end.
    [[nodiscard]] virtual std::optional<SourceRecord> Next() = 0;

    /// Goes back to the first record, so that the source can be imported again.
    virtual void Rewind() = 0;
};

/// Whether the name says that the file is a dBASE table, in any case.
[[nodiscard]] bool IsDbaseName(const QString& path);

/// Whether the name says that the file is comma-delimited, in any case.
[[nodiscard]] bool IsCommaName(const QString& path);

/// Opens the file and reads its columns. The error is the text of the message that says why it cannot be
/// imported.
[[nodiscard]] tl::expected<std::unique_ptr<CImportSource>, QString> OpenImportSource(const QString& path,
                                                                                     ImportSourceKind kind);

} // namespace zeb
