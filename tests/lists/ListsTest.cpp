/*
 * Runs the call log and the phone book as the user meets them: button pane, detail pane and both
 * list frames around one CListsController over a sample database. A press on a button opens a
 * dialog, whose handler must be registered beforehand; the controller then refills the shown list,
 * and the tests compare the rows with records read straight from the document. Selection, counter
 * and detail pane follow from the same refill. Questions are answered from messages.answers, which
 * has to be set before the action that asks. Some tests build further controllers or bare views to
 * see what is read and when.
 */
#include "gui/GuiTest.h"
#include "lists/CallListView.h"
#include "lists/CallLogFilterDlg.h"
#include "lists/DetailPane.h"
#include "lists/FindRules.h"
#include "lists/IndexStrip.h"
#include "lists/ListButtons.h"
#include "lists/ListFill.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "lists/PhoneBookFilterDlg.h"
#include "lists/RecordMatcher.h"
#include "lists/SearchDlg.h"
#include "lists/SortDlg.h"
#include "platform/CodePage.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Layout.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

// Sort keys are compared as bytes of the capitals, so the checks below use the same form instead
// of comparing QStrings.
std::string Upper(const QString& text) {
    return KeyBytes(AnsiUpper(text));
}

struct ListsTest : GuiTest {
    ListsTest() {
        EXPECT_TRUE(document.OpenDatabase());
        EXPECT_TRUE(FillWithSampleData(document, SmallSet, today));
        // The panes stand as in a real window, because mouse positions, focus and scrolling depend
        // on a layout.
        window.setLayout(Column{&lists.DetailPane(), Grow(Row{&lists.Buttons(), Grow(&lists.CallLogFrame()),
                                                              Grow(&lists.PhoneBookFrame())})});
        window.resize(1000, 700);
        window.show();
        // Filled with the call log shown and no daily view; the phone book stays empty until it is
        // shown or asked for.
        lists.Start(false, false);
        ShowMode(false, false);
    }

    /// As the main form does it.
    void ShowMode(bool phoneBook, bool daily) {
        lists.SetMode(phoneBook, daily);
        lists.CallLogFrame().setVisible(!phoneBook);
        lists.PhoneBookFrame().setVisible(phoneBook);
    }

    // Goes through the record numbers of the rows, in the order shown, and reads the records anew.
    // A number that cannot be read makes value() throw and so fails the test.
    template <class Record>
    std::vector<Record> Listed(const CRecordList& list) {
        std::vector<Record> records;
        for (const ListRow& row : list.View().Model().Rows())
            records.push_back(document.Peek<Record>(row.number).value());
        return records;
    }
    std::vector<CallRecord> Calls() { return Listed<CallRecord>(lists.CallLog()); }
    std::vector<PhoneRecord> Entries() { return Listed<PhoneRecord>(lists.PhoneBook()); }

    template <class Record>
    std::vector<Record> All() {
        std::vector<Record> records;
        // Record numbers run from 1 up to and including the count. This goes past list and filter,
        // which gives the tests something independent to count against.
        for (RecordNumber number = 1; number <= document.Table<Record>().RecordCount(); ++number)
            records.push_back(document.Peek<Record>(number).value());
        return records;
    }

    // The button must be enabled and, if it opens a dialog, its handler already registered.
    void Press(const QString& button) { Click(lists.Buttons(), button); }

    // The order of these members matters: lists is built from document and colors, so they must
    // exist before it and go after it.
    CDateStr today = CDateStr::Today(clock);
    CMeroDoc document{platform};
    CColorScheme colors;
    CListsController lists{document, platform, colors};
    QWidget window;
};

TEST_F(ListsTest, ARowSaysItsTextWhenAskedAndOnlyThatRowIsRead) {
    int reads = 0;
    CPhoneListView view([&](RecordNumber number) -> tl::expected<PhoneRecord, QString> {
        ++reads;
        // Record 3 plays the damaged one, for the last check of this test.
        if (number == 3)
            return tl::unexpected(QString("damaged"));
        PhoneRecord entry;
        entry.firstName = "Ann";
        entry.lastName = QString("Lee%1").arg(number);
        entry.homePhone = "5550101";
        return entry;
    });
    // All rows name record 1, so the cost of a long list shows without the need for as many
    // records.
    view.Model().SetRows(RecordNumbers(100'000, 1));
    const QModelIndex row = view.Model().index(70'000);
    EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), "Lee1, Ann, home 555-0101");
    // One question about one row reads one record, however long the list is.
    EXPECT_EQ(reads, 1);
    view.Model().ToggleMark(70'000);
    EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), "Marked, Lee1, Ann, home 555-0101");
    // A mark is spoken as a word but shown as "> ".
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), "> Lee1, Ann, home 555-0101");
    // Typing in the list reads no rows to find the text typed.
    reads = 0;
    // Qt's own search compares the display text of row after row, which would read the records of
    // the whole list.
    view.keyboardSearch("L");
    EXPECT_EQ(reads, 0);
    view.Model().SetRows({3});
    // A record that cannot be read gives an empty text rather than an error text to be spoken.
    EXPECT_EQ(view.Model().index(0).data(Qt::AccessibleTextRole).toString(), "");
}

