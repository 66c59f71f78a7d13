/*
 * Works the speed dial pad and its configuration dialog as a user would, through button captions
 * and field names, and checks the number dialled, the messages shown and the bytes left in
 * speed.dat. The pad is modal, so what happens inside it is registered with dialogs.Expect before
 * DoModal is called. The configuration dialog opens from within the pad, so its handler is
 * registered inside the pad's. Other tests use the configuration dialog directly, with entries
 * handed to it and no file.
 */
#include "gui/GuiTest.h"
#include "platform/Folders.h"
#include "telephony/SpeedDialConfigDlg.h"
#include "telephony/SpeedDialDlg.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct SpeedDialDlgTest : GuiTest {
    QString SpeedFile() const { return DataFolder(settings) + "/speed.dat"; }

    /// Configures button `index` in the pad's configuration dialog.
    void Configure(int index, const QString& alias, const QString& prefix, const QString& number) {
        // Only registers the steps; they run when the dialog opens, after Configure has returned.
        // The arguments are therefore captured by copy, as references to them would no longer be
        // valid.
        dialogs.Expect<CSpeedDialConfigDlg>([=, this](CSpeedDialConfigDlg& config) {
            // Indexes count from 0 and captions from 1, so index 4 is "Speed button 5".
            Click(config, QString("Speed button %1").arg(index + 1));
            Type(config, "Alias", alias);
            Type(config, "Prefix", prefix);
            Type(config, "Phone Number", number);
            Click(config, "OK");
            Click(config, "Save");
        });
    }
};

TEST_F(SpeedDialDlgTest, AConfiguredButtonDialsItsPrefixNumberAndSuffix) {
    dialogs.Expect<CSpeedDialDlg>([&](CSpeedDialDlg& pad) {
        // Has to come before the click on Config, which opens the dialog this handler is waiting
        // for.
        Configure(4, "Office", "9", "(202) 555-0101");
        Click(pad, "Config");
        EXPECT_EQ(Find<QPushButton>(pad, "Speed button 5").text(), "Office");
        EXPECT_EQ(Find<QPushButton>(pad, "Speed button 5").accessibleDescription(), "Office") << "spoken";
        Click(pad, "Speed button 5");
    });
    CSpeedDialDlg pad(platform);
    ASSERT_TRUE(pad.DoModal());
    // The prefix "9" is followed by the number with its brackets, space and dash removed: 9 and
    // 2025550101.
    EXPECT_EQ(pad.Chosen().DialString(), "92025550101");
    EXPECT_EQ(pad.Chosen().alias, "Office");
    EXPECT_EQ(messages.Take(), QStringList());
    // Read back from disk, to show that Save wrote the entry and that the number is stored as
    // digits only.
    EXPECT_EQ(CSpeedDialEntries::FromBytes(ReadFile(SpeedFile()))->At(4).number, "2025550101");
}

TEST_F(SpeedDialDlgTest, TheEditorShowsTheStoredNumberGrouped) {
    CSpeedDialEntries entries;
    entries.Set(0, {"Home", "", "", "2025550101"});
    CSpeedDialConfigDlg config(platform, entries);
    Click(config, "Speed button 1");
    EXPECT_EQ(TextOf(config, "Phone Number"), "202-555-0101");
    // While one button is being edited, the other buttons and Save are locked until OK or Cancel.
    EXPECT_FALSE(Find(config, "Speed button 2").isEnabled());
    EXPECT_FALSE(Find(config, "Save").isEnabled());
    // Alias and number both empty is the way to clear a button. Only one of them empty is refused,
    // as the first two cases of the refusal test show.
    Type(config, "Alias", "");
    Type(config, "Phone Number", "");
    Click(config, "OK");
    EXPECT_FALSE(config.Entries().At(0).configured);
    EXPECT_EQ(Find<QPushButton>(config, "Speed button 1").text(), "");
}

TEST_F(SpeedDialDlgTest, TheEditorTakesThePicturesPlaceWithinTheWidthOfASmallScreen) {
    CSpeedDialConfigDlg config(platform, {});
    config.show();
    const int width = config.frameGeometry().width();
    Click(config, "Speed button 1");
    // Lets the pending layout work finish; before that the width could still be the one from
    // before the click.
    QCoreApplication::processEvents();
    EXPECT_EQ(config.frameGeometry().width(), width);
    EXPECT_LE(width, 640);
}

