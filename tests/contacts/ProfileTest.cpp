/*
 * Checks the text lines of a contact's profile and of the search, and the dialogs for choosing a
 * contact, showing the profile and setting preferences. The line tests call the formatting
 * functions directly on records built in memory. The dialog tests start the program, queue a
 * handler for each dialog they expect and then run the command that opens it. Records and settings
 * that the program should find are stored before that command runs.
 */
#include "contacts/Contacts.h"
#include "contacts/ContactsFixture.h"
#include "contacts/GlobalSearch.h"
#include "contacts/Profile.h"
#include "contacts/ProfileLines.h"
#include "contacts/SetupDlgs.h"
#include "gui/MainWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>

#include <gmock/gmock.h>

#include <set>

namespace zeb {
namespace {

using testing::ElementsAre;
using ProfileTest = MainWindowTest;

TEST(ProfileLines, ColumnsLineUpInTheFixedFontOfTheLines) {
    // QFontInfo describes the font really in use, which can differ from the one asked for, so this
    // also notices a substitute with varying widths.
    EXPECT_TRUE(QFontInfo(LinesFont()).fixedPitch());
    const struct {
        const char* phone;
        const char* direction;
    } cases[]{{"5550101", "I"}, {"15550101", "O"},   {"2025550101", "I"},        {"12025550101", "O"},
              {"", "I"},        {"0044207946", "O"}, {"123456789012345678", "I"}};
    // Each set collects the column at which a marker starts. If the columns in front of it have a
    // constant width, all cases give the same position and the set ends with one element.
    std::set<qsizetype> callNotes;
    std::set<qsizetype> searchNames;
    std::set<qsizetype> entryNames;
    const std::size_t count = std::size(cases);
    for (std::size_t i = 0; i < count; ++i) {
        CallRecord call = ContactsFixture::CallOf({"Ann", "Lee", ""}, "20261201", cases[i].phone);
        call.inCall = cases[i].direction;
        call.callLog = "NOTES";
        callNotes.insert(ProfileCallLine(call, 14).indexOf("NOTES"));
        searchNames.insert(SearchLine(call, 14).indexOf("Ann Lee"));
        PhoneRecord entry = ContactsFixture::Entry("Ann", "Lee");
        entry.homePhone = cases[i].phone;
        // The list is read backwards for the second number, so short and long numbers meet in one
        // line: the first case pairs 5550101 with the number of eighteen digits.
        entry.busPhone = cases[count - 1 - i].phone;
        entryNames.insert(SearchLine(entry, 14).indexOf("Ann Lee"));
    }
    EXPECT_EQ(callNotes.size(), 1U);
    EXPECT_EQ(searchNames.size(), 1U);
    EXPECT_EQ(entryNames.size(), 1U);
    ToDoRecord done;
    done.date = "20261201";
    done.status = "C";
    ToDoRecord open = done;
    open.status.clear();
    // A completed item and an open one must show the date in the same column, whatever mark stands
    // in front of it.
    EXPECT_EQ(ProfileToDoLine(done).indexOf("12/01"), ProfileToDoLine(open).indexOf("12/01"));
}

TEST(ProfileLines, ShowTheCallsDirectionAnswerAndAMissingDate) {
    // The empty date is replaced by a backslash and four question marks, while the rest of the
    // line keeps its form.
    CallRecord call = ContactsFixture::CallOf({"Ann", "Lee", ""}, "", "5550101");
    EXPECT_THAT(ProfileCallLine(call, 14).toStdString(),
                testing::StartsWith("\\???? 10:00  00:01:00   I   A  "));
    call.inCall = "O";
    call.answer = "U";
    call.callDate = "20261225";
    EXPECT_THAT(ProfileCallLine(call, 14).toStdString(),
                testing::StartsWith("12/25/2026 10:00  00:01:00   O   U  "));
    AppointmentRecord meeting;
    meeting.date = "20261201";
    meeting.startTime = "00:30";
    meeting.endTime = "13:05";
    meeting.description = "Lunch";
    // Times are stored on a 24-hour clock and shown on a 12-hour one: 00:30 becomes 12:30a and
    // 13:05 becomes 01:05p.
    EXPECT_EQ(ProfileAppointmentLine(meeting), "  12/01/2026 @12:30a - 01:05p Lunch");
}

TEST_F(ProfileTest, ListsTheContactsOwnRecordsInDateOrderAndTheChooserNeedsAChoice) {
    {
        // The document lives in its own block, so it is closed before the program starts and opens
        // the database.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(document.AppendPhoneRecord(ContactsFixture::Entry("Ann", "Lee")));
        // The calls are stored out of order, so a list in the order of storage would fail. Bob's
        // call on one of the same days must not appear.
        for (const char* date : {"20261203", "20261201", "20261202"})
            ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Ann", "Lee", ""}, date)));
        ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Bob", "Roe", ""}, "20261201")));
    }
    settings.Set(setting::StartupView, 0);
    ASSERT_TRUE(Start());
    View().ShowView(MainView::PhoneBook);
    // Both handlers are queued before Run, in the order in which the dialogs open: first the
    // chooser, then the profile.
    dialogs.Expect<CProfileSourceDlg>([](CProfileSourceDlg& dialog) { Click(dialog, "OK"); });
    dialogs.Expect<CContactProfileDlg>([](CContactProfileDlg& dialog) {
        QStringList dates;
        for (const QString& line : dialog.Lines(0))
            dates << line.left(10);
        EXPECT_EQ(dates, QStringList({"12/01/2026", "12/02/2026", "12/03/2026"}));
    });
    Run(Command::ContactProfile);

    CProfileSourceDlg empty(platform, ProfileChoices{});
    EXPECT_FALSE(Find<QPushButton>(empty, "OK").isEnabled());
}

TEST_F(ProfileTest, PreferencesAreStoredInBothKeysOfTheUnknownOutgoingCalls) {
    ASSERT_TRUE(Start());
    dialogs.Expect<CPreferencesDlg>([](CPreferencesDlg& dialog) {
        // The click clears the box, and its one value must reach both settings checked below.
        Click(dialog, "Log Unknown Outgoing Calls");
        Click(dialog, "Others");
        Click(dialog, "OK");
    });
    Run(Command::Preferences);
    EXPECT_FALSE(settings.Get(setting::LogUnknownOutgoing));
    EXPECT_FALSE(settings.Get(setting::LogCallsUnknownOutcall));
    EXPECT_EQ(settings.Get(setting::Country), 2);
    EXPECT_EQ(SchemeNames(256).size(), 11);
    EXPECT_EQ(SchemeNames(1 << 24).value(1), "Conservative");
}

TEST_F(ProfileTest, TheHardwareDecidesTheAutomaticBoxWithoutChangingTheChoiceBehindIt) {
    ASSERT_TRUE(Start());
    const struct {
        const char* hardware;
        bool stored;
        bool shown;
        bool enabled;
    } cases[]{
        {"NONE", true, false, false},
        {"MODEM", false, true, false},
        {"ZEB", false, false, true},
    };
    for (const auto& [hardware, stored, shown, enabled] : cases) {
        SCOPED_TRACE(hardware);
        settings.Set(setting::Hardware, QString(hardware));
        settings.Set(setting::AutomaticPopup, stored);
        dialogs.Expect<CPreferencesDlg>([&](CPreferencesDlg& dialog) {
            const auto& box = Find<QCheckBox>(dialog, "Automatically Launch When Call Comes In");
            EXPECT_EQ(box.isChecked(), shown);
            EXPECT_EQ(box.isEnabled(), enabled);
            Click(dialog, "OK");
        });
        Run(Command::Preferences);
        // OK was clicked while the box could show something else than the setting. Writing the
        // shown value back would turn true into false for "NONE" and fail here.
        EXPECT_EQ(settings.Get(setting::AutomaticPopup), stored);
    }
}

} // namespace
} // namespace zeb
