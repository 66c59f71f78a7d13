/*
 * Opens the monthly, weekly and yearly calendars and the time chart as real widgets, drives them
 * with clicks, keys and accessibility calls, and checks which day or appointment comes out. For
 * the calendars a test queues one script for each dialog it expects and then calls Run; a switch
 * button pressed in one script leads to the dialog of the next. The day a calendar ends on arrives
 * through the DayChosen signal and is collected in `chosen`, which keeps growing over the runs of
 * one test. The time chart tests own their dialog instead and read what it asked for from the
 * fixture's `edited` and `added`.
 */
#include "planner/CalendarFixture.h"
#include "planner/MiniMonth.h"
#include "planner/MonthCells.h"
#include "planner/MonthViewDlg.h"
#include "planner/TimeChart.h"
#include "planner/TimeChartDlg.h"
#include "planner/WeekBoxes.h"
#include "planner/WeekViewDlg.h"
#include "planner/YearViewDlg.h"
#include "widgets/Look.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zeb {
namespace {

struct CalendarWindows : CalendarFixture {
    CalendarWindows() {
        // The base fixture is complete before this body runs, so `calendars` can already be
        // connected.
        QObject::connect(calendars.get(), &CCalendars::DayChosen,
                         [this](const CDateStr& day) { chosen.push_back(day); });
    }

    /// Runs the calendars until every script has run.
    void Run(CalendarSwitch calendar, int dialogs) {
        // The count starts again with each run, but `chosen` does not, so a test with several runs
        // compares the days of all of them at its end.
        opened = 0;
        calendars->ShowCalendar(calendar);
        // qWaitFor keeps events running, so dialogs that open later still meet their scripts. If
        // one never opens, the wait times out and the test fails instead of hanging. The count
        // must match exactly, so each script has to raise `opened` once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened == dialogs; }));
    }

