#pragma once

#include "import/DelimitedText.h"
#include "import/ImportSource.h"

namespace zeb {

/// A delimited text whose first line names its columns, read whole when it is opened.
class CTextSource final : public CImportSource {
public:
    /// Nothing when the header line is missing, broken or has too many columns.
    [[nodiscard]] static std::unique_ptr<CTextSource> Parse(QStringView text, QChar separator);

    [[nodiscard]] const QStringList& Columns() const override { return m_columns; }
    [[nodiscard]] std::optional<int> RecordCount() const override { return std::nullopt; }
    [[nodiscard]] std::optional<SourceRecord> Next() override;
    void Rewind() override { m_next = 1; }

private:
    explicit CTextSource(std::vector<DelimitedLine> lines);

    std::vector<DelimitedLine> m_lines;
    QStringList m_columns;
    std::size_t m_next = 1;
};

} // namespace zeb
