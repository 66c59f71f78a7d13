#include "contacts/ContactRules.h"
#include "programs/KillRun.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QDate>
#include <QElapsedTimer>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

const QString MainWindow = "ZEB Organizer with Caller ID - V1.5";
const QString EntryWindow = "Edit a Phone Book Record";

/// The organiser killed while it carries a renamed contact into its many calls, to-do items and appointments.
struct PropagationKillTest : KillRun {
    void SetUp() override {
        KillRun::SetUp();
        if (IsSkipped())
            return;
        if (!CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs xdotool";
        settings.Set(setting::StartupView, 0);
        prelude = [this] { Rename(); };
    }

    /// The sample data and a contact first in the phone book, with many records under its key.
    void MakeTables() {
        // Made for the real day, or the program's start would roll the older to-do items over first.
        const QDate now = QDate::currentDate();
        const CDateStr today(now.year(), now.month(), now.day());
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(FillWithSampleData(document, SmallSet, today));
        CSampleData more(SmallSet, today, 2);
        PhoneRecord contact = more.Contacts().front();
        contact.firstName = "Aaron";
        contact.lastName = "Aaberg";
        contact.business.clear();
        CBulkScope bulk(document);
        ASSERT_TRUE(document.Append(contact));
        for (int i = 0; i < 3000; ++i) {
            CallRecord call = more.NextCall();
            CarryEntryIntoCall(contact, call);
            ASSERT_TRUE(document.Append(call));
        }
        for (int i = 0; i < 1000; ++i) {
            ToDoRecord item = more.NextToDo();
            AppointmentRecord appointment = more.NextAppointment();
            CarryEntryIntoPlanner(contact, item);
            CarryEntryIntoPlanner(contact, appointment);
            ASSERT_TRUE(document.Append(item));
            ASSERT_TRUE(document.Append(appointment));
        }
        ASSERT_TRUE(bulk.Commit());
    }

    /// Opens the first entry of the phone book and gives it a new last name, by keyboard.
    void Rename() {
        const auto window = desktop->WaitForWindow(MainWindow, 30s);
        ASSERT_TRUE(window) << program.readAll().toStdString();
        // A click in the phone book's list gives it the focus; its first entry is the contact's.
        ASSERT_TRUE(desktop->Click(*window, 300, 370)) << "The main window takes no click";
        ASSERT_TRUE(desktop->Type(*window, {"Home", "Return"}));
        const auto entry = desktop->WaitForWindow(EntryWindow, 30s);
        ASSERT_TRUE(entry) << desktop->WindowNames().toStdString();
        ASSERT_TRUE(desktop->Type(*entry, {"alt+l", "ctrl+a"}));
        ASSERT_TRUE(desktop->Write(*entry, "Abbotsford"));
        ASSERT_TRUE(desktop->Type(*entry, {"Return"}));
    }
};

TEST_F(PropagationKillTest, AKillWhileARenameReachesTheCallsAndPlannerLeavesEveryRecordWholeAndTheTagsWhole) {
    MakeTables();
    Snapshot();
    const TableLines before = Open();
    // The writes are over a while after the entry's window has gone.
    QElapsedTimer closed;
    const auto done = [&] {
        if (!closed.isValid() && !desktop->WaitForWindow(EntryWindow, 0ms))
            closed.start();
        return closed.isValid() && closed.elapsed() > 1500;
    };
    Time("mero", done, 20s);
    const auto window = desktop->WaitForWindow(MainWindow, 10s);
    ASSERT_TRUE(window);
    ASSERT_TRUE(desktop->Type(*window, {"alt+f", "x"}));
    ASSERT_TRUE(program.waitForFinished(30000)) << "File > Exit did not end the program";
    const TableLines after = Open();
    ASSERT_FALSE(HasFailure());
    for (std::size_t table = 0; table < after.size(); ++table)
        ASSERT_NE(after[table], before[table]) << "The rename did not reach table " << table;

    KillRepeatedly(8, "mero", before, after,
                   {Change::AllOrNone, Change::AllOrNone, Change::AllOrNone, Change::AllOrNone});
}

} // namespace
} // namespace zeb
