/*
 * Turns stored phone numbers, dates, times and call flags into the texts that the user reads, and
 * some of them back. The functions keep no state. ParseTime and the minute of the day link the
 * stored and the twelve-hour time, while Join and SlashDate serve several of the DDX_ functions.
 */
#include "widgets/DisplayForms.h"

#include "platform/CodePage.h"
#include "tablelayer/DateStr.h"

#include <algorithm>
#include <array>

namespace zeb {

QString GroupPhoneNumber(const QString& number) {
    // A leading 0 or 1 counts as an access digit, and 7 or 10 characters must follow or make up
    // the rest. Just the length is tested, so the number should come without punctuation.
    const qsizetype access = number.startsWith('0') || number.startsWith('1') ? 1 : 0;
    const qsizetype length = number.size() - access;
    if (length != 7 && length != 10) {
        return number;
    }
    QString grouped = number;
    // Working from the right keeps the positions further left valid: 12025550101 gets dashes at 7,
    // 4 and 1, and becomes 1-202-555-0101.
    for (const qsizetype fromEnd : {4, 7, 10}) {
        if (fromEnd < number.size()) {
            grouped.insert(number.size() - fromEnd, '-');
        }
    }
    return grouped;
}

QString CleanPhoneNumber(QString number) {
    return AnsiUpper(number.remove(' ').remove('(').remove(')').remove('-'));
}

QString PhonePadding(const QString& number, const QString& shown, int width) {
    // In the program's font a digit is two blanks wide, and a dash about one.
    const qsizetype dashes = std::max<qsizetype>(shown.size() - number.size(), 0);
    // Each missing digit needs two blanks, and a dash, counted as a digit in `shown`, gives one
    // back. For 555-0101 in width 14 that is 1 + 2 * (14 - 8) = 13 blanks.
    return QString(std::clamp<qsizetype>(dashes + 2 * (width - shown.size()), 0, 31), ' ');
}

QString Join(const QString& first, const QString& separator, const QString& second) {
    return first.isEmpty() || second.isEmpty() ? first + second : first + separator + second;
}

QString SlashDate(const QString& date) {
    // A date of eight blanks is trimmed to an empty text, by which DDX_CallDateTime knows that
    // there is no date.
    if (date.size() != 8 || date.contains(' ')) {
        return date.trimmed();
    }
    return date.mid(4, 2) + '/' + date.mid(6, 2) + '/' + date.left(4);
}

std::optional<int> ParseTime(const QString& time) {
    const auto isDigit = [&](int at) { return time[at] >= '0' && time[at] <= '9'; };
    // The length is tested first, since isDigit reads positions up to 4.
    if (time.size() != 5 || !std::ranges::all_of(std::array{0, 1, 3, 4}, isDigit)) {
        return std::nullopt;
    }
    const int hour = time.left(2).toInt();
    const int minute = time.right(2).toInt();
    // "13:30" gives 810; "24:00" is refused.
    return hour < 24 && minute < 60 ? std::optional(hour * 60 + minute) : std::nullopt;
}

QString StoredTime(int minuteOfDay) {
    return QString::asprintf("%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
}

QString TwelveHourTime(int minuteOfDay, const char* am, const char* pm) {
    const int hour = minuteOfDay / 60;
    // Hours 0 and 12 both become 12, and 13 becomes 24 % 12 + 1 = 1.
    return QString::asprintf("%02d:%02d%s", (hour + 11) % 12 + 1, minuteOfDay % 60, hour < 12 ? am : pm);
}

QString DurationText(qint64 seconds) {
    // Clamped before the cast, so that a huge value cannot overflow the int. A negative duration
    // shows as 00:00:00.
    const auto total = static_cast<int>(std::clamp<qint64>(seconds, 0, 100 * 3600 - 1));
    return QString::asprintf("%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
}

QString DDX_PhoneNumber(const QString& number, const QString& extension, int width) {
    const QString grouped = GroupPhoneNumber(number);
    // An unchanged result means that the number has no groups, and just then is it cut to `width`.
    const QString shown = grouped == number ? number.left(width) : grouped;
    return extension.isEmpty() ? shown : Join(shown, "   ", "Ext " + extension);
}

QString DDX_FullName(const QString& firstName, const QString& lastName) {
    return Join(firstName, " ", lastName);
}

QString DDX_AddressPair(const QString& first, const QString& second) {
    return Join(first, ", ", second);
}

QString DDX_CallDateTime(const QString& date, const QString& time) {
    const QString shown = SlashDate(date);
    return shown.isEmpty() ? QString() : shown + ' ' + time;
}

QString DDX_ShowText(const QString& text) {
    return text;
}

QString DDX_CallStatus(const QString& incall, const QString& answer, const QString& callback,
                       const QString& read, const QString& newNumber) {
    // The order of the table is the order of the words, and a value that is not listed adds
    // nothing. "I", "A", "", "Y", "N" give "Incall, Answered, Read, Old#". The references stay
    // valid because the table does not outlive the parameters.
    const struct {
        const QString& field;
        const char* value;
        const char* word;
    } words[]{
        {incall, "I", "Incall, "},     {incall, "O", "Outcall, "},      {answer, "A", "Answered, "},
        {answer, "U", "Unanswered, "}, {callback, "Y", "Calledback, "}, {read, "Y", "Read, "},
        {read, "N", "Unread, "},       {newNumber, "Y", "New#"},        {newNumber, "N", "Old#"},
    };
    QString status;
    for (const auto& [field, value, word] : words) {
        status += field == value ? word : "";
    }
    return status;
}

QString DDX_Date(const QString& date) {
    const CDateStr day(date);
    return date.size() == 8 && day.IsValid() ? day.Format("MMM DD, CCYY") : date;
}

QString DDX_Time(const QString& time) {
    const auto minute = ParseTime(time);
    // "00:05" is minute 5 and shows as "12:05AM".
    return minute ? TwelveHourTime(*minute, "AM", "PM") : time;
}

} // namespace zeb
