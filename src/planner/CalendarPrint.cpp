/*
 * Lays out a month as a one-page report with a grid of weeks, Sunday first, and the appointments
 * and to-do items in their days. MonthPrint sets up the page, derives the measures of the grid
 * from the space left, and then has a CMonthDay fill the cell of each day. Positions are relative
 * to one report area, with the title above 500, the weekday names from there to 750 and the weeks
 * below. The helpers in the print namespace hold the page, style and heading choices that don't
 * depend on the month grid.
 */
#include "planner/CalendarPrint.h"

#include "planner/CalendarPainting.h"
#include "widgets/Look.h"
#include "widgets/Months.h"

namespace zeb {
namespace print {

// Sets paper and margins and returns the space between them. It also adds the title area, which
// MonthPrint then takes with front(), so it has to run before any drawing.
Page StartPage(Report& report, const CalendarPrintLook& look) {
    const QSize paper = look.paper.paper;
    const bool portrait = look.paper.portrait;
    // The paper size is given upright, so landscape swaps width and height.
    report.pageSize = portrait ? paper : paper.transposed();
    report.margins = portrait ? QMargins(350, 500, 350, 350) : QMargins(500, 500, 500, 500);
    report.title.emplace_back();
    // The 500 taken off the height is the top margin, which is the same in both orientations.
    return {report.pageSize.width() - report.margins.left() - report.margins.right(),
            report.pageSize.height() - report.margins.bottom() - 500, portrait};
}

Styles StylesOf(const CalendarPrintLook& look, double plainPoints, Typeface holidayFace) {
    // Without colour the tints become black, so weight, slant and size are left to tell the styles
    // apart.
    const auto tinted = [&](QColor color) { return look.inColor ? color : QColor(Qt::black); };
    const QColor navy = tinted(color::Navy);
    const QColor red = tinted(color::Red);
    return {
        .plain = {Typeface::Sans, plainPoints},
        .title = {Typeface::Sans, 14, true, false, navy},
        .number = {Typeface::Sans, 14, true, false, navy},
        .sundayNumber = {Typeface::Sans, 14, true, false, red},
        .holiday = {holidayFace, 8, false, true, red},
        .heading = {Typeface::Sans, 10, true, false, navy},
        .sundayHeading = {Typeface::Sans, 10, true, false, red},
    };
}

void AddHeadingPictures(ReportArea& area, const CalendarPrintLook& look, int left, int right, int top) {
    // The picture source is optional; without one the headings print as text alone.
    if (!look.pictures)
        return;
    const QString suffix = look.inColor ? "CLR" : "BNW";
    area.AddPicture({left, top, 1800, 490}, look.pictures("PIC" + suffix + "1.BMP", "heading-left.svg"));
    area.AddPicture({right, top, 1800, 490}, look.pictures("PIC" + suffix + "2.BMP", "heading-right.svg"));
}

QString DayNumberText(const CDateStr& day, bool padded) {
    const QString number = QString::number(day.Day());
    // With padding, 5 becomes "5 " while 12 stays as it is.
    return padded && number.size() == 1 ? number + " " : number;
}

} // namespace print

namespace {

using namespace print;

// The index is the grid column, so Sunday must stay first to match `cell % 7`.
constexpr const char* SundayFirst[]{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

struct MonthGeometry {
    int height;
    int width;
    int lineHeight;
    int rows;
    int rowHeight;
    int columnWidth;
    int lineCount; ///< Entry lines in a day's cell.
};

// Integer divisions fit the grid to the page. An upright page with 7500 x 9500 usable gives a grid
// of 7000 x 8500 and columns of 1000; five weeks give rows of (8500 - 750) / 5 = 1550 and (1550 -
// 220) / 110 - 1 = 11 entry lines. The line taken off is where IsFull writes " ...".
MonthGeometry MonthGeometryOf(const Page& page, const CDateStr& first) {
    MonthGeometry month{};
    month.height = page.usableHeight - (page.portrait ? 1000 : 500);
    month.width = page.usableWidth - (page.portrait ? 500 : 750);
    month.lineHeight = page.portrait ? 110 : 120;
    month.rows = WeekRowsInMonth(first);
    month.rowHeight = (month.height - 750) / month.rows;
    month.columnWidth = month.width / 7;
    month.lineCount = (month.rowHeight - 220) / month.lineHeight - 1;
    return month;
}

/// The marker pictures, read once for the page.
struct Markers {
    std::optional<CReportPicture> appointment, appointmentDone, toDo, toDoDone;
};

Markers MarkersOf(const CalendarPrintLook& look) {
    // Without a picture source the four markers stay empty, and AddMarker passes the empty value
    // on.
    if (!look.pictures)
        return {};
    const QString suffix = look.inColor ? "CLR.BMP" : "BNW.BMP";
    return {look.pictures("APP" + suffix, "marker-appointment.svg"),
            look.pictures("APPX" + suffix, "marker-appointment-done.svg"),
            look.pictures("TODO" + suffix, "marker-todo.svg"),
            look.pictures("TODOX" + suffix, "marker-todo-done.svg")};
}

// Writes one day's cell from top to bottom. Appointments and to-do items share m_line, the next
// free line, and m_full, which stays set once the " ..." is out. It keeps references to the area,
// geometry and styles, so these must outlive it.
class CMonthDay {
public:
    /// Where the text behind a marker starts. It ends short of the grid line, as the others do.
    static constexpr int MarkedIndent = 120;

    CMonthDay(ReportArea& area, const MonthGeometry& month, const Styles& styles, int x, int row)
        : m_area(area), m_month(month), m_styles(styles), m_x(x), m_top(row * month.rowHeight) {}

    /// The day's number, and its holiday beside it.
    void AddHeading(const CDateStr& day, CountryCode country, bool sunday) {
        m_area.AddText({m_x + 40, 760 + m_top, 300, 300}, DayNumberText(day, true),
                       sunday ? m_styles.sundayNumber : m_styles.number);
        if (const QString holiday = GetHolidayName(day.AsLong(), country); !holiday.isEmpty())
            m_area.AddText({m_x + 260, 770 + m_top, m_month.columnWidth - 265, 250}, holiday,
                           m_styles.holiday, Justification::Center);
    }

    /// False once the day's cell is full, after its " ...".
    bool AddAppointment(const AppointmentEntry& entry, const Markers& markers) {
        if (IsFull())
            return false;
        AddMarker(entry.completed ? markers.appointmentDone : markers.appointment);
        AddLine(MarkedIndent, m_month.columnWidth - MarkedIndent - 40, CalendarTimes(entry) + ":");
        // An appointment takes two lines, and the cell may fill up between them. With 11 lines and
        // m_line at 10, the times go on the last line, then IsFull writes " ..." where the
        // description would have been.
        return !IsFull() && AddLine(0, m_month.columnWidth - 40, "  " + entry.description);
    }

    bool AddToDo(const ToDoEntry& entry, const Markers& markers) {
        if (IsFull())
            return false;
        AddMarker(entry.completed ? markers.toDoDone : markers.toDo);
        // This returns true even when the item used the last line, so " ..." appears only if a
        // further entry is tried.
        return AddLine(MarkedIndent, m_month.columnWidth - MarkedIndent - 40, entry.description);
    }

private:
    // Entry lines start 270 below the top of the cell, which lies at 750 + m_top; the space
    // between holds the day number and holiday.
    [[nodiscard]] int LineY() const { return 1020 + m_top + m_line * m_month.lineHeight; }

    // More than a test: the first call that finds no line left also prints the " ...". Later calls
    // return early, so it is printed once.
    bool IsFull() {
        if (m_full || m_line < m_month.lineCount)
            return m_full;
        m_area.AddText({m_x, 990 + m_top + m_line * m_month.lineHeight, m_month.columnWidth - 40,
                        m_month.lineHeight + 10},
                       " ...", m_styles.plain);
        m_full = true;
        return true;
    }

    void AddMarker(const std::optional<CReportPicture>& marker) {
        m_area.AddPicture({m_x + 15, LineY() + 10, m_month.lineHeight - 25, m_month.lineHeight - 25}, marker);
    }

    bool AddLine(int indent, int width, const QString& text) {
        // The box is 10 higher than the line step, so neighbouring lines overlap slightly.
        m_area.AddText({m_x + indent, LineY(), width, m_month.lineHeight + 10}, text, m_styles.plain);
        ++m_line;
        return true;
    }

    ReportArea& m_area;
    const MonthGeometry& m_month;
    const Styles& m_styles;
    int m_x;
    int m_top;
    int m_line = 0;
    bool m_full = false;
};

void AddMonthGrid(ReportArea& area, const MonthGeometry& month, const Styles& styles, const QString& title) {
    area.AddFrame({0, 0, month.width, month.height}, Stroke{3});
    for (int k = 1; k < 7; ++k)
        area.AddLine(Qt::Vertical, {k * month.columnWidth, 505}, month.height - 510);
    area.AddLine(Qt::Horizontal, {10, 500}, month.width - 20);
    // The first line closes the row of weekday names; the last week needs none below it, as the
    // frame ends there.
    for (int k = 0; k < month.rows; ++k)
        area.AddLine(Qt::Horizontal, {10, 750 + k * month.rowHeight}, month.width - 20);
    // The 1820 kept free on both sides clears the heading pictures, which are 1800 wide and set 5
    // in from the edges.
    area.AddText({1820, 150, month.width - 3640, 333}, title, styles.title, Justification::Center);
    for (int k = 0; k < 7; ++k) {
        area.AddText({k * month.columnWidth + 20, 550, month.columnWidth - 40, 200}, SundayFirst[k],
                     k == 0 ? styles.sundayHeading : styles.heading, Justification::Center);
    }
}

void AddMonthDay(ReportArea& area, const MonthGeometry& month, const Styles& styles, CountryCode country,
                 const Markers& markers, const CDateStr& day, const PeriodEntries& entries) {
    // Cells count from the Sunday of the first week: cell 9 is column 2, Tuesday, in row 1, the
    // second week.
    const int cell = CellOfDate(day);
    CMonthDay lines(area, month, styles, cell % 7 * month.columnWidth, cell / 7);
    lines.AddHeading(day, country, cell % 7 == 0);
    for (const auto* entry : entries.AppointmentsOn(day)) {
        if (!lines.AddAppointment(*entry, markers))
            break;
    }
    // This loop runs even after the appointments filled the cell; AddToDo then refuses the first
    // item, and no second " ..." is printed.
    for (const auto* entry : entries.ToDosOn(day)) {
        if (!lines.AddToDo(*entry, markers))
            break;
    }
}

} // namespace

Report MonthPrint(const CDateStr& date, const PeriodEntries& entries, const CalendarPrintLook& look) {
    Report report;
    const Page page = StartPage(report, look);
    const CDateStr first = FirstOfMonth(date);
    const MonthGeometry month = MonthGeometryOf(page, first);
    // The plain text is a point smaller upright, where the entry lines are 110 apart instead of
    // 120.
    const Styles styles = StylesOf(look, page.portrait ? 7 : 8, Typeface::Serif);
    ReportArea& area = report.title.front();
    area.height = month.height;
    AddMonthGrid(area, month, styles, MonthTitle(first));
    const Markers markers = MarkersOf(look);
    // Stops at the change of month, or at an invalid day should the calendar's range end within
    // the month.
    for (CDateStr day = first; day.IsValid() && day.Month() == first.Month(); day.NextDay())
        AddMonthDay(area, month, styles, look.country, markers, day, entries);
    AddHeadingPictures(area, look, 5, month.width - 1805, 5);
    return report;
}

} // namespace zeb
