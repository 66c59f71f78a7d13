/*
 * Describes a table by its name, its index tags and the tags that serve its orders and date
 * searches, with one definition per record type.
 */
#pragma once

#include "tablelayer/Records.h"

#include <string_view>
#include <vector>

namespace zeb {

struct TableDefinition {
    const char* name;
    std::vector<TagDefinition> tags;
    std::vector<std::string_view> orderTags; ///< The tag behind each enumerator of the table's orders.
    // Its keys start with a date; empty for the phone book.
    std::string_view dateTag;
};

template <class Record>
[[nodiscard]] const TableDefinition& DefinitionOf();
template <>
const TableDefinition& DefinitionOf<PhoneRecord>();
template <>
const TableDefinition& DefinitionOf<CallRecord>();
template <>
const TableDefinition& DefinitionOf<AppointmentRecord>();
template <>
const TableDefinition& DefinitionOf<ToDoRecord>();

} // namespace zeb
