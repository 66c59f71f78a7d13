#pragma once

#include <QDateTime>
#include <QString>

namespace zeb {

/// The clock panel's time line: "hh:mm:ss AM" with a leading '0' of the hour shown as two blanks, then
/// three blanks.
[[nodiscard]] QString ClockTimeText(const QTime& time);

/// The clock panel's date line, such as "  Mon Mar 15  "; a Friday has one blank more in front.
[[nodiscard]] QString ClockDateText(const QDate& date);

/// The caller's time as the incoming-call window shows it: "HH:MM MM/DD" from the decoded "HHMM" and
/// "MMDD"; a part that was not found is left out.
[[nodiscard]] QString CallerTimeText(const QByteArray& time, const QByteArray& date);

} // namespace zeb
