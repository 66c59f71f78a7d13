/*
 * Drives CMeroDoc through its public calls, mostly on an in-memory file system, and checks the
 * records, lookup results, stored bytes and messages that come back. The fixture opens a document
 * before each test body; the test then appends records, often changes them or harms the files, and
 * reads the outcome, in many cases through a reopened document. Record numbers start at 1 and
 * follow the order of the appends, so the tests name records by literal numbers. Messages gather
 * until Take() hands them over, so a test that checks them also has to clear those that earlier
 * steps gave.
 */
#include "support/FakePlatform.h"
#include "support/MemoryFileSystem.h"
#include "support/SmallDisk.h"
#include "tablelayer/MeroDoc.h"

#include <QFile>

#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <tuple>

namespace zeb {
namespace {

using testing::ElementsAre;

PhoneRecord Entry(const char* first, const char* last, const char* business = "") {
    PhoneRecord entry;
    entry.firstName = first;
    entry.lastName = last;
    entry.business = business;
    return entry;
}

// The settings and the file contents belong to the fixture and not to the document, so they
// outlive each document and the next one opened finds what the last one stored.
struct MeroDoc : testing::Test, FakePlatform {
    // ASSERT_TRUE needs a function that returns void, which a constructor is not, so the check
    // sits in Open(). When it fails there, GoogleTest does not run the test body.
    MeroDoc() { Open(); }

    void Open() {
        document = std::make_unique<CMeroDoc>(platform, files);
        ASSERT_TRUE(document->OpenDatabase());
    }

    // The old document has to close before the new one opens, because a second document on the
    // same files is refused while the first holds them.
    void Reopen() {
        document.reset();
        Open();
    }

    [[nodiscard]] std::filesystem::path PathOf(const char* file) const {
        return QFile::encodeName(DataFolder(settings) + '/' + file).toStdString();
    }

