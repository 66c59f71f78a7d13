/*
 * Runs whole reports over sample tables and reads the text back from the printed PDF. A test fills
 * the tables, sets the printer or the settings, runs a report and then takes Printed() and
 * Messages(); both give what came since their last call, so they must be taken between runs that
 * are judged apart. The later tests go round the runner and open the pages through the engine, to
 * see how many records have been read when a page is ready. There the walk through the table goes
 * on while the test edits it.
 */
#include "platform/Folders.h"
#include "printing/PreviewWindow.h"
#include "printing/ReportPages.h"
#include "reports/LayoutForms.h"
#include "reports/ReportFixture.h"
#include "tablelayer/Queries.h"

#include <QImage>
#include <QPointer>
#include <QProcess>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace zeb {
namespace {

struct ReportRunnerTest : ReportFixture {
    CallReportRequest Calls(ReportVariant variant) { return {.variant = variant}; }
    // The chosen days count only for Period::Range, so empty ones will do here.
    Days Year() const { return PeriodDays(Period::Year, Today(), {}); }

    /// The darkest grey on the first page printed, 0 for black; the print is taken.
    int DarkestInk() {
        const QString picture = printer.folder.filePath("page");
        // This must come before the print is taken below. pdftoppm adds ".png" to the name itself,
        // and with -singlefile no page number, which gives the name loaded next.
        EXPECT_EQ(QProcess::execute("pdftoppm",
                                    {"-r", "100", "-gray", "-singlefile", "-png", printer.file, picture}),
                  0);
        (void)printer.TakePages();
        const QImage page(picture + ".png");
        // White is the start value. A picture that did not load has no width or height, so the
        // loops do nothing and 255 comes back, which fails a test that expects black.
        int darkest = 255;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                darkest = std::min(darkest, qGray(page.pixel(x, y)));
        return darkest;
    }
};

// One report and what its pages must say: the title is looked for on the first page, the heading
// on all of them. The layout name only labels a failure; what runs is chosen by the function
// alone.
struct LayoutCase {
    const char* layout;
    std::function<void(ReportRunnerTest&, Output)> run;
    const char* title;
    const char* heading;
};

// The functions get the test as an argument and capture nothing, so the table can be built before
// any test exists. The profile rows ask for record 1, so the samples must have a contact there.
const LayoutCase Layouts[]{
    {"CALL1", [](auto& t, Output o) { t.runner.RunCallReport(t.Calls(ReportVariant::Summary), o, nullptr); },
     "Call Log Summary", "Duration"},
    {"CALL2", [](auto& t, Output o) { t.runner.RunCallReport(t.Calls(ReportVariant::Medium), o, nullptr); },
     "Call Log", "Number / Category"},
    {"CALL3", [](auto& t, Output o) { t.runner.RunCallReport(t.Calls(ReportVariant::Details), o, nullptr); },
     "Call Log Details", "Date and Time"},
    {"PHONE1", [](auto& t, Output o) { t.runner.RunPhoneBookReport({.kind = 0}, o, nullptr); },
     "Phone Book Summary", "Mobile"},
    {"PHONE2", [](auto& t, Output o) { t.runner.RunPhoneBookReport({.kind = 1}, o, nullptr); }, "Phone Book",
     "Address / E-Mail"},
    {"PHONE3", [](auto& t, Output o) { t.runner.RunPhoneBookReport({.kind = 2}, o, nullptr); },
     "Phone Book Details", "Company"},
    {"TODO1", [](auto& t, Output o) { t.runner.RunToDoReport(ReportVariant::Summary, t.Year(), o, nullptr); },
     "To-Do List Summary", "Priority"},
    {"TODO2", [](auto& t, Output o) { t.runner.RunToDoReport(ReportVariant::Details, t.Year(), o, nullptr); },
     "To-Do List Details", "Priority"},
    {"APPTM1",
     [](auto& t, Output o) { t.runner.RunAppointmentReport(ReportVariant::Summary, t.Year(), o, nullptr); },
     "Appointments Summary", "Contact"},
    {"APPTM2",
     [](auto& t, Output o) { t.runner.RunAppointmentReport(ReportVariant::Details, t.Year(), o, nullptr); },
     "Appointment Details", "Status"},
    {"PRCALL",
     [](auto& t, Output o) { t.runner.RunProfileReport(ProfileList::Calls, 1, t.Year(), o, nullptr); },
     "Contact Profile: Phone Calls", "Duration"},
    {"PRTODO",
     [](auto& t, Output o) { t.runner.RunProfileReport(ProfileList::ToDos, 1, t.Year(), o, nullptr); },
     "Contact Profile: To-Do Items", "Priority"},
    {"PRAPPT",
     [](auto& t, Output o) { t.runner.RunProfileReport(ProfileList::Appointments, 1, t.Year(), o, nullptr); },
     "Contact Profile: Appointments", "Description"},
};

TEST_F(ReportRunnerTest, EveryLayoutPrintsInColourAndInBlackAndWhiteWithItsHeadingsOnEveryPage) {
    FillWithSamples();
    for (const LayoutCase& layout : Layouts) {
        SCOPED_TRACE(layout.layout);
        for (const bool inColor : {true, false}) {
            // The last pass leaves colour off, so the preview after this loop runs with that
            // setting.
            settings.Set(setting::ReportColor, inColor);
            layout.run(*this, Output::Printer);
            const std::vector<std::string> pages = Printed();
            ASSERT_THAT(pages, Not(IsEmpty()));
            EXPECT_THAT(pages.front(), HasSubstr(layout.title));
            // Page numbers start at 1 in the print and at 0 in the vector. The date is today's by
            // the test clock.
            for (std::size_t page = 0; page < pages.size(); ++page) {
                EXPECT_THAT(pages[page], AllOf(HasSubstr(layout.heading), HasSubstr("Mar 15, 2027"),
                                               HasSubstr("Page " + std::to_string(page + 1))));
            }
        }
        // The preview is played at once, before a slow print lets its script run meanwhile.
        dialogs.Expect<CPreviewWindow>([](CPreviewWindow& preview) { EXPECT_TRUE(preview.isVisible()); });
        layout.run(*this, Output::Screen);
        EXPECT_TRUE(runner.Preview());
        QCoreApplication::processEvents();
    }
    // Covers all 39 runs, three for each of the 13 layouts, since nothing has taken the messages
    // before.
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ReportRunnerTest, SummaryMediumAndDetailsDiffer) {
    FillWithSamples();
    std::vector<std::vector<std::string>> printed;
    for (const ReportVariant variant :
         {ReportVariant::Summary, ReportVariant::Medium, ReportVariant::Details}) {
        runner.RunCallReport(Calls(variant), Output::Printer, nullptr);
        printed.push_back(Printed());
    }
    // The counts must differ strictly, so the samples need enough calls for each step in detail to
    // cost at least one more page.
    EXPECT_LT(printed[0].size(), printed[1].size());
    EXPECT_LT(printed[1].size(), printed[2].size());
}

TEST_F(ReportRunnerTest, ALayoutOfTheFullNameInTheDataFolderWins) {
    FillWithSamples();
    // The name has the styling PB, so the file is used only while colour is off, as it must be
    // when the test starts.
    const QString own = DataFolder(settings) + "/CALL1PB.REP";
    WriteFile(own,
              "include COMMON.REP\ntable CALLS\narea title 300\n    text 0 0 5000 200 body: {@count} calls "
              "of our own\n");
    runner.RunCallReport(Calls(ReportVariant::Summary), Output::Printer, nullptr);
    // {@count} becomes the number of calls selected, 300 in the samples, and the whole report is
    // this one page.
    EXPECT_THAT(Printed(), ElementsAre(HasSubstr("300 calls of our own")));
    // With colour on, the runner looks for CALL1PC.REP. The file above no longer matches, and the
    // shipped layout prints again.
    settings.Set(setting::ReportColor, true);
    runner.RunCallReport(Calls(ReportVariant::Summary), Output::Printer, nullptr);
    EXPECT_THAT(Printed().front(), HasSubstr("Call Log Summary"));
}

TEST_F(ReportRunnerTest, ADamagedLayoutIsNamedInAMessageAndNothingRuns) {
    FillWithSamples();
    // A syntax fault, binary data and an empty file. The length is passed for the second because
    // it holds a zero byte, at which the text would otherwise end. An empty file counts as damaged
    // and does not fall back to the shipped layout.
    for (const QByteArray& bytes : {QByteArray("table CALLS\narea title 100\n text 0 0 {oops\n"),
                                    QByteArray("\xff\xfe\x00garbage\x01", 12), QByteArray()}) {
        WriteFile(DataFolder(settings) + "/CALL2PB.REP", bytes);
        runner.RunCallReport(Calls(ReportVariant::Medium), Output::Printer, nullptr);
        EXPECT_THAT(Printed(), IsEmpty());
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("CALL2PB.REP")));
    }
}

