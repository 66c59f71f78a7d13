/*
 * Drives the planner through its real editors and checks what ends up in the tables. A test first
 * registers a handler with dialogs.Expect and then calls the planner, which opens the editor the
 * handler fills in and closes. Replies to yes/no questions are queued in messages.answers before
 * the call and used in order, and messages.Take returns the texts shown so far and empties the
 * list. Results are read back from the document and not from the editor, so a change that was
 * shown but not stored fails.
 */
#include "planner/AppointmentEntryDlg.h"
#include "planner/PlannerFixture.h"
#include "planner/ToDoEntryDlg.h"
#include "widgets/DateField.h"
#include "widgets/SpinFields.h"

#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace zeb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlannerTest : PlannerFixture {
    static void SetTime(QWidget& editor, const QString& name, int minute) {
        Find<CTimeField>(editor, name).SetMinuteOfDay(minute);
    }
    // The button is clicked before the rule and the end date are set. The end day itself is
    // included in the repeats.
    static void Repeat(QWidget& editor, const QString& rule, const char* end) {
        Click(editor, "Repeat");
        Choose(editor, "At", rule);
        Find<CDateField>(editor, "Repeat Til").SetDate(Day(end));
    }
    void Store(QWidget& editor, const QString& description) {
        Type(editor, "Description", description);
        Click(editor, "OK");
    }
};

// The current day is moved to the 20th while the clock stays on the 15th, so a to-do stored on
// today's date would be noticed. OK with an empty description gives a message and leaves the
// editor open, which lets the handler carry on. Priorities are stored from 0, so P3 is 2, and the
// due date starts as the entry's own day.
TEST_F(PlannerTest, ANewToDoIsStoredOnTheCurrentDay) {
    planner.SetCurrentDay(Day("20270320"));
    dialogs.Expect<CToDoEntryDlg>([&](CToDoEntryDlg& editor) {
        EXPECT_EQ(editor.windowTitle(), "Add a ToDo Entry");
        EXPECT_FALSE(Find<QAbstractButton>(editor, "Delete").isVisibleTo(&editor));
        Click(editor, "OK");
        EXPECT_THAT(messages.Take(), ElementsAre("Description field must be entered"));
        Click(editor, "P3");
        Store(editor, "Call the bank");
    });
    planner.NewToDo();
    const auto stored = ToDosOfDays(document, Day("20270320"), Day("20270320"));
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].description, "Call the bank");
    EXPECT_EQ(stored[0].priority, 2);
    EXPECT_EQ(stored[0].dueDate, Day("20270320"));
}

TEST_F(PlannerTest, EveryAltLetterOfTheEditorsReachesOneControl) {
    // Repeat is clicked first so that the letters are compared with repeating switched on.
    // Rejecting the editor leaves the tables as they were.
    const auto check = [](QDialog& editor) {
        Click(editor, "Repeat");
        EXPECT_THAT(SharedAltLetters(editor), IsEmpty()) << editor.windowTitle().toStdString();
        editor.reject();
    };
    dialogs.Expect(check);
    planner.NewToDo();
    dialogs.Expect(check);
    planner.NewAppointment();
}

// At exactly 10:00 the next hour is 11:00, and the end is half an hour later. A start of 23:45
// would put the end at 00:15 on the next day, so it stops at 23:59. An end of 23:44 is then
// refused, but one equal to the start is accepted.
TEST_F(PlannerTest, ANewAppointmentStartsAtTheNextHourAndEndsNoEarlier) {
    dialogs.Expect([&](QDialog& editor) {
        EXPECT_EQ(Find<CTimeField>(editor, "Start").MinuteOfDay(), 11 * 60);
        EXPECT_EQ(Find<CTimeField>(editor, "End").MinuteOfDay(), 11 * 60 + 30);
        SetTime(editor, "Start", 23 * 60 + 45);
        EXPECT_EQ(Find<CTimeField>(editor, "End").MinuteOfDay(), 23 * 60 + 59);
        SetTime(editor, "End", 23 * 60 + 44);
        Type(editor, "Description", "Stargazing");
        Click(editor, "OK");
        EXPECT_THAT(messages.Take(), ElementsAre("End time can not be earlier than start time."));
        SetTime(editor, "End", 23 * 60 + 45);
        Click(editor, "OK");
    });
    planner.NewAppointment();
    EXPECT_THAT(AppointmentsOn("20270315"), ElementsAre("23:45-23:45 Stargazing"));
}

