#include "dbase/Date.h"

#include <array>
#include <chrono>
#include <optional>

namespace zeb {
namespace {

namespace chrono = std::chrono;

constexpr DayNumber FirstDay = 1'721'426;  // 1 January 1
constexpr DayNumber UnixEpoch = 2'440'588; // 1 January 1970
constexpr DayNumber LastDay = 5'373'484;   // 31 December 9999
constexpr std::string_view StoredPicture = "CCYYMMDD";

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

/// All zero for the blank date.
struct DateParts {
    int century = 0;
    int year = 0;
    int month = 0;
    int day = 0;
};

struct PictureCode {
    std::string_view letters;
    int DateParts::*part;

    [[nodiscard]] bool IsName() const { return letters.size() == 3; }
};

constexpr std::array PictureCodes{PictureCode{"CC", &DateParts::century}, PictureCode{"YY", &DateParts::year},
                                  PictureCode{"MMM", &DateParts::month}, PictureCode{"MM", &DateParts::month},
                                  PictureCode{"DD", &DateParts::day}};

const PictureCode* CodeAtStartOf(std::string_view picture) {
    for (const PictureCode& code : PictureCodes) {
        if (picture.starts_with(code.letters))
            return &code;
    }
    return nullptr;
}

bool IsDay(DayNumber day) {
    return day >= FirstDay && day <= LastDay;
}

chrono::sys_days SystemDay(DayNumber day) {
    return chrono::sys_days(chrono::days(day - UnixEpoch));
}

DateParts PartsOf(DayNumber day) {
    if (!IsDay(day))
        return {};
    const chrono::year_month_day date(SystemDay(day));
    const int year = static_cast<int>(date.year());
    return {year / 100, year % 100, static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()})};
}

std::string WritePart(const PictureCode& code, int value) {
    if (code.IsName())
        return std::string(MonthName(value).substr(0, code.letters.size()));
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::optional<int> ReadPart(const PictureCode& code, std::string_view text) {
    if (code.IsName()) {
        for (int month = 1; month <= 12; ++month) {
            if (MonthName(month).starts_with(text))
                return month;
        }
        return std::nullopt;
    }
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

} // namespace

DayNumber DayNumberOf(int year, int month, int day) {
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month))
        return NoDay;
    const chrono::sys_days date = chrono::year(year) / month / day;
    return static_cast<DayNumber>(date.time_since_epoch().count()) + UnixEpoch;
}

DayNumber DayNumberOf(std::string_view date) {
    return ParseDate(date, StoredPicture);
}

std::string DateText(DayNumber day) {
    return FormatDate(day, StoredPicture);
}

int YearOf(DayNumber day) {
    const DateParts parts = PartsOf(day);
    return parts.century * 100 + parts.year;
}

int MonthOf(DayNumber day) {
    return PartsOf(day).month;
}

int DayOfMonth(DayNumber day) {
    return PartsOf(day).day;
}

int DayOfWeek(DayNumber day) {
    return IsDay(day) ? static_cast<int>(chrono::weekday(SystemDay(day)).c_encoding()) + 1 : 0;
}

int DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        return 0;
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::string_view MonthName(int month) {
    return month >= 1 && month <= 12 ? MonthNames[month - 1] : "";
}

std::string_view WeekdayName(int dayOfWeek) {
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? WeekdayNames[dayOfWeek - 1] : "";
}

std::string FormatDate(DayNumber day, std::string_view picture) {
    const DateParts parts = PartsOf(day);
    std::string text;
    while (text.size() < picture.size()) {
        const PictureCode* code = CodeAtStartOf(picture.substr(text.size()));
        if (!code)
            text += picture[text.size()];
        else if (IsDay(day))
            text += WritePart(*code, parts.*code->part);
        else
            text.append(code->letters.size(), ' ');
    }
    return text;
}

DayNumber ParseDate(std::string_view text, std::string_view picture) {
    if (text.size() != picture.size())
        return NoDay;
    DateParts parts;
    for (std::size_t at = 0; at < picture.size();) {
        if (const PictureCode* code = CodeAtStartOf(picture.substr(at))) {
            const std::optional<int> value = ReadPart(*code, text.substr(at, code->letters.size()));
            if (!value)
                return NoDay;
            parts.*code->part = *value;
            at += code->letters.size();
        } else if (text[at] == picture[at]) {
            ++at;
        } else {
            return NoDay;
        }
    }
    return DayNumberOf(parts.century * 100 + parts.year, parts.month, parts.day);
}

} // namespace zeb
