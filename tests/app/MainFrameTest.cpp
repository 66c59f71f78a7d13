/*
 * Starts the main window through the test fixture and compares what the user would see in it with
 * texts written out here: menus, tool bar, status bar and About box. The helpers flatten a menu
 * into a list of strings, so a whole menu is checked in one comparison that covers order,
 * separators and submenus. The tests act through commands, or by emitting the view's signals, and
 * then look at the frame's widgets. Start() has to succeed before the frame, the view or an action
 * is used, hence the ASSERT at the head of the window tests. The disk figure is also tested by
 * itself, without a window.
 */
#include "app/AboutDlg.h"
#include "gui/MainWindowTest.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

// Walks the menu in order and calls itself for submenus. A separator becomes "-", and a submenu
// adds a second entry after its own title, with its texts joined by blanks: "&Ring" is followed by
// "[&On O&ff &Setup]".
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? "-" : action->text());
        if (action->menu())
            texts << "[" + MenuTexts(*action->menu()).join(' ') + "]";
    }
    return texts;
}

// The title is compared with its ampersand, so "&File" is found and "File" is not. A reference has
// no empty value to return, so an unknown title throws and the test fails with the title in the
// message.
const QMenu& MenuCalled(const CMainFrame& frame, const QString& title) {
    for (const QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return *action->menu();
    throw std::runtime_error("No menu " + title.toStdString());
}

using MainFrameTest = MainWindowTest;

TEST_F(MainFrameTest, TheMenusHoldEveryCommandInItsPlace) {
    ASSERT_TRUE(Start());
    // The order counts here for the menus as well as for their items, because the titles are
    // collected from this list and compared with the bar.
    const std::vector<std::pair<QString, QStringList>> menus{
        {"&File", {"&Letter", "&Notes", "-", "E&xit"}},
        {"&View",
         {"&Tool Bar", "&Status Bar", "-", "Detailed Phone &Book", "Detailed &Call Log", "&Daily Calendar",
          "-", "&Weekly View", "&Monthly Calendar", "&Yearly Calendar", "-", "&Appointment Chart", "-",
          "View Phone &Line Status"}},
        {"&Record", {"&Delete", "&Contact", "&Find"}},
        {"D&ial", {"&Make Call", "&Speed Dialer", "&Hang Up Modem"}},
        {"R&eport",
         {"-", "&Phone Book", "&Call Activities", "&ToDo Report", "&Appointment Report", "-", "&Daily Report",
          "-", "Pro&file Report"}},
        {"&Setup",
         {"&Ring", "[&On O&ff &Setup]", "&Alarm", "[&On O&ff &Setup]", "-", "&HardWare", "&Preferences",
          "&User Defined Fields", "-", "&Setup Printer..."}},
        {"&COM Port", {"&Open COM Port", "&Release COM Port", "Re&set COM Port"}},
        {"&Help", {"&About ZEB Organizer...", "&Contents"}},
    };
    QStringList titles;
    for (const auto& [title, items] : menus) {
        titles << title;
        EXPECT_EQ(MenuTexts(MenuCalled(Frame(), title)), items) << title.toStdString();
    }
    QStringList bar;
    for (const QAction* action : Frame().menuBar()->actions())
        bar << action->text();
    // The loop above looks up only the titles it expects. This comparison also fails on an
    // additional menu or on menus in another order.
    EXPECT_EQ(bar, titles);
    EXPECT_EQ(Frame().windowTitle(), "ZEB Organizer with Caller ID - V1.5");
}

TEST_F(MainFrameTest, TheMenuCommandsPromptWithTheirOwnTexts) {
    ASSERT_TRUE(Start());
    const std::pair<Command, const char*> prompts[]{
        {Command::SetupPrinter, "Setup printer options"},
        {Command::ProfileReport, "Generate Profile Report"},
        {Command::AlarmOn, "Turn Alarm On"},
        {Command::AlarmOff, "Turn Alarm Off"},
        {Command::AlarmSetup, "Setup Default Music Tune for Alarm"},
    };
    for (const auto& [command, prompt] : prompts)
        EXPECT_EQ(Action(command).statusTip(), prompt);
}

TEST_F(MainFrameTest, TheToolBarKeepsTheViewsAtItsRightEnd) {
    ASSERT_TRUE(Start());
    const auto* bar = Frame().findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    QStringList prompts;
    // Buttons are told apart by their status tips, with "-" for a separator. The one blank entry
    // expected below is an action that is no separator and has no tip.
    for (const QAction* action : bar->actions())
        prompts << (action->isSeparator() ? "-" : action->statusTip());
    EXPECT_THAT(prompts, ElementsAre("View Weekly Calendar", "View Monthly Calendar", "View Yearly Calendar",
                                     "View Appointment Time Chart", "-",
                                     "Viev Contact Profile from ToDo, Appointment, Calls or Phone Book", "-",
                                     "Search Phone Book, Call Log, ToDo, and Appointment",
                                     "Delete Phone Book, Appointment, ToDo, Call Records", "-",
                                     "Make a Call Using Speed Dialer Pad", "Make an OutGoing Call", "-",
                                     "Launch Word Processor to Write Letter", "Launch NotePad to Write Notes",
                                     "", "View Detailed Phone Book", "View Detailed Call Log",
                                     "View ToDo's and Appointments"));
    for (const QAction* action : bar->actions()) {
        // The blank entry is left out here, so an icon is asked of the buttons with a prompt only.
        if (!action->isSeparator() && !action->statusTip().isEmpty()) {
            EXPECT_FALSE(action->icon().isNull());
        }
    }

    Frame().resize(900, 600);
    const QWidget* daily = bar->widgetForAction(&Action(Command::DailyView));
    // The geometry is relative to the bar. On a bar 900 pixels wide, the right edge of the last
    // button has to lie beyond 840.
    EXPECT_GT(daily->geometry().right(), bar->width() - 60);
}

TEST_F(MainFrameTest, OnlyCommandsWithCodeAreEnabled) {
    ASSERT_TRUE(Start());
    for (const Command command :
         {Command::Exit, Command::About, Command::Save, Command::ToolBar, Command::StatusBar,
          Command::PhoneBookView, Command::CallLogView, Command::DailyView}) {
        EXPECT_TRUE(Action(command).isEnabled()) << Action(command).text().toStdString();
    }
}

TEST_F(MainFrameTest, TheBarsCanBeHiddenAndShownAgain) {
    ASSERT_TRUE(Start());
    // A child of a hidden window never counts as visible, so without a shown frame the check for
    // the bar's return could not succeed.
    Frame().show();
    Run(Command::StatusBar);
    EXPECT_FALSE(Frame().statusBar()->isVisible());
    Run(Command::StatusBar);
    EXPECT_TRUE(Frame().statusBar()->isVisible());
    Run(Command::ToolBar);
    EXPECT_FALSE(Frame().findChild<QToolBar*>()->isVisible());
    EXPECT_FALSE(Action(Command::ToolBar).isChecked());
}

TEST_F(MainFrameTest, TheStatusBarShowsTheSortAndFilterTexts) {
    ASSERT_TRUE(Start());
    // The signals are emitted from outside the view, so this tests how the frame takes them and
    // needs no real sorting or filtering.
    emit View().SortText("Sorted by Date/Time");
    emit View().FilterText("Filter:Off");
    EXPECT_THAT(Labels(Frame()), testing::IsSupersetOf({"Ready", "Sorted by Date/Time", "Filter:Off"}));
}

TEST_F(MainFrameTest, ANoticeStandsBesideReadyAndComesBackAfterEveryPrompt) {
    ASSERT_TRUE(Start());
    Frame().resize(640, 480);
    const QString notice = "The call log shows its first 99,999 calls.";
    emit View().Notice(notice);
    // Lets the pending layout work run, so that the geometry read below is that of the notice in
    // place.
    QApplication::processEvents();
    const QList<QLabel*> labels = Frame().statusBar()->findChildren<QLabel*>();
    // The text must be on one of the labels, since the search result is dereferenced at once. The
    // references taken from it stay with the same label later, when its text changes.
    const auto label = [&](const QString& text) -> const QLabel& {
        return **std::ranges::find_if(labels, [&](const QLabel* one) { return one->text() == text; });
    };
    const QLabel& ready = label("Ready");
    const QLabel& shown = label(notice);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(ready.geometry().intersects(shown.geometry()));
    EXPECT_GE(shown.width(), shown.sizeHint().width()) << "cut at the smallest window";
    // A temporary message of a QStatusBar hides the ordinary widgets until it is cleared, which is
    // what a menu prompt does to the notice.
    Frame().statusBar()->showMessage(Action(Command::AlarmOn).statusTip());
    EXPECT_FALSE(shown.isVisible());
    Frame().statusBar()->clearMessage();
    EXPECT_TRUE(shown.isVisible());
    // A notice that comes while a prompt stands waits for the prompt to go, not drawn over it.
    emit View().Notice({});
    Frame().statusBar()->showMessage(Action(Command::AlarmOn).statusTip());
    emit View().Notice(notice);
    EXPECT_FALSE(shown.isVisible());
    Frame().statusBar()->clearMessage();
    EXPECT_TRUE(shown.isVisible());
    // An empty text takes the notice away, with no prompt involved.
    emit View().Notice({});
    EXPECT_FALSE(shown.isVisible());
}

TEST_F(MainFrameTest, AboutShowsTheMachinesFigures) {
    ASSERT_TRUE(Start());
    // The checks are handed over before the command runs, because they need the dialog while it is
    // open. The click on OK comes last.
    dialogs.Expect([](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), "About");
        const QStringList labels = Labels(about);
        EXPECT_THAT(labels, testing::Contains("ZEB Organizer with Caller ID Version 1.5"));
        // The memory and the disk: real figures, or "Unavailable" where the machine does not tell.
        const QRegularExpression figure("^([0-9]+ KB Free|Unavailable)$");
        // Exactly two labels must match, one for memory and one for disk. "2048 KB Free" and
        // "Unavailable" both count.
        EXPECT_EQ(labels.filter(figure).size(), 2) << labels.join('|').toStdString();
        EXPECT_THAT(labels, testing::Contains("Present"));
        Click(about, "OK");
    });
    Run(Command::About);
}

// Stricter than the test of the dialog: a folder that exists must give a figure, and only the
// missing one may give "Unavailable". The temporary folder is new and empty, so the path below it
// cannot exist.
TEST(AboutDlg, TheDiskSpaceIsAFigureOrUnavailable) {
    const QTemporaryDir folder;
    const std::vector<std::pair<QString, QString>> cases{
        {folder.path(), "^[0-9]+ KB Free$"},
        {folder.path() + "/no such folder", "^Unavailable$"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_THAT(DiskSpaceText(path).toStdString(), testing::MatchesRegex(expected.toStdString()))
            << path.toStdString();
}

} // namespace
} // namespace zeb
