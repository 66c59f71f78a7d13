#pragma once

#include "dbase/Schema.h"
#include "reports/ReportChoices.h"

#include <QString>

#include <string>

// The names, queries and subtitles of the reports, as plain rules.

namespace zeb {

/// "CALL1V.REP" and the like: the layout, then "V" on screen, "PC" or "PB" printed in colour or not.
[[nodiscard]] QString ReportFileName(const QString& layout, Output output, bool inColor);

/// The layout of a variant: "CALL1" to "CALL3", "TODO1" and "TODO2".
[[nodiscard]] QString VariantLayout(const QString& family, ReportVariant variant);

/// A range with an empty upper bound is no range, whatever the lower one holds.
[[nodiscard]] std::string CallReportQuery(CallFilter filter);
[[nodiscard]] std::string PhoneBookReportQuery(PhoneRange range);

/// The to-do items or appointments of those days, both included.
[[nodiscard]] std::string ToDoReportQuery(const Days& days);
[[nodiscard]] std::string AppointmentReportQuery(const Days& days);

/// One contact's records of one kind in those days, on a relation from the phone book.
[[nodiscard]] std::string ProfileReportQuery(ProfileList list, RecordNumber contact, const Days& days);

/// What was selected, in words, for under a report's title.
[[nodiscard]] QString CallReportSubtitle(const CallFilter& filter);
[[nodiscard]] QString PhoneBookReportSubtitle(const PhoneRange& range);
[[nodiscard]] QString PeriodSubtitle(const Days& days);

} // namespace zeb
