#pragma once

#include <bit>
#include <concepts>
#include <cstring>
#include <string_view>
#include <type_traits>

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

} // namespace zeb
