#include "contacts/ContactsFixture.h"
#include "contacts/GlobalSearch.h"
#include "contacts/GlobalSearchDlg.h"
#include "gui/MainWindowTest.h"
#include "widgets/DateField.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct GlobalSearchTest : ContactsFixture {
    GlobalSearchTest() {
        PhoneRecord ann = Entry("Ann", "Lee", "Acme");
        ann.homePhone = "5550101";
        ann.category = "Friend";
        Add(ann);
        Add(Entry("Bob", "Roe"));
        CallRecord call = CallOf(ann, "20261225", "5550101");
        call.callLog = "wants the blue catalogue";
        Add(call);
        Add(CallOf(ann, "20261130"));
        ToDoRecord item;
        item.date = "20261225";
        item.priority = "0";
        item.description = "Wrap presents";
        Add(item);
    }

    FoundRecords Search(const char* text, bool onlyPhoneBook = false) {
        GlobalSearchRequest request;
        request.text = text;
        request.from = CDateStr("20261201");
        request.to = CDateStr("20261231");
        if (onlyPhoneBook)
            request.calls = request.toDos = request.appointments = false;
        return RunGlobalSearch(*document, request, 14);
    }

    static QStringList Lines(const std::vector<FoundRecord>& hits) {
        QStringList lines;
        for (const FoundRecord& hit : hits)
            lines << hit.line;
        return lines;
    }
};

TEST_F(GlobalSearchTest, FindsATextHeldOnlyByACallsNotesInsideTheRange) {
    const FoundRecords hits = Search("BLUE CAT");
    EXPECT_TRUE(hits[int(SearchList::PhoneBook)].empty());
    ASSERT_EQ(hits[int(SearchList::Calls)].size(), 1U);
    EXPECT_EQ(hits[int(SearchList::Calls)][0].number, 1U);
    EXPECT_THAT(hits[int(SearchList::Calls)][0].line.toStdString(),
                testing::StartsWith("12/25/2026 10:00  00:01:00   I   A  "));
    EXPECT_THAT(hits[int(SearchList::Calls)][0].line.toStdString(),
                testing::EndsWith("555-0101  Ann Lee - Acme"));
}

TEST_F(GlobalSearchTest, AMonthAndDayFindTheDaysRecordsAndOnlyTheChosenTablesAreSearched) {
    const FoundRecords hits = Search("12/25");
    EXPECT_EQ(hits[int(SearchList::Calls)].size(), 1U);
    EXPECT_THAT(Lines(hits[int(SearchList::ToDos)]), ElementsAre("  12/25/2026 P1  Wrap presents"));
    const FoundRecords names = Search("LEE", true);
    EXPECT_THAT(Lines(names[int(SearchList::PhoneBook)]).value(0).toStdString(),
                testing::EndsWith("Ann Lee - Acme (Friend)"));
    EXPECT_TRUE(names[int(SearchList::Calls)].empty());
    EXPECT_TRUE(names[int(SearchList::ToDos)].empty());
}

TEST_F(GlobalSearchTest, TheCriteriaRefuseARangeBackwardsAndAnEmptyText) {
    GlobalSearchRequest request;
    request.from = CDateStr("20261202");
    request.to = CDateStr("20261201");
    CGlobalSearchDlg dialog(platform, request);
    Click(dialog, "OK");
    dialog.findChildren<CDateField*>().value(0)->SetDate(CDateStr("20261201"));
    Click(dialog, "OK");
    EXPECT_THAT(messages.Take(), ElementsAre("From Date must be smaller than or equal to To Date !",
                                             "You must enter data you want to search."));
    Type(dialog, "Search For", "lee");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Request().text, "LEE");
}

TEST_F(GlobalSearchTest, AnEditedHitKeepsItsPlaceAndADeletedOneGoes) {
    CSearchListsDlg results(
        platform, [this] { return Search("LEE"); },
        [this](SearchList list, RecordNumber number) { return SearchLineOf(*document, list, number, 14); },
        [this](SearchList, RecordNumber number) {
            if (number == 2)
                return document->DeleteCallRecord(number);
            CallRecord call = *document->ReadCallRecord(number);
            call.duration = "00:09:00";
            return !document->UpdateCallRecord(number, call);
        });
    ASSERT_EQ(results.Lines(SearchList::Calls).size(), 1U);
    results.Open(SearchList::Calls, 0);
    EXPECT_THAT(results.Lines(SearchList::Calls).value(0).toStdString(), testing::HasSubstr("00:09:00"));
}

TEST_F(GlobalSearchTest, EnterOpensTheSelectedHitAsADoubleClickDoes) {
    std::vector<std::pair<SearchList, RecordNumber>> opened;
    CSearchListsDlg results(
        platform, [this] { return Search("LEE"); }, [](SearchList, RecordNumber) { return QString("line"); },
        [&](SearchList list, RecordNumber number) {
            opened.emplace_back(list, number);
            return false;
        });
    auto* phoneBook = results.findChildren<QListWidget*>().value(0);
    ASSERT_TRUE(phoneBook);
    QTest::keyClick(phoneBook, Qt::Key_Return);
    EXPECT_THAT(opened, ElementsAre(std::pair(SearchList::PhoneBook, RecordNumber{1})));
}

} // namespace
} // namespace zeb
