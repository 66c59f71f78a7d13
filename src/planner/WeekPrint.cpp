/*
 * Lays a week out on a report page, either as a table with a row for each day or as a chart with a
 * column for each day. WeekPrint() and ChartPrint() both start the page, take the frame's measures
 * from WeekGeometryOf() and put everything into the report's first title area. The grid functions
 * and the code that places entries share fixed offsets, such as 850 for the line under the
 * headings, so both must change together.
 */
#include "planner/CalendarPrint.h"
#include "planner/TimeChart.h"

// The two pages of a week: the table of its days, and the time chart.

namespace zeb {
namespace {

using namespace print;

constexpr const char* MondayFirst[]{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                    "Friday", "Saturday", "Sunday"};
constexpr int MostLinesOfDay = 19;
constexpr int WeekLineHeight = 120;

/// Lists one kind of entry of a day, at most `lineCount` lines, the last " ..." when there are more.
class CWeekColumn {
public:
    // The area and the style are kept by reference and must outlive the column.
    CWeekColumn(ReportArea& area, const ReportStyle& style, int x, int width, int top, int lineCount)
        : m_area(area), m_style(style), m_x(x), m_width(width), m_top(top), m_lineCount(lineCount) {}

    // Returns false once the column is full, after writing the dots. With a lineCount of 3, the
    // fourth call writes them below the third line. m_line then stays as it is, so another call
    // would write the dots again in the same place.
    bool Add(bool completed, const QString& text) {
        if (m_line == m_lineCount) {
            m_area.AddText({m_x, m_top + 840 + WeekLineHeight * m_line, m_width, 130}, "  ...", m_style);
            return false;
        }
        m_area.AddText({completed ? m_x - 20 : m_x, m_top + 870 + WeekLineHeight * m_line, m_width, 130},
                       (completed ? "x " : "  ") + text, m_style);
        ++m_line;
        return true;
    }

private:
    ReportArea& m_area;
    const ReportStyle& m_style;
    int m_x, m_width, m_top, m_lineCount;
    int m_line = 0;
};

/// Where a week goes on the page, as a table or as a chart: the frame's height and width, and for the
/// table where the to-do column starts and how high a day's row is.
struct WeekGeometry {
    int height;
    int width;
    int toDoX;
    int rowHeight;
    int lineCount; ///< Entry lines of each kind in a day's row.
};

WeekGeometry WeekGeometryOf(const Page& page) {
    WeekGeometry week{};
    week.height = page.usableHeight - (page.portrait ? 1100 : 600);
    week.width = page.usableWidth - (page.portrait ? 600 : 850);
    // What is left beside the 1000 units of the date column is split two to one. A width of 7000
    // gives 5000, so appointments get 4000 units and to-do items 2000.
    week.toDoX = (1000 - week.width) / 3 + week.width;
    // The 750 units are the part of the frame above the first row: the frame starts at 100 and the
    // row at 850. Rounding leaves up to 6 units below Sunday.
    week.rowHeight = (week.height - 750) / 7;
    // One line fewer than would fit is used, which leaves room for the dots. A row of 1000 units
    // gives 1040 / 120 - 1 = 7 lines; in the first row the dots then end at 1810, above the next
    // line at 1850.
    week.lineCount = std::min((week.rowHeight + 40) / WeekLineHeight - 1, MostLinesOfDay);
    return week;
}

QString WeekTitle(const CDateStr& monday) {
    return monday.Format("MMM DD, CCYY") + " to " + CDateStr(monday.PlusDays(6)).Format("MMM DD, CCYY");
}

void AddWeekGrid(ReportArea& area, const WeekGeometry& week, const Styles& styles, const QString& title) {
    area.AddFrame({100, 100, week.width, week.height}, Stroke{3});
    // The inner lines stop 10 units short of the frame: this one ends at height + 90, and the
    // frame at height + 100.
    area.AddLine(Qt::Vertical, {1100, 610}, week.height - 520);
    area.AddLine(Qt::Vertical, {week.toDoX + 100, 610}, week.height - 520);
    area.AddLine(Qt::Horizontal, {110, 600}, week.width - 20);
    for (int k = 0; k < 7; ++k)
        area.AddLine(Qt::Horizontal, {110, 850 + k * week.rowHeight}, week.width - 20);
    area.AddText({1150, 650, 1800, 200}, "Appointment List", styles.heading);
    area.AddText({week.toDoX + 150, 650, 1800, 200}, "ToDo List", styles.heading);
    area.AddText({450, 650, 500, 200}, "Date", styles.heading);
    // The title's box leaves 1820 units free inside the frame on either side, so centring in the
    // box also centres the title in the frame.
    area.AddText({1920, 250, week.width - 3640, 333}, title, styles.title, Justification::Center);
}

/// Day `k` of the week, 0 for Monday: its name, number and holiday, then its entries.
void AddWeekDay(ReportArea& area, const WeekGeometry& week, const Styles& styles,
                const CalendarPrintLook& look, const CDateStr& day, int k, const PeriodEntries& entries) {
    const int top = k * week.rowHeight;
    // A fifth of the row, despite the name: the space left above the day's name.
    const int quarter = week.rowHeight / 5;
    const bool sunday = k == 6;
    area.AddText({110, top + quarter + 850, 970, 200}, MondayFirst[k],
                 sunday ? styles.sundayHeading : styles.heading, Justification::Center);
    area.AddText({110, top + quarter + 1010, 970, 350}, DayNumberText(day, false),
                 sunday ? styles.sundayNumber : styles.number, Justification::Center);
    // The height makes the holiday's box end exactly on the next day's line, at top + rowHeight +
    // 850, since `quarter` cancels out.
    if (const QString holiday = GetHolidayName(day.AsLong(), look.country); !holiday.isEmpty())
        area.AddText({110, top + quarter + 1220, 970, week.rowHeight - quarter - 370}, holiday,
                     styles.holiday, Justification::Center);
    // The two kinds are counted apart, so a full appointment list takes no lines from the to-do
    // items. Each column ends 50 units before the line to its right.
    CWeekColumn appointments(area, styles.plain, 1150, week.toDoX - 1100, top, week.lineCount);
    for (const auto* entry : entries.AppointmentsOn(day)) {
        if (!appointments.Add(entry->completed, CalendarTimes(*entry) + " " + entry->description))
            break;
    }
    CWeekColumn toDos(area, styles.plain, week.toDoX + 150, week.width - week.toDoX - 100, top,
                      week.lineCount);
    for (const auto* entry : entries.ToDosOn(day)) {
        if (!toDos.Add(entry->completed, entry->description))
            break;
    }
}

/// The time chart's frame, its lines of days and hours, and their names.
void AddChartGrid(ReportArea& area, const WeekGeometry& page, const Styles& styles, const CDateStr& monday) {
    const ReportStyle title{Typeface::Sans, 12, true};
    // The 24 hours fill the frame from 850 down to its bottom edge.
    const int hours = page.height - 750;
    const int rowHeight = hours / 24;
    const int columnWidth = (page.width - 1000) / 7;
    area.AddFrame({100, 100, page.width, page.height}, Stroke{3});
    for (int k = 0; k < 7; ++k)
        area.AddLine(Qt::Vertical, {1100 + k * columnWidth, 610}, page.height - 520);
    area.AddLine(Qt::Horizontal, {110, 600}, page.width - 20);
    for (int k = 0; k < 24; ++k)
        area.AddLine(Qt::Horizontal, {110, 850 + hours * k / 24}, page.width - 20);
    area.AddText({1920, 150, page.width - 3640, 200}, "Appointment Time Chart for", title,
                 Justification::Center);
    area.AddText({1920, 350, page.width - 3640, 200}, WeekTitle(monday), title, Justification::Center);
    for (int hour = 0; hour < 24; ++hour)
        area.AddText({110, 850 + rowHeight * hour + rowHeight / 3, 980, 140}, HourLabel(hour), styles.plain,
                     Justification::Center);
    area.AddText({450, 650, 500, 200}, "Time", styles.plain);
    for (int k = 0; k < 7; ++k)
        area.AddText({1100 + k * columnWidth, 660, columnWidth - 20, 200}, MondayFirst[k], styles.plain,
                     Justification::Center);
}

} // namespace

Report WeekPrint(const CDateStr& date, const PeriodEntries& entries, const CalendarPrintLook& look) {
    Report report;
    // StartPage() goes first: the geometry comes from the page it returns, and front() needs an
    // area that exists.
    const WeekGeometry week = WeekGeometryOf(StartPage(report, look));
    const CDateStr monday = MondayOf(date);
    const Styles styles = StylesOf(look, 8);
    ReportArea& area = report.title.front();
    area.height = week.height + 100;
    AddWeekGrid(area, week, styles, WeekTitle(monday));
    for (int k = 0; k < 7; ++k)
        AddWeekDay(area, week, styles, look, CDateStr(monday.PlusDays(k)), k, entries);
    AddHeadingPictures(area, look, 105, week.width - 1705, 105);
    return report;
}

// `monday` only feeds the title, while the columns take week[0] to week[6] as they come, so both
// must be of the same week and start on Monday.
Report ChartPrint(const CDateStr& monday, const ChartWeek& week, const CalendarPrintLook& look) {
    Report report;
    const WeekGeometry page = WeekGeometryOf(StartPage(report, look));
    ReportArea& area = report.title.front();
    area.height = page.height + 100;
    AddChartGrid(area, page, StylesOf(look, 9), monday);
    AddHeadingPictures(area, look, 105, page.width - 1705, 105);
    // Without a picture source `bar` is empty, yet AddPicture() is still called for each entry.
    const auto bar = look.pictures
                         ? look.pictures(look.inColor ? "PICCLR3.BMP" : "PICBNW3.BMP", "chart-bar.svg")
                         : std::nullopt;
    const int hours = page.height - 750;
    const int columnWidth = (page.width - 1000) / 7;
    for (int k = 0; k < 7; ++k) {
        for (const ChartBar& entry : week[k]) {
            // Start and end count minutes from midnight, scaled to the height of the 24 hours in
            // 64 bits so that the product cannot overflow. With 4800 units, 540 to 600 gives a top
            // of 852 + 1800 = 2652 and a length of 201. The added 1 keeps an entry of no length
            // visible.
            const int top = 852 + static_cast<int>(std::int64_t{entry.start} * hours / 1440);
            const int length = static_cast<int>(std::int64_t{entry.end - entry.start} * hours / 1440) + 1;
            area.AddPicture({1105 + k * columnWidth, top, columnWidth - 10, length}, bar);
        }
    }
    return report;
}

} // namespace zeb
