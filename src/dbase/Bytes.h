#pragma once

#include <bit>
#include <concepts>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zeb {

static_assert(std::endian::native == std::endian::little,
              "The numbers in table files are copied as they stand");

/// The little-endian number at `at`, which need not be aligned.
template <std::unsigned_integral T>
[[nodiscard]] T Load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <std::unsigned_integral T>
void Store(char* at, std::type_identity_t<T> value) {
    std::memcpy(at, &value, sizeof value);
}

[[nodiscard]] inline std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// The run of bytes in which the two records, of one length, differ: empty when they do not. Blocks
/// are compared first, since the run is mostly short and far from the ends.
[[nodiscard]] inline std::pair<std::size_t, std::size_t> ChangedRun(std::string_view one,
                                                                    std::string_view other) {
    constexpr std::size_t Block = 32;
    const std::size_t length = one.size();
    std::size_t from = 0;
    while (length - from >= Block && std::memcmp(one.data() + from, other.data() + from, Block) == 0)
        from += Block;
    while (from < length && one[from] == other[from])
        ++from;
    if (from == length)
        return {from, from};
    std::size_t to = length;
    while (to - from >= Block && std::memcmp(one.data() + to - Block, other.data() + to - Block, Block) == 0)
        to -= Block;
    while (one[to - 1] == other[to - 1])
        --to;
    return {from, to};
}

} // namespace zeb
