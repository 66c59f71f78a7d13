/*
 * Fetches planner records and decodes them through `EntryOf`, one by its number or all of a range
 * of days. To-do items and appointments share two templates, which choose the table by the entry's
 * `Record` type. A single load goes through `Read`, the day lists through `Peek`, and each list
 * has its own rank for the order within a day.
 */
#include "planner/PlannerEntries.h"

#include "tablelayer/MeroDoc.h"

#include <algorithm>
#include <tuple>

namespace zeb {
namespace {

template <class Entry>
std::optional<Entry> Load(CMeroDoc& document, RecordNumber number) {
    const auto record = document.Read<typename Entry::Record>(number);
    return record ? std::optional(EntryOf(*record)) : std::nullopt;
}

/// The index has them in order already, unless a field is malformed.
template <class Entry, class Rank>
std::vector<Numbered<Entry>> EntriesOfDays(CMeroDoc& document, const CDateStr& first, const CDateStr& last,
                                           Rank rank) {
    using Record = typename Entry::Record;
    std::vector<Numbered<Entry>> entries;
    for (const RecordNumber number : document.RecordsOfDays<Record>(first, last)) {
        if (const auto record = document.Peek<Record>(number))
            entries.push_back({EntryOf(*record), number});
    }
    // A blank or malformed date belongs to no day, so such an entry goes before the ranks are
    // compared.
    std::erase_if(entries, [](const Entry& entry) { return !entry.date.IsValid(); });
    // The stable sort leaves entries of equal rank in the order of the index.
    if (!std::ranges::is_sorted(entries, {}, rank))
        std::ranges::stable_sort(entries, {}, rank);
    return entries;
}

} // namespace

std::optional<ToDoEntry> LoadToDoToView(CMeroDoc& document, RecordNumber number) {
    return Load<ToDoEntry>(document, number);
}

std::optional<AppointmentEntry> LoadAppointmentToView(CMeroDoc& document, RecordNumber number) {
    return Load<AppointmentEntry>(document, number);
}

std::vector<Numbered<ToDoEntry>> ToDosOfDays(CMeroDoc& document, const CDateStr& first,
                                             const CDateStr& last) {
    // False sorts before true, so an open "P3" comes before a completed "P1" of the same day.
    return EntriesOfDays<ToDoEntry>(document, first, last, [](const ToDoEntry& entry) {
        return std::tie(entry.date, entry.completed, entry.priority);
    });
}

std::vector<Numbered<AppointmentEntry>> AppointmentsOfDays(CMeroDoc& document, const CDateStr& first,
                                                           const CDateStr& last) {
    return EntriesOfDays<AppointmentEntry>(document, first, last, [](const AppointmentEntry& entry) {
        return std::tie(entry.date, entry.start, entry.end);
    });
}

} // namespace zeb
