/*
 * Checks the month arithmetic behind the calendar, then the date field with its popup, by mouse
 * and by keyboard. The popup runs while the click on the field's button is being handled, so what
 * the user does in it is registered with dialogs.Expect before that click. The result is read from
 * the field's text afterwards.
 */
#include "gui/GuiTest.h"
#include "widgets/CalendarPopupDlg.h"
#include "widgets/DateField.h"
#include "widgets/Layout.h"
#include "widgets/MonthGrid.h"
#include "widgets/Months.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

// A day that the target month lacks becomes its last day: January 31 gives February 28, and
// February 29 a year on gives February 28. A step beyond year 9999 or before year 1 leaves the
// date unchanged.
TEST(Months, StepsKeepTheDayOrTakeTheMonthsLast) {
    const struct {
        QString from;
        int months;
        QString to;
    } cases[]{
        {"19990115", 1, "19990215"},  {"19990131", 1, "19990228"},  {"20000331", -1, "20000229"},
        {"19991231", 1, "20000131"},  {"20000229", 12, "20010228"}, {"20000229", -12, "19990228"},
        {"19990301", 12, "20000301"}, {"99991215", 1, "99991215"},  {"00010115", -12, "00010115"},
    };
    for (const auto& [from, months, to] : cases) {
        EXPECT_EQ(StepMonths(CDateStr(from), months).Text(), to);
    }
}

// Weeks start on Sunday. February 1998 starts on one and fills exactly 4 rows; January 2027 starts
// on a Friday, so 5 blank cells and 31 days need 6.
TEST(Months, AGridHasFourToSixRows) {
    EXPECT_EQ(WeekRowsInMonth(CDateStr(1998, 2, 10)), 4);
    EXPECT_EQ(WeekRowsInMonth(CDateStr(2027, 3, 15)), 5);
    EXPECT_EQ(WeekRowsInMonth(CDateStr(2027, 1, 31)), 6);
}

struct DatePickerTest : GuiTest {
    QString Pick(const std::function<void(CCalendarPopupDlg&)>& user) {
        dialogs.Expect<CCalendarPopupDlg>(user);
        Click(field, "Pick a date");
        return TextOf(field, "Date");
    }

    CDateField field{clock, CDateStr(2027, 1, 31)};
};

// From January 31, 2027 a month and a year forward lead to February 2028. Its 1st is a Tuesday, so
// the left edge of that row is a blank cell, and a click there must keep the picker open. The 29th
// then exists only if the year step was taken.
TEST_F(DatePickerTest, AClickOnADayPicksItAndAClickBesideDoesNothing) {
    EXPECT_EQ(Pick([](CCalendarPopupDlg& picker) {
                  Click(picker, ">");
                  Click(picker, ">>");
                  EXPECT_THAT(Labels(picker), testing::Contains("Feb 2028"));
                  auto& grid = Find<CMonthGrid>(picker);
                  QTest::mouseClick(&grid, Qt::LeftButton, {},
                                    {5, grid.CellRect(CDateStr(2028, 2, 1)).center().y()});
                  EXPECT_TRUE(picker.isVisible());
                  QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(CDateStr(2028, 2, 29)).center());
              }),
              "Feb 29,2028");
}

TEST_F(DatePickerTest, OpensBelowTheLeftEndOfItsDate) {
    QWidget window;
    auto* placed = new CDateField(clock, CDateStr(2027, 1, 31));
    window.setLayout(Row{Stretch, placed});
    window.setGeometry(400, 300, 400, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dialogs.Expect<CCalendarPopupDlg>([&](CCalendarPopupDlg& picker) {
        const QLineEdit& date = Find<QLineEdit>(*placed, "Date");
        // The picker's left edge is expected two thirds of its own width to the left of the date:
        // 160 pixels for a width of 240.
        const QPoint anchor = date.mapToGlobal(QPoint(0, date.height() + 2));
        // The test screen gives every window a frame of 2 pixels.
        const QPoint off = picker.pos() - QPoint(anchor.x() - 2 * picker.width() / 3, anchor.y());
        EXPECT_LE(off.manhattanLength(), 4) << off.x() << ", " << off.y();
        picker.reject();
    });
    Click(*placed, "Pick a date");
}

TEST_F(DatePickerTest, WorksByKeyboardAndEscapeKeepsTheDate) {
    // Right goes from January 31 to February 1, Down to February 8 and Page Down to March 8. The
    // last key then closes the picker.
    const auto press = [](Qt::Key last) {
        return [last](CCalendarPopupDlg& picker) {
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, last}) {
                QTest::keyClick(picker.focusWidget(), key);
            }
            EXPECT_FALSE(picker.isVisible());
        };
    };
    // Escape goes first: the second run reaches March 8 only if the date is still January 31.
    EXPECT_EQ(Pick(press(Qt::Key_Escape)), "Jan 31,2027");
    EXPECT_EQ(Pick(press(Qt::Key_Return)), "Mar 08,2027");
}

TEST_F(DatePickerTest, TheAltLetterOfItsLabelPutsTheFocusOnItsButton) {
    QWidget window;
    auto* other = new QPushButton("Other");
    auto* date = new CDateField(clock, CDateStr(2027, 1, 31));
    window.setLayout(Column{other, Grid{{"Repeat T&il", date}}});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so the test cannot pass on the window's initial focus.
    other->setFocus();
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), date->focusProxy());
}

} // namespace
} // namespace zeb
