/*
 * Checks the rules that turn a user's choices into days, queries, file names, address texts,
 * envelope boxes and program launches. Each test calls free functions and compares their exact
 * results, down to trailing blanks, tabs and line ends. Nothing is printed and no table is opened;
 * the launch rules look at a fake list of installed programs, which the test changes between
 * calls. Several tests walk a local table of cases, so a further case is one more row.
 */
#include "platform/Launcher.h"
#include "reports/AddressBlocks.h"
#include "reports/DesktopPrograms.h"
#include "reports/Envelopes.h"
#include "reports/PrintProfileDlg.h"
#include "reports/ReportQueries.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

TEST(ReportRules, PeriodPresetsGiveTheDayWeekMonthOrYear) {
    // Far from every other date here, so a preset that took the chosen days instead of working out
    // its own would show at once.
    const Days chosen{CDateStr(2020, 1, 2), CDateStr(2020, 1, 3)};
    // Weeks run from Sunday to Saturday: Monday 15 March 2027 gives the 14th to the 20th, and
    // Sunday the 14th starts that same week. A week may cross the year, as 1 January 2027 goes
    // back to 27 December 2026. February 2028 ends on the 29th.
    const struct {
        Period period;
        CDateStr today;
        Days days;
    } cases[]{
        {Period::Day, CDateStr(2027, 3, 15), {CDateStr(2027, 3, 15), CDateStr(2027, 3, 15)}},
        {Period::Week, CDateStr(2027, 3, 15), {CDateStr(2027, 3, 14), CDateStr(2027, 3, 20)}},
        {Period::Week, CDateStr(2027, 3, 14), {CDateStr(2027, 3, 14), CDateStr(2027, 3, 20)}},
        {Period::Week, CDateStr(2027, 1, 1), {CDateStr(2026, 12, 27), CDateStr(2027, 1, 2)}},
        {Period::Month, CDateStr(2028, 2, 10), {CDateStr(2028, 2, 1), CDateStr(2028, 2, 29)}},
        {Period::Month, CDateStr(2027, 12, 31), {CDateStr(2027, 12, 1), CDateStr(2027, 12, 31)}},
        {Period::Year, CDateStr(2028, 6, 1), {CDateStr(2028, 1, 1), CDateStr(2028, 12, 31)}},
        {Period::Year, CDateStr(2027, 6, 1), {CDateStr(2027, 1, 1), CDateStr(2027, 12, 31)}},
        {Period::Range, CDateStr(2027, 6, 1), chosen},
    };
    for (const auto& [period, today, days] : cases) {
        EXPECT_EQ(PeriodDays(period, today, chosen), days) << today.Text().toStdString();
    }
}

TEST(ReportRules, QueriesSelectRangesOnlyWithAnUpperBound) {
    // An upper bound brings both terms into the query, even with an empty lower one; a lower bound
    // alone adds none. Bounds are upper-cased to match UPPER(LASTNAME), and the upper one has a
    // tab put after it, so "c" becomes "C\t".
    const struct {
        CallFilter filter;
        std::string query;
    } cases[]{
        {{}, "DELETED()<>.TRUE."},
        {{.range = {CallRangeField::LastName, "a", ""}}, "DELETED()<>.TRUE."},
        {{.range = {CallRangeField::LastName, "", "c"}},
         "DELETED()<>.TRUE..AND.UPPER(LASTNAME)>=\"\".AND.UPPER(LASTNAME)<=\"C\t\""},
        {{AnswerFilter::All,
          DirectionFilter::Incoming,
          ReadFilter::Unread,
          {CallRangeField::LastName, "a", "c"}},
         "DELETED()<>.TRUE..AND.INCALL=\"I\".AND.READ=\"N\".AND.UPPER(LASTNAME)>=\"A\".AND.UPPER(LASTNAME)<="
         "\"C\t\""},
    };
    for (const auto& [filter, query] : cases) {
        EXPECT_EQ(CallReportQuery(filter), query);
    }
    // Dates are compared as the eight digits that DTOS gives, whose text order is the order of the
    // days; both ends belong to the range.
    EXPECT_EQ(ToDoReportQuery({CDateStr(2027, 3, 1), CDateStr(2027, 3, 31)}),
              "DELETED()<>.TRUE..AND.DTOS(TODODATE)>=\"20270301\".AND.DTOS(TODODATE)<=\"20270331\"");
    // 40000 is beyond a signed 16-bit number, so this also shows that a large record number
    // reaches the query whole.
    EXPECT_EQ(
        ProfileReportQuery(ProfileList::Appointments, 40000, {CDateStr(2027, 3, 1), CDateStr(2027, 3, 2)}),
        "DELETED()<>.TRUE..AND.RECNO()=40000.AND.DTOS(APPOINTM->APPDATE)>=\"20270301\".AND."
        "DTOS(APPOINTM->APPDATE)<=\"20270302\"");
    // The name is layout, styling, then ".REP": PC is a print in colour, PB one in black and
    // white, V the screen, here even with colour on. PHONE as a summary is first made into PHONE1,
    // then PHONE1V.REP.
    EXPECT_EQ(ReportFileName("CALL3", Output::Printer, true), "CALL3PC.REP");
    EXPECT_EQ(ReportFileName("PRTODO", Output::Printer, false), "PRTODOPB.REP");
    EXPECT_EQ(ReportFileName(VariantLayout("PHONE", ReportVariant::Summary), Output::Screen, true),
              "PHONE1V.REP");
}