// The appointment runs from 10:00 to 12:00 in each case. Typing 10:15 leaves the end at 12:00,
// while typing 12:30 passes it and moves it to 13:00. The arrow sets the end to half an hour after
// the new start, 10:31, and doesn't keep the former two hours.
TEST_F(PlannerTest, ATypedStartMovesTheEndOnlyWhenItWouldFallBeforeItAndTheArrowsMoveItAlong) {
    struct Case {
        const char* what;
        std::function<void(CTimeField& start)> change;
        const char* stored;
    } const cases[]{
        {"a later start typed, before the end", [](CTimeField& start) { start.SetMinuteOfDay(10 * 60 + 15); },
         "10:15-12:00 Review"},
        {"a start typed after the end", [](CTimeField& start) { start.SetMinuteOfDay(12 * 60 + 30); },
         "12:30-13:00 Review"},
        {"the minute's arrow up",
         [](CTimeField& start) {
             // The key steps whichever section is selected, so the minutes are chosen first;
             // stepping the hour would give 11:00 instead of 10:01.
             start.setSelectedSection(QDateTimeEdit::MinuteSection);
             QTest::keyClick(&start, Qt::Key_Up);
         },
         "10:01-10:31 Review"},
    };
    for (const Case& one : cases) {
        const RecordNumber number = AddAppointment("20270316", 10 * 60, 12 * 60, "Review");
        dialogs.Expect([&](QDialog& editor) {
            one.change(Find<CTimeField>(editor, "Start"));
            Click(editor, "OK");
        });
        planner.EditAppointment(number);
        EXPECT_THAT(AppointmentsOn("20270316"), ElementsAre(one.stored)) << one.what;
        // Without this the next round would find two appointments on the day, and the overlap
        // could bring up a conflict question.
        ASSERT_TRUE(document.Delete<AppointmentRecord>(number));
    }
}

TEST_F(PlannerTest, ANoToTheConflictQuestionStoresNothing) {
    AddAppointment("20270315", 10 * 60, 11 * 60, "Dentist");
    dialogs.Expect([&](QDialog& editor) { Store(editor, "Lunch"); });
    messages.answers = {false};
    planner.NewAppointmentAt(Day("20270315"), 10 * 60 + 30, 11 * 60 + 30);
    EXPECT_THAT(AppointmentsOn("20270315"), ElementsAre("10:00-11:00 Dentist"));
    // With no question shown, value(0) gives an empty string and the check below fails cleanly
    // instead of reading past the end of the list.
    const QString question = messages.Take().value(0);
    EXPECT_TRUE(question.contains("Appointment: Mar 15, 2027 @10:00a - 11:00a Dentist\n"))
        << question.toStdString();
}

// The to-do was due on the 16th, which is before its new day, so the due date is lifted to the
// 20th. Shifting it by the same five days as the entry would have given the 21st.
TEST_F(PlannerTest, AMoveAsksAndCarriesTheDueDateAndTheConflictQuestionAlong) {
    const RecordNumber toDo = AddToDo("20270315", "Call the bank", "20270316");
    messages.answers = {false, true};
    EXPECT_FALSE(planner.MoveToDo(toDo, Day("20270320")));
    EXPECT_TRUE(planner.MoveToDo(toDo, Day("20270320")));
    EXPECT_THAT(messages.Take(), ElementsAre("Moving ToDo entry 'Call the bank' to Mar 20/2027 ?",
                                             "Moving ToDo entry 'Call the bank' to Mar 20/2027 ?"));
    EXPECT_THAT(ToDosOn("20270320"), ElementsAre("Call the bank due 20270320"));

    AddAppointment("20270320", 10 * 60, 11 * 60, "Dentist");
    const RecordNumber lunch = AddAppointment("20270315", 10 * 60 + 30, 11 * 60 + 30, "Lunch");
    // The first answer agrees to the move and the second refuses the overlap from 10:30 to 11:00
    // on the new day. Lunch must then stay where it was, with its day unchanged.
    messages.answers = {true, false};
    EXPECT_FALSE(planner.MoveAppointment(lunch, Day("20270320")));
    EXPECT_EQ(messages.Take().size(), 2);
    EXPECT_THAT(AppointmentsOn("20270315"), ElementsAre("10:30-11:30 Lunch"));
}

