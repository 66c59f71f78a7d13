/*
 * Works the daily pane through its buttons, keys and lists and checks the rows, labels and colours
 * it shows. Most tests write records to the document, call Refill and compare the row texts, whose
 * blanks are part of the layout. The current day lives in the planner: the buttons change it
 * there, and the pane's labels follow when a test sets it. The splitting of a row into mark and
 * text is tested without a pane.
 */
#include "planner/DailyPane.h"
#include "planner/DayRowDelegate.h"
#include "planner/PlannerFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct DailyPaneTest : PlannerFixture {
    // Takes the texts from the model behind the view, so the result depends neither on scrolling
    // nor on painting.
    QStringList Rows(const QString& list) {
        QStringList rows;
        const QAbstractItemModel& model = *Find<QListView>(pane, list).model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString();
        return rows;
    }

    // A failed ASSERT leaves only this function; the test that called it goes on.
    void Write(ToDoRecord record) { ASSERT_TRUE(document.AppendToDo(record)); }

    // Built after the base fixture and destroyed before it, so the document, platform and planner
    // it is given outlive it.
    CDailyPane pane{document, platform, planner};
};

TEST_F(DailyPaneTest, TheListsShowTheDayInOrder) {
    AddAppointment("20270315", 14 * 60, 15 * 60, "Dentist");
    // Added after the later appointment but expected before it, because the list goes by start
    // time. The one on the 16th must not appear at all.
    AddAppointment("20270315", 9 * 60, 9 * 60 + 30, "Standup");
    AddAppointment("20270316", 9 * 60, 9 * 60 + 30, "Tomorrow");
    AddToDo("20270315", "Second");
    // The finished task is written between two open ones and must come last, while the open ones
    // keep the order they were written in.
    ToDoEntry first;
    first.date = Day("20270315");
    first.description = "Done";
    first.completed = true;
    Write(RecordOf(first));
    first.description = "Urgent";
    first.completed = false;
    Write(RecordOf(first));
    pane.Refill();
    EXPECT_THAT(Rows("Appointments"),
                ElementsAre("     @09:00a - 09:30a Standup", "     @02:00p - 03:00p Dentist"));
    EXPECT_THAT(Rows("ToDo List"),
                ElementsAre("     P1          Second", "     P1          Urgent", "  x P1          Done"));
    EXPECT_THAT(Labels(pane),
                testing::IsSupersetOf({"ToDo's for Mar 15,2027", "Appointments for Mar 15,2027"}));
}

TEST_F(DailyPaneTest, MalformedRecordsAreShownAndHideNothing) {
    ToDoRecord toDo;
    toDo.date = "20270315";
    toDo.description = "Written elsewhere";
    // No number can be read from this priority, and the row shows P5.
    toDo.priority = "x";
    Write(toDo);
    AppointmentRecord appointment;
    appointment.date = "20270315";
    appointment.description = "Odd times";
    // "9" is read as 9:00. The end time cannot be read and is shown equal to the start, so the row
    // says 09:00a - 09:00a.
    appointment.startTime = "9";
    appointment.endTime = "ab:cd";
    appointment.leadType = "?";
    ASSERT_TRUE(document.AppendAppointment(appointment));
    // Without a date the second copy belongs to no day, so only one "Odd times" row is expected.
    appointment.date = "";
    ASSERT_TRUE(document.AppendAppointment(appointment));
    // A good record after the damaged ones shows that reading does not stop at them.
    AddAppointment("20270315", 8 * 60, 8 * 60 + 30, "Breakfast");
    pane.Refill();
    EXPECT_THAT(Rows("Appointments"),
                ElementsAre("     @08:00a - 08:30a Breakfast", "     @09:00a - 09:00a Odd times"));
    EXPECT_THAT(Rows("ToDo List"), ElementsAre("     P5          Written elsewhere"));
}