TEST_F(ListsTest, EveryCallOrderSortsTheWholeLog) {
    // Date and time, both written so that they sort as text, decide between calls that are
    // otherwise equal.
    const auto moment = [](const CallRecord& c) { return KeyBytes(c.callDate + c.callTime); };
    // The tab between the parts sorts before blanks and letters, so "Lee" with its first name
    // comes before "Leeds", whatever that name is.
    const std::pair<QString, std::function<std::string(const CallRecord&)>> orders[]{
        {"First Name",
         [&](const CallRecord& c) { return Upper(c.firstName + '\t' + c.lastName) + '\t' + moment(c); }},
        {"Last Name",
         [&](const CallRecord& c) { return Upper(c.lastName + '\t' + c.firstName) + '\t' + moment(c); }},
        {"Company Name", [&](const CallRecord& c) { return Upper(c.business) + '\t' + moment(c); }},
        {"Phone Number", [&](const CallRecord& c) { return KeyBytes(c.phoneUse) + '\t' + moment(c); }},
        {"Category", [&](const CallRecord& c) { return Upper(c.category) + '\t' + moment(c); }},
        {"Duration", [&](const CallRecord& c) { return KeyBytes(c.duration) + moment(c); }},
        {"Date & Time", moment},
    };
    // Narrow enough to scroll sideways; each order shows its rows from their left edge again.
    window.resize(640, 480);
    QScrollBar& sideways = *lists.CallLog().View().horizontalScrollBar();
    for (const auto& [name, key] : orders) {
        dialogs.Expect<CSortCallLogDlg>([&, name = name](CSortCallLogDlg& dialog) {
            Click(dialog, name);
            Click(dialog, "OK");
        });
        // The layout has to settle first, or the scroll bar might have no range yet.
        QCoreApplication::processEvents();
        ASSERT_GT(sideways.maximum(), 0);
        // Scrolled fully to the right, so that the 0 expected after the sort shows that the view
        // went back by itself.
        sideways.setValue(sideways.maximum());
        Press("Sort");
        EXPECT_EQ(sideways.value(), 0) << name.toStdString();
        const std::vector<CallRecord> calls = Calls();
        EXPECT_EQ(calls.size(), std::size_t{SmallSet.calls});
        EXPECT_TRUE(std::ranges::is_sorted(calls, {}, key)) << name.toStdString();
        EXPECT_EQ(lists.SortStatusText(), "CallLog Sorted By:" + name);
        EXPECT_EQ(lists.CallLog().Current(), 0);
    }
    dialogs.Expect<CSortCallLogDlg>([](CSortCallLogDlg& dialog) {
        Click(dialog, "Last Name");
        Click(dialog, "Cancel");
    });
    Press("Sort");
    // Date & Time was the last order of the loop; cancelling must leave it, although Last Name was
    // clicked.
    EXPECT_EQ(lists.CallLog().Order(), CallOrder::DateTime);
}

TEST_F(ListsTest, EveryPhoneOrderSortsTheBookAndNamesFollowIt) {
    // The second part of a key counts with its first 20 characters only. A length of 99 stands for
    // the first part in full.
    const auto up = [](const QString& text, int length) { return Upper(text.left(length)); };
    // Last Name comes last because the checks after the loop, on the 26 letters and on the first
    // entry, rely on that order.
    const std::pair<QString, std::function<std::string(const PhoneRecord&)>> orders[]{
        {"First Name", [&](const PhoneRecord& e) { return up(e.firstName, 99) + '\t' + up(e.lastName, 20); }},
        {"Company Name",
         [&](const PhoneRecord& e) { return up(e.business, 99) + '\t' + up(e.lastName, 20); }},
        {"Home Phone", [&](const PhoneRecord& e) { return KeyBytes(e.homePhone) + '\t'; }},
        {"Company Phone", [&](const PhoneRecord& e) { return KeyBytes(e.busPhone) + '\t'; }},
        {"Category", [&](const PhoneRecord& e) { return up(e.category, 99) + '\t' + up(e.lastName, 20); }},
        {"Last Name", [&](const PhoneRecord& e) { return up(e.lastName, 99) + '\t' + up(e.firstName, 20); }},
    };
    ShowMode(true, false);
    for (const auto& [name, key] : orders) {
        dialogs.Expect<CSortPhoneBookDlg>([&, name = name](CSortPhoneBookDlg& dialog) {
            Click(dialog, name);
            Click(dialog, "OK");
        });
        Press("Sort");
        const std::vector<PhoneRecord> entries = Entries();
        EXPECT_EQ(entries.size(), std::size_t{SmallSet.contacts});
        EXPECT_TRUE(std::ranges::is_sorted(entries, {}, key)) << name.toStdString();
        EXPECT_EQ(lists.SortStatusText(), "PhoneBook Sorted By:" + name);
    }
    EXPECT_EQ(Find<CIndexStrip>(lists.PhoneBookFrame()).Letters().size(), 26);
    const PhoneRecord first = Entries().front();
    // The detail pane gives the first name first, also where the list is sorted by last name.
    EXPECT_EQ(lists.DetailPane().Value("Name"), first.firstName + ' ' + first.lastName);
}

