/*
 * Checks the help both as files and as the user meets it. The first tests follow the links between
 * the topics in the resources without any window. The later ones open real windows, press their
 * Help buttons and compare the file shown with the one that `HelpFile` names for the topic. Both
 * sides are compared as resource paths beginning with ":/", so the helpers turn the browser's and
 * the links' addresses into that form.
 */
#include "gui/MainWindowTest.h"
#include "import/ImportDlg.h"
#include "widgets/HelpWindow.h"

#include <QDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <set>

namespace zeb {
namespace {

/// The help window that `owner` has opened, or null.
const QTextBrowser* HelpShownBy(const QWidget& owner) {
    // The search starts at the top-level window of `owner` and finds only its descendants, so a
    // help window opened from elsewhere is not taken for this one.
    for (const QDialog* window : owner.window()->findChildren<QDialog*>()) {
        if (window->windowTitle().endsWith("Help") && window->isVisible())
            return window->findChild<QTextBrowser*>();
    }
    return nullptr;
}

/// The resource file that the help window shows.
QString Shown(const QTextBrowser* help) {
    // The path of "qrc:/help/20022-dial.md" is "/help/20022-dial.md"; the colon in front makes it
    // the name that `QFile` and `HelpFile` use.
    return help ? help->source().path().prepend(':') : QString("no help window");
}

// A file that cannot be opened gives an empty text, which then fails the title check of the test
// below.
QString TopicText(const QString& file) {
    QFile topic(file);
    return topic.open(QIODevice::ReadOnly) ? QString::fromUtf8(topic.readAll()) : QString();
}

/// The files that the links of a topic lead to, as resources; a link out of the help is kept as it is.
QStringList LinksOf(const QString& file) {
    QTextDocument document;
    document.setMarkdown(TopicText(file));
    // A file name begins with ":/", so "qrc" in front makes it a full address, against which
    // relative links resolve.
    const QUrl base("qrc" + file);
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            // A link whose text changes its format, say with one bold word, comes as several
            // fragments with the same address; those after the first are skipped.
            if (href.isEmpty() || (!targets.isEmpty() && targets.back().endsWith(href)))
                continue;
            const QUrl url(href);
            targets << (url.isRelative() ? base.resolved(url).path().prepend(':') : href);
        }
    }
    return targets;
}

// Walks the links from the two contents pages, as a reader could, and then compares the topics
// reached with the files in the folder. It fails both on a link that leads nowhere and on a topic
// that no link leads to.
TEST(HelpTopics, EveryTopicIsReachedFromItsContentsAndEveryLinkLeadsToATopic) {
    const QDir folder(":/help");
    std::set<QString> files;
    for (const QString& name : folder.entryList({"*.md"}))
        files.insert(folder.filePath(name));
    ASSERT_GT(files.size(), 30U);

    std::set<QString> reached;
    // The import tool's help has its own contents, so its topics need a second starting point.
    QStringList todo{HelpFile(HelpTopic::Contents), HelpFile(HelpTopic::Import)};
    while (!todo.isEmpty()) {
        const QString file = todo.takeFirst();
        // Topics link back to each other; without this skip the walk would never end.
        if (!reached.insert(file).second)
            continue;
        EXPECT_TRUE(TopicText(file).startsWith("# ")) << file.toStdString() << " has no title";
        for (const QString& target : LinksOf(file)) {
            // A link out of the help fails here too, since its address is kept whole and is no
            // file of the folder.
            EXPECT_TRUE(files.contains(target)) << file.toStdString() << " links to " << target.toStdString();
            todo << target;
        }
    }
    for (const QString& file : files)
        EXPECT_TRUE(reached.contains(file)) << file.toStdString() << " is reached from no contents";
}

TEST(HelpTopics, TheWindowsOpenedFromOtherWindowsHaveTheirTopics) {
    for (const HelpTopic topic : {HelpTopic::ContactProfile, HelpTopic::ToDoEntry,
                                  HelpTopic::AppointmentEntry, HelpTopic::EnvelopeSetup})
        EXPECT_FALSE(HelpFile(topic).isEmpty()) << static_cast<int>(topic);
}

using ImportHelpTest = GuiTest;

TEST_F(ImportHelpTest, TheImportToolsHelpIsItsOwnContents) {
    CImportDlg dialog(platform);
    Click(dialog, "Help");
    const QTextBrowser* help = HelpShownBy(dialog);
    ASSERT_TRUE(help);
    EXPECT_EQ(Shown(help), HelpFile(HelpTopic::Import));
    // Contents must lead back to the import topic here, not to the contents of the main program's
    // help.
    Click(*help->window(), "Contents");
    EXPECT_EQ(Shown(help), HelpFile(HelpTopic::Import));
    EXPECT_EQ(help->window()->windowTitle(), "Importing a phone book - Help");
}

using HelpTest = MainWindowTest;

