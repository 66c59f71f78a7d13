/*
 * Runs the report commands and the envelope button through the main window, and checks which
 * dialog opens and which contact it is about. Dialog handlers are queued before the command that
 * opens the dialog. Tests that need a contact write it through a document of their own before
 * Start(), then switch views to see where the command or button is offered.
 */
#include "gui/MainWindowTest.h"
#include "reports/CallLogReportDlg.h"
#include "reports/DailyReportDlg.h"
#include "reports/EnvelopeDlg.h"
#include "reports/LetterDlg.h"
#include "reports/PeriodReportDlg.h"
#include "reports/PhoneBookReportDlg.h"
#include "reports/PrintProfileDlg.h"
#include "tablelayer/MeroDoc.h"

namespace zeb {
namespace {

using ReportCommandsTest = MainWindowTest;

// The handlers are queued in the order of the commands in the loop. The to-do and appointment
// reports share one dialog class, so only the window title tells them apart, and swapping the two
// commands would fail the title checks.
TEST_F(ReportCommandsTest, TheReportMenuOpensTheDialogs) {
    ASSERT_TRUE(Start());
    dialogs.Expect<CPhoneBookReportDlg>([](CPhoneBookReportDlg& dialog) { Click(dialog, "Exit"); });
    dialogs.Expect<CCallLogReportDlg>([](CCallLogReportDlg& dialog) { Click(dialog, "Exit"); });
    dialogs.Expect<CPeriodReportDlg>([](CPeriodReportDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "ToDo Report");
        Click(dialog, "Exit");
    });
    dialogs.Expect<CPeriodReportDlg>([](CPeriodReportDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Appointment Report");
        Click(dialog, "Exit");
    });
    dialogs.Expect<CDailyReportDlg>([](CDailyReportDlg& dialog) { Click(dialog, "Exit"); });
    dialogs.Expect<CLetterDlg>([](CLetterDlg& dialog) { Click(dialog, "Cancel"); });
    for (const Command command : {Command::PhoneBookReport, Command::CallReport, Command::ToDoReport,
                                  Command::AppointmentReport, Command::DailyReport, Command::Letter})
        Run(command);
    // These three are only checked for being enabled; none of them is run here.
    EXPECT_TRUE(Action(Command::SetupPrinter).isEnabled());
    EXPECT_TRUE(Action(Command::Notes).isEnabled());
    EXPECT_TRUE(Action(Command::HelpContents).isEnabled());
}

TEST_F(ReportCommandsTest, TheProfileReportIsOfTheSelectedEntryAndOnlyInThePhoneBook) {
    PhoneRecord entry;
    entry.firstName = "Ann";
    entry.lastName = "Lee";
    entry.business = "Acme";
    {
        // The inner block closes this document before the main window starts, so the contact is
        // already stored when the window reads the phone book.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(document.AppendPhoneRecord(entry));
    }
    ASSERT_TRUE(Start());
    // The command depends on the view: it is off in the call log and must come back with the phone
    // book, where an entry is selected.
    View().ShowListMode(ListMode::CallLog);
    EXPECT_FALSE(Action(Command::ProfileReport).isEnabled());
    View().ShowView(MainView::PhoneBook);
    ASSERT_TRUE(Action(Command::ProfileReport).isEnabled());
    dialogs.Expect<CPrintProfileDlg>([](CPrintProfileDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Profile for Ann Lee - Acme");
        Click(dialog, "Exit");
    });
    Run(Command::ProfileReport);
}

TEST_F(ReportCommandsTest, TheEnvelopeButtonAddressesTheSelectedEntryOfTheDetailedPhoneBook) {
    PhoneRecord entry;
    entry.firstName = "Ann";
    entry.lastName = "Lee";
    entry.homeAddr1 = "12 Main St";
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(document.AppendPhoneRecord(entry));
    }
    ASSERT_TRUE(Start());
    auto& envelope = Find<QPushButton>(View(), "Envelope");
    View().ShowView(MainView::CallLog);
    // isVisibleTo asks whether the button would show if the view did, so the answer doesn't depend
    // on the window being on screen.
    EXPECT_FALSE(envelope.isVisibleTo(&View()));
    View().ShowView(MainView::PhoneBook);
    ASSERT_TRUE(envelope.isVisibleTo(&View()));
    dialogs.Expect<CEnvelopeDlg>([](CEnvelopeDlg& dialog) {
        // Lines of the address end in a carriage return and a line feed. The street line keeps a
        // space after its text, as the second address part is empty.
        EXPECT_EQ(dialog.Delivery(), "Ann Lee\r\n12 Main St \r\n");
        Click(dialog, "Exit");
    });
    envelope.click();
    View().ShowView(MainView::Daily);
    EXPECT_FALSE(envelope.isVisibleTo(&View()));
}

} // namespace
} // namespace zeb