// Conflicts must be found on the times as read, not on the stored text. Compared as text, "9"
// sorts after "09:30" and the overlap would be missed; the same goes for a stored start of "11:00"
// whose end is "09:00". Both records read as 09:00 to 11:00 and meet the new 08:30 to 09:30. They
// lie on different days, so one question is expected for each.
TEST_F(PlannerTest, AStoredAppointmentWithMalformedTimesStillConflicts) {
    // A time without its leading zero, and an end stored before the start.
    for (const auto& [date, start, end] :
         {std::tuple{"20270315", "9", "11:00"}, {"20270316", "11:00", "09:00"}}) {
        AppointmentRecord odd;
        odd.date = date;
        odd.startTime = start;
        odd.endTime = end;
        odd.description = "Written elsewhere";
        ASSERT_TRUE(document.AppendAppointment(odd));
        dialogs.Expect([&](QDialog& editor) { Store(editor, "Lunch"); });
        messages.answers = {true};
        planner.NewAppointmentAt(Day(date), 8 * 60 + 30, 9 * 60 + 30);
        const QStringList asked = messages.Take();
        ASSERT_EQ(asked.size(), 1) << start << '-' << end;
        EXPECT_TRUE(asked[0].contains("@09:00a - 11:00a Written elsewhere")) << asked[0].toStdString();
        EXPECT_EQ(AppointmentsOn(date).size(), 2);
    }
}

// Four days are stored, the 15th to the 18th, and two of them are taken. The no belongs to the
// 15th and leaves out that day alone; the yes belongs to the 17th, which then holds both
// appointments.
TEST_F(PlannerTest, EachRepeatHasItsOwnConflictQuestion) {
    AddAppointment("20270315", 10 * 60, 11 * 60, "Dentist");
    AddAppointment("20270317", 10 * 60, 11 * 60, "Dentist again");
    dialogs.Expect([&](QDialog& editor) {
        Repeat(editor, "Every n Day(s)", "20270318");
        Store(editor, "Standup");
    });
    messages.answers = {false, true};
    planner.NewAppointmentAt(Day("20270315"), 10 * 60 + 30, 10 * 60 + 45);
    EXPECT_EQ(messages.Take().size(), 2);
    EXPECT_THAT(AppointmentsOn("20270315"), ElementsAre("10:00-11:00 Dentist"));
    EXPECT_THAT(AppointmentsOn("20270316"), ElementsAre("10:30-10:45 Standup"));
    EXPECT_THAT(AppointmentsOn("20270317"), ElementsAre("10:00-11:00 Dentist again", "10:30-10:45 Standup"));
    EXPECT_THAT(AppointmentsOn("20270318"), ElementsAre("10:30-10:45 Standup"));
}

// The two appointments overlap from the start, so a check on each save would ask even when just
// the description changes. Moving the start to 10:15 does ask, and the no keeps the stored 10:30.
TEST_F(PlannerTest, EditingAsksAboutConflictsOnlyWhenTheTimesMove) {
    AddAppointment("20270315", 10 * 60, 11 * 60, "Dentist");
    const RecordNumber lunch = AddAppointment("20270315", 10 * 60 + 30, 12 * 60, "Lunch");
    dialogs.Expect([&](QDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), "Edit an Appointment Entry");
        EXPECT_FALSE(Find<QAbstractButton>(editor, "Repeat").isEnabled());
        Store(editor, "Long lunch");
    });
    planner.EditAppointment(lunch);
    dialogs.Expect([&](QDialog& editor) {
        SetTime(editor, "Start", 10 * 60 + 15);
        Click(editor, "OK");
    });
    messages.answers = {false};
    planner.EditAppointment(lunch);
    // The messages weren't taken after the first edit, so this count covers both edits and shows
    // that the first one asked nothing.
    EXPECT_EQ(messages.Take().size(), 1);
    EXPECT_THAT(AppointmentsOn("20270315"), ElementsAre("10:00-11:00 Dentist", "10:30-12:00 Long lunch"));
}

