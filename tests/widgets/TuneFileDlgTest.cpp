/*
 * Checks the dialog for choosing a tune: trying a file out, the buttons that need no file, and the
 * refusal of paths that cannot be stored. ChooseTune runs the dialog modally, so each test first
 * registers what the user does in it. It returns the chosen path, or nullopt when nothing was
 * chosen.
 */
#include "gui/GuiTest.h"
#include "widgets/TuneFileDlg.h"

#include <QLineEdit>
#include <QMessageBox>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct TuneFileDlgTest : GuiTest {
    // The path has its value before the constructor's body runs. Four bytes are enough here, as
    // the tests check only which file is handed to the player.
    TuneFileDlgTest() { WriteFile(bell, "RIFF"); }

    static void Enter(CTuneFileDlg& chooser, const QString& name) {
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(name);
    }

    const QString bell = home.Path() + "/tunes/bell.wav";
};

// The missing file leads to a message box and plays nothing. "bell", typed without folder or
// extension, is found as bell.wav, so it is the only tune played.
TEST_F(TuneFileDlgTest, TestingPlaysAFileThatExistsAndStaysOpen) {
    dialogs.Expect<CTuneFileDlg>([&](CTuneFileDlg& chooser) {
        EXPECT_THAT(Labels(chooser), Contains("Current Tune Used: " + bell));
        Enter(chooser, "missing.wav");
        Click(chooser, "Test Tune");
        Enter(chooser, "bell");
        Click(chooser, "Test Tune");
        EXPECT_TRUE(chooser.isVisible());
        Click(chooser, "Open");
    });
    dialogs.Expect<QMessageBox>([](QMessageBox&) {});
    EXPECT_EQ(ChooseTune(platform, {.currentTune = bell}), bell);
    EXPECT_THAT(sound.played, ElementsAre(bell));
}

// No Sound returns the word "nosoundfile", Default an empty string and Cancel no value, so a
// caller can tell Default from Cancel.
TEST_F(TuneFileDlgTest, TheOtherButtonsNeedNoFile) {
    const std::pair<QString, std::optional<QString>> cases[]{
        {"No Sound", "nosoundfile"}, {"Default", ""}, {"Cancel", std::nullopt}};
    for (const auto& [button, tune] : cases) {
        dialogs.Expect([&, name = button](QDialog& chooser) {
            EXPECT_THAT(Labels(chooser), Contains("Current Tune Used: NO SOUND"));
            Click(chooser, name);
        });
        EXPECT_EQ(ChooseTune(platform, {.currentTune = "nosoundfile"}), tune);
    }
}

// Both files exist, so it is their paths that are refused: one has a name of 130 characters, the
// other the letter ł. Each gives exactly one message and no result.
TEST_F(TuneFileDlgTest, APathThatCannotBeStoredWholeIsRefused) {
    for (const QString& name : {QString(130, 'x'), QString("dzwonek-ł")}) {
        WriteFile(home.Path() + "/tunes/" + name + ".wav", "RIFF");
        dialogs.Expect<CTuneFileDlg>([&](CTuneFileDlg& chooser) {
            Enter(chooser, name);
            Click(chooser, "Open");
        });
        EXPECT_EQ(ChooseTune(platform, {.currentTune = bell}), std::nullopt);
        EXPECT_EQ(messages.Take().size(), 1);
    }
}

} // namespace
} // namespace zeb
