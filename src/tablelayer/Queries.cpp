/*
 * Builds the dBASE conditions that select calls and phone records, joining them with `And`; the
 * user's text enters as upper-cased literals of Windows-1252 bytes.
 */
#include "tablelayer/Queries.h"

#include "dbase/Expression.h"
#include "dbase/UpperCase.h"
#include "platform/CodePage.h"

namespace zeb {

std::string And(std::string_view first, std::string_view second) {
    return std::string(first).append(first.empty() || second.empty() ? "" : ".AND.").append(second);
}

std::string RangeCondition(std::string_view expression, const QString& from, const QString& to) {
    // An empty expression, as for field `None`, yields no condition whatever the bounds hold, and
    // `And` then drops it.
    if (expression.empty())
        return {};
    const std::string value(expression);
    return And(value + ">=" + TextLiteral(UpperCase(KeyBytes(from))),
               value + "<=" + TextLiteral(UpperCase(KeyBytes(to)) + '\t'));
}

std::string CallQuery(const CallFilter& filter) {
    // A filter set to `All` adds an empty text, so `NotDeleted` can stand alone.
    std::string query = And(NotDeleted, AnswerFilters[filter.answer]);
    query = And(query, DirectionFilters[filter.direction]);
    query = And(query, ReadFilters[filter.read]);
    return And(query,
               RangeCondition(CallRangeFields[filter.range.field], filter.range.from, filter.range.to));
}

std::string PhoneQuery(const PhoneRange& range) {
    return And(NotDeleted, RangeCondition(PhoneRangeFields[range.field], range.from, range.to));
}

std::string KeyBytes(const QString& text) {
    if (std::optional<std::string> bytes = ToWindows1252(text))
        return *std::move(bytes);
    std::string bytes;
    // Composing first turns an "e" and a combining acute into "é", which has a byte; a character
    // without one becomes 0xFF, the highest.
    for (const QChar& character : text.normalized(QString::NormalizationForm_C))
        bytes += ToWindows1252(QStringView(&character, 1)).value_or("\xFF");
    return bytes;
}

} // namespace zeb
