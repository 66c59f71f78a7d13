#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

namespace zeb {

/// A text file's bytes as text: by their byte-order mark (UTF-8, UTF-16 or UTF-32), else as UTF-8 when they
/// are valid UTF-8, else as Windows-1252, which has a character for every byte.
[[nodiscard]] QString DecodeTextFile(const QByteArray& bytes);

/// A dBASE value in the code page that its table's header names (0 for unstated: Windows-1252).
[[nodiscard]] QString DecodeDbaseText(std::string_view bytes, std::uint8_t codePage);

/// `text` as the tables can hold it: each character that Windows-1252 lacks is replaced by its unaccented
/// form. Nothing when one has no such form (a Cyrillic letter, a replacement mark for broken bytes).
[[nodiscard]] std::optional<QString> FoldToStorable(const QString& text);

} // namespace zeb
