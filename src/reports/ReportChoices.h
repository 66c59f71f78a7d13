#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/Queries.h"

#include <QString>

namespace zeb {

class CClock;

/// How detailed a list report is. The to-do and appointment reports have no `Medium`: their second
/// layout is the `Details`.
enum class ReportVariant { Summary, Medium, Details };

/// The days of a report, as the period buttons of its dialog set them.
enum class Period { Day, Week, Month, Year, Range };

struct Days {
    CDateStr first;
    CDateStr last;

    bool operator==(const Days&) const = default;
};

/// The days that a preset of the period buttons gives around `today`: the day, its week from Sunday to
/// Saturday, its month or its year. `Range` gives `chosen` back.
[[nodiscard]] Days PeriodDays(Period period, const CDateStr& today, const Days& chosen);

/// What the phone-book report dialog remembers between openings.
struct PhoneBookReportChoices {
    int kind = 0; ///< 0 to 2 a `ReportVariant`, 3 envelopes.
    PhoneOrder sort = PhoneOrder::LastName;
    PhoneRange range;
    bool businessAddress = false; ///< For the envelopes; every opening starts with home addresses.

    static constexpr int Envelopes = 3;
};

/// A time of day or a length of time, as the call-log dialog edits them.
struct ClockTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    auto operator<=>(const ClockTime&) const = default;
};

struct CallReportChoices {
    ReportVariant variant = ReportVariant::Summary;
    CallOrder sort = CallOrder::LastName;
    CallFilter filter;
    ClockTime shortest{0, 0, 10};
    ClockTime longest{0, 15, 0};
    Days days;
    ClockTime firstTime;
    ClockTime lastTime{23, 59, 0};
    Period period = Period::Day;
};

struct PeriodReportChoices {
    ReportVariant variant = ReportVariant::Summary;
    Period period = Period::Day;
    Days days;
};

enum class DailyList { Calls, ToDos, Appointments };

struct DailyReportChoices {
    DailyList list = DailyList::Calls;
    bool isChosenDay = false; ///< Otherwise the report is of today.
    CDateStr day;
};

enum class ProfileList { Calls, ToDos, Appointments };

struct ProfileReportChoices {
    ProfileList list = ProfileList::Calls;
    Period period = Period::Day;
    Days days;
};

/// Whether a report goes to the preview window or to the printer.
enum class Output { Screen, Printer };

} // namespace zeb
