#include "contacts/Propagation.h"

#include "contacts/ContactRules.h"
#include "platform/CodePage.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

#include <functional>
#include <vector>

namespace zeb {
namespace {

const char* const CallsTooMany =
    "Too many Call Transactions to update, Only update the first 4000 Call Transactions";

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

/// The calls logged under the placeholder key `key` from one of the entry's numbers, in record order, at
/// most `MaxRecordsPerRun` after the message: those of other numbers do not count.
RecordNumbers PlaceholderCalls(CMeroDoc& document, Platform& platform, const QString& key,
                               const Contact& entry) {
    RecordNumbers numbers;
    for (const QString* phone : {&entry.busPhone, &entry.homePhone, &entry.fax, &entry.mobile}) {
        const std::optional<std::string> bytes = ToWindows1252(*phone);
        if (phone->size() <= 6 || !bytes)
            continue;
        const RecordNumbers fromPhone =
            document.Checked<CallRecord>(document.Calls().RecordsInOrder(CallOrder::Phone, *bytes + '\t'));
        for (const RecordNumber number : fromPhone) {
            const tl::expected<CallRecord, QString> call = document.Peek<CallRecord>(number);
            if (call && ContactKey(*call) == key && CameFromEntry(*call, entry))
                numbers.push_back(number);
        }
    }
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    if (std::ssize(numbers) >= MaxRecordsPerRun) {
        numbers.resize(MaxRecordsPerRun);
        platform.messages.Inform(CallsTooMany);
    }
    return numbers;
}

/// Carries the change into each record, reading it once. The number of records changed; nothing when
/// one could not be read or written, which the user was told.
template <class Record>
std::optional<int> Rewrite(CMeroDoc& document, const RecordNumbers& numbers,
                           const std::function<bool(Record&)>& change) {
    int changed = 0;
    for (const RecordNumber number : numbers) {
        const std::optional<bool> rewritten = document.Rewrite<Record>(number, change);
        if (!rewritten)
            return std::nullopt;
        changed += *rewritten ? 1 : 0;
    }
    return changed;
}

/// Carries `contact` into the records of `oldKey`, and stores it as entry `entry` first when `storeEntry`.
PropagationResult Carry(CMeroDoc& document, Platform& platform, RecordNumber entry,
                        const PhoneRecord& contact, const QString& oldKey, bool storeEntry) {
    const bool placeholder = IsPlaceholderKey(oldKey);
    const RecordNumbers calls = placeholder ? PlaceholderCalls(document, platform, oldKey, contact)
                                            : Linked<CallRecord>(document, platform, oldKey, CallsTooMany);
    const RecordNumbers toDos =
        Linked<ToDoRecord>(document, platform, oldKey,
                           "Too many ToDo Entries to update, Only update the first 4000 ToDo Entries");
    const RecordNumbers appointments = Linked<AppointmentRecord>(
        document, platform, oldKey,
        "Too many Appointment Entries to update, Only update the first 4000 Appointment Entries");

    const std::function<bool(CallRecord&)> intoCall = [&](CallRecord& call) {
        if (placeholder && !CameFromEntry(call, contact))
            return false;
        CarryEntryIntoCall(contact, call);
        return true;
    };
    const auto names = [&](auto& item) {
        CarryEntryIntoPlanner(contact, item);
        return true;
    };

    // One change: a failure, or a crash at any moment, leaves all of it or none.
    std::optional<int> changedCalls;
    std::optional<int> changedToDos;
    std::optional<int> changedAppointments;
    CBulkScope bulk(document);
    const bool written = (!storeEntry || document.Update(entry, contact)) &&
                         (changedCalls = Rewrite<CallRecord>(document, calls, intoCall)) &&
                         (changedToDos = Rewrite<ToDoRecord>(document, toDos, names)) &&
                         (changedAppointments = Rewrite<AppointmentRecord>(document, appointments, names));
    if (!written)
        bulk.Abandon();
    if (!bulk.Commit() || !written) {
        platform.messages.Stop(storeEntry
                                   ? "The change of the contact could not be stored. The entry, its "
                                     "calls, to-do items and appointments were left as they were."
                                   : "The change of the contact could not be stored in its calls, to-do "
                                     "items and appointments. They were left as they were.");
        return {0, 0, 0, false};
    }
    return {*changedCalls, *changedToDos, *changedAppointments, true};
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
