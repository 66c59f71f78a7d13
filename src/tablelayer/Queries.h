#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The orders, filters and ranges of the lists and reports, and the dBASE expressions behind them.
// An enumerator's value is its position in the dialogs. Expressions are Windows-1252 bytes.

namespace zeb {

/// Each order is a tag that leaves deleted records out. `Key` is the contact key, which no dialog offers.
enum class CallOrder { FirstName, LastName, Business, Phone, Category, DateTime, Duration, Key };
enum class PhoneOrder { FirstName, LastName, Business, HomePhone, BusinessPhone, Category, Key };
enum class AppointmentOrder { Date, Alarm, Key };
enum class ToDoOrder { Date, Key, DueDate, Active };

enum class AnswerFilter { Answered, Unanswered, All };
enum class DirectionFilter { Incoming, Outgoing, All };
enum class ReadFilter { Unread, Read, All };

enum class CallRangeField {
    None,
    FirstName,
    LastName,
    Business,
    PhoneUsed,
    HomePhone,
    BusinessPhone,
    Fax,
    Mobile,
    Email,
    Category,
    Duration,
    DateTime,
};

enum class PhoneRangeField {
    None,
    FirstName,
    LastName,
    Business,
    HomePhone,
    BusinessPhone,
    Fax,
    Mobile,
    Email,
    Category,
};

/// One expression for each enumerator of `Choice`. An empty one means no condition.
template <class Choice, Choice Last>
struct ExpressionList {
    std::array<std::string_view, static_cast<std::size_t>(Last) + 1> entries;

    [[nodiscard]] constexpr std::string_view operator[](Choice choice) const {
        return entries.at(static_cast<std::size_t>(choice));
    }
};

inline constexpr ExpressionList<CallOrder, CallOrder::Duration> CallSortKeys{
    "UPPER(TRIM(FIRSTNAME))+\"\t\"+UPPER(TRIM(LASTNAME))+\"\t\"+DTOS(CALLDATE)+CALLTIME",
    "UPPER(TRIM(LASTNAME))+\"\t\"+UPPER(TRIM(FIRSTNAME))+\"\t\"+DTOS(CALLDATE)+CALLTIME",
    "UPPER(TRIM(BUSINESS))+\"\t\"+DTOS(CALLDATE)+CALLTIME",
    "TRIM(PHONEUSE)+\"\t\"+DTOS(CALLDATE)+CALLTIME",
    "UPPER(TRIM(CATEGORY))+\"\t\"+DTOS(CALLDATE)+CALLTIME",
    "DTOS(CALLDATE)+CALLTIME",
    "TRIM(DURATION)+DTOS(CALLDATE)+CALLTIME",
};

inline constexpr ExpressionList<PhoneOrder, PhoneOrder::Category> PhoneSortKeys{
    "UPPER(TRIM(FIRSTNAME))+\"\t\"+UPPER(SUBSTR(LASTNAME,1,20))+\"\t\"+UPPER(SUBSTR(BUSINESS,1,15))",
    "UPPER(TRIM(LASTNAME))+\"\t\"+UPPER(SUBSTR(FIRSTNAME,1,20))+\"\t\"+UPPER(SUBSTR(BUSINESS,1,15))",
    "UPPER(TRIM(BUSINESS))+\"\t\"+UPPER(SUBSTR(LASTNAME,1,20))+\"\t\"+UPPER(SUBSTR(FIRSTNAME,1,15))",
    "TRIM(HOMEPHONE)+\"\t\"+SUBSTR(BUSPHONE,1,10)",
    "TRIM(BUSPHONE)+\"\t\"+SUBSTR(HOMEPHONE,1,10)",
    "UPPER(TRIM(CATEGORY))+\"\t\"+UPPER(SUBSTR(LASTNAME,1,20))+\"\t\"+UPPER(SUBSTR(FIRSTNAME,1,15))",
};

inline constexpr std::string_view ToDoSortKey = "DTOS(TODODATE)+STATUS+PRIORITY";
inline constexpr std::string_view AppointmentSortKey = "DTOS(APPDATE)+STARTTIME+ENDTIME";

inline constexpr ExpressionList<AnswerFilter, AnswerFilter::All> AnswerFilters{R"(ANSWER="A")",
                                                                               R"(ANSWER="U")", ""};
inline constexpr ExpressionList<DirectionFilter, DirectionFilter::All> DirectionFilters{R"(INCALL="I")",
                                                                                        R"(INCALL="O")", ""};
inline constexpr ExpressionList<ReadFilter, ReadFilter::All> ReadFilters{R"(READ="N")", R"(READ="Y")", ""};

inline constexpr ExpressionList<CallRangeField, CallRangeField::DateTime> CallRangeFields{
    "",
    "UPPER(FIRSTNAME)",
    "UPPER(LASTNAME)",
    "UPPER(BUSINESS)",
    "PHONEUSE",
    "HOMEPHONE",
    "BUSPHONE",
    "FAX",
    "MOBILE",
    "UPPER(EMAIL)",
    "UPPER(CATEGORY)",
    "DURATION",
    "DTOS(CALLDATE)+CALLTIME"};

inline constexpr ExpressionList<PhoneRangeField, PhoneRangeField::Category> PhoneRangeFields{
    "",    "UPPER(FIRSTNAME)", "UPPER(LASTNAME)", "UPPER(BUSINESS)", "HOMEPHONE", "BUSPHONE",
    "FAX", "MOBILE",           "UPPER(EMAIL)",    "UPPER(CATEGORY)"};

inline constexpr std::string_view NotDeleted = "DELETED()<>.TRUE.";

template <class Field>
struct FieldRange {
    Field field = Field::None;
    QString from;
    QString to;

    bool operator==(const FieldRange&) const = default;
};
using CallRange = FieldRange<CallRangeField>;
using PhoneRange = FieldRange<PhoneRangeField>;

struct CallFilter {
    AnswerFilter answer = AnswerFilter::All;
    DirectionFilter direction = DirectionFilter::All;
    ReadFilter read = ReadFilter::All;
    CallRange range;

    bool operator==(const CallFilter&) const = default;
};

/// Both conditions; an empty one is left out.
[[nodiscard]] std::string And(std::string_view first, std::string_view second);

/// The condition that `expression` lies between the upper-cased bounds, both included; empty when
/// `expression` is. No text in a bound can change the meaning of the query.
[[nodiscard]] std::string RangeCondition(std::string_view expression, const QString& from, const QString& to);

/// The records that are not deleted and pass. A range counts whenever it has a field, even with an empty
/// upper bound: a caller to whom that means no range clears the field.
[[nodiscard]] std::string CallQuery(const CallFilter& filter);
[[nodiscard]] std::string PhoneQuery(const PhoneRange& range);

/// `text` as bytes to compare with keys and fields. A character that no table can hold sorts last.
[[nodiscard]] std::string KeyBytes(const QString& text);

} // namespace zeb
