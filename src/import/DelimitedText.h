#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace zeb {

/// One record of a delimited text: its fields, or, when `bad`, none.
struct DelimitedLine {
    QStringList fields;
    bool bad = false;  ///< A quote that is never closed: the line is lost, and reading goes on after it.
    bool wide = false; ///< It had more fields than the reader keeps.

    bool operator==(const DelimitedLine&) const = default;
};

/// The characters of a text, from a string or from a file decoded a piece at a time, so that only a piece
/// of a long file is held at once.
class CCharSource {
public:
    /// Gives the next piece of the text, empty at its end, and starts again from the first piece.
    struct Pieces {
        std::function<QString()> next;
        std::function<void()> restart;
    };

    explicit CCharSource(QString text) : m_piece(std::move(text)) {}
    explicit CCharSource(Pieces pieces) : m_pieces(std::move(pieces)) {}

    [[nodiscard]] bool AtEnd() { return !Available(); }
    /// The next character; NUL at the end.
    [[nodiscard]] QChar Peek() { return Available() ? m_piece[m_at] : QChar(); }
    QChar Get() { return Available() ? m_piece[m_at++] : QChar(); }

    /// From the current position up to, not over, the first of `stops` or the end; only the first `keep`
    /// characters of them are added to `text`.
    void TakeUntil(QStringView stops, QString& text, qsizetype keep);

    /// Characters from the start of the text.
    [[nodiscard]] qint64 Position() const { return m_pieceStart + m_at; }
    void Seek(qint64 position);

private:
    bool Available() { return m_at < m_piece.size() || Refill(); }
    bool Refill();

    std::optional<Pieces> m_pieces;
    QString m_piece;
    qsizetype m_at = 0;
    qint64 m_pieceStart = 0;
};

/// Reads a comma-, semicolon- or TAB-delimited text record by record.
///
/// Lines end with LF, CR LF or CR, the last one perhaps with none. A field that starts with a double quote
/// runs to the next lone quote, and may hold separators and line breaks; a doubled quote inside it stands
/// for one. Lines that are empty, or whose fields are all blank, are passed over. Of a field only the first
/// `maxLength` characters are kept, and of a line the first `maxFields` fields, so that a line of any length
/// takes little memory.
class CDelimitedReader {
public:
    CDelimitedReader(CCharSource& source, QChar separator, qsizetype maxLength, qsizetype maxFields);

    /// The next record; nothing at the end.
    [[nodiscard]] std::optional<DelimitedLine> Next();

private:
    [[nodiscard]] DelimitedLine NextLine();
    /// Reads up to, not over, the separator or line end that ends the field; nothing for a quote never
    /// closed.
    [[nodiscard]] std::optional<QString> ReadField();
    void NoteLineEnd();
    void SkipFirstLine();

    CCharSource& m_source;
    QChar m_separator;
    QString m_stops;
    qsizetype m_maxLength;
    qsizetype m_maxFields;
    std::optional<qint64>
        m_firstLineEnd; ///< Of the record being read, where a line end lay in a quoted field.
};

/// Which of TAB, semicolon and comma separates the columns of the header line that the source starts with:
/// the one found most often outside quotes, `preferred` when it is among those found most often. Nothing
/// when the line holds none of them. Reads the source on from where it is.
[[nodiscard]] std::optional<QChar> FindSeparator(CCharSource& source, QChar preferred);

/// Splits a whole text into records, the header line first, keeping every field whole.
[[nodiscard]] std::vector<DelimitedLine> SplitDelimited(QStringView text, QChar separator);

} // namespace zeb
