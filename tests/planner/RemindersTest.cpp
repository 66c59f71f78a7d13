/*
 * Moves a fake clock past stored appointments and checks which reminder boxes appear, how often,
 * and with what sound. A reminder is due at the appointment's start less its lead, and there are
 * three ways to its box: the list at start-up, the check made as time passes, and the look taken
 * when an appointment is stored. They share what has already been shown, so a reminder given by
 * one isn't repeated by the next check or store. Most tests call the start-up list first, so that
 * later checks have a point to carry on from.
 */
#include "planner/PlannerFixture.h"
#include "planner/Reminders.h"
#include "widgets/TuneFileDlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include <gmock/gmock.h>

#include <functional>

namespace zeb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RemindersTest : PlannerFixture {
    /// The reminder boxes shown since the last call, each as its list without the heading.
    QStringList Shown() {
        // The icon must be read before Take empties the list. With no box shown, the icon of the
        // last one stays.
        if (!messages.shown.empty())
            lastIcon = messages.shown.back().icon;
        QStringList lists;
        for (QString text : messages.Take())
            lists << text.remove("Appointment Reminder List:\n\n").replace('\n', " | ");
        return lists;
    }

    // Calls the check directly, without going through the timer's ticks.
    void CheckAt(const char* date, int hour, int minute) {
        SetNow(date, hour, minute);
        reminders.OnCheckReminders();
    }

    CReminders reminders{document, platform, planner};
    // Starts as an icon that no test here expects, so a test can't pass on the initial value.
    MessageIcon lastIcon = MessageIcon::Stop;
};

// The clock is at 10:00. Dentist has its moment at 09:50 and is listed, "Not yet" at 10:45 is
// still ahead, yesterday's is past by its day, and tomorrow's one-minute lead ends at 08:59 on the
// 16th.
TEST_F(RemindersTest, StartUpListsWhatIsDueFromTodayOn) {
    AddAppointment("20270315", 10 * 60 + 20, 11 * 60, "Dentist", 30);
    AddAppointment("20270315", 11 * 60, 12 * 60, "Not yet");
    AddAppointment("20270314", 23 * 60, 23 * 60 + 30, "Missed yesterday");
    AddAppointment("20270316", 9 * 60, 10 * 60, "Tomorrow", 1);
    const RecordNumber done = AddAppointment("20270315", 630, 640, "Done");
    AppointmentEntry completed = EntryOf(*document.ReadAppointment(done));
    completed.completed = true;
    ASSERT_TRUE(document.UpdateAppointment(done, RecordOf(completed)));
    AppointmentEntry withoutReminder = completed;
    withoutReminder.completed = false;
    withoutReminder.reminder = false;
    ASSERT_TRUE(document.AppendAppointment(RecordOf(withoutReminder)));
    reminders.ShowStartupReminders();
    EXPECT_THAT(Shown(), ElementsAre("Mar 15, 2027 10:20a-11:00a Dentist"));
    EXPECT_EQ(lastIcon, MessageIcon::Information);
}

TEST_F(RemindersTest, StartUpListsElevenAndSaysThereAreMore) {
    // With a lead of 60 minutes the moments run from 09:00 to 09:11, so all twelve are due.
    for (int i = 0; i < 12; ++i)
        AddAppointment("20270315", 10 * 60 + i, 11 * 60, QString("Meeting %1").arg(i), 60);
    reminders.ShowStartupReminders();
    const QString shown = Shown().value(0);
    // Eleven entries have ten separators between them, and the eleventh stands before "More ...".
    EXPECT_EQ(shown.count(" | "), 11);
    EXPECT_TRUE(shown.endsWith("Meeting 10 | More ...")) << shown.toStdString();
}

