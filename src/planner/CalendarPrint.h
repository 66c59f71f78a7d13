#pragma once

#include "planner/CalendarDays.h"
#include "planner/Holidays.h"
#include "printing/PrinterSettings.h"
#include "printing/Report.h"

#include <functional>
#include <optional>

// The pages of the monthly and weekly calendars and of the time chart, built in code. All lengths are
// in thousandths of an inch.

namespace zeb {

/// A picture by the file name that the user may put in the data folder, and the drawing that ships.
using PictureSource =
    std::function<std::optional<CReportPicture>(const QString& fileName, const QString& drawing)>;

struct CalendarPrintLook {
    PrinterSettings paper;
    bool inColor = false; ///< Otherwise every text is black and the pictures grey.
    CountryCode country = CountryCode::UnitedStates;
    PictureSource pictures;
};

/// A wall-calendar page of the month that holds `date`: every day with its holiday, appointments and
/// to-do items, as many as its cell holds, then " ...".
[[nodiscard]] Report MonthPrint(const CDateStr& date, const PeriodEntries& entries,
                                const CalendarPrintLook& look);

/// The week that holds `date` as a table of its days, with their appointments and to-do items.
[[nodiscard]] Report WeekPrint(const CDateStr& date, const PeriodEntries& entries,
                               const CalendarPrintLook& look);

/// The time chart of the week that starts on `monday`.
[[nodiscard]] Report ChartPrint(const CDateStr& monday, const ChartWeek& week, const CalendarPrintLook& look);

/// What the three share.
namespace print {

/// The usable width and height of the page, from which the layouts are reckoned.
struct Page {
    int usableWidth = 0;
    int usableHeight = 0;
    bool portrait = true;
};

/// A report of one area on the paper of `look`, and the room it gives.
[[nodiscard]] Page StartPage(Report& report, const CalendarPrintLook& look);

/// The styles, in colour only when the look asks for it. The month names its holidays in a serif face.
struct Styles {
    ReportStyle plain;
    ReportStyle title;
    ReportStyle number;
    ReportStyle sundayNumber;
    ReportStyle holiday;
    ReportStyle heading;
    ReportStyle sundayHeading;
};
[[nodiscard]] Styles StylesOf(const CalendarPrintLook& look, double plainPoints,
                              Typeface holidayFace = Typeface::Sans);

/// The pictures at the two ends of the title.
void AddHeadingPictures(ReportArea& area, const CalendarPrintLook& look, int left, int right, int top);

/// "5" for the 5th; with `padded`, "5 ".
[[nodiscard]] QString DayNumberText(const CDateStr& day, bool padded);

} // namespace print

} // namespace zeb