TEST_F(ReportRunnerTest, AQuerySelectingNothingGivesOnePageWithItsHeadings) {
    FillWithSamples();
    // The table has records but none in this range, which still gives a page with title, headings
    // and range. A table without records gives a message and no page, as a later test shows.
    runner.RunPhoneBookReport({.range = {PhoneRangeField::LastName, "zzzz", "zzzzz"}}, Output::Printer,
                              nullptr);
    EXPECT_THAT(Printed(),
                ElementsAre(AllOf(HasSubstr("Phone Book Summary"), HasSubstr("Mobile"),
                                  HasSubstr("Last Name from zzzz to zzzzz"), HasSubstr("Page 1"))));
}

TEST_F(ReportRunnerTest, RangeTextsAreDataAndCompareUpperCased) {
    AddContact("Ann", "Lee");
    AddContact("Bob", "O\"Hara");
    AddContact("Cy", "Zorn");
    // Prints the phone book for a range and gives the names found in its text, in the order of the
    // list below, not of the print.
    const auto names = [&](const QString& from, const QString& to) {
        runner.RunPhoneBookReport({.range = {PhoneRangeField::LastName, from, to}}, Output::Printer, nullptr);
        const std::string text = PrintedText();
        std::vector<std::string> found;
        for (const char* name : {"Lee", "O\"Hara", "Zorn"})
            if (text.find(name) != std::string::npos)
                found.push_back(name);
        return found;
    };
    EXPECT_THAT(names("a", "m"), ElementsAre("Lee"));
    EXPECT_THAT(names("o\"", "o\"hara"), ElementsAre("O\"Hara"));
    // Pasted into the query as they are, these bounds would close the string and become part of
    // the expression. As plain text, the upper one starts with a quote, which sorts before every
    // letter, so no name is in range.
    EXPECT_THAT(names("\")+.T.+(\"", "\"+LASTNAME+\""), IsEmpty());
    // Without an upper bound there is no range at all, so Lee comes too although it sorts before
    // "zorn".
    EXPECT_THAT(names("zorn", ""), ElementsAre("Lee", "O\"Hara", "Zorn"));
    EXPECT_THAT(names("", "LEE"), ElementsAre("Lee"));
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ReportRunnerTest, AnEmptyTableGivesAMessageAndNoReport) {
    // Nothing has filled the tables. Printer and screen behave alike: one message for each run,
    // and neither pages nor a preview.
    runner.RunCallReport(Calls(ReportVariant::Summary), Output::Printer, nullptr);
    runner.RunToDoReport(ReportVariant::Summary, Year(), Output::Screen, nullptr);
    EXPECT_THAT(Printed(), IsEmpty());
    EXPECT_FALSE(runner.Preview());
    EXPECT_THAT(Messages(), ElementsAre("File is empty!, No report will be generated.",
                                        "File is empty!, No report will be generated."));
}