    std::vector<CDateStr> chosen;
    int opened = 0;
};

TEST_F(CalendarWindows, EachSwitchOpensTheNextCalendarOnTheDateShown) {
    // All scripts have to be queued before Run, because the dialogs open while Run is working.
    dialogs.Expect<CMonthViewDlg>([&](CMonthViewDlg& month) {
        ++opened;
        EXPECT_EQ(month.Date(), CDateStr(2027, 3, 15));
        Click(month, "Next Month");
        EXPECT_TRUE(Labels(month).contains("April 2027"));
        Click(month, "Month"); // the calendar that is showing
        EXPECT_TRUE(month.isVisible());
        Click(month, "Week");
    });
    dialogs.Expect<CWeekViewDlg>([&](CWeekViewDlg& week) {
        ++opened;
        // April 11, 2027 is a Sunday and closes the week named in the next check, so a week runs
        // from Monday to Sunday here.
        EXPECT_EQ(week.Date(), CDateStr(2027, 4, 11));
        EXPECT_TRUE(Labels(week).contains("Apr 05, 27 To Apr 11, 27"));
        // The calendar must be a window of its own and not a child inside the one before it.
        EXPECT_EQ(QApplication::topLevelWidgets().count(&week), 1);
        Click(week, "Year");
    });
    dialogs.Expect<CYearViewDlg>([&](CYearViewDlg& year) {
        ++opened;
        EXPECT_EQ(year.Date(), CDateStr(2027, 4, 11));
        Click(year, "Next Year");
        EXPECT_TRUE(Labels(year).contains("2028"));
        Click(year, "Close");
    });
    Run(CalendarSwitch::Monthly, 3);
    // Neither switching nor stepping chooses a day, and Close ends the last calendar without one.
    EXPECT_TRUE(chosen.empty());
}

TEST_F(CalendarWindows, EnterEndsOnTheDateAndEscapeOnNothing) {
    dialogs.Expect<CWeekViewDlg>([&](CWeekViewDlg& week) {
        ++opened;
        Click(week, "Previous Week");
        QTest::keyClick(&week, Qt::Key_Return);
    });
    Run(CalendarSwitch::Weekly, 1);
    // One week back from March 15 is March 8, and Return reports the date the window has moved to.
    EXPECT_EQ(chosen, std::vector{CDateStr(2027, 3, 8)});
    dialogs.Expect<CYearViewDlg>([&](CYearViewDlg& year) {
        ++opened;
        QTest::keyClick(&year, Qt::Key_Escape);
    });
    Run(CalendarSwitch::Yearly, 1);
    // The one day left is from the first run; Escape has added nothing.
    EXPECT_EQ(chosen.size(), 1U);
}

TEST_F(CalendarWindows, ADoubleClickOnADayShowsIt) {
    FillBusyMonth();
    AddAppointment("20270322", "", "x", "Damaged times");
    // Eight blanks have the length of a date but name no day. All three calendars below must still
    // open with this record in the document.
    AddAppointment("        ", "10:00", "11:00", "No date");
    dialogs.Expect<CMonthViewDlg>([&](CMonthViewDlg& month) {
        ++opened;
        auto& cells = *month.findChild<CMonthCells*>();
        // Grabbing paints the cells, so the drawing code runs over the damaged record as well.
        EXPECT_FALSE(cells.grab().isNull());
        // The record with unreadable times still counts as one of the three on its day; the other
        // two come from FillBusyMonth.
        EXPECT_EQ(month.Entries().AppointmentsOn(CDateStr(2027, 3, 22)).size(), 3U);
        // Before the 1st and on the weekday names nothing happens.
        QTest::mouseDClick(&cells, Qt::LeftButton, {},
                           QPoint(5, cells.DayRect(CDateStr(2027, 3, 1)).center().y()));
        // Two pixels from the top is the row of weekday names. The x of 5 used above falls in the
        // Sunday column, which is empty in the first row because March 1, 2027 is a Monday.
        QTest::mouseDClick(&cells, Qt::LeftButton, {}, QPoint(cells.width() / 2, 2));
        // A double click that chose a day would have closed the window.
        EXPECT_TRUE(month.isVisible());
        QTest::mouseDClick(&cells, Qt::LeftButton, {}, cells.DayRect(CDateStr(2027, 3, 17)).center());
    });
    Run(CalendarSwitch::Monthly, 1);
    dialogs.Expect<CYearViewDlg>([&](CYearViewDlg& year) {
        ++opened;
        EXPECT_TRUE(year.Marked().contains(CDateStr(2027, 3, 17).AsLong()));
        EXPECT_FALSE(year.Marked().contains(CDateStr(2027, 3, 20).AsLong()));
        // The months are found in child order with January at 0, so index 5 is June.
        CMiniMonth& june = *year.findChildren<CMiniMonth*>().at(5);
        QTest::mouseDClick(&june, Qt::LeftButton, {}, june.DayRect(CDateStr(2027, 6, 30)).center());
    });
    Run(CalendarSwitch::Yearly, 1);
    dialogs.Expect<CWeekViewDlg>([&](CWeekViewDlg& week) {
        ++opened;
        auto& boxes = *week.findChild<CWeekBoxes*>();
        // Boxes count from Monday as 0, so box 6 is Sunday, March 21.
        QTest::mouseDClick(&boxes, Qt::LeftButton, {}, boxes.BoxRect(6).center());
    });
    Run(CalendarSwitch::Weekly, 1);
    EXPECT_EQ(chosen, (std::vector{CDateStr(2027, 3, 17), CDateStr(2027, 6, 30), CDateStr(2027, 3, 21)}));
}

TEST(MiniMonth, TodayHasAFrame) {
    CMiniMonth month;
    // A widget that was never shown does not have its hinted size yet, and DayRect and the grabbed
    // image must both refer to the same size.
    month.resize(month.sizeHint());
    const CDateStr today(2027, 3, 15);
    const auto framed = [&](const CDateStr& shown, const CDateStr& day) {
        month.SetMonth(shown, today);
        const QImage image = month.grab().toImage();
        const QRect cell = month.DayRect(day);
        // The middle of the left edge and the middle of the top edge must both be blue, so colour
        // on one side alone does not pass as a frame.
        return image.pixelColor(cell.left(), cell.center().y()) == color::Blue &&
               image.pixelColor(cell.center().x(), cell.top()) == color::Blue;
    };
    EXPECT_TRUE(framed(today, today));
    EXPECT_FALSE(framed(today, CDateStr(2027, 3, 16)));
    // March 15 of another year has the same day and month, so only a comparison of the full date
    // leaves it without a frame.
    EXPECT_FALSE(framed(CDateStr(2028, 3, 1), CDateStr(2028, 3, 15)));
}

TEST_F(CalendarWindows, TheArrowKeysMoveTheDayThatEnterShows) {
    dialogs.Expect<CMonthViewDlg>([&](CMonthViewDlg& month) {
        ++opened;
        auto& cells = *month.findChild<CMonthCells*>();
        // The cells have the focus without a click, so the arrow keys work as soon as the window
        // opens.
        EXPECT_EQ(month.focusWidget(), &cells);
        // Down moves seven days and Right one: March 15 becomes 22, 29 and then 30, still in
        // March. The Down after that lands on April 6 and turns the page.
        QTest::keyClick(&cells, Qt::Key_Down);
        QTest::keyClick(&cells, Qt::Key_Down);
        QTest::keyClick(&cells, Qt::Key_Right);
        EXPECT_TRUE(Labels(month).contains("March 2027"));
        QTest::keyClick(&cells, Qt::Key_Down);
        EXPECT_TRUE(Labels(month).contains("April 2027"));
        QTest::keyClick(&cells, Qt::Key_Return);
    });
    Run(CalendarSwitch::Monthly, 1);
    dialogs.Expect<CWeekViewDlg>([&](CWeekViewDlg& week) {
        ++opened;
        auto& boxes = *week.findChild<CWeekBoxes*>();
        // A single click only makes the day current. Box 4 is Friday the 19th, Left goes to
        // Thursday the 18th, and Return chooses that.
        QTest::mouseClick(&boxes, Qt::LeftButton, {}, boxes.BoxRect(4).center());
        QTest::keyClick(&boxes, Qt::Key_Left);
        QTest::keyClick(&boxes, Qt::Key_Return);
    });
    Run(CalendarSwitch::Weekly, 1);
    dialogs.Expect<CYearViewDlg>([&](CYearViewDlg& year) {
        ++opened;
        const QList<CMiniMonth*> months = year.findChildren<CMiniMonth*>();
        EXPECT_EQ(year.focusWidget(), months.at(2));
        // The focused month is asked for again before each key, because the focus can move. The
        // day goes from March 15 to 22, 29, April 5 and April 6.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
            QTest::keyClick(year.focusWidget(), key);
        EXPECT_EQ(year.focusWidget(), months.at(3)) << "the keyboard follows the day into April";
        // Parts count from 0, so April 6 is part 5; -1 means that the day is not in that month.
        EXPECT_EQ(months.at(3)->CurrentPart(), 5);
        EXPECT_EQ(months.at(2)->CurrentPart(), -1);
        // Tab reaches the months as one: only the month of the day takes it.
        EXPECT_FALSE(months.at(2)->focusPolicy() & Qt::TabFocus);
        QTest::mouseClick(months.at(10), Qt::LeftButton, {},
                          months.at(10)->DayRect(CDateStr(2027, 11, 30)).center());
        // Right from November 30 crosses into December, index 11, where Return chooses December 1.
        QTest::keyClick(year.focusWidget(), Qt::Key_Right);
        EXPECT_EQ(year.focusWidget(), months.at(11));
        QTest::keyClick(year.focusWidget(), Qt::Key_Return);
    });
    Run(CalendarSwitch::Yearly, 1);
    EXPECT_EQ(chosen, (std::vector{CDateStr(2027, 4, 6), CDateStr(2027, 3, 18), CDateStr(2027, 12, 1)}));
}

/// The names and descriptions of the parts that a screen reader finds in `widget`.
std::vector<std::pair<QString, QString>> PartsHeard(QWidget& widget) {
    std::vector<std::pair<QString, QString>> heard;
    // Qt may return no interface. The loop then does not run and the list stays empty, which the
    // callers catch by checking its size first.
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&widget);
    for (int at = 0; whole && at < whole->childCount(); ++at) {
        QAccessibleInterface* part = whole->child(at);
        heard.emplace_back(part->text(QAccessible::Name), part->text(QAccessible::Description));
    }
    return heard;
}

