#pragma once

#include "dbase/Date.h"
#include "tablelayer/StrBase.h"

#include <QString>

#include <array>
#include <compare>

namespace zeb {

class CClock;

/// A date as the tables hold it: "CCYYMMDD", or eight blanks. Byte order is date order, the blank first.
///
/// A blank or malformed date is safe to use: it is not `IsValid`, its parts and its day number are 0,
/// and stepping leaves it as it is. A step out of the years 1 to 9999 gives the blank date.
class CDateStr final : public CStrBase {
public:
    CDateStr() { Fill(' '); }
    explicit CDateStr(DayNumber day) { Assign(DateText(day)); }

    /// From "CCYYMMDD"; whatever follows the eighth character is ignored.
    explicit CDateStr(const QString& text) { SetText(text); }

    /// Blank when there is no such day.
    CDateStr(int year, int month, int day) : CDateStr(DayNumberOf(year, month, day)) {}

    [[nodiscard]] static CDateStr Today(const CClock& clock);
    void SetToday(const CClock& clock) { *this = Today(clock); }
    void SetText(const QString& text);

    /// Blank unless `text` is a whole date in that picture.
    void Parse(const QString& text, const QString& picture);

    /// The eight characters.
    [[nodiscard]] QString Text() const { return Str(); }

    /// See `FormatDate` for the pictures, such as "MMM DD, CCYY".
    [[nodiscard]] QString Format(const QString& picture) const;

    [[nodiscard]] bool IsValid() const { return AsLong() != NoDay; }
    [[nodiscard]] int Day() const { return DayOfMonth(AsLong()); }
    [[nodiscard]] int Month() const { return MonthOf(AsLong()); }
    [[nodiscard]] int Year() const { return YearOf(AsLong()); }

    /// 1 is Sunday, 7 Saturday.
    [[nodiscard]] int DayOfWeek() const { return zeb::DayOfWeek(AsLong()); }
    [[nodiscard]] int DaysInMonth() const { return zeb::DaysInMonth(Year(), Month()); }
    [[nodiscard]] bool IsLeapYear() const { return zeb::DaysInMonth(Year(), 2) == 29 && IsValid(); }

    /// In full: "January".
    [[nodiscard]] QString MonthName() const;

    /// The day number of another day: `CDateStr(date.PlusDays(7))` is a week later.
    [[nodiscard]] DayNumber PlusDays(int days) const { return DayAt(days); }
    [[nodiscard]] DayNumber MinusDays(int days) const { return DayAt(-std::int64_t{days}); }
    void AddDays(int days);

    /// Both return the day number that the date had before.
    DayNumber NextDay() { return Step(1); }
    DayNumber PrevDay() { return Step(-1); }

    [[nodiscard]] bool NotAfter(const CDateStr& other) const { return !StrGreater(*this, other); }
    bool operator==(const CDateStr& other) const { return StrEqual(*this, other); }
    std::strong_ordering operator<=>(const CDateStr& other) const { return Bytes() <=> other.Bytes(); }

    /// The day number.
    [[nodiscard]] DayNumber AsLong() const override { return DayNumberOf(Bytes()); }
    [[nodiscard]] const char* Ptr() const override { return m_text.data(); }
    [[nodiscard]] std::size_t Len() const override { return m_text.size(); }

private:
    [[nodiscard]] std::span<char> Storage() override { return m_text; }
    [[nodiscard]] DayNumber DayAt(std::int64_t offset) const;
    DayNumber Step(int days);

    std::array<char, 8> m_text{};
};

} // namespace zeb