TEST_F(ReportRunnerTest, WithoutADefaultPrinterTheSetUpOpensAndCancellingItPrintsNothing) {
    FillWithSamples();
    printer.hasDefault = false;
    printer.confirms = false;
    // With no default printer the run has to ask. The answer is no, so it stops without printing.
    runner.RunPhoneBookReport({}, Output::Printer, nullptr);
    EXPECT_EQ(printer.timesAsked, 1);
    EXPECT_THAT(Printed(), IsEmpty());
    printer.confirms = true;
    // The refusal was not remembered, so the set-up opens a second time. Once confirmed, the
    // choice holds: the run after this one prints without asking, and the count stays at 2.
    runner.RunPhoneBookReport({}, Output::Printer, nullptr);
    EXPECT_EQ(printer.timesAsked, 2);
    EXPECT_THAT(Printed(), Not(IsEmpty()));
    runner.RunPhoneBookReport({}, Output::Printer, nullptr);
    EXPECT_EQ(printer.timesAsked, 2);
}

TEST_F(ReportRunnerTest, CancelInAnEnvelopesSetUpCancelsItsPrintAtOnce) {
    FillWithSamples();
    printer.hasDefault = false;
    printer.confirms = false;
    // Both ways to print envelopes: a single one, and the phone book's envelopes.
    const std::function<void()> prints[]{
        [&] { runner.PrintEnvelope("Bob Ray", "Ann Lee", Output::Printer, nullptr); },
        [&] {
            runner.RunPhoneBookReport({.kind = PhoneBookReportChoices::Envelopes}, Output::Printer, nullptr);
        },
    };
    for (const auto& print : prints) {
        // Counted afresh, so each way is judged alone. After the cancel, a second question or a
        // message would mean that the run had gone on.
        printer.timesAsked = 0;
        print();
        EXPECT_EQ(printer.timesAsked, 1) << "A second set-up followed";
        EXPECT_THAT(Printed(), IsEmpty());
        EXPECT_THAT(Messages(), IsEmpty());
    }
}

