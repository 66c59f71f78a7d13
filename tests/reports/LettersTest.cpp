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
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "March 15, 2027\n\nAnn Lee\nAcme\n\nTroy \n");
    EXPECT_TRUE(letters.Choices().businessAddress);
}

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
    EXPECT_THAT(launcher.started, IsEmpty());
    EXPECT_EQ(messages.Take(),
              QStringList{"Error in Finding/ Executing Word Processor Command, Please Make sure "
                          "you have setup the command correctly."});
}

TEST_F(LettersTest, NotesOpenInTheTextEditor) {
    letters.OnFileNotes();
    const QString notes = DataFolder(settings) + "/mynotes.txt";
    EXPECT_THAT(launcher.started, ElementsAre(QStringList{"xdg-open", notes}));
    launcher.installed.clear();
    letters.OnFileNotes();
    EXPECT_EQ(messages.Take(), QStringList{"Error in Finding/ Executing Notepad.exe Command."});
}

} // namespace
} // namespace zeb
