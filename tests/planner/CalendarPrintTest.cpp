/*
 * Prints the month, the week and the time chart through the calendars' services and reads the
 * words of the finished pages back from the fixture's printer. Those tests share one path: fill
 * the document, read the period's entries, call a print service, then take the pages. The two
 * layout tests use neither printer nor document; they build entries by hand and examine the Report
 * objects that MonthPrint and WeekPrint return, where lines can be counted and positions compared.
 */
#include "planner/CalendarFixture.h"
#include "planner/CalendarPrint.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

struct CalendarPrinting : CalendarFixture {
    // Reads March 2027 whatever month is printed, so a test that prints another month hands over
    // entries from outside its page.
    PeriodEntries Month() { return ReadPeriod(document, CDateStr(2027, 3, 1), CDateStr(2027, 3, 31)); }
};

TEST_F(CalendarPrinting, AMonthIsOneWallCalendarPage) {
    FillBusyMonth();
    calendars->Services().printMonth(CDateStr(2027, 3, 15), Month(), nullptr);
    const QStringList pages = printer.TakePages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* text : {"March 2027", "Sunday", "Saturday", "St. Patrick's Day", "Staff meeting 15",
                             "09:00a-09:30a:", "Send the invoices", " ..."})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    // The busy day shows what fits and then says that there is more.
    EXPECT_TRUE(pages[0].contains("Busy hour 8"));
    // Hours 8 and 19 lie on either side of the cut, so the pair shows that early entries stay and
    // late ones are dropped.
    EXPECT_FALSE(pages[0].contains("Busy hour 19"));
    EXPECT_TRUE(messages.Take().isEmpty());
}

TEST_F(CalendarPrinting, AWeekIsATableOfItsDays) {
    FillBusyMonth();
    // The 21st is the last day of the period read below, so finding this entry proves that the end
    // date is included. Its "C" becomes the "x" before the time.
    AddAppointment("20270321", "10:00", "11:00", "Sunday brunch", "C");
    // The service gets the Wednesday, yet the heading must name the whole week from Monday to
    // Sunday.
    calendars->Services().printWeek(
        CDateStr(2027, 3, 17), ReadPeriod(document, CDateStr(2027, 3, 15), CDateStr(2027, 3, 21)), nullptr);
    const QStringList pages = printer.TakePages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* text : {"Mar 15, 2027 to Mar 21, 2027", "Appointment List", "ToDo List", "Date",
                             "Wednesday", "St. Patrick's Day", "08:15a-08:45a Busy hour 8",
                             "x 10:00a-11:00a Sunday brunch", "Call back the bank"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
}

TEST_F(CalendarPrinting, TheTimeChartPrintsItsWeek) {
    FillBusyMonth();
    const CDateStr monday(2027, 3, 15);
    calendars->Services().printChart(monday, ReadChartWeek(document, monday), nullptr);
    const QStringList pages = printer.TakePages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* text : {"Appointment Time Chart for", "Mar 15, 2027 to Mar 21, 2027", "Time", "Sunday",
                             "12:00a-01:00a", "11:00p-12:00a"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
}

TEST_F(CalendarPrinting, AnEmptyMonthInLandscapeStillHasItsGrid) {
    printer.hasDefault = false;
    printer.orientation = QPageLayout::Landscape;
    // February 2015 begins on a Sunday and has 28 days, so weeks that start on Sunday fill exactly
    // four rows, the fewest a month can need.
    calendars->Services().printMonth(CDateStr(2015, 2, 1), Month(), nullptr);
    const QSizeF paper = printer.PaperSize();
    EXPECT_GT(paper.width(), paper.height());
    const QStringList pages = printer.TakePages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("February 2015"));
    EXPECT_TRUE(pages[0].contains("28"));
}

TEST_F(CalendarPrinting, AnEnvelopeIsRefused) {
    printer.hasDefault = false;
    printer.paper = QPageSize(QPageSize::Envelope10);
    calendars->Services().printWeek(CDateStr(2027, 3, 15), {}, nullptr);
    // With no default printer the user is asked once; the refusal follows that answer without a
    // second question.
    EXPECT_EQ(printer.timesAsked, 1);
    EXPECT_TRUE(printer.TakePages().isEmpty());
    EXPECT_EQ(messages.Take(), QStringList{"Unable to print this Report using current Paper Size, Please "
                                           "setup printer using Letter Pager Size and try again."});
}

TEST(CalendarPrintLayout, LetterPortraitGivesTwelveLinesADayInAFiveRowMonth) {
    // Each day of a five-row month has room for twelve lines; the thirteenth entry becomes " ...".
    PeriodEntries entries;
    // Twenty entries are well over the limit, so the room in the day decides the count, not the
    // number of entries.
    for (int index = 0; index < 20; ++index) {
        Numbered<ToDoEntry> toDo;
        toDo.date = CDateStr(2027, 3, 10);
        toDo.description = QString("Task %1").arg(index);
        entries.toDos.push_back(toDo);
    }
    const Report report = MonthPrint(CDateStr(2027, 3, 1), entries, CalendarPrintLook{});
    int tasks = 0;
    for (const ReportObject& object : report.title.front().objects) {
        if (const auto* text = std::get_if<TextContent>(&object.content)) {
            // Both front() calls need every text to have a paragraph with at least one piece. A
            // first piece that is not a string gives null and is not counted, and neither is the "
            // ..." line.
            const auto* words = std::get_if<QString>(&text->paragraphs.front().front());
            tasks += words && words->startsWith("Task");
        }
    }
    EXPECT_EQ(tasks, 12);
}

TEST(CalendarPrintLayout, NoTextOfADayCrossesIntoTheNext) {
    PeriodEntries entries;
    // Every day gets two long texts, so no column can pass because it is empty.
    for (int day = 1; day <= 31; ++day) {
        Numbered<AppointmentEntry> appointment;
        appointment.date = CDateStr(2027, 3, day);
        appointment.description = "Quarterly planning with the whole regional sales team";
        entries.appointments.push_back(appointment);
        Numbered<ToDoEntry> toDo;
        toDo.date = appointment.date;
        toDo.description = "Send the signed contract back to the solicitors";
        entries.toDos.push_back(toDo);
    }
    // The list holds its own copies of both reports until the loop ends, so the reference to the
    // objects stays valid.
    for (const Report& report : {MonthPrint(CDateStr(2027, 3, 1), entries, CalendarPrintLook{}),
                                 WeekPrint(CDateStr(2027, 3, 1), entries, CalendarPrintLook{})}) {
        const auto& objects = report.title.front().objects;
        std::vector<QRect> columnLines;
        for (const ReportObject& object : objects) {
            // A line whose box has no width is vertical: it separates two columns.
            if (std::holds_alternative<LineContent>(object.content) && object.box.width() == 0)
                columnLines.push_back(object.box);
        }
        // Without any column line the checks below would pass with nothing compared.
        ASSERT_FALSE(columnLines.empty());
        for (const ReportObject& object : objects) {
            if (!std::holds_alternative<TextContent>(object.content))
                continue;
            const QRect& text = object.box;
            for (const QRect& line : columnLines) {
                // Only lines at the height of the text matter. The comparisons are strict, so a
                // text from 100 to 120 is not beside a line that starts at 120, and a text may
                // also begin or end exactly on a line.
                const bool besideIt = text.top() < line.bottom() && line.top() < text.bottom();
                EXPECT_FALSE(besideIt && text.left() < line.left() && line.left() < text.right())
                    << "text at " << text.left() << ", " << text.top() << " crosses " << line.left();
            }
        }
    }
}

} // namespace
} // namespace zeb
