#pragma once

#include <array>
#include <cstdint>
#include <cstring>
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

/// `UpperCase` of each byte, eight at a time where they are all ASCII.
inline void UpperCaseInPlace(char* at, char* end) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t High = 0x8080808080808080;
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if ((word & High) != 0) {
            for (char* c = at; c != at + 8; ++c)
                *c = UpperCase(*c);
            continue;
        }
        // A byte from 'a' to 'z' gets its high bit from adding 0x80 - 'a' but not from adding 0x80 - '{'.
        const std::uint64_t small = ((word + (0x80 - 'a') * Ones) ^ (word + (0x80 - 'z' - 1) * Ones)) & High;
        word -= small >> 2;
        std::memcpy(at, &word, sizeof word);
    }
    for (; at != end; ++at)
        *at = UpperCase(*at);
}

/// What `UPPER()` makes of `text`, and so what an upper-cased key must be sought with.
[[nodiscard]] inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperCase(c);
    return upper;
}

} // namespace zeb