TEST_F(DailyPaneTest, TheButtonsStepByYearMonthAndDay) {
    // Month and year steps keep the day number where they can and otherwise take the last day of
    // the month: January 31 goes to February 28, March 31, 2028 back to February 29, and February
    // 29 to the 28th a year away. Day steps cross the ends of months and years.
    struct Case {
        const char* from;
        const char* button;
        const char* to;
    } const cases[]{
        {"20270131", "Next month", "20270228"},    {"20280331", "Previous month", "20280229"},
        {"20270115", "Next month", "20270215"},    {"20280229", "Next year", "20290228"},
        {"20280229", "Previous year", "20270228"}, {"20270301", "Next year", "20280301"},
        {"20271231", "Next day", "20280101"},      {"20270301", "Previous day", "20270228"},
    };
    for (const Case& one : cases) {
        planner.SetCurrentDay(Day(one.from));
        Click(pane, one.button);
        EXPECT_EQ(planner.CurrentDay().Text(), one.to) << one.from << ' ' << one.button;
    }
    // The loop ends on February 28, 2027, so the button really has to move the day.
    Click(pane, "ToDay");
    EXPECT_EQ(planner.CurrentDay(), Day("20270315"));
}

TEST_F(DailyPaneTest, TheHolidayOfTheDayIsNamed) {
    planner.SetCurrentDay(Day("20270317"));
    EXPECT_THAT(Labels(pane), testing::Contains("St. Patrick's Day"));
    pane.SetCountry(CountryCode::Canada);
    // The day is changed after the country, so the label is made from the new country's holidays.
    planner.SetCurrentDay(Day("20270701"));
    EXPECT_THAT(Labels(pane), testing::Contains("Canada Day"));
}

TEST_F(DailyPaneTest, TheSpaceKeyOpensTheSelectedRowAndTheListShowsTheChange) {
    AddToDo("20270315", "Call the bank");
    AddToDo("20270315", "Water the plants");
    pane.Refill();
    auto& list = Find<QListView>(pane, "ToDo List");
    list.setCurrentIndex(list.model()->index(1, 0));
    // The script must be in place before the key is pressed, because the editor opens during the
    // key press.
    dialogs.Expect([](QDialog& editor) {
        EXPECT_EQ(TextOf(editor, "Description"), "Water the plants");
        Type(editor, "Description", "Water the roses");
        Click(editor, "OK");
    });
    QTest::keyClick(&list, Qt::Key_Space);
    // There is no Refill after the edit, so the pane has to bring the row up to date itself.
    EXPECT_THAT(Rows("ToDo List"),
                ElementsAre("     P1          Call the bank", "     P1          Water the roses"));
    // This is the second task added and not the row index 1, so the edited task is still the
    // selected one.
    EXPECT_EQ(pane.SelectedToDo(), 2U);
}

TEST_F(DailyPaneTest, TheListsTakeTheColoursOfTheScheme) {
    // Kept from before any scheme is set, to show at the end that a default scheme brings the same
    // background back.
    const QColor standard = Find<QListView>(pane, "ToDo List").palette().color(QPalette::Base);
    const CColorScheme scheme(3);
    pane.SetScheme(scheme);
    for (const auto& [list, kind] :
         {std::pair{"ToDo List", SchemeSlot::ToDo}, {"Appointments", SchemeSlot::Appointment}}) {
        const QPalette colors = Find<QListView>(pane, list).palette();
        EXPECT_EQ(colors.color(QPalette::Text), scheme.Color(kind, 0, {})) << list;
        EXPECT_EQ(colors.color(QPalette::Highlight), scheme.Color(kind, 3, {})) << list;
    }
    pane.SetScheme(CColorScheme());
    EXPECT_EQ(Find<QListView>(pane, "ToDo List").palette().color(QPalette::Base), standard);
}

TEST(DayRows, TheMarkIsAColumnOfItsOwn) {
    // Done and open rows paint what follows the mark from one place, so that their times line up.
    const std::pair<QString, std::pair<QString, QString>> cases[]{
        {"  x P3          Call", {"x", "P3          Call"}},
        {"     P1          Call", {"", "P1          Call"}},
        {"  x @09:35a - 11:20a Review", {"x", "@09:35a - 11:20a Review"}},
        {"", {"", ""}},
    };
    for (const auto& [row, parts] : cases)
        EXPECT_EQ(SplitDayRow(row), parts) << row.toStdString();
}

TEST_F(DailyPaneTest, AChangeFromElsewhereIsShown) {
    AddAppointment("20270315", 9 * 60, 10 * 60, "Standup");
    // Refill is not called here: running the waiting events must be enough to bring the new row
    // in.
    QCoreApplication::processEvents();
    EXPECT_THAT(Rows("Appointments"), ElementsAre("     @09:00a - 10:00a Standup"));
}

} // namespace
} // namespace zeb
