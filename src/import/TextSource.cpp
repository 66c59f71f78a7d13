/*
 * Reads a delimited text as import records: the header line gives the column names, and each line
 * after it becomes one record until the reader has no more.
 */
#include "import/TextSource.h"

#include "import/ColumnPairing.h"

namespace zeb {

// `m_reader` is built on `*m_text`, so `m_text` must stay declared before it.
CTextSource::CTextSource(std::unique_ptr<CCharSource> text, QChar separator)
    : m_text(std::move(text)), m_reader(*m_text, separator, MaxValueLength, CColumnPairing::MaxColumns) {}

std::unique_ptr<CTextSource> CTextSource::Parse(QString text, QChar separator) {
    return Read(std::make_unique<CCharSource>(std::move(text)), separator);
}

std::unique_ptr<CTextSource> CTextSource::Read(std::unique_ptr<CCharSource> text, QChar separator) {
    std::unique_ptr<CTextSource> source(new CTextSource(std::move(text), separator));
    const std::optional<DelimitedLine> header = source->m_reader.Next();
    if (!header || header->bad || header->wide)
        return nullptr;
    source->m_columns = header->fields;
    // Taken once the header is consumed, so that `Rewind` returns to the first record and not to
    // the column names.
    source->m_dataStart = source->m_text->Position();
    return source;
}

std::optional<SourceRecord> CTextSource::Next() {
    std::optional<DelimitedLine> line = m_reader.Next();
    if (!line)
        return std::nullopt;
    // A broken line still yields a record, since nothing would mean the end of the text.
    if (line->bad)
        return SourceRecord{SourceRecord::State::Bad, {}};
    return SourceRecord{SourceRecord::State::Values, std::move(line->fields)};
}

void CTextSource::Rewind() {
    m_text->Seek(m_dataStart);
}

} // namespace zeb
