/*
 * Drives the dial dialog through its controls and reads back the dialling string it builds from
 * the chosen number, the call type and the area code, prefix and suffix rules. The fixture stores
 * 202 as the area code before a dialog is built, so numbers of that area count as local. One test
 * saves changed rules and builds a second dialog to see them applied.
 */
#include "gui/GuiTest.h"
#include "telephony/DialDlg.h"

#include <QCheckBox>

#include <gmock/gmock.h>

namespace zeb {
namespace {

struct DialDlgTest : GuiTest {
    DialDlgTest() { settings.Set(setting::AreaCode, QString("202")); }
};

TEST_F(DialDlgTest, TheChosenNumberGivesItsCallType) {
    // The last value picks the number offered first: 3 takes the fourth, 2025550101, which loses
    // its own area code and becomes 5550101.
    CDialDlg dialog(platform, {"5550188", "13125550199", "", "2025550101", 3});
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "5550101");
    EXPECT_TRUE(Find<QAbstractButton>(dialog, "Local").isChecked());
    Choose(dialog, "Phone Number", "Mobile: 13125550199");
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "1-3125550199");
    EXPECT_TRUE(Find<QAbstractButton>(dialog, "Long Distance").isChecked());
    // With no area code, 2025550101 can no longer be recognised as local, so choosing it again
    // gives 1-2025550101.
    Type(dialog, "My Area Code", "");
    Choose(dialog, "Phone Number", "Business: 2025550101");
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "1-2025550101");
    Type(dialog, "Phone Number", "5550123");
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "5550123");
}

TEST_F(DialDlgTest, TheCountryCodeIsOfferedForInternationalCallsOnly) {
    CDialDlg dialog(platform, {"5550188", "", "", "145550101", 3});
    EXPECT_FALSE(Find(dialog, "Country").isEnabled());
    Click(dialog, "International");
    // International has to be clicked first, since the country controls are disabled for other
    // call types.
    Click(dialog, "Add Country Code");
    Choose(dialog, "Country", "France, 33");
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "011-33-145550101");
    Click(dialog, "Local");
    EXPECT_FALSE(Find(dialog, "Add Country Code").isEnabled());
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "145550101");
}

TEST_F(DialDlgTest, DialHandsBackTheNumberAndWhatIsDialled) {
    CDialDlg dialog(platform, {"5550188", "", "", "3125550101", 0});
    Click(dialog, "Prefix");
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "9,-5550188");
    // A string edited by hand changes what is dialled but not the number handed back. Spaces,
    // brackets and the dash are dropped, while the comma after the 9 stays.
    Type(dialog, "Dialing String", "9, (312) 555-0101");
    dialogs.Expect<CDialDlg>([](CDialDlg& shown) { Click(shown, "Dial"); });
    EXPECT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.Number(), "5550188");
    EXPECT_EQ(dialog.DialString(), "9,3125550101");
}

TEST_F(DialDlgTest, SaveKeepsTheRulesForTheNextCall) {
    {
        CDialDlg dialog(platform, {});
        Type(dialog, "My Area Code", "312");
        Click(dialog, "Suffix");
        Type(dialog, "Suffix", "77");
        Click(dialog, "Save");
    }
    EXPECT_THAT(ReadFile(SettingsFile()).toStdString(), testing::HasSubstr("areacode='312'"));
    EXPECT_EQ(settings.Get(setting::AreaCode), "312");
    // 312 is now the home area, so 3125550101 shrinks to 5550101, and the saved suffix adds -77.
    CDialDlg dialog(platform, {"", "", "", "3125550101", 3});
    EXPECT_EQ(TextOf(dialog, "Dialing String"), "5550101-77");
}

TEST_F(DialDlgTest, TheLineBeingTakenDisablesDial) {
    CDialDlg dialog(platform, {});
    dialog.SetDialEnabled(false);
    EXPECT_FALSE(Find(dialog, "Dial").isEnabled());
    dialog.SetDialEnabled(true);
    EXPECT_TRUE(Find(dialog, "Dial").isEnabled());
}

} // namespace
} // namespace zeb