TEST_F(ListsTest, CallFlagsFilterTheLog) {
    dialogs.Expect<CCallLogFilterDlg>([](CCallLogFilterDlg& dialog) {
        Click(dialog, "UnAnswered Calls");
        Click(dialog, "InComing Calls");
        Click(dialog, "OK");
    });
    Press("List Filters");
    // Both flags have to hold together: unanswered and incoming.
    const auto passes = [](const CallRecord& c) { return c.answer == u"U" && c.inCall == u"I"; };
    const std::vector<CallRecord> calls = Calls();
    EXPECT_GT(calls.size(), 0u);
    EXPECT_TRUE(std::ranges::all_of(calls, passes));
    // Counting over the whole table shows that no matching call was left out, which a look at the
    // listed ones alone cannot.
    EXPECT_EQ(std::ranges::count_if(All<CallRecord>(), passes), static_cast<std::ptrdiff_t>(calls.size()));
    EXPECT_EQ(lists.FilterStatusText(), "Filter:On");
}

TEST_F(ListsTest, ABoundWithQuotesIsOnlyData) {
    // Oakes has no quote and must stay out of each range below, so that a bound which matched too
    // much would be noticed.
    for (const QString& name : {QString(R"(O"Hara)"), QString("O'Quirke"), QString("Oakes")}) {
        PhoneRecord entry;
        entry.lastName = name;
        ASSERT_TRUE(document.AppendPhoneRecord(entry));
    }
    ShowMode(true, false);
    // Bounds are compared as characters, and both ends belong to the range. The second pair
    // contains a quote and operators, yet O"HARA is still the one name between its ends, since "H"
    // comes after "." and before "I".
    const std::pair<QString, QString> bounds[]{
        {R"(o")", R"(O"HARA)"},
        {R"(O".OR.TRUE.OR.")", R"(O"I)"},
        {"o'q", "o'quirke"},
    };
    for (const auto& [from, to] : bounds) {
        dialogs.Expect<CPhoneBookFilterDlg>([&, from = from, to = to](CPhoneBookFilterDlg& dialog) {
            Choose(dialog, "Filter Field", "Last Name");
            Type(dialog, "Filter From", from);
            Type(dialog, "Filter To", to);
            Click(dialog, "OK");
        });
        Press("List Filters");
        const std::vector<PhoneRecord> entries = Entries();
        ASSERT_EQ(entries.size(), 1u) << from.toStdString();
        EXPECT_EQ(entries.front().lastName, from.startsWith("o'") ? "O'Quirke" : R"(O"Hara)");
    }
    EXPECT_EQ(lists.FilterStatusText(), "Filter:On");
}

TEST_F(ListsTest, TheDailyViewListsTheCallsOfTheDay) {
    ShowMode(false, true);
    std::vector<CallRecord> calls = Calls();
    EXPECT_GT(calls.size(), 0u);
    // The date of the test clock is the day shown at first.
    EXPECT_TRUE(std::ranges::all_of(calls, [&](const CallRecord& c) { return c.callDate == today.Text(); }));
    dialogs.Expect<CSortCallLogDlg>([](CSortCallLogDlg& dialog) {
        Click(dialog, "Last Name");
        Click(dialog, "OK");
    });
    Press("Sort");
    // Sorting by name must keep the list to the day; the number of rows would grow if the refill
    // forgot it.
    EXPECT_EQ(Calls().size(), calls.size());
    // Moving the day refills the list that is shown, with no further call.
    lists.SetCurrentDay(CDateStr(today.MinusDays(1)));
    calls = Calls();
    EXPECT_TRUE(std::ranges::all_of(calls, [&](const CallRecord& c) { return c.callDate != today.Text(); }));
    ShowMode(false, false);
    // Leaving the daily view brings the whole log back.
    EXPECT_EQ(Calls().size(), std::size_t{SmallSet.calls});
}

TEST_F(ListsTest, FindLooksInAllFieldsAndGoesOnFromTheSelection) {
    const std::vector<CallRecord> all = Calls();
    const auto withNotes =
        std::ranges::find_if(all, [](const CallRecord& c) { return !c.callLog.isEmpty(); });
    ASSERT_NE(withNotes, all.end());
    // Takes the last word of the first notes found and searches for it in small letters, so the
    // find has to look inside a long text and ignore case.
    const QString word = withNotes->callLog.section(' ', -1).toLower();
    dialogs.Expect<CSearchCallLogDlg>([&](CSearchCallLogDlg& dialog) {
        Type(dialog, "Search For", word);
        Click(dialog, "OK");
    });
    Press("Find");
    const int first = lists.CallLog().Current();
    EXPECT_EQ(first, withNotes - all.begin());
    EXPECT_TRUE(Find<QPushButton>(lists.Buttons(), "Find Next").isEnabled());
    // MatchCallRecord expects its text in capitals; field 0 searches all fields, as the dialog
    // does by default.
    const auto matches = [&](const CallRecord& c) { return MatchCallRecord(c, 0, AnsiUpper(word)); };
    const auto count = std::ranges::count_if(all, matches);
    // Find already stands on the first match, so count - 1 presses reach the last one without a
    // message.
    for (int found = 1; found < count; ++found)
        Press("Find Next");
    EXPECT_TRUE(messages.Take().isEmpty());
    const int last = lists.CallLog().Current();
    Press("Find Next");
    EXPECT_THAT(messages.Take(), ElementsAre("Could not find next match"));
    // A search that finds nothing more leaves the selection where it was.
    EXPECT_EQ(lists.CallLog().Current(), last);
    Press("Find Previous");
    EXPECT_LT(lists.CallLog().Current(), last);
    // A refill ends the search, so Find Next is disabled until another one.
    lists.CallLog().Fill();
    EXPECT_FALSE(Find<QPushButton>(lists.Buttons(), "Find Next").isEnabled());
}

TEST_F(ListsTest, FindLooksOnlyInTheChosenFieldsAndInTheNotes) {
    PhoneRecord entry;
    entry.lastName = "Quaintrell";
    entry.business = "Zebedee Ltd";
    entry.notes = "Allergic to peanuts";
    const RecordNumber number = document.AppendPhoneRecord(entry).value();
    // Field numbers are the places in PhoneSearchFields: 2 is the last name and 26 the notes.
    // "RELLZ" would be found only by running "Quaintrell" into "Zebedee", so it shows that a match
    // may not reach from one field into the next.
    const std::tuple<int, QString, bool> cases[]{
        {2, "QUAINT", true},  {3, "QUAINT", false}, {0, "EDEE L", true}, {0, "PEANUT", true},
        {26, "PEANUT", true}, {1, "PEANUT", false}, {0, "RELLZ", false}, {0, "ÉCLAIR", false},
    };
    for (const auto& [field, text, found] : cases) {
        const CRecordMatcher matcher(document.DataFile(), false, field, text);
        // The answer is looked up by record number, not by the place in the list that was passed.
        EXPECT_EQ(matcher.Matching({number})[number], found) << field << ' ' << text.toStdString();
    }
}

TEST_F(ListsTest, AFindWithoutMatchSaysSo) {
    dialogs.Expect<CSearchCallLogDlg>([&](CSearchCallLogDlg& dialog) {
        // OK without a text is refused and the dialog stays open, so the same handler can go on
        // and type one.
        Click(dialog, "OK");
        EXPECT_THAT(messages.Take(), ElementsAre("You must enter data you want to search."));
        Type(dialog, "Search For", "zzqx");
        Click(dialog, "OK");
    });
    Press("Find");
    EXPECT_THAT(messages.Take(), ElementsAre("Could not find a match"));
    // A find without a match keeps the first row selected.
    EXPECT_EQ(lists.CallLog().Current(), 0);
}

TEST_F(ListsTest, NavigationAndCounterFollowTheSelection) {
    const CListButtons& pane = lists.Buttons();
    EXPECT_EQ(pane.CounterText(), QString("Rec 1/%1").arg(SmallSet.calls));
    Click(lists.DetailPane(), "Last Record");
    // Both %1 are replaced by the same number: the last row is also the count.
    EXPECT_EQ(pane.CounterText(), QString("Rec %1/%1").arg(SmallSet.calls));
    // At either end of the list, the button that would lead past it is disabled.
    EXPECT_FALSE(Find<QPushButton>(lists.DetailPane(), "Next Record").isEnabled());
    Click(lists.DetailPane(), "Previous Record");
    const CallRecord shown = lists.SelectedCallRecord().value();
    EXPECT_EQ(lists.DetailPane().Value("Duration"), shown.duration);
    Click(lists.DetailPane(), "First Record");
    EXPECT_FALSE(Find<QPushButton>(lists.DetailPane(), "Previous Record").isEnabled());
}

TEST_F(ListsTest, DeletingTheSelectedCallAsksAndSelectsTheNextRow) {
    CCallLog& log = lists.CallLog();
    log.OnLastRecord();
    // One row before the end, so that there is a next row to move to and, after it, none.
    log.OnPrevRecord();
    const CallRecord doomed = lists.SelectedCallRecord().value();
    // Taken before the deletion, because row numbers shift afterwards while record numbers stay.
    const RecordNumber next = log.View().Model().Number(log.Current() + 1);
    // The first question is answered with no, which must delete nothing; asking again gives the
    // second message below.
    messages.answers = {false, true};
    EXPECT_FALSE(log.DeleteSelectedCall());
    EXPECT_TRUE(log.DeleteSelectedCall());
    const QString name = doomed.lastName + ' ' + doomed.firstName;
    EXPECT_THAT(messages.Take(), ElementsAre("Delete Call transaction '" + name + "' ?",
                                             "Delete Call transaction '" + name + "' ?"));
    EXPECT_EQ(log.Count(), SmallSet.calls - 1);
    EXPECT_EQ(log.CurrentNumber(), next);
    messages.answers = {true};
    EXPECT_TRUE(log.DeleteSelectedCall());
    // The row deleted here was the last, so the selection falls back to the one that is now at the
    // end.
    EXPECT_EQ(log.Current(), log.Count() - 1);
}

TEST_F(ListsTest, RowsRemovedDuringAHoldGoTogetherAndTheSelectionMovesOnToTheNextRowThatStays) {
    CCallLog& log = lists.CallLog();
    const auto number = [&](int row) { return log.View().Model().Number(row); };
    // Row 2 is in the middle of those removed, so the selection has to pass row 3 as well and end
    // on the former row 4.
    log.View().SetCurrent(2);
    const RecordNumber kept = number(0);
    const RecordNumber next = number(4);
    QSignalSpy removals(&log.View().Model(), &QAbstractItemModel::rowsRemoved);
    // Between hold and release, forgotten rows stay in the list. That keeps number(row) valid in
    // the loop; otherwise each removal would shift the rows after it.
    log.HoldRemovals();
    for (const int row : {1, 2, 3})
        log.ForgetRecord(number(row));
    // Still listed until the hold ends.
    EXPECT_EQ(log.Count(), SmallSet.calls);
    log.ReleaseRemovals();
    EXPECT_EQ(log.Count(), SmallSet.calls - 3);
    // The rows go in one step rather than one by one, so no rowsRemoved signal is sent.
    EXPECT_EQ(removals.count(), 0);
    EXPECT_EQ(number(0), kept);
    EXPECT_EQ(log.CurrentNumber(), next);
    EXPECT_EQ(lists.SelectedCall(), next);
}

TEST_F(ListsTest, DeletingTheOnlyRowEmptiesThePane) {
    PhoneRecord entry;
    // With no person's name, the company name is used in the question that comes before the
    // deletion.
    entry.business = "Quillfeather Ltd";
    ASSERT_TRUE(document.AppendPhoneRecord(entry));
    ShowMode(true, false);
    dialogs.Expect<CPhoneBookFilterDlg>([](CPhoneBookFilterDlg& dialog) {
        Choose(dialog, "Filter Field", "Company Name");
        Type(dialog, "Filter From", "Quill");
        // "Quillz" lies after "Quillfeather", which makes this entry the one row in the range.
        Type(dialog, "Filter To", "Quillz");
        Click(dialog, "OK");
    });
    Press("List Filters");
    ASSERT_EQ(lists.PhoneBook().Count(), 1);
    EXPECT_EQ(lists.DetailPane().Value("Company"), "Quillfeather Ltd");
    messages.answers = {true};
    EXPECT_TRUE(lists.PhoneBook().DeleteSelectedPhoneRecord());
    EXPECT_THAT(messages.Take(), ElementsAre("Delete Phone Book record 'Quillfeather Ltd' ?"));
    EXPECT_EQ(lists.DetailPane().Value("Company"), "");
    EXPECT_EQ(lists.Buttons().CounterText(), "Rec 0/0");
    EXPECT_FALSE(Find<QPushButton>(lists.DetailPane(), "Next Record").isEnabled());
    for (const char* button : {"Sort", "Find"})
        EXPECT_FALSE(Find<QPushButton>(lists.Buttons(), button).isEnabled()) << button;
    // The filter must stay within reach of an empty list, since changing it is the way to get rows
    // back.
    EXPECT_TRUE(Find<QPushButton>(lists.Buttons(), "List Filters").isEnabled());
}

TEST_F(ListsTest, DeletingAContactMarksItsCalls) {
    ShowMode(true, false);
    const std::vector<PhoneRecord> entries = Entries();
    // Looks for a contact that has calls, since without them the check on the marks would prove
    // nothing.
    const auto called = std::ranges::find_if(entries, [&](const PhoneRecord& entry) {
        return !document.RecordsOfContact<CallRecord>(ContactKey(entry)).empty();
    });
    ASSERT_NE(called, entries.end());
    // Collected before the deletion, while the contact that gives the key still exists.
    const RecordNumbers calls = document.RecordsOfContact<CallRecord>(ContactKey(*called));
    lists.PhoneBook().View().SetCurrent(static_cast<int>(called - entries.begin()));
    messages.answers = {true};
    EXPECT_TRUE(lists.PhoneBook().DeleteSelectedPhoneRecord());
    for (const RecordNumber number : calls)
        EXPECT_EQ(document.Peek<CallRecord>(number)->newNumber, "Y");
    EXPECT_EQ(lists.PhoneBook().Count(), SmallSet.contacts - 1);
}

TEST_F(ListsTest, AnIndexTabJumpsToTheFirstEntryFromItsLetter) {
    ShowMode(true, false);
    CIndexStrip& strip = Find<CIndexStrip>(lists.PhoneBookFrame());
    for (const QString letter : {"M", "Z"}) {
        // Tabs count from 1, places in the text of letters from 0.
        const int tab = static_cast<int>(strip.Letters().indexOf(letter)) + 1;
        // The middle of the tab, in halves of a tab: 26 tabs are 52 halves, and tab 13 has its
        // middle at 25 of them. In a strip 520 wide that is 250, between its edges at 240 and 260.
        const int x = (2 * tab - 1) * strip.width() / 52;
        QTest::mouseClick(&strip, Qt::LeftButton, {}, {x, strip.height() / 2});
        EXPECT_EQ(strip.Marked(), tab);
        const std::vector<PhoneRecord> entries = Entries();
        const int row = lists.PhoneBook().Current();
        const auto later = [&](int at) {
            return Upper(entries[static_cast<std::size_t>(at)].lastName) >= Upper(letter);
        };
        // The row found is the first at or after the letter. If no entry comes that late, the last
        // row is selected instead.
        EXPECT_TRUE(row == static_cast<int>(entries.size()) - 1 || later(row)) << letter.toStdString();
        EXPECT_TRUE(row == 0 || !later(row - 1)) << letter.toStdString();
    }
}

TEST_F(ListsTest, AScreenReaderFindsTheIndexTabsAsButtonsAndPressesThem) {
    ShowMode(true, false);
    CIndexStrip& strip = Find<CIndexStrip>(lists.PhoneBookFrame());
    QAccessibleInterface* index = QAccessible::queryAccessibleInterface(&strip);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->childCount(), 26);
    // Children count from 0 and marked tabs from 1, so "M" is child 12 here and tab 13 below.
    QAccessibleInterface* m = index->child(12);
    EXPECT_EQ(m->role(), QAccessible::PushButton);
    EXPECT_EQ(m->text(QAccessible::Name), "M");
    EXPECT_EQ(index->indexOfChild(m), 12);
    // Positions are those of the screen, both in rect and in childAt, so the middle of the tab
    // must lead back to it.
    EXPECT_EQ(index->childAt(m->rect().center().x(), m->rect().center().y()), m);
    ASSERT_TRUE(m->actionInterface());
    m->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(strip.Marked(), 13);
    EXPECT_TRUE(m->state().selected);
    // Pressing through the accessibility interface must move the list as a mouse click does, not
    // just mark the tab.
    EXPECT_GE(Upper(Entries()[static_cast<std::size_t>(lists.PhoneBook().Current())].lastName), "M");
}

