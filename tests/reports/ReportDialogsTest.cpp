/*
 * Drives the report dialogs over the fixture's document and printer, with handlers that act as the
 * user while a dialog is open. Handlers are queued before the report is opened, including those
 * for dialogs and previews that open from within another. Many tests open a report twice or more
 * with the same reports object, since the choices it remembers between openings are what they
 * check. Printed pages and messages are taken as they are read, so a later check sees only what
 * came after.
 */
#include "platform/Folders.h"
#include "printing/PreviewWindow.h"
#include "reports/AddressBlocks.h"
#include "reports/CallLogReportDlg.h"
#include "reports/DailyReportDlg.h"
#include "reports/EnvelopeDlg.h"
#include "reports/EnvelopeSetupDlg.h"
#include "reports/PeriodReportDlg.h"
#include "reports/PhoneBookReportDlg.h"
#include "reports/PrintProfileDlg.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"
#include "widgets/SpinFields.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace zeb {
namespace {

// Expected whenever the start of a range lies after its end, whichever field the report is limited
// by.
constexpr const char* NotUpwards = "From_Field must be smaller than or equal to To_Field !";

struct ReportDialogsTest : ReportFixture {
    static bool IsChecked(const QWidget& dialog, const QString& name) {
        return Find<QAbstractButton>(dialog, name).isChecked();
    }

