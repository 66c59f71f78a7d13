#include "contacts/Propagation.h"

#include "contacts/ContactRules.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

#include <functional>
#include <vector>

namespace zeb {
namespace {

/// One record's change: what it was and what it becomes.
template <class Record>
struct Change {
    RecordNumber number;
    Record before;
    Record after;
};

template <class Record>
using Changes = std::vector<Change<Record>>;

/// The records of `oldKey`, at most `MaxRecordsPerRun`, after `tooMany` when there are more.
template <class Record>
RecordNumbers Linked(CMeroDoc& document, Platform& platform, const QString& oldKey, const char* tooMany) {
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
            changes.push_back({number, *std::move(record), std::move(after)});
    }
    return changes;
}

/// Writes every change; after a failure sets back those written and gives false.
template <class Record>
bool Apply(CMeroDoc& document, const Changes<Record>& changes, std::vector<std::function<void()>>& undo) {
    for (const Change<Record>& change : changes) {
        if (!document.Update(change.number, change.after))
            return false;
        // The changes outlive the undo steps, which therefore keep no copy of the records.
        undo.push_back([&document, &change] { (void)document.Update(change.number, change.before); });
    }
    return true;
}

} // namespace

PropagationResult PropagateContactChange(CMeroDoc& document, Platform& platform, RecordNumber entry,
                                         const QString& oldKey) {
    PropagationResult result;
    const std::optional<PhoneRecord> contact = document.ReadPhoneRecord(entry);
    if (!contact || oldKey == NoContactKey)
        return result;
    const bool placeholder = IsPlaceholderKey(oldKey);

    const std::optional<Changes<CallRecord>> calls = Plan<CallRecord>(
        document,
        Linked<CallRecord>(
            document, platform, oldKey,
            "Too many Call Transactions to update, Only update the first 4000 Call Transactions"),
        [&](CallRecord& call) {
            if (placeholder && !CameFromEntry(call, *contact))
                return false;
            CarryEntryIntoCall(*contact, call);
            return true;
        });
    const auto names = [&](auto& item) {
        CarryEntryIntoPlanner(*contact, item);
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

    std::vector<std::function<void()>> undo;
    bool stored = calls && toDos && appointments;
    if (stored) {
        CBulkScope bulk(document);
        stored = Apply(document, *calls, undo) && Apply(document, *toDos, undo) &&
                 Apply(document, *appointments, undo);
        if (!stored) {
            for (auto step = undo.rbegin(); step != undo.rend(); ++step)
                (*step)();
        }
        stored = bulk.Commit() && stored;
    }
    if (!stored) {
        platform.messages.Stop(
            "The change of the contact could not be stored in its calls, to-do items and "
            "appointments. They were left as they were.");
        return {0, 0, 0, false};
    }
    return {int(calls->size()), int(toDos->size()), int(appointments->size()), true};
}

} // namespace zeb