    // Declared before document and therefore destroyed after it, so the files still exist while
    // the document closes.
    CMemoryFileSystem files;
    std::unique_ptr<CMeroDoc> document;
};

// Both records hold 5551234, the first as home number and the second as business number. Record 2
// has to win although record 1 was appended earlier, which shows that the kind of number decides
// and not the record order.
TEST_F(MeroDoc, LooksUpANumberByBusinessHomeFaxAndMobileInThatOrder) {
    PhoneRecord home = Entry("Hal", "Home");
    home.homePhone = "5551234";
    home.mobile = "5559999";
    PhoneRecord business = Entry("Bea", "Business");
    business.busPhone = "5551234";
    business.fax = "5550000";
    ASSERT_TRUE(document->Append(home));
    ASSERT_TRUE(document->Append(business));

    // Only a whole number matches: 55512 is the start of a stored number and still finds nothing,
    // and neither does a stored number with a tab after it.
    const struct {
        const char* number;
        PhoneMatch match;
        RecordNumber record;
    } cases[]{{"5551234", PhoneMatch::Business, 2}, {"5550000", PhoneMatch::Fax, 2},
              {"5559999", PhoneMatch::Mobile, 1},   {"55512", PhoneMatch::None, NoRecord},
              {"", PhoneMatch::None, NoRecord},     {"5551234\t", PhoneMatch::None, NoRecord}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const PhoneLookup found = document->LookupPhoneNumber(c.number);
        EXPECT_EQ(found.match, c.match);
        EXPECT_EQ(found.number, c.record);
        // A lookup without a match still returns a record, blank except for the number asked for,
        // which stands in the home phone field.
        if (c.record == NoRecord) {
            PhoneRecord unknown;
            unknown.homePhone = c.number;
            EXPECT_EQ(found.record, unknown);
        }
    }
}

TEST_F(MeroDoc, LooksUpACallerNameInAnyCase) {
    PhoneRecord entry = Entry("Zoë", "Lee");
    // The stored name ends in a letter outside ASCII, so the lower case search succeeds only if
    // the case folding covers Ë and ë as well.
    entry.callIdName = "LEE ZOË";
    ASSERT_TRUE(document->Append(entry));
    for (const char* name : {"LEE ZOË", "Lee Zoë", "lee zoë"})
        EXPECT_EQ(document->LookupCallerName(name).record, entry) << name;
    EXPECT_EQ(document->LookupCallerName("LEE").match, PhoneMatch::None);
    // A part of the name is no match. The name asked for then comes back in callIdName of an
    // otherwise unmatched record, as the number does in a phone lookup.
    EXPECT_EQ(document->LookupCallerName("LEE").record.callIdName, "LEE");
}

TEST_F(MeroDoc, LooksUpAContactKeyAndSearchesInAnyOrder) {
    for (const auto& [first, last, business] :
         {std::tuple{"Ann", "Lee", "Acme"}, {"Bob", "Carter", "Zenith"}, {"Cy", "Carter", "Acme"}})
        ASSERT_TRUE(document->Append(Entry(first, last, business)));
    // A contact key is the last name, first name and business, each followed by a tab. LookupKey
    // wants the key whole, so cutting the business to Acm finds nothing.
    EXPECT_EQ(document->LookupKey("Lee\tAnn\tAcme\t")->number, 1U);
    EXPECT_EQ(document->LookupKey("Lee\tAnn\tAcm\t"), std::nullopt);

    // Folds the optional into a plain pair, so that a search without any hit compares as End with
    // NoRecord instead of dereferencing an empty optional.
    const auto search = [&](PhoneOrder order, const char* text) {
        const auto hit = document->SearchPhoneBook(order, text);
        return hit ? std::pair(hit->result, hit->number) : std::pair(SeekResult::End, NoRecord);
    };
    // Records 1 and 3 both have the business Acme. The hit is 3, whose last name Carter sorts
    // before Lee.
    EXPECT_EQ(search(PhoneOrder::Business, "ACME"), std::pair(SeekResult::Found, 3U));
    // No business starts with B, so the search stops at the next one in order, Zenith in record 2.
    EXPECT_EQ(search(PhoneOrder::Business, "B"), std::pair(SeekResult::After, 2U));
    // Nothing sorts at or after ZZ. The result is End, yet the number is that of the last entry,
    // Zenith in record 2.
    EXPECT_EQ(search(PhoneOrder::Business, "ZZ"), std::pair(SeekResult::End, 2U));
    // A tab parts the last name from the start of the first name, which passes over Bob Carter and
    // lands on Cy Carter.
    EXPECT_EQ(search(PhoneOrder::LastName, "CARTER\tC"), std::pair(SeekResult::Found, 3U));
    // In key order, a search without a contact gives no hit at all, which differs from the End
    // result above.
    EXPECT_EQ(document->SearchPhoneBook(PhoneOrder::Key, NoContactKey), std::nullopt);
    EXPECT_EQ(document->SearchPhoneBook(PhoneOrder::Key, ""), std::nullopt);
}

TEST_F(MeroDoc, TheRecordsOfARunOfDaysAreThoseThatAWalkOfTheDateTagMeets) {
    // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
    std::mt19937 random(3);
    // 20261201 stands twice and is drawn twice as often: about 2/7 of 800 calls, or 229, of which
    // a fifth are deleted. Some 180 remain, well over the 100 that the end of the test asks for.
    constexpr const char* Days[]{"20261130", "20261201", "20261201", "20261215", "20261231", "20270101", ""};
    {
        // The inner block ends the bulk change before the comparisons start.
        CBulkScope bulk(*document);
        // Enough for many leaves, with many equal dates and some deleted calls.
        for (int i = 0; i < 800; ++i) {
            CallRecord call;
            call.callDate = Days[random() % std::size(Days)];
            call.callTime = QString::asprintf("%02d:%02d", int(random() % 24), int(random() % 60));
            const std::optional<RecordNumber> number = document->AppendCallRecord(call);
            ASSERT_TRUE(number);
            if (random() % 5 == 0) {
                ASSERT_TRUE(document->DeleteCallRecord(*number));
            }
        }
    }
    // The slow but plain way to the same answer: start at the first key not below from and collect
    // record numbers in tag order until a key passes to.
    const auto walked = [&](const CDateStr& from, const CDateStr& to) {
        RecordNumbers numbers;
        EXPECT_TRUE(document->Calls().WalkKeys(CallOrder::DateTime, from.Bytes(),
                                               [&](std::string_view key, RecordNumber number) {
                                                   // The key holds the time after the date, so only as
                                                   // many bytes as to has are compared. A call on
                                                   // 20261201 at 09:30 is cut to 20261201, is not
                                                   // greater than that day and is kept; without the
                                                   // cut, the calls of the last day would be left out.
                                                   if (key.substr(0, to.Len()) > to.Bytes())
                                                       return false;
                                                   numbers.push_back(number);
                                                   return true;
                                               }));
        return numbers;
    };
    // Besides plain ranges these hold a gap between used days (20261202 to 20261214), ranges
    // beyond either end of the dated calls, and a reversed one. For that one the walk starts at
    // 20261215, finds this past 20261201 at once and returns nothing.
    const std::pair<CDateStr, CDateStr> ranges[]{
        {CDateStr("20261201"), CDateStr("20261201")},
        {CDateStr("20261202"), CDateStr("20261214")},
        {CDateStr("20261201"), CDateStr("20261231")},
        {CDateStr("19000101"), CDateStr("20991231")},
        {CDateStr("20261231"), CDateStr("20270101")},
        {CDateStr("20261215"), CDateStr("20261201")},
        {CDateStr("20280101"), CDateStr("20281231")},
        {CDateStr("19000101"), CDateStr("19001231")},
        {CDateStr(), CDateStr()},
        {CDateStr(), CDateStr("20261130")},
    };
    for (const auto& [from, to] : ranges) {
        SCOPED_TRACE(std::string(from.Bytes()) + " to " + std::string(to.Bytes()));
        const RecordNumbers expected = walked(from, to);
        // The vectors are compared as they stand, so RecordsOfDays has to give the numbers in the
        // order of the tag and not only the same set.
        EXPECT_EQ(document->RecordsOfDays<CallRecord>(from, to), expected);
    }
    // Two empty lists would also be equal, so these checks make sure that the comparisons above
    // had many records to work on.
    EXPECT_GT(walked(CDateStr("20261201"), CDateStr("20261201")).size(), 100U);
    EXPECT_GT(walked(CDateStr(), CDateStr()).size(), 50U);
}

TEST_F(MeroDoc, TheCallsOfManyContactsAreThoseOfEachOne) {
    // Names that are the start of others ("Sm", "Smith", "Smithson"), so that one key's calls lie among
    // another's in the tag, and names far apart.
    constexpr const char* Lasts[]{"Sm", "Smith", "Smithson", "Abel", "Zorn", "Smith "};
    constexpr const char* Firsts[]{"", "Ann", "Anna"};
    std::mt19937 random(5);
    std::vector<PhoneRecord> names;
    for (const char* last : Lasts)
        for (const char* first : Firsts)
            names.push_back(Entry(first, last, random() % 2 ? "Acme" : ""));
    {
        CBulkScope bulk(*document);
        for (int i = 0; i < 600; ++i) {
            CallRecord call;
            // Assigns only the ContactName part of the phone record, so the call gets the names
            // and business of the contact while its other fields keep their defaults.
            static_cast<ContactName&>(call) = names[random() % names.size()];
            const std::optional<RecordNumber> number = document->AppendCallRecord(call);
            ASSERT_TRUE(number);
            if (random() % 6 == 0) {
                ASSERT_TRUE(document->DeleteCallRecord(*number));
            }
        }
    }
    // Builds the expected answer from single lookups: the results for each key are joined, sorted
    // by record number and freed of repeats. RecordsOfContacts therefore has to return ascending
    // numbers, each once, even when a key is given twice.
    const auto each = [&](const std::vector<QString>& keys) {
        RecordNumbers numbers;
        for (const QString& key : keys)
            std::ranges::copy(document->RecordsOfContact<CallRecord>(key), std::back_inserter(numbers));
        std::ranges::sort(numbers);
        // Called on a sorted list, std::ranges::unique moves the repeats to the end and returns
        // that tail, so erasing from its start leaves one of each number.
        numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
        return numbers;
    };
    std::vector<QString> all;
    // Three first names follow each last name, so the index is 3 times the place of the last name
    // plus that of the first. all[3] is Smith without a first name, all[6] is Smithson, and
    // all[15] is Smith with a blank after it.
    for (const PhoneRecord& name : names)
        all.push_back(ContactKey(name));
    // The sets cover no keys, keys that stand for no contact, names that begin alike, keys out of
    // order with one repeated, names far apart, a contact without calls, and all names at once.
    const std::vector<std::vector<QString>> sets{
        {},
        {NoContactKey, QString()},
        {all[0]},
        {all[3], all[6]},
        {all[0], all[3], all[6], all[15]},
        {all[6], all[3], all[3]},
        {all[9], all[12], all[1]},
        {ContactKey(Entry("", "Nobody"))},
        all,
    };
    for (const std::vector<QString>& keys : sets) {
        SCOPED_TRACE(QStringList(keys.begin(), keys.end()).join(u'|').toStdString());
        EXPECT_EQ(document->RecordsOfContacts<CallRecord>(keys), each(keys));
    }
    // Of 600 calls about a sixth are deleted, which leaves some 500. The check fails if the sets
    // were compared over few or no records.
    EXPECT_GT(each(all).size(), 400U);
}

// StoreField has three outcomes: true when the text was stored, false when the record already held
// it, and nullopt with a message when it could not be stored.
TEST_F(MeroDoc, AFieldStoredAloneReachesItsRecordWhereverThatStands) {
    CallRecord call;
    call.lastName = "Lee";
    call.newNumber = "N";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(document->Append(call));
    CallRecord renamed = call;
    renamed.lastName = "Park";
    {
        CBulkScope change(*document);
        // On the disk, held rewritten, held appended, and one that already holds the text.
        ASSERT_TRUE(document->Update(2, renamed));
        ASSERT_TRUE(document->Append(call));
        // Record 1 was written before the bulk change, 2 has a rewrite waiting in it and 4 was
        // appended in it, so each needs its field changed in a different place.
        for (const RecordNumber number : {1, 2, 4})
            EXPECT_EQ(document->StoreField(number, &CallRecord::newNumber, "Y"), true) << number;
        EXPECT_EQ(document->StoreField(3, &CallRecord::newNumber, "N"), false);
        // The single field has to go on top of the waiting rewrite. Had it been put into the older
        // record on the disk, the new last name would be lost here.
        EXPECT_EQ(document->ReadCallRecord(2)->lastName, "Park");
        EXPECT_EQ(document->ReadCallRecord(4)->newNumber, "Y");
    }
    // This character is not in the code page, so the store fails and record 1 keeps the Y it got
    // before.
    EXPECT_EQ(document->StoreField(1, &CallRecord::newNumber, QString(QChar(0x4e00))), std::nullopt);
    EXPECT_THAT(messages.Take(), ElementsAre("Error in Update CALL record"));
    // Reading through a new document proves that the changes reached the files and were not just
    // held in memory.
    Reopen();
    for (const auto& [number, last, mark] :
         {std::tuple{1, "Lee", "Y"}, {2, "Park", "Y"}, {3, "Lee", "N"}, {4, "Lee", "Y"}}) {
        const std::optional<CallRecord> stored = document->ReadCallRecord(RecordNumber(number));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->newNumber, mark) << number;
        EXPECT_EQ(stored->lastName, last) << number;
    }
    // The contact tag has to follow the rename too: record 2 is found under Park, and it alone.
    EXPECT_THAT(document->RecordsOfContact<CallRecord>(ContactKey(renamed)), ElementsAre(2));
}

// The stem can be computed from the raw bytes of a stored record or from the key of the decoded
// record. Both ways have to agree for each row, including blank names, leading blanks and letters
// outside ASCII.
TEST_F(MeroDoc, TheStemMadeFromTheStoredNamesIsThatOfTheirKey) {
    // Blanks where the key's part of the business ends.
    const char* const longBusiness = "Bartholomew Brothers Builder   Ltd";
    const struct {
        const char* first;
        const char* last;
        const char* business;
    } rows[] = {
        {"Ann", "Lee", ""},        {"", "", ""},
        {" Ann", "Lee", "Acme"},   {"Zo\xC3\xAB", "M\xC3\xBCller", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"", "", "   "},           {"", "Lee", ""},
        {"Ann", "", longBusiness}, {"", "", longBusiness},
    };
    const CDataFileTable& book = document->DataFile();
    const FieldInfo& last = *book.GetSchema().Find("LASTNAME");
    for (const auto& row : rows) {
        const std::optional<RecordNumber> number =
            document->AppendPhoneRecord(Entry(row.first, row.last, row.business));
        ASSERT_TRUE(number);
        // Another program pads with blanks.
        if (*row.last) {
            // Starts with a field full of blanks and replaces as many of them as the name has
            // bytes, so the patch stays exactly as wide as the field and does not reach the next
            // one.
            std::string padded(last.width, ' ');
            padded.replace(0, std::strlen(row.last), row.last);
            ASSERT_TRUE(book.Table().Patch(*number, last.offset, padded));
        }
        std::string bytes;
        const Result<RecordView> stored = book.Table().Read(*number, bytes);
        ASSERT_TRUE(stored);
        // Both sides start from the bytes now in the table, so the patched padding counts for each
        // of them.
        EXPECT_EQ(book.ContactStem(*stored), ContactStem(ContactKey(*document->ReadPhoneRecord(*number))))
            << row.first << "|" << row.last << "|" << row.business;
    }
}

// One record's notes grow far beyond their first length and the other's are emptied, which would
// show if a rewrite of one memo touched the other.
TEST_F(MeroDoc, AWriteStoresThatRecordWhereverOthersStand) {
    PhoneRecord first = Entry("Ann", "Lee");
    first.notes = "first notes";
    PhoneRecord second = Entry("Bob", "Carter");
    second.notes = "second notes";
    ASSERT_TRUE(document->Append(first));
    ASSERT_TRUE(document->Append(second));

    first.notes = std::string(6000, 'n').c_str();
    ASSERT_TRUE(document->Update(1, first));
    second.notes.clear();
    ASSERT_TRUE(document->Update(2, second));
    Reopen();
    // Of the 6000 characters handed to Update, 5000 are read back; longer notes are cut to that
    // length and no message is shown.
    EXPECT_EQ(document->ReadPhoneRecord(1)->notes.size(), 5000);
    EXPECT_EQ(document->ReadPhoneRecord(2), second);
    EXPECT_TRUE(messages.shown.empty());
}

// With one call stored, 0 lies below and 2 above the valid numbers, and the empty to-do table has
// no record 1. Each read returns nullopt and shows one message, whose wording depends on the
// table.
TEST_F(MeroDoc, ABadRecordNumberFailsWithItsMessage) {
    ASSERT_TRUE(document->Append(CallRecord{}));
    EXPECT_EQ(document->ReadCallRecord(0), std::nullopt);
    EXPECT_EQ(document->ReadCallRecord(2), std::nullopt);
    EXPECT_EQ(document->ReadToDo(1), std::nullopt);
    EXPECT_THAT(messages.Take(), ElementsAre("Error, Try to read an invalid CALL record number!",
                                             "Error, Try to read an invalid CALL record number!",
                                             "Error in Reading TODO record (1)!"));
}

TEST_F(MeroDoc, ACallLoggedDuringABulkChangeIsStoredAtOnce) {
    {
        // Within the bulk change the phone record is held back, while AppendCallRecord stores its
        // call at once. The power cut tells the two apart: the call survives and the phone record
        // is gone.
        CBulkScope bulk(*document);
        ASSERT_TRUE(document->Append(Entry("Ann", "Lee")));
        CallRecord call;
        call.notes = "logged";
        ASSERT_TRUE(document->AppendCallRecord(call));
        // The cut comes while the scope is still open, so the writing at its end cannot help the
        // phone record.
        files.PowerCutLosingAllUnsynced();
    }
    // The document that lived through the cut is closed and its messages are dropped, before a new
    // one opens on what the disk kept.
    document.reset();
    messages.Take();
    Open();
    EXPECT_EQ(document->ReadCallRecord(1)->notes, "logged");
    EXPECT_EQ(document->DataFile().RecordCount(), 0U);
}

TEST_F(MeroDoc, AnAppendThatFailsSaysWhyAndAddsNothing) {
    ASSERT_TRUE(document->Append(Entry("Ann", "Lee")));
    // Ł is not in the code page, so this append is refused for its text. The next one is refused
    // because a file call fails, and the number in brackets in the message differs accordingly.
    EXPECT_EQ(document->Append(Entry("Łukasz", "Nowak")), std::nullopt);
    files.FailAt(3);
    EXPECT_EQ(document->AppendCallRecord(CallRecord{}), std::nullopt);
    EXPECT_THAT(messages.Take(), ElementsAre("Error in Adding record to DATAFILE (1)!",
                                             "Error in Adding record to CALLS (2)!"));
    Reopen();
    // Neither failed append may leave a record behind, not even a half-written one that a new
    // start would count.
    EXPECT_EQ(document->DataFile().RecordCount(), 1U);
    EXPECT_EQ(document->Calls().RecordCount(), 0U);
}

// An append refuses text that it cannot store faithfully, instead of putting a substitute
// character in its place. A null character within the text is refused as well.
TEST_F(MeroDoc, ATextIsStoredAsTheCodePageHasItOrNotAtAll) {
    const struct {
        QString text;
        bool storable;
    } cases[]{
        {"Lee", true},           {"M\u00FCller \u20AC 5", true},
        {"Cafe\u0301", true}, // composed into one character of the code page
        {"Nowak \u0141", false}, {QString("Ann") + QChar::Null + "Lee", false},
    };
    for (const auto& c : cases) {
        PhoneRecord entry = Entry("Ann", "");
        entry.lastName = c.text;
        const std::optional<RecordNumber> number = document->Append(entry);
        ASSERT_EQ(number.has_value(), c.storable) << c.text.toStdString();
        if (number) {
            // Text comes back in composed form: e followed by the combining accent U+0301 is read
            // as the single letter é. The expected value is therefore normalized before comparing.
            EXPECT_EQ(document->ReadPhoneRecord(*number).value_or(PhoneRecord{}).lastName,
                      c.text.normalized(QString::NormalizationForm_C));
        }
    }
}

// The item's priority 1 is stored as 2 and read back as 1. An item left without a status is stored
// with a blank, and that blank is what a read returns.
TEST_F(MeroDoc, KeepsTheToDoPriorityOneBelowTheStoredOneAndAnOpenStatusBlank) {
    ToDoRecord item;
    item.priority = "1";
    item.description = "Call back";
    ASSERT_TRUE(document->Append(item));
    std::string buffer;
    const RecordView stored = *document->ToDos().Table().Read(1, buffer);
    EXPECT_EQ(stored.Slot(*document->ToDos().GetSchema().Find("PRIORITY")), "2");
    EXPECT_EQ(stored.Slot(*document->ToDos().GetSchema().Find("STATUS")), " ");
    // The stored blank is not turned back into an empty text, so the expected item has to take it
    // over before the comparison.
    item.status = " ";
    EXPECT_EQ(document->ReadToDo(1), item);
}

/// A run of rewrites decodes each record into the texts of the one before: long ones after short
/// ones, empty ones, the code page's own characters and a to-do item's shifted priority.
TEST_F(MeroDoc, ARewriteSeesEachRecordAsAReadDoesAndStoresOnlyWhatItChanges) {
    CallRecord wide;
    wide.firstName = "Bartholomew-Maximilian";
    wide.lastName = "Øresund–Œuvre";
    wide.duration = "01:02:03";
    wide.notes = "A note\r\nof two lines";
    CallRecord narrow;
    narrow.lastName = "Ng";
    ASSERT_TRUE(document->Append(wide));
    ASSERT_TRUE(document->Append(narrow));
    ASSERT_TRUE(document->Append(wide));
    ToDoRecord item;
    item.priority = "3";
    item.description = "Ring back";
    ASSERT_TRUE(document->Append(item));

    // Long and short records alternate in both directions. If a text were decoded over the
    // previous one without clearing it, the rest of Øresund–Œuvre would show behind Ng.
    for (const RecordNumber number : {1U, 2U, 3U, 2U, 1U}) {
        SCOPED_TRACE(number);
        std::optional<CallRecord> seen;
        // Returning true only offers the record for storing. As nothing in it has changed, Rewrite
        // returns false.
        EXPECT_EQ(document->Rewrite<CallRecord>(number,
                                                [&](CallRecord& call) {
                                                    seen = call;
                                                    return true;
                                                }),
                  false);
        EXPECT_EQ(seen, document->ReadCallRecord(number));
    }
    std::optional<ToDoRecord> seenItem;
    // Here the callback itself declines by returning false, which gives the same result.
    EXPECT_EQ(document->Rewrite<ToDoRecord>(1,
                                            [&](ToDoRecord& toDo) {
                                                seenItem = toDo;
                                                return false;
                                            }),
              false);
    EXPECT_EQ(seenItem, document->ReadToDo(1));

    // Only the changed field's bytes differ afterwards.
    std::string buffer;
    // Copied into a string of its own, because the read after the rewrite uses the same buffer.
    const std::string before(document->Calls().Table().Read(2, buffer)->bytes);
    EXPECT_EQ(document->Rewrite<CallRecord>(2,
                                            [](CallRecord& call) {
                                                call.lastName = "Ngata";
                                                return true;
                                            }),
              true);
    const std::string after(document->Calls().Table().Read(2, buffer)->bytes);
    const FieldInfo& lastName = *document->Calls().GetSchema().Find("LASTNAME");
    // A text shorter than its field ends in a zero byte, so comparing six bytes also shows that
    // nothing follows the five letters of Ngata.
    EXPECT_EQ(after.substr(lastName.offset, lastName.width).substr(0, 6), std::string("Ngata\0", 6));
    EXPECT_EQ(after.substr(0, lastName.offset), before.substr(0, lastName.offset));
    EXPECT_EQ(after.substr(lastName.offset + lastName.width),
              before.substr(lastName.offset + lastName.width));
    narrow.lastName = "Ngata";
    EXPECT_EQ(document->ReadCallRecord(2), narrow);
}

TEST_F(MeroDoc, ARecordWhoseMemoIsDamagedIsKeptAndNamedOnceAndAnIoErrorRemovesNothing) {
    CallRecord call;
    call.notes = "notes that will be damaged";
    ASSERT_TRUE(document->Append(call));
    ASSERT_TRUE(document->Append(call));

    // A file error while reading is told apart from a damaged memo: the read returns nullopt with
    // another message, and the record stays live because the next attempt may succeed.
    files.FailAt(2);
    EXPECT_EQ(document->ReadCallRecord(1), std::nullopt);
    EXPECT_THAT(messages.Take(),
                ElementsAre("Error in reading CALL record, Record has invalid data field !"));
    EXPECT_TRUE(document->Calls().IsLive(1));

    std::string memos = files.Bytes(PathOf("CALLS.DBT"));
    // One wrong byte here is enough for the notes of record 1 to be taken as invalid.
    memos[512] = 'X';
    files.SetBytes(PathOf("CALLS.DBT"), memos);
    // Taken after the damage to the memo file, to show that neither the reads nor the refused
    // rewrite below changes the table.
    const std::string table = files.Bytes(PathOf("CALLS.DBF"));
    call.notes.clear();
    EXPECT_EQ(document->ReadCallRecord(1), call);
    EXPECT_EQ(document->ReadCallRecord(1), call);
    // The callback changes the last name and returns true, yet nothing is stored: a rewrite would
    // replace the link to the damaged notes with the empty ones that were read.
    EXPECT_EQ(document->Rewrite<CallRecord>(1, [](CallRecord& c) { return (c.lastName = "Lee", true); }),
              false);
    // Two reads and a rewrite met the same damage, and the message still appears once.
    EXPECT_THAT(messages.Take(),
                ElementsAre("CALL record has invalid Notes field; the record is kept with empty notes."));
    EXPECT_TRUE(document->Calls().IsLive(1));
    EXPECT_EQ(files.Bytes(PathOf("CALLS.DBF")), table);

    // Stored again by the user, it gets sound notes.
    call.notes = "new notes";
    ASSERT_TRUE(document->UpdateCallRecord(1, call));
    EXPECT_EQ(document->ReadCallRecord(1), call);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(MeroDoc, ATableCutShortIsRepairedAndNamedOnce) {
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(document->AppendCallRecord(CallRecord{}));
    document.reset();
    std::string calls = files.Bytes(PathOf("CALLS.DBF"));
    // Losing 300 bytes at the end spoils the fifth record alone; the four before it are still
    // complete.
    calls.resize(calls.size() - 300);
    files.SetBytes(PathOf("CALLS.DBF"), calls);
    Open();
    // The first start repairs the table, so this second one finds nothing to report and the
    // message stays single.
    Reopen();
    EXPECT_THAT(messages.Take(), ElementsAre("CALLS.DBF was cut short; 4 records could be read"));
    EXPECT_EQ(document->Calls().RecordCount(), 4U);
}

// Runs on a small mounted disk, because the in-memory files have neither a size limit nor folder
// rights here. The fixture's own document works in memory and is not affected.
TEST_F(MeroDoc, AFullDiskOrAFolderThatCannotBeWrittenIsNamedAsTheReason) {
    const CSmallDisk disk(DataFolder(settings));
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a file system here";
    const struct {
        const char* what;
        void (CSmallDisk::*spoil)() const;
        const char* reason;
    } cases[]{{"a full disk", &CSmallDisk::Fill, "the disk of "},
              {"a read-only folder", &CSmallDisk::MakeReadOnly, "the data folder "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh disk, so what the one before did to it does not carry
        // over.
        disk.Reset();
        (disk.*c.spoil)();
        CMeroDoc real(platform);
        EXPECT_FALSE(real.OpenDatabase());
        const QStringList shown = messages.Take();
        ASSERT_EQ(shown.size(), 1);
        // Only the beginning is compared, since the rest of the message depends on the folder in
        // use.
        EXPECT_TRUE(shown[0].startsWith(QString("Unable to Open file DATAFILE.DBF: ") + c.reason))
            << shown[0].toStdString();
    }
}

// The marker is set while a document is open and cleared when it closes, so finding it set at a
// start means that the last run did not end properly.
TEST_F(MeroDoc, TheRebuildMarkerTellsWhetherTheLastRunEndedCleanly) {
    EXPECT_TRUE(settings.Get(setting::Rebuild));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(document->Append(Entry("Ann", QString::number(i).toLatin1())));
    document.reset();
    EXPECT_FALSE(settings.Get(setting::Rebuild));

    // The index is rebuilt in bulk only when the marker asks for it, which lays the keys out anew.
    const std::string grown = files.Bytes(PathOf("DATAFILE.MDX"));
    Open();
    document.reset();
    // A start after a clean end must leave the index byte for byte as the 50 single appends built
    // it.
    EXPECT_EQ(files.Bytes(PathOf("DATAFILE.MDX")), grown);
    settings.Set(setting::Rebuild, true);
    // A start over a marker that is set already (as after a crash) leaves the settings file untouched.
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    {
        // Dating the settings file back by a day makes even a write of identical contents visible
        // in its modification time.
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.setFileTime(past, QFile::FileModificationTime));
    }
    const QByteArray marked = ReadFile(SettingsFile());
    Open();
    EXPECT_EQ(ReadFile(SettingsFile()), marked);
    EXPECT_EQ(QFileInfo(SettingsFile()).lastModified(), past);
    EXPECT_NE(files.Bytes(PathOf("DATAFILE.MDX")), grown);

    // A "2" written from outside while the program runs asks the next start to rebuild.
    settings.Set(setting::RebuildRequest, "2");
    // Closing normally clears the marker, but with the request present it leaves it set, so that
    // the next start rebuilds.
    document.reset();
    EXPECT_TRUE(settings.Get(setting::Rebuild));
    EXPECT_EQ(document, nullptr);
}

TEST_F(MeroDoc, AStartInterruptedAtAnyStepLeavesTheTablesWhole) {
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(document->Append(Entry("Ann", QString::number(i).toLatin1())));
        CallRecord call;
        call.notes = QString(i * 40, 'n');
        ASSERT_TRUE(document->Append(call));
    }
    // A deleted record keeps its place, so the table still counts 30 records afterwards and number
    // 4 is merely not live.
    ASSERT_TRUE(document->DeletePhoneRecord(4));
    document.reset();
    std::mt19937 random(8);
    // Each round lets the power fail one file call later than the round before. The loop ends with
    // the first round in which opening and closing finish before the failure is reached.
    for (std::uint64_t call = 1;; ++call) {
        SCOPED_TRACE(call);
        files.FailAt(call, CMemoryFileSystem::Failure::PowerCut);
        document = std::make_unique<CMeroDoc>(platform, files);
        const bool opened = document->OpenDatabase();
        // Closing belongs to the attempt, so failures during it are tried as well.
        document.reset();
        const bool met = files.HasFailed();
        files.PowerCut(random);
        messages.Take();
        Open();
        EXPECT_EQ(document->DataFile().RecordCount(), 30U);
        EXPECT_FALSE(document->DataFile().IsLive(4));
        // Call 30 was made with i = 29, so its notes hold 29 * 40 = 1160 characters.
        EXPECT_EQ(document->ReadCallRecord(30)->notes.size(), 29 * 40);
        EXPECT_TRUE(messages.shown.empty());
        // Closed before the next failure is set, so that the failure strikes the next start and
        // not this closing.
        document.reset();
        if (!met) {
            EXPECT_TRUE(opened);
            break;
        }
    }
}

/// So many rewrites that they are written out, journal and all, more than once before the end.
TEST_F(MeroDoc, ABigBulkChangeCutShortLeavesEveryRecordOldOrNewWhole) {
    constexpr RecordNumber Count = 2200;
    // Each text carries its age and its record number, so a record that is half old and half new,
    // or that landed in another's place, equals neither expected value.
    const auto call = [](const char* age, RecordNumber n) {
        CallRecord made;
        made.lastName = QString("%1 %2").arg(age).arg(n);
        made.notes = made.lastName.repeated(3);
        return made;
    };
    const auto rewrite = [&](CMemoryFileSystem& on, std::optional<std::uint64_t> failAt) {
        CMeroDoc doc(platform, on);
        EXPECT_TRUE(doc.OpenDatabase());
        // Taken after the database is open, so only the file calls of the bulk change are counted.
        const std::uint64_t start = on.Calls();
        if (failAt)
            on.FailAt(*failAt, CMemoryFileSystem::Failure::HalfWrite);
        {
            // Leaving this scope writes what is still held, and it has to happen before the power
            // cut that follows.
            CBulkScope bulk(doc);
            for (RecordNumber n = 1; n <= Count && !on.HasFailed(); ++n)
                doc.Update(n, call("New", n));
        }
        on.PowerCutLosingAllUnsynced();
        return on.Calls() - start;
    };
    const auto prepare = [&](CMemoryFileSystem& on) {
        CMeroDoc doc(platform, on);
        ASSERT_TRUE(doc.OpenDatabase());
        CBulkScope bulk(doc);
        for (RecordNumber n = 1; n <= Count; ++n)
            ASSERT_TRUE(doc.Append(call("Old", n)));
    };
    CMemoryFileSystem counted;
    prepare(counted);
    // A first run without a failure counts the file calls of the whole change, from which the
    // points of failure are chosen.
    const std::uint64_t calls = rewrite(counted, std::nullopt);
    // Failures are set a seventh of the calls apart. With 700 calls they fall at 100, 200 and so
    // on up to 600. The change has to make at least 7 calls, or the step would be 0.
    for (std::uint64_t failAt = calls / 7; failAt < calls; failAt += calls / 7) {
        SCOPED_TRACE(failAt);
        CMemoryFileSystem cut;
        prepare(cut);
        rewrite(cut, failAt);
        CMeroDoc doc(platform, cut);
        ASSERT_TRUE(doc.OpenDatabase());
        for (RecordNumber n = 1; n <= Count; ++n) {
            // A record that cannot be read becomes a blank one, which equals neither the old nor
            // the new call and so fails the check.
            const CallRecord stored = doc.Peek<CallRecord>(n).value_or(CallRecord{});
            ASSERT_TRUE(stored == call("Old", n) || stored == call("New", n)) << n;
        }
    }
    messages.Take();
}

// The refused document must not touch the rebuild marker or the index, as both belong to the
// document that is still open.
TEST_F(MeroDoc, ASecondInstanceIsRefusedAndChangesNothing) {
    ASSERT_TRUE(document->Append(Entry("Ann", "Lee")));
    const QByteArray marker = ReadFile(SettingsFile());
    const std::string index = files.Bytes(PathOf("DATAFILE.MDX"));
    {
        CMeroDoc second(platform, files);
        EXPECT_FALSE(second.OpenDatabase());
    }
    EXPECT_THAT(messages.Take(), ElementsAre("Unable to Open file DATAFILE.DBF, Please make sure\r\nno other "
                                             "application is using this file."));
    EXPECT_EQ(ReadFile(SettingsFile()), marker);
    EXPECT_EQ(files.Bytes(PathOf("DATAFILE.MDX")), index);
}

TEST_F(MeroDoc, ATableThatCannotBeOpenedIsNeverReplacedAndTheMessageSaysWhy) {
    const struct {
        const char* what;
        std::function<void(CMemoryFileSystem&, const MeroDoc&)> spoil;
        const char* reason;
    } cases[]{
        {"a damaged header", [](auto& f, auto& t) { f.SetBytes(t.PathOf("TODO.DBF"), "not a table"); },
         "its header is damaged"},
        {"other fields",
         [](auto& f, auto& t) {
             std::string bytes = f.Bytes(t.PathOf("TODO.DBF"));
             bytes[32] = 'X';
             f.SetBytes(t.PathOf("TODO.DBF"), bytes);
         },
         "its fields are not those of the organiser's TODO table"},
        {"the memo file missing", [](auto& f, auto& t) { ASSERT_TRUE(f.Remove(t.PathOf("TODO.DBT"))); },
         "its memo file TODO.DBT is missing"},
        {"the memo file damaged", [](auto& f, auto& t) { f.SetBytes(t.PathOf("TODO.DBT"), "short"); },
         "its memo file TODO.DBT is damaged"},
    };
    // Closing first gives complete files to copy and frees them for the documents opened below.
    document.reset();
    const std::string table = files.Bytes(PathOf("TODO.DBF"));
    const std::string memos = files.Bytes(PathOf("TODO.DBT"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back both files, so each case has its own damage only, even after the one that
        // removes the memo file.
        files.SetBytes(PathOf("TODO.DBF"), table);
        files.SetBytes(PathOf("TODO.DBT"), memos);
        c.spoil(files, *this);
        // Taken after the damage, since the point is that a failed open leaves the damaged files
        // just as it found them.
        const std::string spoilt = files.Bytes(PathOf("TODO.DBF")) + '|' + files.Bytes(PathOf("TODO.DBT"));
        CMeroDoc other(platform, files);
        EXPECT_FALSE(other.OpenDatabase());
        const QStringList shown = messages.Take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QString("Unable to Open file TODO.DBF: ") + c.reason))
            << shown[0].toStdString();
        EXPECT_EQ(files.Bytes(PathOf("TODO.DBF")) + '|' + files.Bytes(PathOf("TODO.DBT")), spoilt);
        // One table that does not open leaves the phone table open.
        EXPECT_TRUE(other.DataFile().IsOpen());
    }
}

} // namespace
} // namespace zeb
