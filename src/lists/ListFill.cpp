/*
 * Decides which records the call log and the phone book show, in which order, and where an index
 * letter leads. An unfiltered list is read through the table's own order, while a filtered one
 * becomes a query with a sort key. A day's calls without a filter take a third way: they are
 * fetched by key prefix and then sorted if need be. `IsFilterOn` makes this choice, so it must
 * agree with the query about which ranges count.
 */
#include "lists/ListFill.h"

#include "dbase/Expression.h"
#include "tablelayer/MeroDoc.h"

#include <algorithm>

namespace zeb {
namespace {

// Date and time joined as one text, so that a single comparison covers both.
constexpr std::string_view CallMoment = "DTOS(CALLDATE)+CALLTIME";

// The entries follow the values of `PhoneOrder` up to `Category`. The text fields are upper-cased
// to compare with the capital letters of the strip.
constexpr ExpressionList<PhoneOrder, PhoneOrder::Category> IndexJumpFields{
    "UPPER(FIRSTNAME)", "UPPER(LASTNAME)", "UPPER(BUSINESS)", "HOMEPHONE", "BUSPHONE", "UPPER(CATEGORY)"};

template <class Record, class Order>
RecordNumbers InOrder(CMeroDoc& document, Order order, std::string_view prefix = {},
                      std::size_t limit = SIZE_MAX) {
    return document.Checked<Record>(document.Table<Record>().RecordsInOrder(order, prefix, limit));
}

bool HasCallFlags(const CallFilter& filter) {
    return filter.answer != AnswerFilter::All || filter.direction != DirectionFilter::All ||
           filter.read != ReadFilter::All;
}

/// The range that applies: none on the date and time in the daily view.
CallFilter EffectiveFilter(const CallListRequest& request) {
    CallFilter filter = request.filter;
    // Only a range on the date and time gives way to the day; a range on another field still
    // narrows it.
    if (request.day && filter.range.field == CallRangeField::DateTime)
        filter.range = {};
    return filter;
}

std::string DayCondition(const CDateStr& day) {
    const std::string text = KeyBytes(day.Text());
    const std::string moment(CallMoment);
    // Both bounds are inclusive and compare as text, from the day followed by 00:00 to the day
    // followed by 23:59.
    return And(moment + ">=" + TextLiteral(text + "00:00"), moment + "<=" + TextLiteral(text + "23:59"));
}

/// The calls of the day in another order: the day's few are sorted, so that the time taken does not grow
/// with the whole log.
RecordNumbers DayInOrder(CMeroDoc& document, const CDateStr& day, CallOrder order) {
    // The day's text serves as a key prefix, which picks out one day because the keys of this
    // order begin with the date.
    RecordNumbers ofDay = InOrder<CallRecord>(document, CallOrder::DateTime, KeyBytes(day.Text()));
    if (order == CallOrder::DateTime || ofDay.empty())
        return ofDay;
    return document.Checked<CallRecord>(document.Calls().SortedInOrder(order, std::move(ofDay)));
}

} // namespace

// A date range that the day overrides does not count, so a day with nothing else set takes the
// unfiltered path in `CallListRows`.
bool IsFilterOn(const CallListRequest& request) {
    return HasCallFlags(request.filter) || EffectiveFilter(request).range.field != CallRangeField::None;
}

std::string CallListQuery(const CallListRequest& request) {
    const std::string query = CallQuery(EffectiveFilter(request));
    return request.day ? And(query, DayCondition(*request.day)) : query;
}

// With a limit of 99,999 the unfiltered read asks for 100,000 rows. For the largest `size_t`,
// adding one wraps to 0, and `std::max` then keeps the limit itself.
CallRows CallListRows(CMeroDoc& document, const CallListRequest& request, std::size_t limit) {
    CallRows rows;
    if (request.day && !IsFilterOn(request)) {
        rows.numbers = DayInOrder(document, *request.day, request.order);
    } else if (!IsFilterOn(request)) {
        // One more than the list takes tells that it was cut.
        rows.numbers = InOrder<CallRecord>(document, request.order, {}, std::max(limit, limit + 1));
    } else {
        rows.numbers = document.Checked<CallRecord>(
            document.Calls().Select(CallListQuery(request), CallSortKeys[request.order]));
    }
    // The day and query branches fetch without a limit, so they are cut here as well.
    if (rows.numbers.size() > limit) {
        rows.numbers.resize(limit);
        rows.cut = true;
    }
    return rows;
}

RecordNumbers PhoneListRows(CMeroDoc& document, PhoneOrder order, const PhoneRange& filter) {
    if (!IsFilterOn(filter))
        return InOrder<PhoneRecord>(document, order);
    return document.Checked<PhoneRecord>(
        document.DataFile().Select(PhoneQuery(filter), PhoneSortKeys[order]));
}

std::optional<RecordNumber> IndexJumpTarget(CMeroDoc& document, PhoneOrder order, const PhoneRange& filter,
                                            const QString& letter) {
    if (!IsFilterOn(filter)) {
        const std::optional<SearchHit> hit = document.SearchPhoneBook(order, letter);
        if (!hit)
            return std::nullopt;
        // A search that ran off the end is still an answer, `NoRecord`; only a failed search gives
        // nothing.
        return hit->result == SeekResult::End ? NoRecord : hit->number;
    }
    // The letter's condition is joined to the filter, so the jump can't land on an entry that the
    // list leaves out. The first number in sort order is the target.
    const std::string from = std::string(IndexJumpFields[order]) + ">=" + TextLiteral(KeyBytes(letter));
    const RecordNumbers numbers = document.Checked<PhoneRecord>(
        document.DataFile().Select(And(PhoneQuery(filter), from), PhoneSortKeys[order]));
    return numbers.empty() ? NoRecord : numbers.front();
}

QString SortStatus(CallOrder order) {
    static const QStringList names{"First Name", "Last Name",   "Company Name", "Phone Number",
                                   "Category",   "Date & Time", "Duration"};
    const auto index = static_cast<qsizetype>(order);
    // The names stand in the order of the enum's values; a value past the list gives an empty
    // text.
    return index < names.size() ? "CallLog Sorted By:" + names[index] : QString();
}

QString SortStatus(PhoneOrder order) {
    static const QStringList names{"First Name", "Last Name",     "Company Name",
                                   "Home Phone", "Company Phone", "Category"};
    const auto index = static_cast<qsizetype>(order);
    return index < names.size() ? "PhoneBook Sorted By:" + names[index] : QString();
}

QString IndexCaption(PhoneOrder order) {
    switch (order) {
    case PhoneOrder::HomePhone:
    case PhoneOrder::BusinessPhone:
        return "  Phone Index";
    case PhoneOrder::Category:
        return "Category Index";
    default:
        // The orders by first name, last name and company name all end up here.
        return "    Name Index";
    }
}

QStringList IndexLetters(PhoneOrder order) {
    const bool digits = order == PhoneOrder::HomePhone || order == PhoneOrder::BusinessPhone;
    QStringList letters;
    for (char letter = digits ? '0' : 'A'; letter <= (digits ? '9' : 'Z'); ++letter)
        letters << QString(letter);
    return letters;
}

} // namespace zeb
