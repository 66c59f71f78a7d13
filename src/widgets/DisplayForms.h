#pragma once

#include <QString>

#include <optional>

// How stored values are shown. A value that is not in its stored form is shown as it is.

namespace zeb {

inline constexpr int MinutesInDay = 24 * 60;

/// 555-0101, 202-555-0101, 1-555-0101 and 1-202-555-0101; any other number unchanged.
[[nodiscard]] QString GroupPhoneNumber(const QString& number);

/// The number as it is stored and dialled: without blanks, parentheses and dashes, in upper case.
[[nodiscard]] QString CleanPhoneNumber(QString number);

/// The blanks that right-align `shown`, the `DDX_PhoneNumber` of `number`, in `width` digits.
[[nodiscard]] QString PhonePadding(const QString& number, const QString& shown, int width);

/// The two with `separator` between them, or just the one that is not empty.
[[nodiscard]] QString Join(const QString& first, const QString& separator, const QString& second);

/// "12/25/2026" for "20261225"; empty for an empty or blank date.
[[nodiscard]] QString SlashDate(const QString& date);

/// The minute of the day of a stored "HH:MM"; nothing when it is not a time of day.
[[nodiscard]] std::optional<int> ParseTime(const QString& time);

/// The stored form, "HH:MM".
[[nodiscard]] QString StoredTime(int minuteOfDay);

/// "01:30p", or with other endings "01:30PM" or "01:30 PM".
[[nodiscard]] QString TwelveHourTime(int minuteOfDay, const char* am = "a", const char* pm = "p");

/// "HH:MM:SS", at most "99:59:59".
[[nodiscard]] QString DurationText(qint64 seconds);

/// The grouped number, or the first `width` characters of one that has no groups; then the extension.
[[nodiscard]] QString DDX_PhoneNumber(const QString& number, const QString& extension, int width);
[[nodiscard]] QString DDX_FullName(const QString& firstName, const QString& lastName);
[[nodiscard]] QString DDX_AddressPair(const QString& first, const QString& second);
[[nodiscard]] QString DDX_CallDateTime(const QString& date, const QString& time);
[[nodiscard]] QString DDX_ShowText(const QString& text);
[[nodiscard]] QString DDX_CallStatus(const QString& incall, const QString& answer, const QString& callback,
                                     const QString& read, const QString& newNumber);
/// "Nov 24, 1995"
[[nodiscard]] QString DDX_Date(const QString& date);
/// "12:05AM"
[[nodiscard]] QString DDX_Time(const QString& time);

} // namespace zeb
