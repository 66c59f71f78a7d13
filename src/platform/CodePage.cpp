/*
 * Converts between Windows-1252 bytes and QString. ToCharacter() and ToByte() read the same table
 * in opposite directions, so decoding, encoding and AnsiUpper() agree on which characters the code
 * page has.
 */
#include "platform/CodePage.h"

#include <algorithm>
#include <array>

namespace zeb {
namespace {

// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five unassigned stand for themselves.
constexpr unsigned FirstSpecial = 0x80;
constexpr std::array<char16_t, 32> Specials{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(unsigned code) {
    return code >= FirstSpecial && code < FirstSpecial + Specials.size();
}

QChar ToCharacter(unsigned char byte) {
    return IsSpecial(byte) ? Specials[byte - FirstSpecial] : char16_t{byte};
}

// Codes up to 0xFF stand for themselves, except 0x80 to 0x9F, which must be found in the table.
// U+20AC is its first entry and gives 0x80; U+0080 is not in it and gives nothing.
std::optional<char> ToByte(QChar character) {
    const char16_t code = character.unicode();
    if (code <= 0xFF && !IsSpecial(code)) {
        return static_cast<char>(code);
    }
    const auto found = std::ranges::find(Specials, code);
    if (found == Specials.end()) {
        return std::nullopt;
    }
    return static_cast<char>(FirstSpecial + (found - Specials.begin()));
}

std::optional<std::string> Encode(QStringView text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const auto byte = ToByte(character);
        if (!byte) {
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

} // namespace

QString FromWindows1252(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    // The characters start out uninitialized, and the transform writes every one, since each byte
    // gives exactly one.
    QString text(std::ssize(bytes), Qt::Uninitialized);
    std::ranges::transform(bytes, text.begin(), ToCharacter);
    return text;
}

void AssignFromWindows1252(QString& text, std::string_view bytes) {
    // Resizing an empty text, which has no room, would allocate some.
    if (bytes.empty() && text.isEmpty())
        return;
    text.resize(std::ssize(bytes));
    std::ranges::transform(bytes, text.begin(), ToCharacter);
}

std::optional<std::string> ToWindows1252(QStringView text) {
    if (auto bytes = Encode(text)) {
        return bytes;
    }
    // Composing is tried only when the text fails as it stands. An "e" followed by U+0301 fails at
    // first, then becomes U+00E9 and fits in one byte.
    return Encode(text.toString().normalized(QString::NormalizationForm_C));
}

QString AnsiUpper(QString text) {
    for (QChar& character : text) {
        // Both forms must be in the code page. U+00FF becomes U+0178, which has byte 0x9F, but
        // U+00B5 stays, because its capital U+039C has no byte. The length of the text never
        // changes.
        if (const QChar upper = character.toUpper(); ToByte(character) && ToByte(upper)) {
            character = upper;
        }
    }
    return text;
}

} // namespace zeb
