#include "contacts/Propagation.h"

#include "contacts/ContactRules.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zeb {
namespace {

/// One record's change: what it becomes.
template <class Record>
struct Change {
    RecordNumber number;
    Record after;
};

template <class Record>
using Changes = std::vector<Change<Record>>;

/// The records of `oldKey`, at most `MaxRecordsPerRun`, after `tooMany` when there are more. None for
/// `NoContactKey`, which ties no records to an entry.
template <class Record>
RecordNumbers Linked(CMeroDoc& document, Platform& platform, const QString& oldKey, const char* tooMany) {
    if (oldKey == NoContactKey)
        return {};
    RecordNumbers numbers = document.RecordsOfContact<Record>(oldKey);
    if (std::ssize(numbers) >= MaxRecordsPerRun) {
        numbers.resize(MaxRecordsPerRun);
        platform.messages.Inform(tooMany);
    }
    return numbers;
}

/// Nothing when a record could not be read, which the user was told.
template <class Record>
std::optional<Changes<Record>> Plan(CMeroDoc& document, const RecordNumbers& numbers,
                                    const std::function<bool(Record&)>& change) {
    Changes<Record> changes;
    changes.reserve(numbers.size());
    for (const RecordNumber number : numbers) {
        std::optional<Record> record = document.Read<Record>(number);
        if (!record)
            return std::nullopt;
        Record after = *record;
        if (change(after) && !(after == *record))
            changes.push_back({number, std::move(after)});
    }
    return changes;
}

/// Writes every change, until one fails.
template <class Record>
bool Apply(CMeroDoc& document, const Changes<Record>& changes) {
    return std::ranges::all_of(
        changes, [&](const Change<Record>& change) { return document.Update(change.number, change.after); });
}

/// Carries `contact` into the records of `oldKey`, and stores it as entry `entry` first when `storeEntry`.
PropagationResult Carry(CMeroDoc& document, Platform& platform, RecordNumber entry,
                        const PhoneRecord& contact, const QString& oldKey, bool storeEntry) {
    const bool placeholder = IsPlaceholderKey(oldKey);

    const std::optional<Changes<CallRecord>> calls = Plan<CallRecord>(
        document,
        Linked<CallRecord>(
            document, platform, oldKey,
            "Too many Call Transactions to update, Only update the first 4000 Call Transactions"),
        [&](CallRecord& call) {
            if (placeholder && !CameFromEntry(call, contact))
                return false;
            CarryEntryIntoCall(contact, call);
            return true;
        });
    const auto names = [&](auto& item) {
        CarryEntryIntoPlanner(contact, item);
        return true;
    };
    const std::optional<Changes<ToDoRecord>> toDos = Plan<ToDoRecord>(
        document,
        Linked<ToDoRecord>(document, platform, oldKey,
                           "Too many ToDo Entries to update, Only update the first 4000 ToDo Entries"),
        names);
    const std::optional<Changes<AppointmentRecord>> appointments = Plan<AppointmentRecord>(
        document,
        Linked<AppointmentRecord>(
            document, platform, oldKey,
            "Too many Appointment Entries to update, Only update the first 4000 Appointment Entries"),
        names);

    bool stored = calls && toDos && appointments;
    if (stored) {
        // One change: a failure, or a crash at any moment, leaves all of it or none.
        CBulkScope bulk(document);
        stored = (!storeEntry || document.Update(entry, contact)) && Apply(document, *calls) &&
                 Apply(document, *toDos) && Apply(document, *appointments);
        if (!stored)
            bulk.Abandon();
        stored = bulk.Commit() && stored;
    }
    if (!stored) {
        platform.messages.Stop(storeEntry
                                   ? "The change of the contact could not be stored. The entry, its "
                                     "calls, to-do items and appointments were left as they were."
                                   : "The change of the contact could not be stored in its calls, to-do "
                                     "items and appointments. They were left as they were.");
        return {0, 0, 0, false};
    }
    return {int(calls->size()), int(toDos->size()), int(appointments->size()), true};
}

} // namespace

PropagationResult PropagateContactChange(CMeroDoc& document, Platform& platform, RecordNumber entry,
                                         const QString& oldKey) {
    const std::optional<PhoneRecord> contact = document.ReadPhoneRecord(entry);
    if (!contact || oldKey == NoContactKey)
        return {};
    return Carry(document, platform, entry, *contact, oldKey, false);
}

PropagationResult StoreContactChange(CMeroDoc& document, Platform& platform, RecordNumber entry,
                                     const PhoneRecord& contact, const QString& oldKey) {
    return Carry(document, platform, entry, contact, oldKey, true);
}

} // namespace zeb
