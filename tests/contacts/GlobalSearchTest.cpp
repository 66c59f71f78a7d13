/*
 * Checks the global search over phone book, calls, to-do items and appointments, together with the
 * dialogs that take the criteria and show the hits. The base fixture fills a document with a few
 * records; a derived one adds records whose letter case, field borders or raw bytes are awkward.
 * The central test there compares the search with a plain loop that reads records one by one and
 * matches their values. Records get their numbers in the order in which the fixture adds them, and
 * some tests name a record by that number.
 */
#include "contacts/ContactsFixture.h"
#include "contacts/GlobalSearch.h"
#include "contacts/GlobalSearchDlg.h"
#include "gui/MainWindowTest.h"
#include "platform/Folders.h"
#include "widgets/DateField.h"

#include <QAction>
#include <QFile>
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
        // This call lies inside the December range that Search uses. The one of November 30
        // further down lies before it, so a search for Lee finds one call and not two.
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

    // Searches December 2026. With onlyPhoneBook the three other tables are switched off in the
    // request, so their lists must stay empty even where a record would match.
    FoundRecords Search(const QString& text, bool onlyPhoneBook = false) {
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

// The text is matched without regard to case: "BLUE CAT" is found in "blue catalogue". No phone
// entry holds it, so the hit must come from the notes of call 1, the first call added.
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
    // Dates are matched in the form in which they are shown: 20261225 reads 12/25/2026, which
    // contains 12/25.
    const FoundRecords hits = Search("12/25");
    EXPECT_EQ(hits[int(SearchList::Calls)].size(), 1U);
    // The stored priority counts from zero and the shown one from one, so "0" appears as P1.
    EXPECT_THAT(Lines(hits[int(SearchList::ToDos)]), ElementsAre("  12/25/2026 P1  Wrap presents"));
    const FoundRecords names = Search("LEE", true);
    EXPECT_THAT(Lines(names[int(SearchList::PhoneBook)]).value(0).toStdString(),
                testing::EndsWith("Ann Lee - Acme (Friend)"));
    // Ann's call of December 25 carries the name Lee as well, so an empty list here means that the
    // calls were left out of the search.
    EXPECT_TRUE(names[int(SearchList::Calls)].empty());
    EXPECT_TRUE(names[int(SearchList::ToDos)].empty());
}