TEST_F(PlannerTest, DeleteAsksFirst) {
    const RecordNumber item = AddToDo("20270315", "Water the plants");
    // The no comes first, because the entry has to survive it to be opened again for the yes.
    // EditToDo returns true when the entry was deleted and false when the user declined.
    for (const bool yes : {false, true}) {
        dialogs.Expect([](QDialog& editor) { Click(editor, "Delete"); });
        messages.answers = {yes};
        EXPECT_EQ(planner.EditToDo(item), yes);
        EXPECT_THAT(messages.Take(), ElementsAre("Delete ToDo entry 'Water the plants' ?"));
    }
    EXPECT_THAT(ToDosOn("20270315"), IsEmpty());
}

// An empty field must overwrite the stored text; treating it as "no change" would bring the old
// notes back.
TEST_F(PlannerTest, ClearedDetailsAreClearedInTheTable) {
    ToDoEntry entry;
    entry.date = Day("20270315");
    entry.description = "Pay rent";
    entry.details = "Old notes";
    const RecordNumber item = *document.AppendToDo(RecordOf(entry));
    dialogs.Expect([](QDialog& editor) {
        Type(editor, "Details", "");
        Click(editor, "OK");
    });
    planner.EditToDo(item);
    EXPECT_EQ(document.ReadToDo(item)->details, "");
}

// Record numbers count from 1 in the order of adding. A contact without first and last name gives
// its business as the description and an empty link text. The call has the same name as the first
// contact but must offer its own mobile number, which shows that the row is looked up in the right
// table.
TEST_F(PlannerTest, ADraggedContactIsLinkedByItsRecordNumber) {
    AddContact("Ann", "Lee", "Acme");
    AddContact("", "", "Harbour Supplies");
    CallRecord call;
    // The cast assigns just the name part of the call and leaves its other fields alone.
    static_cast<ContactName&>(call) = {"Ann", "Lee", "Acme"};
    call.mobile = "5550199";
    ASSERT_TRUE(document.AppendCallRecord(call));
    const std::pair<ContactSource, RecordNumber> rows[]{
        {ContactSource::PhoneBook, 1}, {ContactSource::PhoneBook, 2}, {ContactSource::CallLog, 1}};
    const char* expected[][3]{{"Ann Lee", "Lee, Ann", "5550101"},
                              {"Harbour Supplies", "", "5550101"},
                              {"Ann Lee", "Lee, Ann", "5550199"}};
    for (int i = 0; i < 3; ++i) {
        dialogs.Expect([&](QDialog& editor) {
            EXPECT_EQ(TextOf(editor, "Description"), expected[i][0]);
            EXPECT_EQ(TextOf(editor, "Link to Contact"), expected[i][1]);
            EXPECT_EQ(TextOf(editor, "Phone Number"), expected[i][2]);
            Click(editor, "OK");
        });
        planner.NewToDoForContact(rows[i].first, rows[i].second);
    }
    const auto stored = ToDosOfDays(document, Day("20270315"), Day("20270315"));
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(static_cast<const ContactName&>(stored[2]), ContactName({"Ann", "Lee", "Acme"}));
}

// There is one contact, so number 2 is just past the end. The editor still opens, unlinked and
// with an empty description.
TEST_F(PlannerTest, ARowThatIsNoRecordLinksNothing) {
    AddContact("Ann", "Lee", "Acme");
    dialogs.Expect([&](QDialog& editor) {
        EXPECT_EQ(TextOf(editor, "Link to Contact"), "No Link");
        EXPECT_EQ(TextOf(editor, "Description"), "");
    });
    planner.NewAppointmentForContact(ContactSource::PhoneBook, 2);
}