TEST_F(ListsTest, AFillStopsAtItsLimitWithTheFirstRowsOfTheOrder) {
    const CallRows whole = CallListRows(document, {.order = CallOrder::LastName});
    EXPECT_FALSE(whole.cut);
    // The limit cuts after sorting: the 100 rows are the first of the whole order, not the first
    // 100 records of the table.
    const CallRows cut = CallListRows(document, {.order = CallOrder::LastName}, 100);
    EXPECT_TRUE(cut.cut);
    ASSERT_EQ(cut.numbers.size(), 100u);
    EXPECT_TRUE(std::ranges::equal(cut.numbers, whole.numbers | std::views::take(100)));
    // A limit equal to the number of calls loses nothing and so does not count as cut.
    EXPECT_FALSE(CallListRows(document, {}, SmallSet.calls).cut);
}

TEST_F(ListsTest, UnderAFilterAJumpPastTheLastEntryLandsOnTheLastRow) {
    ShowMode(true, false);
    dialogs.Expect<CPhoneBookFilterDlg>([](CPhoneBookFilterDlg& dialog) {
        Choose(dialog, "Filter Field", "Last Name");
        Type(dialog, "Filter From", "A");
        // "Cz" as the upper bound takes in names that begin with "C" followed by a letter up to
        // "y".
        Type(dialog, "Filter To", "Cz");
        Click(dialog, "OK");
    });
    Press("List Filters");
    const std::vector<PhoneRecord> entries = Entries();
    ASSERT_GT(entries.size(), 2u);
    // No entry under this filter reaches "X", so the jump ends on the last row and does not leave
    // the filter.
    lists.PhoneBook().JumpToIndexLetter("X");
    EXPECT_EQ(lists.PhoneBook().Current(), static_cast<int>(entries.size()) - 1);
    lists.PhoneBook().JumpToIndexLetter("B");
    const int row = lists.PhoneBook().Current();
    EXPECT_TRUE(entries[static_cast<std::size_t>(row)].lastName.startsWith('B'));
    // The row before must belong to another letter, which shows that the jump found the first "B".
    EXPECT_FALSE(entries[static_cast<std::size_t>(row - 1)].lastName.startsWith('B'));
}