TEST_F(ReportRunnerTest, WithNoPrinterChosenTheDefaultPrintsWithoutAsking) {
    FillWithSamples();
    runner.RunToDoReport(ReportVariant::Summary, Year(), Output::Printer, nullptr);
    EXPECT_EQ(printer.timesAsked, 0);
    EXPECT_THAT(Printed(), Not(IsEmpty()));
}

TEST_F(ReportRunnerTest, ThePrinterThatFailsIsNamed) {
    FillWithSamples();
    // No folder can be made under /proc, so opening this file fails whatever rights the test runs
    // with.
    printer.file = "/proc/no-such-folder/print.pdf";
    runner.RunToDoReport(ReportVariant::Summary, Year(), Output::Printer, nullptr);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("/proc/no-such-folder/print.pdf")));
}

TEST_F(ReportRunnerTest, TheDailyCallsAreThoseOfTheDay) {
    const RecordNumber ann = AddContact("Ann", "Lee");
    const PhoneRecord record = *document.ReadPhoneRecord(ann);
    // The first and the last minute of the day count, while the minutes just outside it do not,
    // which leaves 2 of the 4 calls. The dates are tied to the test clock, whose today is 15 March
    // 2027.
    AddCall(record, "20270315", "00:00");
    AddCall(record, "20270315", "23:59");
    AddCall(record, "20270314", "23:59");
    AddCall(record, "20270316", "00:00");
    runner.RunDailyReport(DailyList::Calls, Today(), Output::Printer, nullptr);
    const std::string text = PrintedText();
    EXPECT_THAT(text, HasSubstr("Calls: 2"));
}

TEST_F(ReportRunnerTest, TheProfileLeavesOutDeletedCallsAndOtherContacts) {
    const RecordNumber ann = AddContact("Ann", "Lee");
    const RecordNumber bob = AddContact("Bob", "Ray");
    for (const char* time : {"09:00", "10:00", "11:00"})
        AddCall(*document.ReadPhoneRecord(ann), "20270315", time);
    AddCall(*document.ReadPhoneRecord(bob), "20270315", "12:00");
    // Call records are numbered in the order they were added, so 2 is Ann's call at 10:00. Of her
    // three calls two are left, and Bob's at 12:00 must not be counted.
    ASSERT_TRUE(document.DeleteCallRecord(2));
    runner.RunProfileReport(ProfileList::Calls, ann, Year(), Output::Printer, nullptr);
    const std::string text = PrintedText();
    EXPECT_THAT(text, AllOf(HasSubstr("Ann Lee"), HasSubstr("09:00AM"), HasSubstr("11:00AM"),
                            Not(HasSubstr("10:00AM")), Not(HasSubstr("12:00PM")), HasSubstr("Calls: 2")));
}

TEST_F(ReportRunnerTest, BlackTextAfterAColouredPrintIsBlack) {
    settings.Set(setting::ReportColor, true);
    FillWithSamples();
    runner.RunToDoReport(ReportVariant::Summary, Year(), Output::Printer, nullptr);
    (void)printer.TakePages();
    // The same printer is used again after a coloured report, so a text colour left set by the
    // first print would show in this one.
    runner.PrintEnvelope("Bob Ray", "Ann Lee", Output::Printer, nullptr);
    EXPECT_EQ(DarkestInk(), 0);
}