/// Presses the part of `widget` called `name`, as a screen reader does.
void PressPart(QWidget& widget, const QString& name) {
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&widget);
    for (int at = 0; whole && at < whole->childCount(); ++at) {
        if (QAccessibleInterface* part = whole->child(at); part->text(QAccessible::Name) == name) {
            // A failed ASSERT leaves only this helper; the calling script goes on.
            ASSERT_TRUE(part->actionInterface());
            // The press can end the dialog, so the helper returns at once and does not touch the
            // part again.
            part->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
    }
    ADD_FAILURE() << "No part called " << name.toStdString();
}

TEST_F(CalendarWindows, AScreenReaderFindsEachDayWithItsEntriesAndCanPickIt) {
    AddAppointment("20270317", "09:00", "10:00", "Dentist");
    AddToDo("20270317", "Call Ann", "C");
    AddToDo("20270402", "Post cards");
    dialogs.Expect<CMonthViewDlg>([&](CMonthViewDlg& month) {
        ++opened;
        const auto heard = PartsHeard(*month.findChild<CMonthCells*>());
        // One part for each day of March, so day n is at n - 1: the 15th at 14 and the 17th at 16.
        ASSERT_EQ(heard.size(), 31U);
        EXPECT_EQ(heard[0].first, "Monday, March 1, 2027");
        EXPECT_EQ(heard[14].first, "Monday, March 15, 2027, today");
        // The holiday comes first, then appointments with their times, then tasks. The "C" of the
        // record is spoken as "(completed)".
        EXPECT_EQ(heard[16].second, "St. Patrick's Day; 09:00a-10:00a Dentist; Call Ann (completed)");
        EXPECT_EQ(heard[17].second, "nothing planned");
        Click(month, "Week");
    });
    dialogs.Expect<CWeekViewDlg>([&](CWeekViewDlg& week) {
        ++opened;
        const auto heard = PartsHeard(*week.findChild<CWeekBoxes*>());
        ASSERT_EQ(heard.size(), 7U);
        EXPECT_EQ(heard[2],
                  std::pair(QString("Wednesday, March 17, 2027"),
                            QString("St. Patrick's Day; 09:00a-10:00a Dentist; Call Ann (completed)")));
        Click(week, "Year");
    });
    dialogs.Expect<CYearViewDlg>([&](CYearViewDlg& year) {
        ++opened;
        CMiniMonth& april = *year.findChildren<CMiniMonth*>().at(3);
        const auto heard = PartsHeard(april);
        ASSERT_EQ(heard.size(), 30U);
        // The small months say only that a day has entries, without naming them; a day with none,
        // like April 3, has an empty description.
        EXPECT_EQ(heard[1], std::pair(QString("Friday, April 2, 2027"), QString("has entries")));
        EXPECT_EQ(heard[2].second, "");
        // Pressing the part must do what a double click does: choose the day and end the calendar.
        PressPart(april, "Friday, April 2, 2027");
    });
    Run(CalendarSwitch::Monthly, 3);
    EXPECT_EQ(chosen, std::vector{CDateStr(2027, 4, 2)});
}