// The street and the country are fixed, so the cases differ only in the name, the city, the state
// and the zip.
Contact Person(QString first, QString last, QString city, QString state, QString zip) {
    Contact contact;
    contact.firstName = std::move(first);
    contact.lastName = std::move(last);
    contact.homeAddr1 = "12 Elm St";
    contact.homeCity = std::move(city);
    contact.homeState = std::move(state);
    contact.homeZip = std::move(zip);
    contact.homeCountry = "USA";
    return contact;
}

TEST(ReportRules, AddressBlocksKeepTheirLines) {
    // The name line stays even when it is empty. The country has a line of its own only below a
    // city line with all its parts: without a zip it follows the state, and without a city it
    // follows the zip directly.
    const struct {
        Contact contact;
        QString block;
    } cases[]{
        {Person("Ann", "Lee", "Dayton", "OH", "45402"), "Ann Lee\r\n12 Elm St \r\nDayton, OH 45402\r\nUSA"},
        {Person("", "Lee", "Dayton", "OH", "45402"), "Lee\r\n12 Elm St \r\nDayton, OH 45402\r\nUSA"},
        {Person("", "", "Dayton", "OH", "45402"), "\r\n12 Elm St \r\nDayton, OH 45402\r\nUSA"},
        {Person("Ann", "Lee", "Dayton", "OH", ""), "Ann Lee\r\n12 Elm St \r\nDayton, OH USA"},
        {Person("Ann", "Lee", "", "OH", "45402"), "Ann Lee\r\n12 Elm St \r\nOH 45402USA"},
    };
    for (const auto& [contact, block] : cases) {
        EXPECT_EQ(HomeBlock(contact), block);
    }
    // Person() has filled the home street and the country, yet neither may turn up: the block
    // takes its address from the business fields. The empty business street still leaves its line.
    Contact business = Person("Ann", "Lee", "", "", "");
    business.business = "Acme";
    business.position = "Buyer";
    business.busCity = "Troy";
    EXPECT_EQ(BusinessBlock(business), "Ann Lee\r\nBuyer\r\nAcme\r\n\r\nTroy ");
}

TEST(ReportRules, TheLetterHeadHasTheDateTheNameAndTheAddress) {
    const CDateStr today(2027, 3, 5);
    EXPECT_EQ(LetterHead(Person("Ann", "", "Dayton", "OH", ""), false, today),
              "March 05, 2027\r\n\r\nAnn \r\n12 Elm St \r\nDayton, OH USA\r\n\r\n");
    EXPECT_EQ(LetterHead(Contact(), true, today), "March 05, 2027\r\n\r\n\r\n\r\n");
    Contact wordy = Person("Ann", "Lee", "Dayton", "OH", "45402");
    // 600 characters in one address line push the head past its limit, and the text is cut at
    // exactly 500.
    wordy.homeAddr2 = QString(600, 'x');
    EXPECT_EQ(LetterHead(wordy, false, today).size(), 500);
}

TEST(ReportRules, TheReturnAddressIsStoredOnOneLine) {
    // A CR LF pair and a lone LF each become one bar. Reading gives CR LF for every bar, so a lone
    // LF does not come back as it was.
    EXPECT_EQ(StoredAddress("Ann Lee\r\n12 Elm St\nDayton"), "Ann Lee|12 Elm St|Dayton");
    EXPECT_EQ(ReadAddress("Ann Lee|12 Elm St"), "Ann Lee\r\n12 Elm St");
}

TEST(ReportRules, TheProfileTitleNamesTheContactAndTheCompany) {
    // The dash stands only between a name and a company. With the company missing, the blank after
    // the first name stays.
    EXPECT_EQ(ProfileTitle("Ann", "Lee", "Acme"), "Ann Lee - Acme");
    EXPECT_EQ(ProfileTitle("", "", "Acme"), "Acme");
    EXPECT_EQ(ProfileTitle("Ann", "", ""), "Ann ");
}