TEST_F(ListsTest, ADoubleClickOrEnterOpensTheRecordOfTheRow) {
    QSignalSpy opened(&lists, &CListsController::CallOpened);
    CRecordListView& view = lists.CallLog().View();
    const QRect third = view.visualRect(view.model()->index(2, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, third.center());
    // The single click before selects the row and must not open it; the double click gives the one
    // signal counted next.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(opened.size(), 1);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0][0].value<RecordNumber>(), view.Model().Number(2));
    // Enter opens the selected row, which is still the third. The signal carries its record
    // number, not its row.
    EXPECT_EQ(opened[1][0].value<RecordNumber>(), view.Model().Number(2));
    EXPECT_EQ(lists.SelectedCall(), view.Model().Number(2));
}

TEST_F(ListsTest, InTheDailyViewAClickBesideTheListAsksForTheOtherList) {
    QSignalSpy switched(&lists, &CListsController::SwitchRequested);
    QWidget& frame = lists.CallLogFrame();
    // The height of the list within the frame. With x at 2 the click lands beside the list, on the
    // frame itself.
    const QPoint inList = lists.CallLog().View().mapTo(&frame, QPoint(5, 5));
    QTest::mouseClick(&frame, Qt::LeftButton, {}, {2, inList.y()});
    EXPECT_EQ(switched.size(), 0);
    ShowMode(false, true);
    QTest::mouseClick(&frame, Qt::LeftButton, {},
                      {2, lists.CallLog().View().mapTo(&frame, QPoint(5, 5)).y()});
    EXPECT_EQ(switched.size(), 1);
}

// The start fills only the list that is shown; the hidden one is filled, as it is then, when it is shown
// or something asks for its selection.
TEST_F(ListsTest, TheStartFillsTheShownListAndTheOtherWhenItIsShownOrAskedFor) {
    // Finds the view through the frame, because asking the controller for a list's selection can
    // fill it and would spoil the count.
    const auto rows = [](CListFrame& frame) { return frame.findChild<CRecordListView*>()->Model().Count(); };
    const CDateStr yesterday(today.MinusDays(1));
    CListsController fresh{document, platform, colors};
    // Starts on the phone book, with the daily view on for the call log that is still hidden.
    fresh.Start(true, true);
    EXPECT_EQ(rows(fresh.PhoneBookFrame()), SmallSet.contacts);
    EXPECT_EQ(rows(fresh.CallLogFrame()), 0);
    // The day moves on while the call log is hidden; shown, it holds the day's calls as they are then.
    fresh.SetCurrentDay(yesterday);
    EXPECT_EQ(rows(fresh.CallLogFrame()), 0);
    // Showing the call log is what fills it, and it must use the day set in the meantime, not the
    // one from the start.
    fresh.SetMode(false, true);
    const auto& shown = fresh.CallLog().View().Model().Rows();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::ranges::all_of(shown, [&](const ListRow& row) {
        return document.Peek<CallRecord>(row.number)->callDate == yesterday.Text();
    }));

    CListsController calls{document, platform, colors};
    calls.Start(false, false);
    EXPECT_EQ(rows(calls.CallLogFrame()), SmallSet.calls);
    EXPECT_EQ(rows(calls.PhoneBookFrame()), 0);
    // Asking for the selected entry fills the hidden phone book first, so the answer is its first
    // row, the same as in the fixture's own book.
    EXPECT_EQ(calls.SelectedEntry(), lists.PhoneBook().View().Model().Number(0));
    EXPECT_EQ(rows(calls.PhoneBookFrame()), SmallSet.contacts);
}