/// Records whose stored bytes could mislead a search that stays with the bytes, beside those of the fixture.
struct StoredBytesSearchTest : GlobalSearchTest {
    StoredBytesSearchTest() {
        PhoneRecord fair = Entry("Zed", "Fair");
        fair.notes = "Met at the spring trade fair";
        Add(fair);
        // Adjacent fields: the text runs from the end of one into the next, but is in neither.
        Add(Entry("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "YZ"));
        // These letters make a comparison without case hard: ß becomes two letters in full upper
        // case, and the capitals of µ and ÿ lie outside Latin-1, so folding single bytes is not
        // enough.
        PhoneRecord accents = Entry("Šárka", "Straße", "Café µ");
        accents.homeCity = "Ÿpres";
        Add(accents);
        // The record is added and then deleted, so its last name must not turn up in a search for
        // "SPRING".
        Remove<PhoneRecord>(Add(Entry("Del", "Spring")));
        // Enough notes for the memo reads to cross many windows; the text is in a few of them only.
        for (int i = 0; i < 300; ++i) {
            PhoneRecord entry = Entry("Many", qPrintable(QString("Notes%1").arg(i)));
            // The length varies from 0 to about 1700 characters. For i = 5 it is 2 * 700 + 5 =
            // 1405, and the word below goes in at position 700, in the middle.
            entry.notes = QString(i % 3 * 700 + i, u'n');
            // True for 5, 42, 79, 116, 153, 190, 227 and 264. With the entry Fair this makes nine
            // phone book hits for "SPRING".
            if (i % 37 == 5)
                entry.notes.insert(i % 3 * 350, "spring");
            Add(entry);
        }
        // The call is found by its own fields only, not by the address of the contact it copies.
        CallRecord call = CallOf(Entry("Cal", "Caller"), "20261224");
        call.homeAddr1 = "12 Spring Street";
        call.callLog = {};
        Add(call);
        ToDoRecord item;
        item.date = "20261226";
        item.dueDate = "20261231";
        item.priority = "1";
        item.description = "Plant bulbs";
        item.details = "before the spring";
        Add(item);
        AppointmentRecord meeting;
        meeting.date = "20261225";
        meeting.startTime = "09:30";
        meeting.endTime = "10:00";
        meeting.description = "Breakfast";
        Add(meeting);

        // Bytes that only another program would store: a value that goes on after its NUL, and dates
        // padded with blanks or not whole.
        Rewrite<PhoneRecord>(Add(Entry("Hidden", "Nul")), "FIRSTNAME", std::string("Al\0SPRING", 9));
        // The literal is split because a hex escape takes in all hex digits that follow it, so the
        // year would become part of the escape.
        Rewrite<CallRecord>(Add(CallOf(Entry("Odd", "Date"), "20261203")), "CALLDATE",
                            std::string("\xA0") + "2026120");
        // The item is stored a second time, with a blank inside its due date. Its date is still in
        // the range, so searches that match the item list it twice.
        Rewrite<ToDoRecord>(Add(item), "DUEDATE", "2026 225");
    }

    template <class Record>
    void Remove(RecordNumber number) {
        EXPECT_TRUE(document->Delete<Record>(number));
    }

    // Puts raw bytes into one field of a stored record, past the conversion that the document does
    // when it stores values. The field must exist in the schema, and the bytes must not be longer
    // than its width, since the difference is the number of blanks appended.
    template <class Record>
    void Rewrite(RecordNumber number, const char* field, std::string_view bytes) {
        const CDbTable& table = document->Table<Record>().Table();
        std::string buffer;
        ASSERT_TRUE(table.Read(number, buffer));
        const FieldInfo& info = *table.GetSchema().Find(field);
        // Exactly the width of the field is replaced, so the fields behind it keep their offsets.
        buffer.replace(info.offset, info.width, std::string(bytes).append(info.width - bytes.size(), ' '));
        ASSERT_TRUE(document->Table<Record>().Table().Write(number, buffer));
    }

    /// What reading each record of the walk and matching its values finds.
    template <class Record>
    std::vector<std::pair<RecordNumber, QString>> ReadAndMatch(const RecordNumbers& numbers,
                                                               const QString& text) {
        // This is the yardstick for the search. It uses the same Matches and SearchLine on values
        // that were fully read, and passes over a number for which Read gives no record. The 14
        // must equal the one in Search, because the finished lines are compared.
        std::vector<std::pair<RecordNumber, QString>> hits;
        for (const RecordNumber number : numbers) {
            if (const std::optional<Record> record = document->Read<Record>(number);
                record && Matches(*record, text))
                hits.emplace_back(number, SearchLine(*record, 14));
        }
        return hits;
    }

    static std::vector<std::pair<RecordNumber, QString>> Pairs(const std::vector<FoundRecord>& hits) {
        std::vector<std::pair<RecordNumber, QString>> pairs;
        for (const FoundRecord& hit : hits)
            pairs.emplace_back(hit.number, hit.line);
        return pairs;
    }
};

TEST_F(StoredBytesSearchTest, FindsWhatMatchingTheRecordsAsReadFinds) {
    // The range must be the one set in Search, or the two sides would cover different days.
    const CDateStr from("20261201");
    const CDateStr to("20261231");
    const QString withNul = QString(QChar(0)) + "A";
    // Some texts cross a border inside a value: "25/2" spans day and year of 12/25/2026, "0:0"
    // lies within 10:00, and "NNNS" runs from the filler into the inserted word. Others occur in
    // no record, contain a decomposed accent, are empty or start with a NUL.
    const QString texts[]{"SPRING", "XYZ", "XY", "CAFÉ",    "CAFÉ µ", "STRASSE",  "STRAßE", "ŠÁRKA", "ŸPRES",
                          "NNNS",   "NUL", "AL", "12/25",   "25/2",   "12/0",     "/20261", "2026",  "0:0",
                          "/",      " ",   "Ω",  "E\u0301", "12/24",  "2026 225", "",       withNul};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const FoundRecords hits = Search(text);
        // The pairs are compared as sequences, so the hits must also come in the order of the
        // walk: by last name here, by day for the other tables.
        EXPECT_EQ(Pairs(hits[int(SearchList::PhoneBook)]),
                  ReadAndMatch<PhoneRecord>(document->Checked<PhoneRecord>(
                                                document->DataFile().RecordsInOrder(PhoneOrder::LastName)),
                                            text));
        EXPECT_EQ(Pairs(hits[int(SearchList::Calls)]),
                  ReadAndMatch<CallRecord>(document->RecordsOfDays<CallRecord>(from, to), text));
        EXPECT_EQ(Pairs(hits[int(SearchList::ToDos)]),
                  ReadAndMatch<ToDoRecord>(document->RecordsOfDays<ToDoRecord>(from, to), text));
        EXPECT_EQ(
            Pairs(hits[int(SearchList::Appointments)]),
            ReadAndMatch<AppointmentRecord>(document->RecordsOfDays<AppointmentRecord>(from, to), text));
    }
}

TEST_F(StoredBytesSearchTest, FindsATextInTheNotesOnlyAndNeverOneBetweenFieldsAfterANulOrInADeletedRecord) {
    // Last names sort as text, so Notes116 comes before Notes42. The deleted entry and the one
    // with "SPRING" behind a NUL must be missing.
    const FoundRecords spring = Search("SPRING");
    QStringList names;
    for (const FoundRecord& hit : spring[int(SearchList::PhoneBook)])
        names << document->ReadPhoneRecord(hit.number)->lastName;
    EXPECT_THAT(names, ElementsAre("Fair", "Notes116", "Notes153", "Notes190", "Notes227", "Notes264",
                                   "Notes42", "Notes5", "Notes79"));
    EXPECT_TRUE(spring[int(SearchList::Calls)].empty());
    EXPECT_THAT(Lines(spring[int(SearchList::ToDos)]),
                ElementsAre("  12/26/2026 P2  Plant bulbs", "  12/26/2026 P2  Plant bulbs"));
    // One entry has thirty X in its first name and YZ as its last name, so the text exists only
    // across the border of the two fields.
    EXPECT_TRUE(Search("XYZ")[int(SearchList::PhoneBook)].empty());
    EXPECT_THAT(Lines(Search("CAFÉ µ")[int(SearchList::PhoneBook)]).value(0).toStdString(),
                testing::EndsWith("Šárka Straße - Café µ"));
    EXPECT_EQ(Search("12/25")[int(SearchList::Appointments)].size(), 1U);
}

TEST_F(StoredBytesSearchTest, AContactWhoseNotesCannotBeReadIsKeptAsWhenItIsRead) {
    PhoneRecord lost = Entry("Lost", "Notes");
    lost.notes = "notes that will be damaged";
    const RecordNumber number = Add(lost);
    const std::filesystem::path path =
        QFile::encodeName(DataFolder(settings) + "/DATAFILE.DBT").toStdString();
    std::string memos = files.Bytes(path);
    // Damages a byte in front of the text and not the text itself, so that reading the notes
    // fails. rfind takes the last occurrence, which belongs to the entry just added.
    memos[memos.rfind("notes that will be damaged") - 8] = 'X';
    files.SetBytes(path, memos);

    // The same nine hits as without the damaged entry: one unreadable memo must not end the
    // search. The message appears once, and the record stays in the table.
    EXPECT_EQ(Search("SPRING")[int(SearchList::PhoneBook)].size(), 9U);
    EXPECT_THAT(messages.Take(),
                ElementsAre("DATAFILE record has invalid Notes field; the record is kept with empty notes."));
    EXPECT_TRUE(document->DataFile().IsLive(number));
}

TEST_F(GlobalSearchTest, TheCriteriaRefuseARangeBackwardsAndAnEmptyText) {
    GlobalSearchRequest request;
    request.from = CDateStr("20261202");
    request.to = CDateStr("20261201");
    CGlobalSearchDlg dialog(platform, request);
    // Both criteria are wrong at this point, the range and the empty text, yet one message comes:
    // the range is checked first. Once both dates are equal the range is accepted and the second
    // click reports the text.
    Click(dialog, "OK");
    dialog.findChildren<CDateField*>().value(0)->SetDate(CDateStr("20261201"));
    Click(dialog, "OK");
    EXPECT_THAT(messages.Take(), ElementsAre("From Date must be smaller than or equal to To Date !",
                                             "You must enter data you want to search."));
    Type(dialog, "Search For", "lee");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The request carries the text in upper case, whatever was typed.
    EXPECT_EQ(dialog.Request().text, "LEE");
}

TEST_F(GlobalSearchTest, AnEditedHitKeepsItsPlaceAndADeletedOneGoes) {
    CSearchListsDlg results(
        platform, [this] { return Search("LEE"); },
        [this](SearchList list, RecordNumber number) { return SearchLineOf(*document, list, number, 14); },
        [this](SearchList, RecordNumber number) {
            // The callback tells the dialog whether the record is gone. A deletion therefore
            // returns its own success, while a stored update returns false, and the hit stays in
            // the list with its new duration.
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
    // No row is selected by the test, so the dialog itself must have made the first hit current;
    // otherwise Return would open nothing.
    QTest::keyClick(phoneBook, Qt::Key_Return);
    EXPECT_THAT(opened, ElementsAre(std::pair(SearchList::PhoneBook, RecordNumber{1})));
}

} // namespace
} // namespace zeb