TEST_F(SpeedDialDlgTest, AnEntryThatIsIncompleteOrTooLongIsRefused) {
    CSpeedDialConfigDlg config(platform, {});
    // Two cases lack a field. "1-800-555-0199-12345" has 16 digits, one more than the limit of 15.
    // The last three hold a letter, a semicolon with letters, and no digit at all.
    const std::pair<QString, QString> cases[]{
        {"", "5550101"},     {"Far", ""},        {"Far", "1-800-555-0199-12345"},
        {"Far", "555W0101"}, {"Far", "555;ATH"}, {"Far", "*#"}};
    for (const auto& [alias, number] : cases) {
        Click(config, "Speed button 1");
        Type(config, "Alias", alias);
        Type(config, "Phone Number", number);
        Click(config, "OK");
        // A refused entry keeps the editor open. isVisibleTo also answers for a dialog that was
        // never shown, as here.
        EXPECT_TRUE(Find(config, "Alias").isVisibleTo(&config)) << number.toStdString();
        // Closes the editor again, so that the next case can start from the button.
        Click(config, "Cancel");
    }
    // Checked once after the loop, so there must be exactly one message for each case, in the
    // order of the cases.
    EXPECT_THAT(messages.Take(),
                ElementsAre("Alias field must be entered", "Phone Number field must be entered",
                            "The Phone Number field can hold at most 15 characters.",
                            "Please use a valid phone number to Make Call !",
                            "Please use a valid phone number to Make Call !",
                            "Please use a valid phone number to Make Call !"));
    EXPECT_FALSE(config.Entries().At(0).configured);
}

TEST_F(SpeedDialDlgTest, AnUnconfiguredButtonOffersTheConfiguration) {
    // The offer is declined, so no configuration dialog is expected and the pad must stay open.
    messages.answers = {false};
    dialogs.Expect<CSpeedDialDlg>([&](CSpeedDialDlg& pad) {
        Click(pad, "Speed button 27");
        EXPECT_TRUE(pad.isVisible());
    });
    CSpeedDialDlg pad(platform);
    EXPECT_FALSE(pad.DoModal());
    // With no message at all, value(0) gives an empty string and the match simply fails.
    EXPECT_THAT(messages.Take().value(0).toStdString(), testing::HasSubstr("NOT been configured"));
}

TEST_F(SpeedDialDlgTest, ADamagedFileIsReplacedWithAWord) {
    WriteFile(SpeedFile(), QByteArray(100, 'x'));
    // Constructing the pad is enough to read the file, so it is closed at once without being
    // shown.
    CSpeedDialDlg{platform}.done(0);
    EXPECT_THAT(messages.Take(),
                ElementsAre("Error Reading Speed Dialing Configuration File SPEED.DAT - New file created"));
    // The damaged bytes are kept unchanged under another name.
    EXPECT_EQ(ReadFile(DataFolder(settings) + "/speed.bak"), QByteArray(100, 'x'));
}

TEST_F(SpeedDialDlgTest, AFileHeldElsewhereLeavesThePadEmptyAndUnsaved) {
    CSpeedDialEntries held;
    // Has to live until the end of the test, because it is what keeps the file held while the pad
    // tries to open it.
    CSpeedDialFile elsewhere(RealFileSystem(), DataFolder(settings));
    ASSERT_EQ(elsewhere.Open(held), CSpeedDialFile::Opened::Created);
    dialogs.Expect<CSpeedDialDlg>([&](CSpeedDialDlg& pad) {
        Configure(0, "Office", "", "5550101");
        Click(pad, "Config");
        // The new entry still works in the pad for as long as it is open, even though it cannot be
        // saved.
        EXPECT_EQ(Find<QPushButton>(pad, "Speed button 1").text(), "Office");
    });
    CSpeedDialDlg pad(platform);
    EXPECT_FALSE(pad.DoModal());
    EXPECT_THAT(messages.Take(), ElementsAre("Error Creating Speed Dialing Configuration File",
                                             "Error Creating Speed Dialing Configuration File"));
    // Still the zero bytes from when the file was created: nothing of "Office" has reached it.
    EXPECT_EQ(ReadFile(SpeedFile()), QByteArray(SpeedDialFileSize, '\0'));
}

} // namespace
} // namespace zeb