// Each case stores an appointment at 10:00 and then reports it. "Soon" at 10:10 with a lead of 15
// had its moment at 09:55, which no later check would reach, so storing it has to bring up the
// box. "Ahead" has its moment at 10:45 and is left to the checks.
TEST_F(RemindersTest, AReminderWhoseMomentPassedBeforeItWasStoredIsShownAtOnce) {
    struct Case {
        const char* what;
        std::function<RecordNumber(RemindersTest&)> store;
        QStringList shown;
    } const cases[]{
        {"the default lead on an appointment ten minutes ahead",
         [](RemindersTest& test) {
             return test.AddAppointment("20270315", 10 * 60 + 10, 10 * 60 + 40, "Soon");
         },
         {"Mar 15, 2027 10:10a-10:40a Soon"}},
        {"a reminder switched on late",
         [](RemindersTest& test) {
             const RecordNumber number = test.AddAppointment("20270315", 11 * 60, 12 * 60, "Late switch", 90);
             AppointmentEntry entry = EntryOf(*test.document.ReadAppointment(number));
             entry.reminder = false;
             EXPECT_TRUE(test.document.UpdateAppointment(number, RecordOf(entry)));
             // Reported while the reminder is off, which must not count as shown. Otherwise
             // switching it on afterwards would stay silent, though its moment, 09:30, has passed.
             test.reminders.OnAppointmentStored(number);
             entry.reminder = true;
             EXPECT_TRUE(test.document.UpdateAppointment(number, RecordOf(entry)));
             return number;
         },
         {"Mar 15, 2027 11:00a-12:00p Late switch"}},
        {"one shown at the start, stored again",
         [](RemindersTest& test) {
             const RecordNumber number = test.AddAppointment("20270315", 9 * 60, 9 * 60 + 30, "Shown");
             test.reminders.ShowStartupReminders();
             test.messages.Take();
             return number;
         },
         {}},
        {"one of yesterday",
         [](RemindersTest& test) { return test.AddAppointment("20270314", 9 * 60, 600, "Gone"); },
         {}},
        {"one still ahead, which the checks will show",
         [](RemindersTest& test) { return test.AddAppointment("20270315", 11 * 60, 12 * 60, "Ahead"); },
         {}},
    };
    for (const Case& one : cases) {
        RemindersTest& test = *this;
        test.reminders.ShowStartupReminders();
        test.messages.Take();
        const RecordNumber number = one.store(test);
        test.reminders.OnAppointmentStored(number);
        // Lets queued events run before looking, so a box that is posted rather than shown
        // directly is seen too.
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), one.shown) << one.what;
        test.reminders.OnAppointmentStored(number);
        QCoreApplication::processEvents();
        EXPECT_THAT(Shown(), IsEmpty()) << one.what << ", stored once more";
        // An appointment left over would turn up in the next round's start-up list or in its day.
        ASSERT_TRUE(document.Delete<AppointmentRecord>(number));
    }
}

// The undated record is stored first, so stopping at it would hide the two that follow. The second
// has an unreadable lead, which counts as none, so its moment is its start at 09:00. Its blank end
// takes the start, hence "09:00a-09:00a".
TEST_F(RemindersTest, RecordsWrittenElsewhereHideNoReminder) {
    AppointmentRecord odd;
    odd.reminder = "T";
    odd.description = "No date";
    odd.alarmDate = "20270315";
    odd.alarmTime = "09:00";
    ASSERT_TRUE(document.AppendAppointment(odd));
    odd.date = "20270315";
    odd.startTime = "9";
    odd.leadType = "?";
    odd.leadValue = "xx";
    odd.description = "Odd fields";
    ASSERT_TRUE(document.AppendAppointment(odd));
    AddAppointment("20270315", 9 * 60 + 30, 10 * 60, "Standup");
    reminders.ShowStartupReminders();
    EXPECT_THAT(Shown(),
                ElementsAre("Invalid Reminder Type",
                            "Mar 15, 2027 09:00a-09:00a Odd fields | Mar 15, 2027 09:30a-10:00a Standup"));
    // Once for each record, not at every walk that reads it.
    reminders.ShowStartupReminders();
    EXPECT_EQ(Shown().size(), 1);
}

