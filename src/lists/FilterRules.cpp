/*
 * Turns what the filter dialogs hold into a range for the list query, or into a refusal with its
 * message. Durations and moments are written as fixed-width text, while typed bounds are put
 * through `AnsiUpper`, so a range carries plain strings whatever its field. The functions keep no
 * state.
 */
#include "lists/FilterRules.h"

#include "platform/CodePage.h"

namespace zeb {
namespace {

// 3725 seconds give "01:02:05". The leading zeros make the texts sort like the durations, up to 99
// hours.
QString DurationBound(int seconds) {
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// No separator stands between date and time; minute 1439 ends in "23:59".
QString MomentBound(const CDateStr& date, int minute) {
    return date.Text() + QString::asprintf("%02d:%02d", minute / 60, minute % 60);
}

} // namespace

std::pair<CDateStr, CDateStr> PeriodDates(CallPeriod period, const CDateStr& today,
                                          std::pair<CDateStr, CDateStr> current) {
    switch (period) {
    case CallPeriod::Day:
        return {today, today};
    case CallPeriod::Week: {
        // `DayOfWeek` counts from 1 for Sunday: a Wednesday is 4, so three days are taken off, and
        // six added give Saturday.
        const CDateStr sunday(today.MinusDays(today.DayOfWeek() - 1));
        return {sunday, CDateStr(sunday.PlusDays(6))};
    }
    case CallPeriod::Month:
        return {CDateStr(today.Year(), today.Month(), 1),
                CDateStr(today.Year(), today.Month(), today.DaysInMonth())};
    case CallPeriod::Year:
        return {CDateStr(today.Year(), 1, 1), CDateStr(today.Year(), 12, 31)};
    case CallPeriod::Range:
        break;
    }
    return current;
}

// Equal bounds are in order, so a range may hold a single value.
bool BoundsInOrder(const QString& from, const QString& to) {
    return KeyBytes(AnsiUpper(from)) <= KeyBytes(AnsiUpper(to));
}

tl::expected<CallRange, Refusal> CallRangeOf(const CallFilterChoice& choice) {
    const CallRange& range = choice.filter.range;
    switch (range.field) {
    case CallRangeField::None:
        // Bounds left over from an earlier field are dropped.
        return CallRange{};
    case CallRangeField::Duration:
        // Compared as seconds, before they are written out; the default choice gives "00:00:10" to
        // "00:15:00". Texts in `range.from` and `range.to` are ignored here and for dates.
        if (choice.fromDuration > choice.toDuration) {
            return tl::unexpected(Refusal{"From Duration must be smaller than or equal to To Duration !",
                                          "Call Log List Filters", false});
        }
        return CallRange{range.field, DurationBound(choice.fromDuration), DurationBound(choice.toDuration)};
    case CallRangeField::DateTime: {
        const QString from = MomentBound(choice.fromDate, choice.fromMinute);
        const QString to = MomentBound(choice.toDate, choice.toMinute);
        // Compares the very strings that are returned, so date and time are checked together.
        if (from > to) {
            return tl::unexpected(Refusal{"From Date must be smaller than or equal to To Date !",
                                          "Call Log List Filters", false});
        }
        return CallRange{range.field, from, to};
    }
    default:
        if (!BoundsInOrder(range.from, range.to)) {
            return tl::unexpected(Refusal{"From_Field must be smaller than or equal to To_Field !",
                                          "Call Log Book List Filters", true});
        }
        // The same `AnsiUpper` as in `BoundsInOrder`, so the bounds handed on are those that were
        // checked.
        return CallRange{range.field, AnsiUpper(range.from), AnsiUpper(range.to)};
    }
}

// Follows the text case of `CallRangeOf`: the order is checked first, then both bounds are
// converted.
tl::expected<PhoneRange, Refusal> PhoneRangeOf(PhoneRange range) {
    if (range.field == PhoneRangeField::None)
        return PhoneRange{};
    if (!BoundsInOrder(range.from, range.to)) {
        return tl::unexpected(
            Refusal{"From_Field must be smaller or equal To_Field !", "Phone Book List Filters", true});
    }
    return PhoneRange{range.field, AnsiUpper(range.from), AnsiUpper(range.to)};
}

} // namespace zeb
