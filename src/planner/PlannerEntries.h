#pragma once

#include "planner/PlannerEntry.h"

#include <optional>
#include <vector>

// Reads entries from the tables.

namespace zeb {

class CMeroDoc;

template <class Entry>
struct Numbered : Entry {
    RecordNumber number = NoRecord;
};

/// Nothing, after a message, when the record cannot be read.
[[nodiscard]] std::optional<ToDoEntry> LoadToDoToView(CMeroDoc& document, RecordNumber number);
[[nodiscard]] std::optional<AppointmentEntry> LoadAppointmentToView(CMeroDoc& document, RecordNumber number);

/// The entries from `first` to `last`, both included, by date. Within a day, to-do items go open before
/// completed and then by priority, appointments by their times. No box opens: a record that cannot be
/// read is left out, and reported later.
[[nodiscard]] std::vector<Numbered<ToDoEntry>> ToDosOfDays(CMeroDoc& document, const CDateStr& first,
                                                           const CDateStr& last);
[[nodiscard]] std::vector<Numbered<AppointmentEntry>> AppointmentsOfDays(CMeroDoc& document,
                                                                         const CDateStr& first,
                                                                         const CDateStr& last);

} // namespace zeb
