/*
 * Splits delimited text into records while going through a source that holds one piece of it at a
 * time. Next calls NextLine, which calls ReadField for each field; ReadField stops in front of the
 * separator or line end, and NextLine steps over it. A quote that is never closed shows only at
 * the end of the text, so the reader notes where the first line ended and seeks back there.
 * FindSeparator moves the source on, so a caller that then reads records from the same source must
 * seek back first.
 */
#include "import/DelimitedText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zeb {
namespace {

constexpr QChar Quote = u'"';
constexpr QChar Separators[]{u'\t', u';', u','};

bool IsLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

bool IsBlank(const QStringList& fields) {
    return std::ranges::all_of(fields, [](const QString& field) { return field.trimmed().isEmpty(); });
}

/// Steps over the line end that comes next, CR LF counting as one.
void SkipLineEnd(CCharSource& source) {
    if (source.Get() == u'\r' && source.Peek() == u'\n')
        source.Get();
}

} // namespace

void CCharSource::TakeUntil(QStringView stops, QString& text, qsizetype keep) {
    while (Available()) {
        const QStringView rest = QStringView(m_piece).sliced(m_at);
        const auto stop = std::ranges::find_first_of(rest, stops);
        const qsizetype length = stop - rest.begin();
        // The limit counts what text already holds, so it spans pieces and repeated calls. With
        // keep 5 and "abc" held, a run of "defg" adds "de", yet the position moves over all four
        // characters.
        const qsizetype room = std::max<qsizetype>(0, keep - text.size());
        text.append(rest.first(std::min(length, room)));
        m_at += length;
        if (stop != rest.end())
            return;
    }
}

void CCharSource::Seek(qint64 position) {
    // A position inside the current piece needs just a new index; one before it means reading
    // again from the first piece.
    if (position < m_pieceStart) {
        if (!m_pieces)
            return;
        m_pieces->restart();
        m_piece.clear();
        m_at = 0;
        m_pieceStart = 0;
    }
    // A position right at the end of a piece stays there, and the next Available fetches the piece
    // after it. A position past the end of the text stops at the end.
    while (position - m_pieceStart > m_piece.size() && Refill()) {
    }
    m_at = static_cast<qsizetype>(std::min<qint64>(position - m_pieceStart, m_piece.size()));
}

// The old piece's length is added before the piece is replaced, which keeps Position right. At the
// end, each further check asks for a piece again, so next must go on giving empty ones.
bool CCharSource::Refill() {
    if (!m_pieces)
        return false;
    // The piece read is dropped, so that only one is held at a time.
    m_pieceStart += m_piece.size();
    m_piece = m_pieces->next();
    m_at = 0;
    return !m_piece.isEmpty();
}

CDelimitedReader::CDelimitedReader(CCharSource& source, QChar separator, qsizetype maxLength,
                                   qsizetype maxFields)
    : m_source(source),
      m_separator(separator),
      m_stops(QString(separator) + "\r\n"),
      m_maxLength(maxLength),
      m_maxFields(maxFields) {}

std::optional<DelimitedLine> CDelimitedReader::Next() {
    while (!m_source.AtEnd()) {
        DelimitedLine line = NextLine();
        // A bad line has no fields and would pass for blank, so bad is tested first.
        if (line.bad || !IsBlank(line.fields))
            return line;
    }
    return std::nullopt;
}

DelimitedLine CDelimitedReader::NextLine() {
    m_firstLineEnd.reset();
    DelimitedLine line;
    while (true) {
        std::optional<QString> field = ReadField();
        if (!field) {
            SkipFirstLine();
            return DelimitedLine{{}, true};
        }
        // Fields beyond the limit are still read, so that the source reaches the end of the line.
        if (line.fields.size() < m_maxFields)
            line.fields << *std::move(field);
        else
            line.wide = true;
        // The end is tested after a field, not after a separator, so "a,b," at the end of the text
        // gives a third, empty field.
        if (m_source.AtEnd())
            return line;
        if (m_source.Peek() == m_separator) {
            m_source.Get();
        } else {
            SkipLineEnd(m_source);
            return line;
        }
    }
}

