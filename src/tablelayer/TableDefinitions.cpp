/*
 * Names each table and gives its index tags as key expressions with conditions. `CRecordTable`
 * receives the tags, `CTableOf::TagName` turns an order into a tag through `orderTags`, and
 * `RecordsOfDays` searches `dateTag`. The definitions are built at first use and then stay, which
 * matters because the tables keep a span of the tags.
 */
#include "tablelayer/TableDefinitions.h"

#include "tablelayer/Queries.h"

namespace zeb {
namespace {

/// A tag that leaves the deleted records out.
TagDefinition Live(const char* name, std::string_view key, std::string_view condition = {}) {
    return {name, std::string(key), And(NotDeleted, condition)};
}

// Must build the same key as `ContactKey`: last name first, a TAB after each part and 30
// characters of the business. Otherwise the records of a contact would not be found.
TagDefinition ContactKeyTag() {
    return Live("KEY_T", "TRIM(LASTNAME)+\"\t\"+TRIM(FIRSTNAME)+\"\t\"+SUBSTR(BUSINESS,1,30)+\"\t\"");
}

} // namespace

template <>
const TableDefinition& DefinitionOf<PhoneRecord>() {
    // `orderTags` is indexed by the value of a `PhoneOrder`: 3 gives `HOMPHONE_T`. A new
    // enumerator needs its tag at the same place. The tags written without `Live` carry no
    // condition, so they do not leave out deleted records. There is no `dateTag`, as the phone
    // book has no date field.
    static const TableDefinition definition{
        .name = "DATAFILE",
        .tags{
            ContactKeyTag(),
            Live("HOMPHONE_T", PhoneSortKeys[PhoneOrder::HomePhone]),
            Live("BUSPHONE_T", PhoneSortKeys[PhoneOrder::BusinessPhone]),
            Live("FAX_T", "TRIM(FAX)+\"\t\""),
            Live("MOBIL_T", "TRIM(MOBILE)+\"\t\""),
            Live("CALLNAME_T", "UPPER(TRIM(CALLIDNAME))+\"\t\""),
            Live("FNAME_T", PhoneSortKeys[PhoneOrder::FirstName]),
            Live("LNAME_T", PhoneSortKeys[PhoneOrder::LastName]),
            Live("BUSNAME_T", PhoneSortKeys[PhoneOrder::Business]),
            Live("CATEGORY_T", PhoneSortKeys[PhoneOrder::Category]),
            {"FNAME2_T", "UPPER(FIRSTNAME)"},
            {"LNAME2_T", "UPPER(LASTNAME)"},
            {"BUSNAME2_T", "UPPER(BUSINESS)"},
            {"HOMEPHN2_T", "HOMEPHONE"},
            {"BUSPHN2_T", "BUSPHONE"},
            {"CAT2_T", "UPPER(CATEGORY)"},
        },
        .orderTags{"FNAME_T", "LNAME_T", "BUSNAME_T", "HOMPHONE_T", "BUSPHONE_T", "CATEGORY_T", "KEY_T"},
    };
    return definition;
}

template <>
const TableDefinition& DefinitionOf<CallRecord>() {
    // `DATE2_T` joins date and time as text, which sorts by time: "20240305" and "14:30" give
    // "2024030514:30". The `dateTag` must name a tag whose keys start with a date.
    static const TableDefinition definition{
        .name = "CALLS",
        .tags{
            ContactKeyTag(),
            Live("PHONEUSE_T", CallSortKeys[CallOrder::Phone]),
            Live("FNAME_T", CallSortKeys[CallOrder::FirstName]),
            Live("LNAME_T", CallSortKeys[CallOrder::LastName]),
            Live("BUSNAME_T", CallSortKeys[CallOrder::Business]),
            Live("CATEGORY_T", CallSortKeys[CallOrder::Category]),
            Live("CALLTIME_T", CallSortKeys[CallOrder::DateTime]),
            Live("DURATION_T", CallSortKeys[CallOrder::Duration]),
            {"FNAME2_T", "UPPER(FIRSTNAME)"},
            {"LNAME2_T", "UPPER(LASTNAME)"},
            {"BUSNAME2_T", "UPPER(BUSINESS)"},
            {"USEDPHN2_T", "PHONEUSE"},
            {"HOMEPHN2_T", "HOMEPHONE"},
            {"BUSPHN2_T", "BUSPHONE"},
            {"CAT2_T", "UPPER(CATEGORY)"},
            {"DATE2_T", "DTOS(CALLDATE)+CALLTIME"},
        },
        .orderTags{"FNAME_T", "LNAME_T", "BUSNAME_T", "PHONEUSE_T", "CATEGORY_T", "CALLTIME_T", "DURATION_T",
                   "KEY_T"},
        .dateTag = "CALLTIME_T",
    };
    return definition;
}

template <>
const TableDefinition& DefinitionOf<AppointmentRecord>() {
    // `ALARM_T` spells out its whole condition: not deleted, not completed and with the reminder
    // on. Its first key is therefore the earliest alarm still wanted.
    static const TableDefinition definition{
        .name = "APPOINTM",
        .tags{
            ContactKeyTag(),
            Live("DATE_T", AppointmentSortKey),
            {"ALARM_T", "DTOS(ALARMDATE)+ALARMTIME", R"(DELETED()<>.T..AND.STATUS<>"C".AND.REMINDER=.T.)"},
        },
        .orderTags{"DATE_T", "ALARM_T", "KEY_T"},
        .dateTag = "DATE_T",
    };
    return definition;
}

template <>
const TableDefinition& DefinitionOf<ToDoRecord>() {
    static const TableDefinition definition{
        .name = "TODO",
        .tags{
            ContactKeyTag(),
            Live("DATE_T", ToDoSortKey),
            Live("DUEDATE_T", "DTOS(DUEDATE)+DTOS(TODODATE)+PRIORITY", R"(DUEFLAG="Y")"),
            Live("ACTIVE_T", "DTOS(TODODATE)+PRIORITY", R"(STATUS<>"C")"),
        },
        .orderTags{"DATE_T", "KEY_T", "DUEDATE_T", "ACTIVE_T"},
        .dateTag = "DATE_T",
    };
    return definition;
}

} // namespace zeb
