#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace zeb {

/// Every byte has a character, so stored text always survives the round trip.
[[nodiscard]] QString FromWindows1252(std::string_view bytes);

/// As `FromWindows1252`, into `text`, which keeps its room when it has enough and is not shared.
void AssignFromWindows1252(QString& text, std::string_view bytes);

/// Nothing when `text` has a character that the code page lacks. A letter followed by a combining
/// accent counts as the accented letter.
[[nodiscard]] std::optional<std::string> ToWindows1252(QStringView text);

/// Upper-cases as the tables do: only the letters whose capital is in the code page, one for one.
[[nodiscard]] QString AnsiUpper(QString text);

} // namespace zeb