std::optional<QString> CDelimitedReader::ReadField() {
    QString field;
    // A quote counts only as the first character; in ab"c it is kept as text.
    if (m_source.Peek() != Quote) {
        m_source.TakeUntil(m_stops, field, m_maxLength);
        return field;
    }
    m_source.Get();
    static const QString QuoteOrLineEnd = QString(Quote) + "\r\n";
    while (true) {
        m_source.TakeUntil(QuoteOrLineEnd, field, m_maxLength);
        if (m_source.AtEnd())
            return std::nullopt;
        const QChar c = m_source.Peek();
        if (IsLineEnd(c)) {
            // Noted before the character is taken, so that the position lies in front of the line
            // end and a CR LF can later be skipped as one.
            NoteLineEnd();
            m_source.Get();
            if (field.size() < m_maxLength)
                field += c;
            continue;
        }
        m_source.Get();
        // A second quote right after the first stands for one quote, so "a""b" gives a"b. At the
        // end of the text Peek gives NUL, so a quote there closes the field.
        if (m_source.Peek() != Quote)
            break;
        m_source.Get();
        if (field.size() < m_maxLength)
            field += Quote;
    }
    // Whatever stands between the closing quote and the end of the field is kept as it is.
    m_source.TakeUntil(m_stops, field, m_maxLength);
    return field;
}

void CDelimitedReader::NoteLineEnd() {
    if (!m_firstLineEnd)
        m_firstLineEnd = m_source.Position();
}

/// After a quote that is never closed, reading goes on after the first line of the record.
void CDelimitedReader::SkipFirstLine() {
    if (!m_firstLineEnd)
        return; // The record ran to the end on its one line.
    m_source.Seek(*m_firstLineEnd);
    SkipLineEnd(m_source);
}

std::optional<QChar> FindSeparator(CCharSource& source, QChar preferred) {
    std::array<qint64, std::size(Separators)> counts{};
    // Quotes are taken as the reader takes them: one opens a name only where a name starts, and inside it
    // a doubled quote stands for one.
    bool quoted = false;
    bool nameStart = true;
    for (QChar c = source.Get(); !c.isNull(); c = source.Get()) {
        // Tested before the line end, so that a line break inside a quoted name does not end the
        // header. In a;b;"c,d,e" the commas are not counted and the semicolon wins with two.
        if (quoted) {
            if (c == Quote && source.Peek() == Quote)
                source.Get();
            else if (c == Quote)
                quoted = false;
            continue;
        }
        if (IsLineEnd(c))
            break;
        if (c == Quote && nameStart) {
            quoted = true;
            nameStart = false;
            continue;
        }
        const auto* found = std::ranges::find(Separators, c);
        nameStart = found != std::end(Separators);
        if (nameStart)
            ++counts[static_cast<std::size_t>(found - std::begin(Separators))];
    }
    const qint64 most = std::ranges::max(counts);
    if (most == 0)
        return std::nullopt;
    if (const auto* at = std::ranges::find(Separators, preferred);
        at != std::end(Separators) && counts[static_cast<std::size_t>(at - std::begin(Separators))] == most)
        return preferred;
    // On a tie without the preferred one, the earliest in Separators wins: two semicolons and two
    // commas give the semicolon.
    return Separators[std::ranges::find(counts, most) - counts.begin()];
}

std::vector<DelimitedLine> SplitDelimited(QStringView text, QChar separator) {
    CCharSource source(text.toString());
    // With both limits at the largest value, no field is cut and no line is marked wide. Bad lines
    // stay in the result, in their place.
    CDelimitedReader reader(source, separator, std::numeric_limits<qsizetype>::max(),
                            std::numeric_limits<qsizetype>::max());
    std::vector<DelimitedLine> lines;
    while (std::optional<DelimitedLine> line = reader.Next())
        lines.push_back(*std::move(line));
    return lines;
}

} // namespace zeb
