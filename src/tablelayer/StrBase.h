#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zeb {

/// A run of Windows-1252 bytes, wherever it lives: a field of a record, a memo or a date.
class CStrBase {
public:
    virtual ~CStrBase() = default;

    /// The bytes are not NUL-terminated, and a field's include its padding.
    [[nodiscard]] virtual const char* Ptr() const = 0;
    [[nodiscard]] virtual std::size_t Len() const = 0;
    [[nodiscard]] std::string_view Bytes() const { return {Ptr(), Len()}; }

    /// The most that the value can hold.
    [[nodiscard]] virtual std::size_t MaxLen() const { return Len(); }

    /// The text up to the first NUL.
    [[nodiscard]] virtual QString Str() const;

    /// The decimal number that the text starts with after any blanks, or 0.
    [[nodiscard]] virtual std::int32_t AsLong() const;

    /// Stores `text` left-aligned and padded with blanks. False when it had to be cut.
    bool Assign(std::string_view text);
    void Fill(char filler);

    /// Turns the trailing blanks into NULs, and drops them where the length can change.
    void TrimRight();

protected:
    CStrBase() = default;
    CStrBase(const CStrBase&) = default;
    CStrBase& operator=(const CStrBase&) = default;

private:
    /// Called before every change of the bytes.
    virtual void Changed() {}

    /// A value of fixed width ignores it.
    virtual void SetLen(std::size_t) {}
    [[nodiscard]] virtual std::span<char> Storage() = 0;
};

/// Bytes compare as unsigned values, padding included, and a prefix sorts first.
[[nodiscard]] inline bool StrEqual(const CStrBase& a, const CStrBase& b) {
    return a.Bytes() == b.Bytes();
}
[[nodiscard]] inline bool StrLess(const CStrBase& a, const CStrBase& b) {
    return a.Bytes() < b.Bytes();
}
[[nodiscard]] inline bool StrGreater(const CStrBase& a, const CStrBase& b) {
    return StrLess(b, a);
}

} // namespace zeb
