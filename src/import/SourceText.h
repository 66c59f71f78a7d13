#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zeb {

/// Reads a text file a piece at a time, in the encoding that its bytes show: by their byte-order mark
/// (UTF-8, UTF-16 or UTF-32), else as UTF-8 when they all are valid UTF-8, else as Windows-1252, which has
/// a character for every byte. Without a mark, choosing reads the file through once.
class CTextDecoder {
public:
    explicit CTextDecoder(std::unique_ptr<QIODevice> file);
    ~CTextDecoder();

    /// The next piece; empty at the end, or from where the file could not be read on.
    [[nodiscard]] QString Next();
    void Restart();

    /// Whether a read failed.
    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    [[nodiscard]] QByteArray Read(qint64 most);

    std::unique_ptr<QIODevice> m_file;
    std::optional<QStringConverter::Encoding> m_encoding; ///< Nothing for Windows-1252.
    std::unique_ptr<QStringDecoder> m_decoder;
    bool m_failed = false;
};

/// A text file's bytes as text, as `CTextDecoder` reads them.
[[nodiscard]] QString DecodeTextFile(const QByteArray& bytes);

/// Reads the text of one dBASE table in one code page. The one that the header names is taken as it is.
/// When the header names none, or one we do not know, the table's own text chooses: UTF-8 when all of it is
/// valid UTF-8, else whichever of the DOS code pages (437, then 850) and Windows-1252 reads it as letters,
/// the DOS ones first for a table that a DOS program wrote.
class CDbaseText {
public:
    CDbaseText(std::uint8_t codePage, std::uint8_t version);

    /// Whether it is still to be shown the table's text before `Choose`.
    [[nodiscard]] bool IsChoosing() const { return m_choosing; }

    /// One stored value of the table (a column name, a field, a memo).
    void Sample(std::string_view bytes);
    void Choose();

    /// A memo's soft returns, the word-wrap marks of the editor that wrote it, become blanks.
    [[nodiscard]] QString Decode(std::string_view bytes, bool memo = false) const;

    /// The name of the code page chosen.
    [[nodiscard]] const QByteArray& Encoding() const { return m_encoding; }

private:
    QByteArray m_encoding;
    bool m_choosing = false;
    bool m_dosWriter = false;
    bool m_validUtf8 = true;
    std::string m_sample; ///< The values that are not plain ASCII, up to a bound.
};

/// `text` as the tables can hold it: each character that Windows-1252 lacks is replaced by its unaccented
/// form. Nothing when one has no such form (a Cyrillic letter, a replacement mark for broken bytes).
[[nodiscard]] std::optional<QString> FoldToStorable(const QString& text);

} // namespace zeb