TEST_F(ListsTest, ALoggedCallIsSelectedAfterTheRefill) {
    CallRecord call = Calls().back();
    // A copy of a listed call with a later time gives a new record that has to be found by its
    // number, wherever the order puts it.
    call.callTime = "23:59";
    const RecordNumber number = document.AppendCallRecord(call).value();
    lists.RefillAndSelectCall(number);
    EXPECT_EQ(lists.SelectedCall(), number);
    EXPECT_EQ(lists.CallLog().Count(), SmallSet.calls + 1);
}

TEST_F(ListsTest, TabGoesDownTheButtonsAlsoThroughThoseOfOtherFeatures) {
    CListButtons& buttons = lists.Buttons();
    auto* added = new QPushButton("Added");
    // The added button sits between New and Sort, and nothing here sets a tab order for it; the
    // pane has to do that.
    static_cast<QBoxLayout*>(buttons.layout())->insertWidget(1, added);
    // The tab order is brought up to date through the event loop, so events must run before the
    // chain is followed.
    QCoreApplication::processEvents();
    QStringList order;
    QWidget* control = &Find(buttons, "New");
    for (int step = 0; step < 4; ++step, control = control->nextInFocusChain()) {
        // The focus chain also holds widgets that Tab passes over; they are skipped to get the
        // stops that a user sees.
        while (!(control->focusPolicy() & Qt::TabFocus))
            control = control->nextInFocusChain();
        order << qobject_cast<QPushButton*>(control)->text();
    }
    EXPECT_THAT(order, ElementsAre("&New", "Added", "S&ort", "&List Filters"));
}