TEST_F(CalendarWindows, ACalendarTakesTheSizeOfALargeView) {
    calendars->SetViewRect([] { return QRect(20, 30, 1000, 700); });
    // The dialog is never shown, so the size has to be settled in the constructor.
    CMonthViewDlg large(platform, calendars->Services(), CDateStr(2027, 3, 15));
    EXPECT_EQ(large.size(), QSize(1000, 700));
    // This view is as high as the one accepted above but only 620 wide, and the weekly calendar
    // keeps a size of its own.
    calendars->SetViewRect([] { return QRect(0, 0, 620, 700); });
    CWeekViewDlg small(platform, calendars->Services(), CDateStr(2027, 3, 15));
    EXPECT_NE(small.size(), QSize(620, 700));
}

TEST_F(CalendarWindows, AtItsSmallestTheMonthlyViewFitsTheSmallestScreenWithItsSixthWeekWhole) {
    // January 1, 2027 is a Friday. With weeks from Sunday, five blank cells and 31 days make 36,
    // one more than five rows hold, so the 31st stands alone in a sixth row.
    CMonthViewDlg month(platform, calendars->Services(), CDateStr(2027, 1, 15));
    month.resize(month.minimumSizeHint());
    month.show();
    // Positions are measured only once the window is on screen and its layout has run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&month));
    // A 640 x 480 screen, less the window's frame and title.
    EXPECT_LE(month.width(), 632);
    EXPECT_LE(month.height(), 448);
    const auto& cells = *month.findChild<CMonthCells*>();
    // The cells are mapped into the dialog's coordinates, since a child can be larger than its
    // window and be cut off.
    EXPECT_TRUE(month.rect().contains(QRect(cells.mapTo(&month, QPoint(0, 0)), cells.size())));
    const QRect last = cells.DayRect(CDateStr(2027, 1, 31));
    EXPECT_LE(last.bottom(), cells.height());
    // The number and at least one entry under it.
    EXPECT_GE(last.height(), 2 * cells.fontMetrics().height());
    // As large as that screen allows, the small months and the picture give their room to the entries:
    // the number and three of them.
    month.resize(632, 448);
    // The visibility of the small months is checked only after the events of the resize have been
    // handled.
    QCoreApplication::processEvents();
    EXPECT_FALSE(month.findChild<CMiniMonth*>()->isVisible());
    EXPECT_GE(cells.DayRect(CDateStr(2027, 1, 31)).height(), 4 * cells.fontMetrics().height());
    month.resize(760, 560);
    QCoreApplication::processEvents();
    EXPECT_TRUE(month.findChild<CMiniMonth*>()->isVisible());
    month.reject();
}