TEST(ReportRules, EnvelopesNeedPaperThatCanBeOne) {
    const auto paper = [](bool sheet, bool envelope, QSize size) {
        return PrinterSettings{.sheet = sheet, .envelope = envelope, .paper = size};
    };
    EXPECT_TRUE(IsEnvelopePaper(paper(true, false, {8500, 11000})));
    EXPECT_FALSE(IsEnvelopePaper(paper(false, false, {8500, 11000})));
    // The envelope flag alone is not enough: this size is refused although the flag is set.
    EXPECT_FALSE(IsEnvelopePaper(paper(false, true, {2400, 9000})));
    // On the printer an envelope is turned so that its long side lies across, 4000 by 9000
    // becoming 9000 by 4000, while a sheet keeps its size. On the screen the same envelope gets a
    // different width, 8000.
    EXPECT_EQ(EnvelopePage(paper(false, true, {4000, 9000}), Output::Printer), QSize(9000, 4000));
    EXPECT_EQ(EnvelopePage(paper(true, false, {8500, 11000}), Output::Printer), QSize(8500, 11000));
    EXPECT_EQ(EnvelopePage(paper(false, true, {4000, 9000}), Output::Screen), QSize(8000, 4000));
}

TEST(ReportRules, TheReturnAddressMakesWayForTheEnvelopePictures) {
    // The cases copy this optional. An empty one would mean no picture there, and the corners
    // would fail for the wrong reason.
    const std::optional<CReportPicture> picture = CReportPicture::Load(":/pictures/chart-bar.svg");
    ASSERT_TRUE(picture);
    const struct {
        EnvelopePictures pictures;
        QPoint returnAddress;
    } cases[]{
        {{}, {0, 0}},
        {{.top = picture}, {0, 500}},
        {{.left = picture}, {500, 0}},
        {{picture, picture}, {500, 500}},
    };
    for (const auto& [pictures, corner] : cases) {
        const Report envelope = SingleEnvelope("Bob Ray", "Ann Lee", {9500, 4125}, Output::Printer, pictures);
        const std::vector<ReportObject>& objects = envelope.title.at(0).objects;
        ASSERT_GE(objects.size(), 2U);
        // The return address and the delivery address are the last two objects, so counting from
        // the end works with and without pictures.
        const QRect returnBox = objects[objects.size() - 2].box;
        EXPECT_EQ(returnBox.topLeft(), corner);
        // Beside the delivery address, which starts halfway across and halfway down.
        EXPECT_EQ(objects.back().box.topLeft(), QPoint((9500 - 100) / 2, (4125 - 300) / 2));
        // The width is the same in all four cases: 4700 - 500 = 4200. Moved right by a left
        // picture, the box spans 500 to 4700 and ends just where the delivery address begins.
        EXPECT_EQ(returnBox.width(), (9500 - 100) / 2 - 500);
    }
}

TEST(ReportRules, TheDocumentIsOneArgumentAndNeverAnOption) {
    CFakeLauncher launcher;
    launcher.installed = {"abiword", "xdg-open", "my editor"};
    const QString data = "/home/ann/.local/share/zeborg";
    // write.exe is not installed and gives way to abiword, while another missing program,
    // "nowhere" below, gives no launch at all. An empty document adds no argument.
    EXPECT_EQ(WordProcessor(launcher, "write.exe", "", data), (Launch{"abiword", {}}));
    // A relative name is joined to the data folder, so its leading dash cannot be read as an
    // option, and the blanks and the semicolon stay inside one argument.
    EXPECT_EQ(WordProcessor(launcher, "", "-rf; echo hi", data),
              (Launch{"abiword", {data + "/-rf; echo hi"}}));
    // Quotes keep a program name with a blank together; the command's own options come before the
    // document.
    EXPECT_EQ(WordProcessor(launcher, "\"my editor\" --new", "a b.txt", data),
              (Launch{"my editor", {"--new", data + "/a b.txt"}}));
    EXPECT_EQ(WordProcessor(launcher, "", "/letters/x.odt", data), (Launch{"abiword", {"/letters/x.odt"}}));
    EXPECT_EQ(WordProcessor(launcher, "nowhere", "", data), std::nullopt);
    launcher.installed = {"xdg-open"};
    // xdg-open does not count as a word processor, nor as a text editor below.
    EXPECT_EQ(WordProcessor(launcher, "write.exe", "", data), std::nullopt);
    EXPECT_EQ(DesktopOpener("-n.txt"), (Launch{"xdg-open", {QDir::current().absoluteFilePath("-n.txt")}}));
    EXPECT_EQ(TextEditor(launcher, "/data/mynotes.txt"), std::nullopt);
    launcher.installed = {"xdg-open", "kate", "mousepad"};
    EXPECT_EQ(TextEditor(launcher, "/data/mynotes.txt"), (Launch{"kate", {"/data/mynotes.txt"}}));
}

} // namespace
} // namespace zeb
