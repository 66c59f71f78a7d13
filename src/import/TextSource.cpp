#include "import/TextSource.h"

#include "import/ColumnPairing.h"

namespace zeb {

CTextSource::CTextSource(std::vector<DelimitedLine> lines) : m_lines(std::move(lines)) {
    m_columns = m_lines.front().fields;
}

std::unique_ptr<CTextSource> CTextSource::Parse(QStringView text, QChar separator) {
    std::vector<DelimitedLine> lines = SplitDelimited(text, separator);
    if (lines.empty() || lines.front().bad || lines.front().fields.size() > CColumnPairing::MaxColumns)
        return nullptr;
    return std::unique_ptr<CTextSource>(new CTextSource(std::move(lines)));
}

std::optional<SourceRecord> CTextSource::Next() {
    if (m_next >= m_lines.size())
        return std::nullopt;
    const DelimitedLine& line = m_lines[m_next++];
    if (line.bad)
        return SourceRecord{SourceRecord::State::Bad, {}};
    return SourceRecord{SourceRecord::State::Values, line.fields};
}

} // namespace zeb