TEST_F(ReportRunnerTest, ANewReportClosesThePreviewOfTheLast) {
    FillWithSamples();
    runner.RunToDoReport(ReportVariant::Summary, Year(), Output::Screen, nullptr);
    // The pointer becomes null when the window is destroyed, so the check below holds whether the
    // old preview was deleted or only hidden.
    const QPointer<QWidget> first = runner.Preview();
    ASSERT_TRUE(first && first->isVisible());
    runner.RunProfileReport(ProfileList::Calls, 1, Year(), Output::Screen, nullptr);
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_TRUE(runner.Preview() && runner.Preview() != first);
}

TEST_F(ReportRunnerTest, LongNotesWrapAndFlowOnToTheNextPage) {
    PhoneRecord wordy;
    wordy.lastName = "Lee";
    for (int line = 1; line <= 110; ++line)
        wordy.notes += QString("line %1 of notes that run on and on,\r\n").arg(line);
    // The last word of the notes. Finding it on the last page shows that the text flowed on and
    // was not cut at the page's end.
    wordy.notes += "theend";
    ASSERT_TRUE(document.AppendPhoneRecord(wordy));
    runner.RunPhoneBookReport({.kind = 2}, Output::Printer, nullptr);
    const std::vector<std::string> pages = Printed();
    ASSERT_GT(pages.size(), 1U);
    EXPECT_THAT(pages.back(), HasSubstr("theend"));
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Phone Book Details"), HasSubstr("Page 2")));
}

TEST_F(ReportRunnerTest, ADamagedPictureIsLeftOut) {
    // The lengths are passed because the first text holds a zero byte. One file has the BMP
    // signature with rubbish after it, the other not even that.
    WriteFile(DataFolder(settings) + "/FROMTOP.BMP", QByteArray("BM\x10\x00garbage", 12));
    WriteFile(DataFolder(settings) + "/FROMLEFT.BMP", QByteArray(3000, '\xff'));
    runner.PrintEnvelope("Bob Ray", "Ann Lee", Output::Printer, nullptr);
    EXPECT_THAT(Printed(), ElementsAre(AllOf(HasSubstr("Bob Ray"), HasSubstr("Ann Lee"))));
    FillWithSamples();
    WriteFile(DataFolder(settings) + "/LOGO.PNG", QByteArray("\x89PNG\r\n\x1a\n broken", 16));
    // The layout in the data folder takes in the shipped CALL1 and adds an area with the broken
    // picture. Unlike a damaged layout, a damaged picture neither stops the report nor gives a
    // message.
    WriteFile(DataFolder(settings) + "/CALL1PB.REP",
              "include CALL1.REP\narea title 600\n    picture 0 0 1000 500 LOGO.PNG\n");
    runner.RunCallReport(Calls(ReportVariant::Summary), Output::Printer, nullptr);
    EXPECT_THAT(Printed(), Not(IsEmpty()));
    EXPECT_THAT(Messages(), IsEmpty());
}

} // namespace
} // namespace zeb

namespace zeb {
namespace {

/// Where each item of the page is and what it says.
std::vector<std::string> Contents(const ReportPage& page) {
    // An item at 100,200 saying "Ann" becomes "100,200 Ann", so two pages are equal only if their
    // texts also stand in the same places. Sizes and styles are not compared.
    std::vector<std::string> items;
    for (const PageItem& item : page.items)
        items.push_back(QString("%1,%2 %3").arg(item.box.x()).arg(item.box.y()).arg(item.text).toStdString());
    return items;
}

// A log long enough for many pages, opened without the runner so that reading can be watched page
// by page.
struct LongLogTest : ReportRunnerTest {
    // Hides the function Calls() of the base, which cannot be called by its plain name in these
    // tests.
    static constexpr std::size_t Calls = 400;

    LongLogTest() {
        CallRecord call;
        static_cast<Contact&>(call) = *document.ReadPhoneRecord(AddContact("Ann", "Abbot"));
        call.callDate = "20260105";
        call.duration = "00:01:00";
        CBulkScope bulk(document);
        for (std::size_t number = 0; number < Calls; ++number) {
            // The remainder makes the order of names differ from the order of records, and repeats
            // them: 400 calls share 37 names, so many sort keys are equal. The times run from
            // 00:00 to 06:39 and are all different.
            call.lastName = QString("Name%1").arg(number % 37, 2, 10, QChar('0'));
            call.callTime =
                QString("%1:%2").arg(number / 60, 2, 10, QChar('0')).arg(number % 60, 2, 10, QChar('0'));
            EXPECT_TRUE(document.Append(call));
        }
    }

