/*
 * Runs the whole main window on settings and table files prepared by each test, and checks which
 * lists, buttons and panels the view shows, how they fit a small window and which signals it
 * emits. Settings and tables are written before Start(), so that the start finds them. Tests that
 * start more than once end the running program first, with Exit() or app.reset(). Layout tests
 * resize the frame, choose a view and let the events run before they measure, as sizes may be
 * stale until then. A few tests without the fixture check the plain conversions of hardware names,
 * times and dates.
 */
#include "app/ClockPanel.h"
#include "gui/MainWindowTest.h"
#include "lists/CallListView.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "lists/RecordList.h"
#include "platform/Settings.h"
#include "telephony/HardwareType.h"
#include "widgets/Fields.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <limits>

namespace zeb {
namespace {

using MeroViewTest = MainWindowTest;

TEST_F(MeroViewTest, AFirstStartMakesTheTablesAndTicksEvery400Milliseconds) {
    ASSERT_TRUE(Start());
    for (const char* table : {"CALLS", "DATAFILE", "APPOINTM", "TODO"}) {
        EXPECT_TRUE(QFile::exists(DataFile(QString(table) + ".DBF"))) << table;
        EXPECT_TRUE(QFile::exists(DataFile(QString(table) + ".MDX"))) << table;
    }
    EXPECT_TRUE(Frame().isVisible());
    QSignalSpy ticks(&View(), &CMeroView::Tick);
    // One millisecond short of the first tick, so a shorter period would show up here.
    clock.Advance(Milliseconds(399));
    EXPECT_EQ(ticks.size(), 0);
    Ticks(3);
    EXPECT_EQ(ticks.size(), 3);
    EXPECT_EQ(messages.Take(), QStringList());
}

TEST_F(MeroViewTest, AStartOnFullTablesAsksNothingAndLeavesThemWhole) {
    ASSERT_TRUE(Fill(SmallSet));
    // Read before the start, to have the size of the untouched table for the comparison after the
    // exit.
    const QByteArray calls = ReadFile(DataFile("CALLS.DBF"));
    ASSERT_TRUE(Start());
    Ticks(30);
    Exit();
    EXPECT_EQ(messages.Take(), QStringList());
    // Only the size is compared: a record added or dropped would change it, while bytes rewritten
    // in place do not matter.
    EXPECT_EQ(ReadFile(DataFile("CALLS.DBF")).size(), calls.size());
}

TEST_F(MeroViewTest, TheKeyboardStartsInTheListShown) {
    ASSERT_TRUE(Fill(SmallSet));
    // 0 starts in the phone book and 1 in the call log. Each round ends with Exit(), so the next
    // Start() meets the changed setting.
    for (const int view : {0, 1}) {
        settings.Set(setting::StartupView, view);
        ASSERT_TRUE(Start());
        const CRecordList& shown =
            view == 0 ? static_cast<CRecordList&>(View().Lists().PhoneBook()) : View().Lists().CallLog();
        EXPECT_EQ(Frame().focusWidget(), &shown.View()) << view;
        Exit();
    }
}

TEST_F(MeroViewTest, WildListWidthsAndColumnsStillGiveRowsThatCanBeDrawn) {
    // The largest int overflows as soon as anything is added to it, and the smallest and -40 would
    // put text left of the list. The columns must therefore be brought into range before the
    // painting sums are made: -40 has to come out as at least 1, and the largest int as at most
    // MostColumn.
    settings.Set({{setting::MaxlenPhone, std::numeric_limits<int>::max()},
                  {setting::MaxlenName, std::numeric_limits<int>::min()},
                  {setting::CallPhoneColumn, std::numeric_limits<int>::max()},
                  {setting::CallNameColumn, -40},
                  {setting::PhoneHomePhoneColumn, std::numeric_limits<int>::max()}});
    ASSERT_TRUE(Fill(SmallSet));
    ASSERT_TRUE(Start());
    for (const MainView view : {MainView::CallLog, MainView::PhoneBook}) {
        View().ShowView(view);
        for (auto* list : View().findChildren<CRecordListView*>()) {
            // Each view shows only some of the lists, and only those are painted and measured.
            if (!list->isVisible())
                continue;
            // Painting is where the sums of places and widths are made.
            EXPECT_FALSE(list->grab().isNull());
            const ListColumns& columns = list->Columns();
            EXPECT_GE(columns.callName, 1);
            EXPECT_LE(columns.callPhone, setting::MostColumn);
        }
    }
}

// The two buttons need both the phone book view and the phone book mode: the daily view in phone
// book mode still hides them. The last case repeats the first, to show that they come back after
// having been hidden.
TEST_F(MeroViewTest, NewAndEnvelopeAreThereOnlyBesideTheDetailedPhoneBook) {
    ASSERT_TRUE(Start());
    CListButtons* buttons = View().findChild<CListButtons*>();
    ASSERT_TRUE(buttons);
    const struct {
        MainView view;
        ListMode mode;
        bool shown;
    } cases[]{{MainView::PhoneBook, ListMode::PhoneBook, true},
              {MainView::CallLog, ListMode::CallLog, false},
              {MainView::Daily, ListMode::CallLog, false},
              {MainView::Daily, ListMode::PhoneBook, false},
              {MainView::PhoneBook, ListMode::PhoneBook, true}};
    for (const auto& c : cases) {
        View().ShowView(c.view);
        View().ShowListMode(c.mode);
        // isVisibleTo leaves out whether the view itself is on the screen and asks only whether
        // something between it and the button is hidden.
        for (const char* button : {"New", "Envelope"})
            EXPECT_EQ(Find<QPushButton>(*buttons, button).isVisibleTo(&View()), c.shown)
                << button << " in " << static_cast<int>(c.view) << "/" << static_cast<int>(c.mode);
    }
}

TEST_F(MeroViewTest, TablesThatCannotBeOpenedEndTheProgramAndChangeNothing) {
    WriteFile(SettingsFile(), "[Position]\nleft=7\n[Preferences]\nrebuild=0\n");
    // A folder with the name of the table cannot be opened as a file, which makes the start fail
    // without any play with access rights.
    QDir().mkpath(DataFile("CALLS.DBF"));
    EXPECT_FALSE(Start());
    const QStringList shown = messages.Take();
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Unable to Open file CALLS.DBF")) << shown[0].toStdString();
    EXPECT_FALSE(Frame().isVisible());
    // The program is ended before the file is read, so anything written on the way out would be
    // seen. The settings must still begin with the lines put there above.
    app.reset();
    EXPECT_TRUE(ReadFile(SettingsFile()).startsWith("[Position]\nleft=7\n"));
    EXPECT_FALSE(QFile::exists(DataFile("trace.dat")));
}

TEST_F(MeroViewTest, AtTheSmallestWindowTheCallListShowsThePhoneUsedWhole) {
    ASSERT_TRUE(Start());
    Frame().resize(640, 480);
    const auto* list = View().findChild<CCallListView*>();
    ASSERT_TRUE(list);
    for (const MainView view : {MainView::Daily, MainView::CallLog}) {
        View().ShowView(view);
        QCoreApplication::processEvents();
        const QList<Heading> headings = list->Headings();
        const auto phone = std::ranges::find(headings, QString("Phone Used"), &Heading::text);
        ASSERT_NE(phone, headings.end());
        // A heading has only its left edge, so the right one is that plus the width of its text in
        // the list's font. It may touch the edge of the viewport but not pass it.
        const int end = phone->x + list->fontMetrics().horizontalAdvance(phone->text);
        EXPECT_LE(end, list->viewport()->width()) << static_cast<int>(view);
    }
}

TEST_F(MeroViewTest, AtTheSmallestWindowTheCallListShowsTheNameAndNoHeadingRunsIntoTheNext) {
    ASSERT_TRUE(Start());
    Frame().resize(640, 480);
    const auto* list = View().findChild<CCallListView*>();
    ASSERT_TRUE(list);
    const QFontMetrics metrics = list->fontMetrics();
    for (const MainView view : {MainView::Daily, MainView::CallLog}) {
        View().ShowView(view);
        QCoreApplication::processEvents();
        QList<Heading> headings = list->Headings();
        // Neighbours are compared in pairs, which makes sense only from left to right. The list is
        // sorted by place rather than trusted to come in that order.
        std::ranges::sort(headings, {}, &Heading::x);
        for (qsizetype i = 1; i < headings.size(); ++i) {
            EXPECT_LT(headings[i - 1].x + metrics.horizontalAdvance(headings[i - 1].text), headings[i].x)
                << headings[i - 1].text.toStdString() << " runs into " << headings[i].text.toStdString()
                << " in " << static_cast<int>(view);
        }
        // Rows are painted from 2 pixels in. Before the columns before it moved closer, five letters of
        // the name showed.
        const int w = metrics.averageCharWidth();
        // Columns are counted in average characters and the viewport in pixels. With a name column
        // of 40 and characters 7 wide, room for six letters ends at 46 * 7 + 2 = 324, which must
        // not exceed the viewport.
        EXPECT_LE((list->Columns().callName + 6) * w + 2, list->viewport()->width())
            << static_cast<int>(view);
    }
}

TEST_F(MeroViewTest, AtTheSmallestWindowTheDailyViewFitsWithoutScrolling) {
    ASSERT_TRUE(Start());
    // Takes the frame's own minimum instead of fixed numbers, so the test follows when that
    // minimum changes.
    Frame().resize(Frame().minimumSize());
    View().ShowView(MainView::Daily);
    QCoreApplication::processEvents();
    const auto* scroller = qobject_cast<QScrollArea*>(Frame().centralWidget());
    ASSERT_TRUE(scroller);
    // A scroll area needs no bars as long as the smallest size of its content fits the viewport,
    // so both directions are compared.
    EXPECT_LE(View().minimumSizeHint().height(), scroller->viewport()->height());
    EXPECT_LE(View().minimumSizeHint().width(), scroller->viewport()->width());
}

TEST_F(MeroViewTest, AtTheSmallestWindowThePhoneBookShowsTheNameAndBothNumbersWhole) {
    ASSERT_TRUE(Start());
    Frame().resize(640, 480);
    View().ShowView(MainView::PhoneBook);
    QCoreApplication::processEvents();
    const auto* list = View().findChild<CPhoneListView*>();
    ASSERT_TRUE(list && list->isVisible());
    const QFontMetrics metrics = list->fontMetrics();
    const ListWidths widths = ListWidths::FromSettings(settings);
    PhoneRecord entry;
    entry.homePhone = "2025550101";
    entry.busPhone = "2025550102";
    // The numbers are measured as the row shows them, not as the ten digits stored, because any
    // formatting makes them wider.
    const PhoneRowTexts texts = PhoneRowTextsOf(entry, false, widths);
    const ListColumns& columns = list->Columns();
    const int w = metrics.averageCharWidth();
    const int right = list->viewport()->width();
    // Rows and headings are painted from 2 pixels in; the name is cut a character before the company.
    EXPECT_GE(columns.phoneCompanyName - columns.phoneName, widths.name + 1);
    // The home number must end before the next column starts. The 2 stands on both sides because
    // both texts are painted with the same inset.
    EXPECT_LE(columns.phoneHomePhone * w + 2 + metrics.horizontalAdvance(texts.homePhone),
              columns.phoneCompanyPhone * w + 2);
    EXPECT_LE(columns.phoneCompanyPhone * w + 2 + metrics.horizontalAdvance(texts.busPhone), right);
    QList<Heading> headings = list->Headings();
    std::ranges::sort(headings, {}, &Heading::x);
    for (qsizetype i = 1; i < headings.size(); ++i) {
        EXPECT_LT(headings[i - 1].x + metrics.horizontalAdvance(headings[i - 1].text), headings[i].x)
            << headings[i - 1].text.toStdString() << " runs into " << headings[i].text.toStdString();
    }
    const auto company = std::ranges::find(headings, QString("Company Phone"), &Heading::text);
    ASSERT_NE(company, headings.end());
    // The loop over neighbours says nothing about the edge of the viewport, so this heading is
    // held against it separately.
    EXPECT_LE(company->x + 2 + metrics.horizontalAdvance(company->text), right);
}

TEST_F(MeroViewTest, AtTheSmallestWindowLongUserCaptionsAreCutAndLeaveTheValuesTheirRoom) {
    // All three captions are 29 characters long. The first is made of a very wide letter, so it
    // takes far more room than ordinary words of the same length.
    const QStringList captions{QString(29, 'W'), "Preferred Delivery Instructio",
                               "Account Manager Second Contac"};
    for (int i = 0; i < 3; ++i)
        settings.Set(setting::UserFields[i], captions[i]);
    ASSERT_TRUE(Start());
    Frame().resize(640, 480);
    View().ShowView(MainView::PhoneBook);
    QCoreApplication::processEvents();
    const auto* pane = View().findChild<CDetailPane*>();
    ASSERT_TRUE(pane);
    const auto* scroller = qobject_cast<QScrollArea*>(Frame().centralWidget());
    // Long captions must not widen the form either, or the view would have to scroll sideways.
    EXPECT_LE(View().minimumSizeHint().width(), scroller->viewport()->width());
    int values = 0;
    for (const CValueLabel* label : pane->findChildren<CValueLabel*>()) {
        if (!label->isVisible())
            continue;
        // The label still returns the whole caption as its text although it is too narrow to draw
        // it. The tool tip has to hold the full text, since that is where the user can read it.
        if (captions.contains(label->text())) {
            EXPECT_EQ(label->toolTip(), label->text());
            EXPECT_LT(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        } else if (label->frameShape() != QFrame::NoFrame) {
            ++values;
            EXPECT_GE(label->width(), 20 * label->fontMetrics().averageCharWidth())
                << label->accessibleName().toStdString();
        }
    }
    // Without this count the loop would also pass if no value were visible at all.
    EXPECT_GE(values, 18);
}

TEST_F(MeroViewTest, AtTheSmallestWindowEachListShowsFiveWholeRowsInEveryView) {
    ASSERT_TRUE(Start());
    Frame().resize(Frame().minimumSize());
    for (const MainView view : {MainView::Daily, MainView::CallLog, MainView::PhoneBook}) {
        View().ShowView(view);
        QCoreApplication::processEvents();
        for (const CRecordListView* list : View().findChildren<CRecordListView*>()) {
            if (!list->isVisible())
                continue;
            // A row is the font height plus 2 pixels. With a font 16 high, five rows need 90
            // pixels.
            EXPECT_GE(list->viewport()->height(), 5 * (list->fontMetrics().height() + 2))
                << static_cast<int>(view) << " " << list->accessibleName().toStdString();
        }
        // No row shows only in part, in the day lists either.
        for (const CWholeRowsList* list : View().findChildren<CWholeRowsList*>()) {
            if (!list->isVisible())
                continue;
            // The height has to be a multiple of the row height: with rows of 18, a viewport of 90
            // passes, and one of 95 would show 5 pixels of a sixth row.
            EXPECT_EQ(list->viewport()->height() % list->RowHeight(), 0)
                << static_cast<int>(view) << " " << list->accessibleName().toStdString();
        }
    }
}

// Controls come and go with the view, so a letter may be unique in one view and taken twice in
// another. Each view is therefore checked while it is shown.
TEST_F(MeroViewTest, EveryAltLetterOfTheMainWindowReachesOneControlInEveryView) {
    ASSERT_TRUE(Start());
    for (const MainView view : {MainView::Daily, MainView::CallLog, MainView::PhoneBook}) {
        View().ShowView(view);
        EXPECT_THAT(SharedAltLetters(Frame()), testing::IsEmpty()) << static_cast<int>(view);
    }
    View().ShowView(MainView::Daily);
    // The daily view does not set a list mode of its own, so it can stand over either list. This
    // is the combination that the loop does not ask for.
    View().ShowListMode(ListMode::PhoneBook);
    EXPECT_THAT(SharedAltLetters(Frame()), testing::IsEmpty()) << "the daily view over the phone book";
}

TEST_F(MeroViewTest, AWindowSmallerThanTheFormScrollsItInsteadOfPressingItsFieldsTogether) {
    ASSERT_TRUE(Start());
    // A widget cannot be resized below its minimum size, so the limit has to go before 400 by 300
    // can take effect.
    Frame().setMinimumSize(0, 0);
    Frame().resize(400, 300);
    QCoreApplication::processEvents();
    // The view keeps its smallest useful size inside the smaller window, and the scroll area makes
    // up the difference.
    EXPECT_GE(View().height(), View().minimumSizeHint().height());
    EXPECT_GE(View().width(), View().minimumSizeHint().width());
}

TEST_F(MeroViewTest, TheStartupViewIsTheOneOfTheSettings) {
    // 0, 1 and 2 name the three views. A number outside them, such as 7, gives the daily view,
    // while an empty code gives the call log, so the two kinds of bad value end differently.
    const struct {
        const char* code;
        MainView view;
        ListMode mode;
    } cases[]{
        {"0", MainView::PhoneBook, ListMode::PhoneBook}, {"1", MainView::CallLog, ListMode::CallLog},
        {"2", MainView::Daily, ListMode::CallLog},       {"7", MainView::Daily, ListMode::CallLog},
        {"", MainView::CallLog, ListMode::CallLog},
    };
    for (const auto& [code, view, mode] : cases) {
        // The file is written as text, so that the code stands in it exactly as given, the empty
        // one included.
        WriteFile(SettingsFile(),
                  QByteArray("[Preferences]\nfirstrun=0\n[Startup View]\ncode=") + code + "\n");
        ASSERT_TRUE(Start());
        EXPECT_EQ(View().View(), view) << code;
        EXPECT_EQ(View().Mode(), mode) << code;
        EXPECT_TRUE(Action(view == MainView::PhoneBook ? Command::PhoneBookView
                           : view == MainView::CallLog ? Command::CallLogView
                                                       : Command::DailyView)
                        .isChecked());
        // Ends the program before the next round rewrites the settings file, so that no running
        // window is left to work on it.
        app.reset();
    }
}

TEST_F(MeroViewTest, TheViewsSetTheirListModeAndTheDailyViewKeepsIt) {
    // Starts in the call log, so that the first command below is a real change of both view and
    // mode.
    ASSERT_TRUE(settings.Set(setting::StartupView, 1));
    ASSERT_TRUE(Start());
    QSignalSpy views(&View(), &CMeroView::ViewChanged);
    QSignalSpy modes(&View(), &CMeroView::ListModeChanged);

    Run(Command::PhoneBookView);
    Run(Command::PhoneBookView); // already there: nothing happens
    Run(Command::DailyView);
    EXPECT_EQ(View().Mode(), ListMode::PhoneBook);
    View().ShowListMode(ListMode::CallLog);
    Run(Command::CallLogView);

    // Four commands give three signals, because the repeated phone book command gives none.
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(views[0][0].value<MainView>(), MainView::PhoneBook);
    EXPECT_EQ(views[1][0].value<MainView>(), MainView::Daily);
    EXPECT_EQ(views[2][0].value<MainView>(), MainView::CallLog);
    // The phone book command changes the mode first, and ShowListMode second. The daily view keeps
    // the mode, and the call log command finds it already set, so neither adds a signal.
    ASSERT_EQ(modes.size(), 2);
    EXPECT_EQ(modes[1][0].value<ListMode>(), ListMode::CallLog);
    EXPECT_TRUE(Action(Command::CallLogView).isChecked());
    EXPECT_FALSE(Action(Command::DailyView).isChecked());
}

TEST_F(MeroViewTest, AFeaturesWidgetTakesItsPlace) {
    ASSERT_TRUE(settings.Set(setting::StartupView, 0));
    ASSERT_TRUE(Start());
    // The lists have taken their places.
    QWidget* phoneBook = View().At(ViewArea::PhoneBookList);
    QWidget* callLog = View().At(ViewArea::CallLogList);
    EXPECT_TRUE(qobject_cast<CListFrame*>(phoneBook));
    EXPECT_TRUE(qobject_cast<CListFrame*>(callLog));
    EXPECT_TRUE(phoneBook->isVisible());
    EXPECT_FALSE(callLog->isVisible());
    Run(Command::CallLogView);
    EXPECT_FALSE(phoneBook->isVisible());
    EXPECT_TRUE(callLog->isVisible());
    // The area of the buttons stays in the call log too, although New and Envelope are hidden
    // there.
    EXPECT_TRUE(View().At(ViewArea::ListButtons)->isVisible());
}

// The text must match exactly, capitals included, so "modem" is unknown. "NONE" is a valid answer
// and differs from the empty result for unknown text, and two spellings lead to Zeb.
TEST(HardwareType, TheSettingsTextNamesTheHardware) {
    const std::pair<const char*, std::optional<HardwareType>> cases[]{
        {"MODEM", HardwareType::Modem},
        {"ZEB", HardwareType::Zeb},
        {"ZEBUNIT", HardwareType::Zeb},
        {"ROCHELLE", HardwareType::Rochelle},
        {"NONE", HardwareType::None},
        {"modem", std::nullopt},
        {"", std::nullopt},
        {"FAX", std::nullopt},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(HardwareFromText(text), type) << text;
}

TEST_F(MeroViewTest, HangUpModemAndTheLineAreOnlyThereForTheirHardware) {
    // A modem brings both the command and the line, the ZEBUNIT setting only the line, and no
    // hardware neither of them.
    for (const auto& [type, modem, line] :
         {std::tuple{"MODEM", true, true}, {"ZEBUNIT", false, true}, {"NONE", false, false}}) {
        ASSERT_TRUE(settings.Set(setting::Hardware, QString(type)));
        ASSERT_TRUE(Start());
        EXPECT_EQ(Action(Command::HangUpModem).isVisible(), modem) << type;
        EXPECT_EQ(View().ClockPanel().LineShown(), line) << type;
        app.reset();
    }
}

TEST_F(MeroViewTest, TheClockPanelFollowsTheClock) {
    ASSERT_TRUE(Start());
    clock.SetNow(QDateTime(QDate(2027, 3, 19), QTime(13, 5, 9)));
    // The panel is read after a tick has followed the change of the clock, since setting the time
    // alone need not repaint it.
    Ticks(1);
    EXPECT_EQ(View().ClockPanel().TimeText(), "  1:05:09 PM   ");
    EXPECT_EQ(View().ClockPanel().DateText(), "   Fri Mar 19  ");
}

// An hour below ten loses its nought and gets two blanks in front, so 1:02:03 gives a text one
// character longer than 10:00:00 does. Midnight and noon both show 12, told apart by AM and PM,
// and 21 becomes 9 PM.
TEST(ClockTexts, HoursWithALeadingNoughtLoseIt) {
    const std::pair<QTime, const char*> times[]{
        {{0, 0, 0}, "12:00:00 AM   "},   {{1, 2, 3}, "  1:02:03 AM   "},  {{9, 59, 59}, "  9:59:59 AM   "},
        {{10, 0, 0}, "10:00:00 AM   "},  {{12, 30, 0}, "12:30:00 PM   "}, {{21, 0, 0}, "  9:00:00 PM   "},
        {{22, 15, 0}, "10:15:00 PM   "},
    };
    for (const auto& [time, text] : times)
        EXPECT_EQ(ClockTimeText(time), text) << text;
    // Unlike the hour, the day keeps its nought, as in "Mar 05". The blanks in front differ too:
    // two before Mon and three before Fri.
    EXPECT_EQ(ClockDateText(QDate(2027, 3, 15)), "  Mon Mar 15  ");
    EXPECT_EQ(ClockDateText(QDate(2027, 3, 5)), "   Fri Mar 05  ");
}

} // namespace
} // namespace zeb