TEST_F(HelpTest, HelpContentsOpensTheContentsAndItsLinksOpenTheirTopics) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Action(Command::HelpContents).statusTip(), "Display Help");
    EXPECT_EQ(Action(Command::HelpContents).shortcut(), QKeySequence(Qt::Key_F1));
    Run(Command::HelpContents);
    // The helper gives a const browser, while following a link needs `setSource`.
    auto* help = const_cast<QTextBrowser*>(HelpShownBy(Frame()));
    ASSERT_TRUE(help);
    EXPECT_EQ(Shown(help), HelpFile(HelpTopic::Contents));
    EXPECT_EQ(help->window()->windowTitle(), "ZEB Organizer - Help");

    // Resolving against the current source does what a click on a relative link in the contents
    // would do.
    help->setSource(help->source().resolved(QUrl("20022-dial.md")));
    EXPECT_EQ(help->window()->windowTitle(), "Making a call - Help");
    EXPECT_TRUE(help->document()->toPlainText().contains("Dialing String"));
    Click(*help->window(), "Contents");
    EXPECT_EQ(Shown(help), HelpFile(HelpTopic::Contents));
    // The Contents button adds to the browser's history instead of clearing it, so Back returns to
    // the topic on dialing.
    Click(*help->window(), "Back");
    EXPECT_EQ(Shown(help), HelpFile(HelpTopic::Dial));
}

// One row of the table below: a command and the topic that the Help button of its window must
// show.
struct CommandHelp {
    Command command;
    HelpTopic topic;
};

// The windows that a command opens at once, each with its own Help button.
const CommandHelp commandHelps[]{
    {Command::DeleteRecords, HelpTopic::DeleteRecords},
    {Command::ContactProfile, HelpTopic::ProfileSource},
    {Command::GlobalSearch, HelpTopic::GlobalSearch},
    {Command::MakeCall, HelpTopic::Dial},
    {Command::SpeedDialer, HelpTopic::SpeedDial},
    {Command::PhoneBookReport, HelpTopic::PhoneBookReport},
    {Command::CallReport, HelpTopic::CallReport},
    {Command::ToDoReport, HelpTopic::ToDoReport},
    {Command::AppointmentReport, HelpTopic::AppointmentReport},
    {Command::DailyReport, HelpTopic::DailyReport},
    {Command::ProfileReport, HelpTopic::ProfileReport},
    {Command::AlarmSetup, HelpTopic::TuneChooser},
    {Command::Hardware, HelpTopic::Hardware},
    {Command::Preferences, HelpTopic::Preferences},
    {Command::UserFields, HelpTopic::UserFields},
    {Command::Letter, HelpTopic::Letter},
    {Command::WeeklyCalendar, HelpTopic::WeeklyCalendar},
    {Command::MonthlyCalendar, HelpTopic::MonthlyCalendar},
    {Command::YearlyCalendar, HelpTopic::YearlyCalendar},
    {Command::AppointmentChart, HelpTopic::TimeChart},
};

TEST_F(HelpTest, EachWindowsHelpButtonOpensItsOwnTopic) {
    ASSERT_TRUE(Fill(SmallSet));
    ASSERT_TRUE(Start());
    View().ShowView(MainView::PhoneBook);
    for (const auto& [command, topic] : commandHelps) {
        // Stays empty when no dialog opens, so that the comparison after the command fails.
        QString shown;
        // The handler is set up before the command runs, because a modal dialog returns control
        // only once it has closed.
        dialogs.Expect([&shown](QDialog& dialog) {
            Click(dialog, "Help");
            // Read inside the handler, while the dialog is there to be searched for its help
            // window.
            shown = Shown(HelpShownBy(dialog));
        });
        Run(command);
        EXPECT_EQ(shown, HelpFile(topic)) << Action(command).text().toStdString();
        // Without this, a topic without a file would pass when no dialog opened, as both texts
        // would be empty.
        EXPECT_FALSE(HelpFile(topic).isEmpty());
    }
}

// The view is part of the row because Sort, List Filters and Find stand beside both lists and lead
// to a different topic in each.
struct ButtonHelp {
    MainView view;
    const char* button;
    HelpTopic topic;
};

// The windows that the buttons beside the main list open.
const ButtonHelp buttonHelps[]{
    {MainView::PhoneBook, "New", HelpTopic::PhoneRecord},
    {MainView::PhoneBook, "Sort", HelpTopic::PhoneBook},
    {MainView::PhoneBook, "List Filters", HelpTopic::PhoneBook},
    {MainView::PhoneBook, "Find", HelpTopic::PhoneBook},
    {MainView::PhoneBook, "Envelope", HelpTopic::Envelope},
    {MainView::CallLog, "Sort", HelpTopic::CallLog},
    {MainView::CallLog, "List Filters", HelpTopic::CallLog},
    {MainView::CallLog, "Find", HelpTopic::CallLog},
};

TEST_F(HelpTest, TheListButtonsWindowsOpenTheirOwnTopics) {
    ASSERT_TRUE(Fill(SmallSet));
    ASSERT_TRUE(Start());
    for (const auto& [view, button, topic] : buttonHelps) {
        // The view is switched before the button is looked up, so that "Sort" is pressed for the
        // list that the row names.
        View().ShowView(view);
        QString shown;
        dialogs.Expect([&shown](QDialog& dialog) {
            Click(dialog, "Help");
            shown = Shown(HelpShownBy(dialog));
        });
        Find<QPushButton>(View(), button).click();
        EXPECT_EQ(shown, HelpFile(topic)) << button;
    }
}

} // namespace
} // namespace zeb