    /// The call-log summary by last name, whose tag has the order.
    std::unique_ptr<CReportPages> Summary(const std::string& query) {
        std::optional<Report> report =
            engine.Load("CALL1PB.REP", {&document.Calls().Table()}, LayoutForms(platform));
        EXPECT_TRUE(report);
        // The runner would set these; here the test does it, before the report is moved into its
        // pages.
        report->query = query;
        report->sort = std::string(CallSortKeys[CallOrder::LastName]);
        return *CReportPages::Open(*std::move(report), {8500, 11000});
    }

    /// Every page, and the texts on them all.
    static std::vector<std::vector<std::string>> AllPages(CReportPages& pages) {
        std::vector<std::vector<std::string>> contents;
        // Goes on until the last page has made the count final. The first test of the condition
        // lets page 0 be read even if the count is final from the start.
        for (std::size_t index = 0; contents.empty() || !pages.IsCountFinal(); ++index) {
            const Result<ReportPage> page = pages.Page(index);
            EXPECT_TRUE(page);
            contents.push_back(Contents(*page));
        }
        return contents;
    }
};

TEST_F(LongLogTest, TheFirstPageComesBeforeTheWalkReachesTheLastCallAndEveryPageIsAsAfterAFullRead) {
    // RECNO()>0 holds for every record, so both openings select the same 400 calls and differ only
    // in when they read them.
    const std::unique_ptr<CReportPages> walked = Summary(std::string(NotDeleted));
    // The tag's filter does not vouch for this term, so every row is selected at the start.
    const std::unique_ptr<CReportPages> read = Summary(And(NotDeleted, "RECNO()>0"));
    EXPECT_EQ(read->RecordsRead(), Calls);

    ASSERT_TRUE(walked->Page(0));
    // One page needs more than 10 records, and fewer than 100 may have been read for it. The
    // progress must stay below the same quarter.
    EXPECT_GT(walked->RecordsRead(), 10u);
    EXPECT_LT(walked->RecordsRead(), Calls / 4);
    EXPECT_FALSE(walked->IsCountFinal());
    EXPECT_LT(walked->Progress(), 25);

    const auto pages = AllPages(*walked);
    EXPECT_EQ(walked->RecordsRead(), Calls);
    EXPECT_EQ(pages, AllPages(*read));
    EXPECT_EQ(walked->KnownCount(), read->KnownCount());
    // With only a page or two, the first page could not come out with so little of the table read.
    EXPECT_GT(pages.size(), 4u);
    EXPECT_THAT(pages.back(), Contains(HasSubstr("Calls: 400")));
}

TEST_F(LongLogTest, ACallMovedOnByAnEditComesOnceAndOneAddedAfterTheFirstPageNotAtAll) {
    const std::unique_ptr<CReportPages> pages = Summary(std::string(NotDeleted));
    ASSERT_TRUE(pages->Page(0));
    // The first call is on the first page; its new name sorts after every other.
    std::optional<CallRecord> moved = document.ReadCallRecord(1);
    ASSERT_TRUE(moved);
    // "Zz" sorts behind Name36, so the walk, still near the start, will meet this record again at
    // its new place.
    moved->lastName = "Zz";
    ASSERT_TRUE(document.UpdateCallRecord(1, *moved));
    CallRecord added = *moved;
    // "Zy" also lies ahead of the walk, so its place in the order does not keep it out; it must be
    // left out because it came after the opening.
    added.lastName = "Zy";
    ASSERT_TRUE(document.AppendCallRecord(added));

    std::string text;
    for (const std::vector<std::string>& page : AllPages(*pages))
        for (const std::string& item : page)
            text += item + "\n";
    // The first and the last find agree only if there is a single one, or none at all, which the
    // next check rules out.
    EXPECT_EQ(text.find("Zz"), text.rfind("Zz"));
    EXPECT_NE(text.find("Zz"), std::string::npos);
    EXPECT_THAT(text, Not(HasSubstr("Zy")));
    // Still the number from the opening: the moved call is not counted twice and the added one not
    // at all.
    EXPECT_THAT(text, HasSubstr("Calls: 400"));
}

} // namespace
} // namespace zeb