    // One object serves all openings in a test, so choices kept by one dialog can be seen in the
    // next.
    CReports reports{document, platform, engine, nullptr};
};

TEST_F(ReportDialogsTest, TheCallLogRangeMustRunUpwards) {
    FillWithSamples();
    dialogs.Expect<CCallLogReportDlg>([&](CCallLogReportDlg& dialog) {
        Choose(dialog, "Field", "Last Name");
        Type(dialog, "From", "b");
        Type(dialog, "To", "a");
        Click(dialog, "Print");
        EXPECT_THAT(Messages(), ElementsAre(NotUpwards));
        // From "b" to "B" is accepted although the capital has the lower character code, so the
        // comparison can't be by plain code.
        Type(dialog, "To", "B");
        Click(dialog, "Print");
        EXPECT_THAT(Printed(), Not(IsEmpty()));

        Choose(dialog, "Field", "Duration");
        // Three fields for the shortest duration come first, then three for the longest, each as
        // hours, minutes and seconds.
        const QList<CNumberField*> durations = FindAll<CNumberField>(dialog);
        ASSERT_THAT(durations, SizeIs(6));
        // With equal hours this asks for 1:00 up to 0:59, that is 60 seconds up to 59, and is
        // refused. Raising the end to 1:00 below makes both ends equal, which is allowed.
        for (const auto& [field, value] : {std::pair{1, 1}, {2, 0}, {4, 0}, {5, 59}})
            durations[field]->setValue(value);
        Click(dialog, "Print");
        EXPECT_THAT(Messages(), ElementsAre(NotUpwards));
        durations[4]->setValue(1);
        durations[5]->setValue(0);
        Click(dialog, "Print");
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_THAT(Printed(), Not(IsEmpty()));

        Choose(dialog, "Field", "Call Date");
        Click(dialog, "Select Range");
        const QList<CTimeField*> times = FindAll<CTimeField>(dialog);
        // The times count minutes from midnight, so this runs from 1439 down to 0 and is refused.
        // Choosing the current day then puts back the whole day, 0 to 1439, and locks the time
        // fields.
        times[0]->SetMinuteOfDay(23 * 60 + 59);
        times[1]->SetMinuteOfDay(0);
        Click(dialog, "Print");
        EXPECT_THAT(Messages(), ElementsAre(NotUpwards));
        Click(dialog, "Current Day");
        EXPECT_EQ(times[0]->MinuteOfDay(), 0);
        EXPECT_EQ(times[1]->MinuteOfDay(), 23 * 60 + 59);
        EXPECT_FALSE(times[0]->isEnabled());
    });
    reports.OnReportCallLog();
}

// One second below 00:00:00 wraps to 99:59:59, borrowing through all three fields. One minute more
// carries out of the minutes into the hours, 99 goes round to 0, and the seconds stay at 59.
TEST_F(ReportDialogsTest, DurationsWrapAndCarry) {
    dialogs.Expect<CCallLogReportDlg>([&](CCallLogReportDlg& dialog) {
        Choose(dialog, "Field", "Duration");
        const QList<CNumberField*> durations = FindAll<CNumberField>(dialog);
        for (int field = 3; field < 6; ++field)
            durations[field]->setValue(0);
        durations[5]->stepBy(-1);
        EXPECT_EQ(dialog.Choices().longest, (ClockTime{99, 59, 59}));
        durations[4]->stepBy(1);
        EXPECT_EQ(dialog.Choices().longest, (ClockTime{0, 0, 59}));
    });
    reports.OnReportCallLog();
}

// The first opening picks Details and leaves by Exit, so the second must be back at Summary. The
// second picks Medium and views the report, and the third must show Medium although no Exit was
// clicked.
TEST_F(ReportDialogsTest, TheCallLogKeepsOnlyTheChoicesOfAViewOrPrint) {
    FillWithSamples();
    dialogs.Expect<CCallLogReportDlg>([&](CCallLogReportDlg& dialog) {
        Click(dialog, "Details");
        Click(dialog, "Exit");
    });
    dialogs.Expect<CCallLogReportDlg>([&](CCallLogReportDlg& dialog) {
        EXPECT_TRUE(IsChecked(dialog, "Summary"));
        Click(dialog, "Medium");
        Click(dialog, "View");
        // Pending events run before the handler returns, giving the preview its turn while the
        // report dialog is still open.
        QCoreApplication::processEvents();
    });
    dialogs.Expect<CPreviewWindow>([](CPreviewWindow&) {});
    dialogs.Expect<CCallLogReportDlg>(
        [&](CCallLogReportDlg& dialog) { EXPECT_TRUE(IsChecked(dialog, "Medium")); });
    for (int opening = 0; opening < 3; ++opening)
        reports.OnReportCallLog();
}

/// Like the call log's, the to-do and appointment reports keep what was printed, however the dialog ends.
TEST_F(ReportDialogsTest, TheToDoAndAppointmentReportsKeepTheChoicesOfAPrint) {
    FillWithSamples();
    // Both reports use the same dialog class, so one body tests them through a member pointer. The
    // two handlers are queued first; the first opening prints and the second only looks at what
    // was kept.
    for (void (CReports::*open)() : {&CReports::OnReportToDo, &CReports::OnReportAppointment}) {
        dialogs.Expect<CPeriodReportDlg>([&](CPeriodReportDlg& dialog) {
            Click(dialog, "Details");
            Click(dialog, "Current Week");
            Click(dialog, "Print");
            EXPECT_THAT(Printed(), Not(IsEmpty()));
        });
        dialogs.Expect<CPeriodReportDlg>([&](CPeriodReportDlg& dialog) {
            EXPECT_TRUE(IsChecked(dialog, "Details"));
            EXPECT_TRUE(IsChecked(dialog, "Current Week"));
        });
        (reports.*open)();
        (reports.*open)();
    }
}

// The first Print meets the set-up that is cancelled, so no page comes out and the printer isn't
// even asked for. The second meets the one ended by OK and asks once. The return address is stored
// as one line, with a bar in place of each line break.
TEST_F(ReportDialogsTest, CancellingTheEnvelopeSetUpSendsNothing) {
    FillWithSamples();
    dialogs.Expect<CPhoneBookReportDlg>([&](CPhoneBookReportDlg& dialog) {
        Click(dialog, "Envelope");
        Click(dialog, "Print");
        EXPECT_THAT(Printed(), IsEmpty());
        EXPECT_EQ(printer.timesAsked, 0);
        Click(dialog, "Print");
        EXPECT_EQ(printer.timesAsked, 1);
    });
    dialogs.Expect<CEnvelopeSetupDlg>([](CEnvelopeSetupDlg& setup) { Click(setup, "Cancel"); });
    dialogs.Expect<CEnvelopeSetupDlg>([](CEnvelopeSetupDlg& setup) {
        Type(setup, "Return Address", "Ann Lee\n12 Elm St");
        Click(setup, "Use Business Address");
        Click(setup, "OK");
    });
    reports.OnReportPhoneBook();
    EXPECT_EQ(settings.Get(setting::FromAddress), "Ann Lee|12 Elm St");
}

TEST_F(ReportDialogsTest, PhoneBookEnvelopesAreOneAPageWithTheReturnAddress) {
    settings.Set(setting::FromAddress, "Ann Lee|12 Elm St");
    PhoneRecord acme;
    acme.firstName = "Bob";
    acme.lastName = "Ray";
    acme.business = "Acme Tools";
    acme.busCity = "Troy";
    acme.busState = "NY";
    acme.busZip = "12180";
    ASSERT_TRUE(document.AppendPhoneRecord(acme));
    (void)AddContact("Cy", "Zorn");
    // Each contact gets its own page, by last name. The second contact has no business data, so in
    // the business run only the return address is looked for on its page.
    for (const bool business : {false, true}) {
        runner.RunPhoneBookReport({.kind = PhoneBookReportChoices::Envelopes, .businessAddress = business},
                                  Output::Printer, nullptr);
        const std::vector<std::string> pages = Printed();
        ASSERT_THAT(pages, SizeIs(2));
        EXPECT_THAT(pages[0], AllOf(HasSubstr("Ann Lee"), HasSubstr("12 Elm St"),
                                    HasSubstr(business ? "Acme Tools" : "Bob Ray")));
        EXPECT_THAT(pages[0], HasSubstr(business ? "Troy, NY 12180" : "Ann Lee"));
        EXPECT_THAT(pages[1], HasSubstr(business ? "Ann Lee" : "Cy Zorn"));
    }
}

// Exit stores the return address, while rejecting the dialog drops what was typed. The second
// opening therefore shows the first one's text, and its own change must not reach the setting.
TEST_F(ReportDialogsTest, TheEnvelopeDialogPrintsWhatItShowsAndExitStoresTheReturnAddress) {
    Contact contact;
    contact.firstName = "Bob";
    contact.lastName = "Ray";
    contact.business = "Acme Tools";
    contact.homeCity = "Troy";
    dialogs.Expect<CEnvelopeDlg>([&](CEnvelopeDlg& dialog) {
        EXPECT_EQ(TextOf(dialog, "Delivery Address"), HomeBlock(contact));
        Click(dialog, "Use Business Address");
        EXPECT_EQ(TextOf(dialog, "Delivery Address"), BusinessBlock(contact));
        Type(dialog, "Return Address", "Me\nMy Street");
        Click(dialog, "Print");
        EXPECT_THAT(Printed(), ElementsAre(AllOf(HasSubstr("My Street"), HasSubstr("Acme Tools"))));
        Click(dialog, "View");
        QCoreApplication::processEvents();
        Click(dialog, "Exit");
    });
    dialogs.Expect<CPreviewWindow>([](CPreviewWindow&) {});
    dialogs.Expect<CEnvelopeDlg>([&](CEnvelopeDlg& dialog) {
        // The bar in the stored setting comes back as a carriage return and a line feed.
        EXPECT_EQ(TextOf(dialog, "Return Address"), "Me\r\nMy Street");
        Type(dialog, "Return Address", "Someone else");
        dialog.reject();
    });
    reports.OnEnvelope(contact);
    reports.OnEnvelope(contact);
    EXPECT_EQ(settings.Get(setting::FromAddress), "Me|My Street");
}

TEST_F(ReportDialogsTest, EnvelopesAreNotPrintedOnPaperTooSmall) {
    // ExactMatch keeps Qt from taking this odd size for a near standard one. The sheet is too
    // small for an envelope, so the print must end in a message and no page.
    printer.paper = QPageSize(QSizeF(50, 80), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    dialogs.Expect<CEnvelopeDlg>([&](CEnvelopeDlg& dialog) {
        Click(dialog, "Print");
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("Unable to print Envelope")));
        EXPECT_THAT(Printed(), IsEmpty());
    });
    reports.OnEnvelope(Contact());
}

