/*
 * Checks the letter and notes commands through a launcher that records each program start as one
 * list, the program first and its arguments after. The letter tests queue a handler for each
 * dialog before calling the command; the handler plays the user, and the launcher, messages and
 * clipboard are read afterwards. The notes tests call the recorded failure callbacks by hand, to
 * act as an opener that gives up after it was started.
 */
#include "gui/GuiTest.h"
#include "platform/Folders.h"
#include "reports/LetterDlg.h"
#include "reports/Letters.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace zeb {
namespace {

struct LettersTest : GuiTest {
    LettersTest() { launcher.installed = {"abiword", "xdg-open"}; }

    // Read through the callback below, so a test can fill it after the letters object is built;
    // empty means that no contact is shown.
    std::optional<Contact> shown;
    CLetters letters{platform, [this] { return shown; }, nullptr};
};

TEST_F(LettersTest, ANewLetterStartsTheWordProcessorWithTheHeadOnTheClipboard) {
    shown.emplace();
    shown->firstName = "Ann";
    shown->lastName = "Lee";
    shown->business = "Acme";
    shown->busCity = "Troy";
    QGuiApplication::clipboard()->clear();
    dialogs.Expect<CLetterDlg>([](CLetterDlg& dialog) {
        EXPECT_FALSE(Find(dialog, "Document Name").isEnabled());
        Click(dialog, "Use Business Address");
        Click(dialog, "OK");
    });
    letters.OnFileLetter();
    EXPECT_THAT(launcher.started, ElementsAre(QStringList{"abiword"}));
    // No street or state is set, yet the text keeps an empty line before the city and a space
    // after it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "March 15, 2027\n\nAnn Lee\nAcme\n\nTroy \n");
    EXPECT_TRUE(letters.Choices().businessAddress);
}

// The first OK has no name to work with, so it gives a message and leaves the dialog open for the
// second. The typed name starts with a dash and holds spaces: behind the data folder's path it
// can't pass for an option, and it must stay a single list element.
TEST_F(LettersTest, AnExistingLetterNeedsANameWhichIsOneArgument) {
    dialogs.Expect<CLetterDlg>([&](CLetterDlg& dialog) {
        Click(dialog, "Existing Letter");
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.Take(), QStringList{"You have to enter valid Document File Name to Edit."});
        Type(dialog, "Document Name", "-x my letter.odt");
        Click(dialog, "OK");
    });
    letters.OnFileLetter();
    EXPECT_THAT(launcher.started,
                ElementsAre(QStringList{"abiword", DataFolder(settings) + "/-x my letter.odt"}))
        << "A relative name is found in the data folder";
    EXPECT_EQ(letters.Choices().document, "-x my letter.odt");
}

TEST_F(LettersTest, AWordProcessorThatCannotStartIsReportedAndACancelDoesNothing) {
    settings.Set(setting::WordProcessor, "no-such-program");
    dialogs.Expect<CLetterDlg>([](CLetterDlg& dialog) { Click(dialog, "OK"); });
    dialogs.Expect<CLetterDlg>([](CLetterDlg& dialog) { Click(dialog, "Cancel"); });
    letters.OnFileLetter();
    letters.OnFileLetter();
    // Neither opening starts anything, and the single message below belongs to the OK, so the
    // cancelled one adds none.
    EXPECT_THAT(launcher.started, IsEmpty());
    EXPECT_EQ(messages.Take(),
              QStringList{"Error in Finding/ Executing Word Processor Command, Please Make sure "
                          "you have setup the command correctly."});
}

TEST_F(LettersTest, NotesOpenInTheUsersEditorThenACommonOneAndElseSaySo) {
    const QString notes = DataFolder(settings) + "/mynotes.txt";
    const QStringList cannot{"Error in Finding/ Executing Notepad.exe Command."};
    struct Case {
        QStringList installed;
        bool openerFails;
        std::vector<QStringList> started;
        QStringList said;
    };
    // With the opener and an editor installed, the editor starts only once the opener has failed.
    // In the third row there is no editor to fall back on, so the same failure ends in the
    // message.
    const std::vector<Case> cases{
        {{"xdg-open", "gedit"}, false, {{"xdg-open", notes}}, {}},
        {{"xdg-open", "gedit"}, true, {{"xdg-open", notes}, {"gedit", notes}}, {}},
        {{"xdg-open"}, true, {{"xdg-open", notes}}, cannot},
        {{"mousepad"}, false, {{"mousepad", notes}}, {}},
        {{}, false, {}, cannot},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.installed.join(' ').toStdString() + (row.openerFails ? ", the opener fails" : ""));
        launcher.installed = row.installed;
        launcher.started.clear();
        launcher.failures.clear();
        letters.OnFileNotes();
        if (row.openerFails) {
            // Stops the test before front() is called on an empty list.
            ASSERT_EQ(launcher.failures.size(), 1U);
            launcher.failures.front()();
        }
        EXPECT_EQ(launcher.started, row.started);
        EXPECT_EQ(messages.Take(), row.said);
        // The notes file must be there in every row, even the last, where no program could be
        // started.
        EXPECT_TRUE(QFile::exists(notes));
    }
}

// The failure callback outlives the object that started the opener. Called after the reset, it
// must neither start the installed editor nor show a message, so the opener stays the only start.
TEST_F(LettersTest, AnOpenerThatFailsAfterTheOrganiserClosesIsLeftAlone) {
    launcher.installed = {"xdg-open", "gedit"};
    auto closing = std::make_unique<CLetters>(
        platform, [] { return std::optional<Contact>(); }, nullptr);
    closing->OnFileNotes();
    closing.reset();
    ASSERT_EQ(launcher.failures.size(), 1U);
    launcher.failures.front()();
    EXPECT_EQ(launcher.started.size(), 1U);
    EXPECT_THAT(messages.Take(), IsEmpty());
}

} // namespace
} // namespace zeb
