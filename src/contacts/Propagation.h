#pragma once

#include "tablelayer/RecordTable.h"
#include "tablelayer/Records.h"

#include <QString>

namespace zeb {

class CMeroDoc;
struct Platform;

/// What a propagation changed.
struct PropagationResult {
    int calls = 0;
    int toDos = 0;
    int appointments = 0;
    /// False when a write failed: the user was told, and every record was set back as it was.
    bool stored = true;
};

/// Carries the present values of entry `entry` into every call, to-do item and appointment that carries
/// `oldKey`, the contact key that they were stored under, so that they carry the entry's key from now
/// on. Calls get the entry's names, numbers, addresses, user fields and notes; under a placeholder key
/// only the calls that came from one of the entry's numbers are taken. At most `MaxRecordsPerRun` of
/// each table are changed, after a message. Nothing changes for `NoContactKey`.
///
/// The changes are one: after a failed write, or a crash at any moment, all are made or none.
PropagationResult PropagateContactChange(CMeroDoc& document, Platform& platform, RecordNumber entry,
                                         const QString& oldKey);

/// Stores `contact` as entry `entry` and carries it into the records of `oldKey` as
/// `PropagateContactChange` does, all in one change: the entry is renamed with its records or not at all.
PropagationResult StoreContactChange(CMeroDoc& document, Platform& platform, RecordNumber entry,
                                     const PhoneRecord& contact, const QString& oldKey);

} // namespace zeb
