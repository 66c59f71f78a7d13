#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zeb {

/// The capital of a Windows-1252 letter; any other byte as it is.
[[nodiscard]] inline char UpperCase(char c) {
    static constexpr std::array<char, 256> Capitals = [] {
        std::array<char, 256> capitals{};
        for (int byte = 0; byte < 256; ++byte) {
            const bool small = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
            capitals[byte] = static_cast<char>(small ? byte - 0x20 : byte);
        }
        capitals[0x9A] = '\x8A'; // š
        capitals[0x9C] = '\x8C'; // œ
        capitals[0x9E] = '\x8E'; // ž
        capitals[0xFF] = '\x9F'; // ÿ
        return capitals;
    }();
    return Capitals[static_cast<unsigned char>(c)];
}

/// What `UPPER()` makes of `text`, and so what an upper-cased key must be sought with.
[[nodiscard]] inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperCase(c);
    return upper;
}

} // namespace zeb