TEST_F(ReportDialogsTest, TheProfileDialogNamesTheContactAndPrintsItsCalls) {
    const RecordNumber ann = AddContact("Ann", "Lee");
    PhoneRecord entry = *document.ReadPhoneRecord(ann);
    AddCall(entry, Today().Text(), "09:30");
    // Changed only in this copy, not in the stored record. The title's fixed start and the name
    // take 22 characters, so the cut at 80 leaves 58 of the 90 letters.
    entry.business = QString(90, 'x');
    dialogs.Expect<CPrintProfileDlg>([&](CPrintProfileDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), ("Profile for Ann Lee - " + entry.business).left(80));
        EXPECT_FALSE(Find(dialog, "From Date").isEnabled());
        Click(dialog, "Print");
        EXPECT_THAT(PrintedText(), AllOf(HasSubstr("Ann Lee"), HasSubstr("09:30AM")));
        // The period is picked after the print and followed only by Exit, yet the next opening
        // must have it; the call log report drops its choices in that case.
        Click(dialog, "Curent Year");
        Click(dialog, "Exit");
    });
    dialogs.Expect<CPrintProfileDlg>(
        [&](CPrintProfileDlg& dialog) { EXPECT_TRUE(IsChecked(dialog, "Curent Year")); });
    reports.OnReportProfile(ann, entry);
    reports.OnReportProfile(ann, entry);
}

// No day is chosen, so the printed list must carry the test's own date. The second opening checks
// that the chosen report kind was kept.
TEST_F(ReportDialogsTest, TheDailyReportIsOfTodayUnlessADayIsChosen) {
    FillWithSamples();
    dialogs.Expect<CDailyReportDlg>([&](CDailyReportDlg& dialog) {
        EXPECT_FALSE(Find(dialog, "Select Date").isEnabled() && !IsChecked(dialog, "Today"));
        Click(dialog, "ToDo");
        Click(dialog, "Print");
        EXPECT_THAT(PrintedText(), AllOf(HasSubstr("To-Do List Summary"), HasSubstr("Mar 15, 2027")));
        Click(dialog, "Exit");
    });
    dialogs.Expect<CDailyReportDlg>([&](CDailyReportDlg& dialog) { EXPECT_TRUE(IsChecked(dialog, "ToDo")); });
    reports.OnReportDaily();
    reports.OnReportDaily();
}

} // namespace
} // namespace zeb