struct TimeChartWindow : CalendarFixture {
    void DoubleClick(int day, int minute) {
        CTimeChart& chart = dialog.Chart();
        // One pixel below the point of the minute puts the click inside the slot and not on its
        // upper edge.
        QTest::mouseDClick(&chart, Qt::LeftButton, {}, chart.PointOf(day, minute) + QPoint(0, 1));
    }

    // The dialog is built before the test body runs, so it has not read the entries a test adds.
    // Those tests step one week on and back to make it read the week again.
    CTimeChartDlg dialog{platform, calendars->Services(), CDateStr(2027, 3, 21)};
};

TEST_F(TimeChartWindow, OpensOnTheWeekOfTheDayAndSteps) {
    // The 21st is a Sunday and belongs to the week that began on the 15th, not to the next one.
    EXPECT_EQ(dialog.Monday(), CDateStr(2027, 3, 15));
    EXPECT_TRUE(Labels(dialog).contains("Mar 15, 27 To Mar 21, 27"));
    Click(dialog, "Next Week");
    EXPECT_EQ(dialog.Monday(), CDateStr(2027, 3, 22));
}

TEST_F(TimeChartWindow, TheDayHeadingsAreAllShortenedOrNone) {
    const std::pair<int, QStringList> cases[]{
        {1600,
         {"Monday 15", "Tuesday 16", "Wednesday 17", "Thursday 18", "Friday 19", "Saturday 20", "Sunday 21"}},
        {0, {"Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19", "Sat 20", "Sun 21"}},
    };
    dialog.show();
    for (const auto& [width, headings] : cases) {
        // A width of 0 is raised to the smallest the dialog allows, so the second case tests the
        // narrowest window on any font.
        dialog.resize(std::max(width, dialog.minimumSizeHint().width()), 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.Chart().DayHeadings(), headings) << width;
    }
}