TEST_F(PlannerTest, LinkingAContactOffersItsNumbers) {
    AddContact("Ann", "Lee", "Zenith");
    AddContact("Bob", "Stone", "Acme");
    dialogs.Expect([&](QDialog& editor) {
        Choose(editor, "Link to Contact", "Stone, Bob");
        // A contact picked in the list is written as "Bob, Stone", while a dragged one is written
        // as "Ann Lee".
        EXPECT_EQ(TextOf(editor, "Description"), "Bob, Stone");
        EXPECT_EQ(TextOf(editor, "Phone Number"), "5550101");
        auto& phones = Find<QComboBox>(editor, "Phone Number");
        EXPECT_EQ(phones.itemText(2), "Business: 2025550102");
        Choose(editor, "Phone Number", "Business: 2025550102");
        Choose(editor, "Link to Contact", "No Link");
        // Going back to No Link keeps the three items in the phone list. Linking the contact again
        // returns to the home number, even though the business number was picked before, and that
        // is what gets stored.
        EXPECT_EQ(phones.count(), 3);
        Choose(editor, "Link to Contact", "Stone, Bob");
        Click(editor, "OK");
    });
    planner.NewToDo();
    const auto stored = ToDosOfDays(document, Day("20270315"), Day("20270315"));
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].lastName, "Stone");
    EXPECT_EQ(stored[0].phone, "5550101");
}

// The contact is changed after the editor has filled in its number, so what is stored must follow
// the contact as it is when OK is pressed. This holds for a new to-do and for one opened again
// later.
TEST_F(PlannerTest, AContactChangedWhileTheEditorIsOpenGivesItsNewNumber) {
    const RecordNumber ann = AddContact("Ann", "Lee", "Acme");
    const auto changeHomePhone = [&](const char* number) {
        // Works on the current record and changes one field, so the name that links the to-do to
        // the contact stays the same.
        PhoneRecord contact = *document.Peek<PhoneRecord>(ann);
        contact.homePhone = number;
        ASSERT_TRUE(document.UpdatePhoneRecord(ann, contact));
    };
    dialogs.Expect([&](QDialog& editor) {
        EXPECT_EQ(TextOf(editor, "Phone Number"), "5550101");
        changeHomePhone("5550111");
        Click(editor, "OK");
    });
    planner.NewToDoForContact(ContactSource::PhoneBook, ann);
    const RecordNumber item = ToDosOfDays(document, Day("20270315"), Day("20270315")).at(0).number;
    EXPECT_EQ(document.ReadToDo(item)->phone, "5550111");
    dialogs.Expect([&](QDialog& editor) {
        changeHomePhone("5550122");
        Click(editor, "OK");
    });
    planner.EditToDo(item);
    EXPECT_EQ(document.ReadToDo(item)->phone, "5550122");
    // A number typed by hand is the user's own and stays.
    dialogs.Expect([&](QDialog& editor) {
        Type(editor, "Phone Number", "5550199");
        changeHomePhone("5550133");
        Click(editor, "OK");
    });
    planner.EditToDo(item);
    EXPECT_EQ(document.ReadToDo(item)->phone, "5550199");
}

TEST_F(PlannerTest, TheContactListSortsByBusiness) {
    AddContact("Ann", "Lee", "Zenith");
    AddContact("Bob", "Stone", "Acme");
    dialogs.Expect([&](QDialog& editor) {
        auto& contacts = Find<QComboBox>(editor, "Link to Contact");
        // Index 0 is not a contact, so index 1 is the first one: Lee by name, then Stone once the
        // list goes by business, as Acme comes before Zenith.
        EXPECT_EQ(contacts.itemText(1), "Lee, Ann");
        Click(editor, "By Business Name");
        EXPECT_EQ(contacts.itemText(1), "Stone, Bob");
    });
    planner.NewToDo();
}

// Entries up to the 18th keep that day as their due date. On the 19th and 20th it would lie before
// the entry, so those are due on their own day.
TEST_F(PlannerTest, RepeatedToDosKeepALaterDueDate) {
    dialogs.Expect([&](QDialog& editor) {
        Click(editor, "Due Date");
        // The name "Due Date" is used for the control clicked above, so the date field is reached
        // by its place as the first in the editor.
        FindAll<CDateField>(editor).front()->SetDate(Day("20270318"));
        Repeat(editor, "Every n Day(s)", "20270320");
        Store(editor, "Report");
    });
    planner.NewToDo();
    QStringList dues;
    for (const auto& entry : ToDosOfDays(document, Day("20270315"), Day("20270320")))
        dues << entry.date.Text().right(2) + ':' + entry.dueDate.Text().right(2);
    EXPECT_EQ(dues, QStringList({"15:18", "16:18", "17:18", "18:18", "19:19", "20:20"}));
}

} // namespace
} // namespace zeb
