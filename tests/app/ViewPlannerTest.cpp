/*
 * Checks what the planner does on its own: reminders at start and by timer, the alarm switch, and
 * open to-dos carried over to today. Entries are stored with Before while no program is running,
 * then Start and Ticks move the program along. What it did is read from the messages, the
 * settings, the beeps or the tables.
 */
#include "gui/MainWindowTest.h"
#include "planner/PlannerEntries.h"
#include "tablelayer/MeroDoc.h"

#include <QAction>
#include <QCoreApplication>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct ViewPlannerTest : MainWindowTest {
    ViewPlannerTest() { settings.Set(setting::FirstRun, false); }

    /// Stores entries before the organiser starts, as an earlier run did.
    void Before(const std::function<void(CMeroDoc&)>& store) {
        // The document lives for this call alone, so the tables are released before Start, or read
        // afresh after the program has ended.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        store(document);
    }

    static AppointmentRecord Appointment(int start, const QString& description) {
        AppointmentEntry entry;
        entry.date = CDateStr(QString("20270315"));
        // Minutes since midnight: 10 * 60 + 5 is 605, or 10:05a, and 30 minutes more give 10:35a.
        entry.start = start;
        entry.end = start + 30;
        entry.description = description;
        entry.reminder = true;
        return RecordOf(entry);
    }
};

TEST_F(ViewPlannerTest, RemindersComeAtStartAndThenWithTheTimer) {
    Before([](CMeroDoc& document) {
        ASSERT_TRUE(document.AppendAppointment(Appointment(10 * 60 + 5, "Standup")));
        ASSERT_TRUE(document.AppendAppointment(Appointment(10 * 60 + 20, "Dentist")));
    });
    settings.Set(setting::Hardware, "MODEM");
    port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
    bool shownOverTheWindow = false;
    bool portOpen = false;
    // Runs while the box is open, and so catches the state at that moment; checked after the box
    // has closed, the window and the port would prove nothing about it.
    messages.whileOpen = [&] {
        shownOverTheWindow = Frame().isVisible();
        portOpen = port.IsOpen();
    };
    ASSERT_TRUE(Start());
    // The box waits until the window is shown and the splash is gone, and does not keep the port closed.
    EXPECT_THAT(messages.Take(), ElementsAre());
    QCoreApplication::processEvents();
    EXPECT_THAT(messages.Take(),
                ElementsAre("Appointment Reminder List:\n\nMar 15, 2027 10:05a-10:35a Standup"));
    EXPECT_TRUE(shownOverTheWindow);
    EXPECT_TRUE(portOpen);
    // Six minutes in ticks of 400 ms, which makes 900. In that time the 10:20 appointment comes
    // due, and the one already announced is not repeated.
    Ticks(6 * 60 * 1000 / 400);
    EXPECT_THAT(messages.Take(),
                ElementsAre("Appointment Reminder List:\n\nMar 15, 2027 10:20a-10:50a Dentist"));
    // Another 450 ticks, three minutes, bring no box, so a reminder is given once.
    Ticks(3 * 60 * 1000 / 400);
    EXPECT_THAT(messages.Take(), ElementsAre());
}

TEST_F(ViewPlannerTest, TheAlarmCommandsSwitchAndMarkTheAlarm) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Action(Command::AlarmOn).isChecked());
    Run(Command::AlarmOff);
    EXPECT_TRUE(Action(Command::AlarmOff).isChecked());
    EXPECT_FALSE(Action(Command::AlarmOn).isChecked());
    EXPECT_FALSE(settings.Get(setting::AlarmOn));
    Run(Command::AlarmOn);
    EXPECT_TRUE(settings.Get(setting::AlarmOn));
}

TEST_F(ViewPlannerTest, OpenItemsOfEarlierDaysMoveToTodaySoonAfterStart) {
    Before([](CMeroDoc& document) {
        ToDoEntry entry;
        entry.date = CDateStr(QString("20270310"));
        entry.description = "Overdue";
        ASSERT_TRUE(document.AppendToDo(RecordOf(entry)));
    });
    ASSERT_TRUE(Start());
    Ticks(2);
    // One beep, although there were two ticks.
    EXPECT_EQ(sound.beeps, 1);
    // The program has to be gone before Before opens the same tables with a document of its own.
    app.reset();
    Before([](CMeroDoc& document) {
        const CDateStr today(QString("20270315"));
        // From today to today covers a single day, so finding the entry dated the 10th here shows
        // that its stored date was moved.
        EXPECT_EQ(ToDosOfDays(document, today, today).size(), 1U);
    });
}

} // namespace
} // namespace zeb
