#pragma once

#include "import/DelimitedText.h"
#include "import/ImportSource.h"

#include <memory>

namespace zeb {

/// A delimited text whose first line names its columns, read a record at a time.
class CTextSource final : public CImportSource {
public:
    /// The most characters kept of a value or a column name; the rest of a longer one is passed over.
    static constexpr qsizetype MaxValueLength = 4998;

    /// Reads the header line of `text`. Nothing when it is missing or broken, or has too many columns.
    [[nodiscard]] static std::unique_ptr<CTextSource> Parse(QString text, QChar separator);
    [[nodiscard]] static std::unique_ptr<CTextSource> Read(std::unique_ptr<CCharSource> text,
                                                           QChar separator);

    [[nodiscard]] const QStringList& Columns() const override { return m_columns; }
    [[nodiscard]] std::optional<int> RecordCount() const override { return std::nullopt; }
    [[nodiscard]] std::optional<SourceRecord> Next() override;
    void Rewind() override;

private:
    CTextSource(std::unique_ptr<CCharSource> text, QChar separator);

    std::unique_ptr<CCharSource> m_text;
    CDelimitedReader m_reader;
    QStringList m_columns;
    qint64 m_dataStart = 0;
};

} // namespace zeb