// The moments are 10:30 and 11:00. The check at 10:29 is too early, the one at 10:30 shows the
// box, and those at 10:31 and 10:58 don't repeat it. No check falls on 11:00 itself, so the one at
// 11:05 must look back over the time since 10:58.
TEST_F(RemindersTest, AReminderIsShownOnceAtItsMinuteOrTheFirstCheckAfter) {
    reminders.ShowStartupReminders();
    AddAppointment("20270315", 10 * 60 + 45, 11 * 60, "Call the bank");
    AddAppointment("20270315", 11 * 60 + 15, 12 * 60, "Lunch");
    const std::pair<int, QStringList> checks[]{
        {29, {}}, {30, {"Mar 15, 2027 10:45a-11:00a Call the bank"}}, {31, {}}, {58, {}}};
    for (const auto& [minute, shown] : checks) {
        CheckAt("20270315", 10, minute);
        EXPECT_EQ(Shown(), shown) << "at 10:" << minute;
    }
    CheckAt("20270315", 11, 5);
    EXPECT_THAT(Shown(), ElementsAre("Mar 15, 2027 11:15a-12:00p Lunch"));
    // Boxes from a check carry no icon, unlike the start-up list with its information icon.
    EXPECT_EQ(lastIcon, MessageIcon::None);
}

// The appointment is at 00:10 on the 16th, so its moment is 23:55 on the 15th. The span between
// the two checks crosses midnight and has to be compared by day and minute together.
TEST_F(RemindersTest, AReminderDueBeforeMidnightIsShownAfterIt) {
    CheckAt("20270315", 23, 50);
    AddAppointment("20270316", 10, 40, "Night train");
    CheckAt("20270316", 0, 1);
    EXPECT_THAT(Shown(), ElementsAre("Mar 16, 2027 12:10a-12:40a Night train"));
    CheckAt("20270316", 0, 2);
    EXPECT_THAT(Shown(), IsEmpty());
}

// The check jumps from 10:00 to 08:00 on the next day, and all three reminders are judged at once.
// "Past by now" is dropped because its day is over. "Early start" had its moment at 23:30 the
// evening before, but its day is today, so it is shown although 00:30 has gone by. "Later" is due
// at 08:45.
TEST_F(RemindersTest, AfterASleepWhatFellDueMeanwhileIsShownButNotForPastDays) {
    reminders.ShowStartupReminders();
    AddAppointment("20270315", 22 * 60, 23 * 60, "Past by now", 30);
    AddAppointment("20270316", 30, 60, "Early start", 60);
    AddAppointment("20270316", 9 * 60, 10 * 60, "Later", 15);
    CheckAt("20270316", 8, 0);
    EXPECT_THAT(Shown(), ElementsAre("Mar 16, 2027 12:30a-01:00a Early start"));
}

TEST_F(RemindersTest, AnOpenEditorHoldsTheCheckBackAndNothingIsLost) {
    reminders.ShowStartupReminders();
    AddAppointment("20270315", 10 * 60 + 20, 11 * 60, "Dentist");
    {
        // The planner counts as busy while this object lives, and the inner block ends that. The
        // moment, 10:05, passes during it, so the check held back at 10:10 must not count that
        // time as checked, or the one at 10:11 would show nothing.
        const CBusyPlanner editorOpen(planner);
        CheckAt("20270315", 10, 10);
        EXPECT_THAT(Shown(), IsEmpty());
    }
    CheckAt("20270315", 10, 11);
    EXPECT_THAT(Shown(), ElementsAre("Mar 15, 2027 10:20a-11:00a Dentist"));
}

// The moment is 10:01, the minute the clock is set to. The ticks post the check instead of running
// it, so events are processed before looking, and eleven ticks within the same minute still give
// one box.
TEST_F(RemindersTest, TheTimerPostsTheCheckWhenTheMinuteHasChanged) {
    reminders.ShowStartupReminders();
    AddAppointment("20270315", 10 * 60 + 16, 11 * 60, "Dentist");
    SetNow("20270315", 10, 1);
    for (int tick = 0; tick < 11; ++tick)
        reminders.OnTick();
    QCoreApplication::processEvents();
    EXPECT_THAT(Shown(), ElementsAre("Mar 15, 2027 10:16a-11:00a Dentist"));
}

