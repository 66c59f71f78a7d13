#pragma once

#include "tablelayer/Records.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QListWidget;

namespace zeb {

/// "12/01/2026 10:00  00:01:00   I   A        555-0101  notes": a call's line in the profile; "\????" for
/// a call without a date. `maxPhone` is [Maxlen] phone.
[[nodiscard]] QString ProfileCallLine(const CallRecord& call, int maxPhone);
/// "  12/01/2026 P1  Send the offer", with "x " for a completed item.
[[nodiscard]] QString ProfileToDoLine(const ToDoRecord& item);
/// "  12/01/2026 @09:00a - 10:00a Meeting"
[[nodiscard]] QString ProfileAppointmentLine(const AppointmentRecord& item);

/// Sorting keys of the profile's lists: the date and time of a call, the date, status and priority of a
/// to-do item, the date, start and end of an appointment.
[[nodiscard]] QString DateOrder(const CallRecord& call);
[[nodiscard]] QString DateOrder(const ToDoRecord& item);
[[nodiscard]] QString DateOrder(const AppointmentRecord& item);

/// The font of the profile's and the search's lines: of fixed pitch, so that their columns, padded with
/// blanks, line up.
[[nodiscard]] QFont LinesFont();

/// " I " for an incoming call, " O " for an outgoing one.
[[nodiscard]] QString Direction(const CallRecord& call);

/// The phone in the lists' form, right-aligned in a column of `maxPhone` characters, or of the 14 that an
/// eleven-digit number takes.
[[nodiscard]] QString PaddedPhone(const QString& number, int maxPhone);

/// Adds a line that holds record `number`.
void AddLine(QListWidget& list, RecordNumber number, const QString& text);
/// The record number that a line holds.
[[nodiscard]] RecordNumber NumberOfLine(const QListWidget& list, int row);
/// After the record of a line was opened: its line anew in its place (even when its date changed), or,
/// for a record that is gone, no line, and the line above it selected.
void RefreshLine(QListWidget& list, int row, const std::optional<QString>& line);
[[nodiscard]] QStringList LinesOf(const QListWidget& list);

} // namespace zeb