TEST_F(ListsTest, AnEntrySavedInPlaceKeepsTheRowsInSight) {
    ShowMode(true, false);
    CPhoneBook& book = lists.PhoneBook();
    CRecordListView& view = book.View();
    view.ScrollToTop(20);
    // Two rows below the top, so a refill that scrolled the selected row to the edge would change
    // TopRow.
    view.SetCurrent(view.TopRow() + 2);
    const int top = view.TopRow();
    const int row = book.Current();
    ASSERT_GT(top, 0);
    PhoneRecord entry = Entries().at(static_cast<std::size_t>(row));
    // The category plays no part in the order by last name, so the entry must keep its row after
    // the refill.
    entry.category = "Saved";
    const RecordNumber number = book.CurrentNumber();
    ASSERT_TRUE(document.UpdatePhoneRecord(number, entry));
    book.RefillAndSelect(number);
    EXPECT_EQ(book.Current(), row);
    EXPECT_EQ(view.TopRow(), top);
}

TEST(PhoneListHeadings, BothPhoneHeadingsStandOverTheDigitsOfAWholeNumber) {
    const CPhoneListView list([](RecordNumber) { return tl::expected<PhoneRecord, QString>(PhoneRecord()); });
    PhoneRecord entry;
    entry.homePhone = entry.busPhone = "5551234567";
    const PhoneRowTexts texts = PhoneRowTextsOf(entry, false, ListWidths());
    const ListColumns columns;
    // Column places count in average character widths, so this turns them into pixels.
    const int w = list.fontMetrics().averageCharWidth();
    const QList<Heading> headings = list.Headings();
    for (const auto& [heading, column, text] :
         {std::tuple{"Home Phone", columns.phoneHomePhone, texts.homePhone},
          std::tuple{"Company Phone", columns.phoneCompanyPhone, texts.busPhone}}) {
        // Searches the headings by their text, so their order in the list does not matter.
        const auto at = std::ranges::find(headings, QString(heading), &Heading::text);
        ASSERT_NE(at, headings.end());
        // Rows are painted from 2 pixels in.
        const int digits =
            column * w + 2 + list.fontMetrics().horizontalAdvance(text.left(text.indexOf('5')));
        // One average character of difference is allowed.
        EXPECT_NEAR(at->x, digits, w) << heading;
    }
}

} // namespace
} // namespace zeb