// The default tune also acts as a switch: when it is empty, an entry's own tune stays silent and
// there is no beep either. The box must appear in all cases, with or without sound.
TEST_F(RemindersTest, TheAlarmPlaysTheEntrysTuneOrTheDefaultOne) {
    struct Case {
        const char* what;
        bool alarmOn;
        const char* defaultTune;
        const char* ownTune;
        QStringList played;
        int beeps;
    } const cases[]{
        {"the default tune", true, "/tunes/bell.wav", "", {"/tunes/bell.wav"}, 1},
        {"its own tune", true, "/tunes/bell.wav", "/tunes/gong.wav", {"/tunes/gong.wav"}, 1},
        {"no sound, but the beep", true, "/tunes/bell.wav", "nosoundfile", {}, 1},
        {"nothing without a default tune", true, "", "/tunes/gong.wav", {}, 0},
        {"nothing with the alarm off", false, "/tunes/bell.wav", "", {}, 0},
    };
    reminders.ShowStartupReminders();
    // Gives each case a minute of its own: the entry starts at 01:00 plus this value and has no
    // lead, so the check at that same minute finds it due. Earlier entries have been shown by then
    // and don't add to the counts.
    int minute = 0;
    for (const Case& one : cases) {
        settings.Set({{setting::AlarmTune, QString(one.defaultTune)}});
        one.alarmOn ? reminders.OnAlarmOn() : reminders.OnAlarmOff();
        AppointmentEntry entry;
        entry.date = Day("20270316");
        entry.start = 60 + minute;
        entry.end = entry.start;
        entry.description = one.what;
        entry.reminder = true;
        entry.leadValue = 0;
        entry.alarmTune = one.ownTune;
        ASSERT_TRUE(document.AppendAppointment(RecordOf(entry)));
        // The counts would otherwise carry over from the case before.
        sound.played.clear();
        sound.beeps = 0;
        CheckAt("20270316", 1, minute++);
        EXPECT_EQ(sound.played, one.played) << one.what;
        EXPECT_EQ(sound.beeps, one.beeps) << one.what;
        EXPECT_EQ(Shown().size(), 1) << one.what;
    }
}

// Both ways of telling the rest of the program are checked: the stored setting and the signal,
// which must arrive once for each switch and with the new state.
TEST_F(RemindersTest, TheAlarmSwitchIsStored) {
    QList<bool> switched;
    QObject::connect(&reminders, &CReminders::AlarmSwitched, [&](bool on) { switched << on; });
    reminders.OnAlarmOff();
    EXPECT_FALSE(settings.Get(setting::AlarmOn));
    reminders.OnAlarmOn();
    EXPECT_TRUE(settings.Get(setting::AlarmOn));
    EXPECT_EQ(switched, QList<bool>({false, true}));
}

TEST_F(RemindersTest, TheDefaultTuneIsChosenWithoutTheDefaultAndNoSoundButtons) {
    const QString gong = home.Path() + "/tunes/gong.wav";
    // The file is created so that the chooser has an existing one to open.
    WriteFile(gong, "RIFF");
    dialogs.Expect<CTuneFileDlg>([&](CTuneFileDlg& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Setup Default Alarm Tune");
        for (const char* hidden : {"Default", "No Sound"})
            EXPECT_FALSE(Find<QAbstractButton>(chooser, hidden).isVisibleTo(&chooser)) << hidden;
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(gong);
        Click(chooser, "Open");
    });
    reminders.OnSetupAlarmTune();
    EXPECT_EQ(settings.Get(setting::AlarmTune), gong);
    // Cancel must leave the tune chosen before, not clear it.
    dialogs.Expect([](QDialog& chooser) { Click(chooser, "Cancel"); });
    reminders.OnSetupAlarmTune();
    EXPECT_EQ(settings.Get(setting::AlarmTune), gong);
}

} // namespace
} // namespace zeb
