/*
 * Reads and changes the bytes through the virtual functions of the derived class, which supplies
 * the storage, hears of changes beforehand and may adjust its length.
 */
#include "tablelayer/StrBase.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <charconv>

namespace zeb {

QString CStrBase::Str() const {
    const std::string_view bytes = Bytes();
    return FromWindows1252(bytes.substr(0, bytes.find('\0')));
}

std::int32_t CStrBase::AsLong() const {
    std::string_view digits = Bytes();
    digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
    std::int32_t value = 0;
    // Without a number here, or with one beyond 32 bits, `value` stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool CStrBase::Assign(std::string_view text) {
    const std::string_view kept = text.substr(0, MaxLen());
    SetLen(kept.size());
    // Blanks the storage before the copy, so `text` must not point into it.
    Fill(' ');
    std::ranges::copy(kept, Storage().begin());
    return kept.size() == text.size();
}

void CStrBase::Fill(char filler) {
    Changed();
    std::ranges::fill(Storage(), filler);
}

void CStrBase::TrimRight() {
    Changed();
    const std::span<char> bytes = Storage();
    std::size_t kept = bytes.size();
    while (kept > 0 && (bytes[kept - 1] == ' ' || bytes[kept - 1] == '\0'))
        bytes[--kept] = '\0';
    SetLen(kept);
}

} // namespace zeb