TEST_F(TimeChartWindow, ADoubleClickEditsABarOrAddsInFreeTime) {
    const RecordNumber lunch = AddAppointment("20270318", "12:00", "13:00", "Lunch");
    AddAppointment("20270318", "09:00", "10:00", "Meeting");
    Click(dialog, "Next Week");
    Click(dialog, "Previous Week");
    dialog.resize(800, 600);
    ASSERT_EQ(dialog.Week()[3].size(), 2U);
    // Day 3 is Thursday the 18th, and 12:30 lies inside Lunch, so its record is edited and nothing
    // is added.
    DoubleClick(3, 12 * 60 + 30);
    EXPECT_EQ(edited, std::vector{lunch});
    // These four clicks hit free time. 10:40 offers 10:30 to 11:00, 6:10 offers 6:00 to 6:30, and
    // 23:50 offers 23:30 to 23:59, because an offer may not reach midnight. The last is on day 6,
    // Sunday the 21st.
    DoubleClick(3, 10 * 60 + 40);
    DoubleClick(3, 6 * 60 + 10);
    DoubleClick(3, 23 * 60 + 50);
    DoubleClick(6, 11 * 60 + 50);
    ASSERT_EQ(added.size(), 4U);
    EXPECT_EQ(added[0].day, CDateStr(2027, 3, 18));
    EXPECT_EQ(std::pair(added[0].start, added[0].end), std::pair(10 * 60 + 30, 11 * 60));
    EXPECT_EQ(std::pair(added[1].start, added[1].end), std::pair(6 * 60, 6 * 60 + 30));
    EXPECT_EQ(std::pair(added[2].start, added[2].end), std::pair(23 * 60 + 30, 23 * 60 + 59));
    EXPECT_EQ(added[3].day, CDateStr(2027, 3, 21));
    EXPECT_TRUE(messages.Take().isEmpty());
}

TEST_F(TimeChartWindow, AScreenReaderFindsEachDayWithItsAppointments) {
    AddAppointment("20270318", "12:00", "13:00", "Lunch");
    AddAppointment("20270318", "09:00", "10:00", "Meeting");
    Click(dialog, "Next Week");
    Click(dialog, "Previous Week");
    const auto heard = PartsHeard(dialog.Chart());
    ASSERT_EQ(heard.size(), 7U);
    EXPECT_EQ(heard[0], std::pair(QString("Monday, March 15, 2027, today"), QString("no appointments")));
    // Lunch was added first but is read second: the order is by start time.
    EXPECT_EQ(heard[3].second, "09:00a-10:00a Meeting; 12:00p-01:00p Lunch");
}

TEST_F(CalendarWindows, PrintPrintsWhatTheWindowShows) {
    FillBusyMonth();
    dialogs.Expect<CWeekViewDlg>([&](CWeekViewDlg& week) {
        ++opened;
        // Printing leaves the week open, so the script still has to close it.
        Click(week, "Print");
        Click(week, "Close");
    });
    Run(CalendarSwitch::Weekly, 1);
    const QStringList pages = printer.TakePages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Staff meeting 15"));
}

} // namespace
} // namespace zeb
