#pragma once

#include "tablelayer/TableOf.h"

#include <utility>

namespace zeb {

using CCallsTable = CTableOf<CallRecord, CallOrder>;
using CAppointmTable = CTableOf<AppointmentRecord, AppointmentOrder>;
using CTodoTable = CTableOf<ToDoRecord, ToDoOrder>;

/// The phone book. The import tool opens it on its own, without a `CMeroDoc`.
class CDataFileTable : public CTableOf<PhoneRecord, PhoneOrder> {
public:
    /// The entry that has the whole of `number` as its business, else home, else fax, else mobile number.
    [[nodiscard]] std::pair<PhoneMatch, RecordNumber> FindPhone(const QString& number) const;

    /// The entry with that caller-ID name in any case, or `NoRecord`.
    [[nodiscard]] RecordNumber FindCallerName(const QString& name) const;

    /// The first entry with that `ContactKey`, or `NoRecord`.
    [[nodiscard]] RecordNumber FindKey(const QString& key) const;
};

} // namespace zeb
