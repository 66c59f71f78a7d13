/*
 * Checks the dialog that picks the line's hardware and serial port, first by itself and then as
 * the phone line opens it. Tests that build the dialog directly judge it by its controls and by
 * what lands in the settings. Tests that go through the line queue a script with dialogs.Expect
 * first, because the script plays the user while the call that opened the dialog is still running.
 * The outcome is then read from the line's hardware and the fixture port's state, device and
 * speed.
 */
#include "telephony/CommPortDlg.h"
#include "telephony/PhoneLineFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct CommPortDlgTest : PhoneLineTest {};

TEST_F(CommPortDlgTest, EachPortNamesItsDeviceAndOkStoresTheChoice) {
    // The device stored for index 2 must come back as the third tooltip. The stored port COM7 ends
    // with COM4 checked, the button the dialog falls back to.
    settings.Set(
        {Setting(setting::PortDevices[2], "/dev/serial/by-id/usb-modem"), Setting(setting::Port, "COM7")});
    CCommPortDlg dialog(platform, 0, 0);
    QStringList tips;
    for (QRadioButton* button : FindAll<QRadioButton>(dialog))
        tips << button->toolTip();
    EXPECT_THAT(tips,
                ElementsAre("/dev/ttyACM0", "/dev/ttyS0", "/dev/serial/by-id/usb-modem", "No serial device"));
    EXPECT_TRUE(Find<QRadioButton>(dialog, "COM4").isChecked());
    EXPECT_EQ(TextOf(dialog, "Hardware"), "ZEB Call Monitor");
    EXPECT_FALSE(Find<QLineEdit>(dialog).isEnabled());

    Choose(dialog, "Hardware", "Modem");
    EXPECT_TRUE(Find<QLineEdit>(dialog).isEnabled());
    Click(dialog, "Default");
    EXPECT_EQ(TextOf(dialog, "Modem Initialization"), "AT") << "a dial command would take the line";
    // Typing over the default AT shows that OK stores the edited text.
    Type(dialog, "Modem Initialization", "ATZ");
    Click(dialog, "COM2");
    Click(dialog, "OK");
    EXPECT_EQ(settings.Get(setting::Hardware), "MODEM");
    EXPECT_EQ(settings.Get(setting::Port), "COM2");
    EXPECT_EQ(settings.Get(setting::ModemInitString), "ATZ");
}

TEST_F(CommPortDlgTest, AStoredUnitNameKeepsTheHardwareOfTheLine) {
    // The stored name must not decide what is shown: the last constructor argument does, 2 giving
    // the Rochelle plug here where 0 gave the ZEB monitor above.
    settings.Set(setting::Hardware, "ZEBUNIT");
    CCommPortDlg dialog(platform, 0, 2);
    EXPECT_EQ(TextOf(dialog, "Hardware"), "Rochelle ANI-232 Caller ID Plug");
    EXPECT_FALSE(Find<QLineEdit>(dialog).isEnabled());
}

TEST_F(CommPortDlgTest, TheFirstRunAsksForTheHardwareAndOpensThePort) {
    settings.Set(setting::FirstRun, true);
    port.answer = AgreeableModem;
    dialogs.Expect<CCommPortDlg>([](CCommPortDlg& dialog) {
        Choose(dialog, "Hardware", "Modem");
        Click(dialog, "OK");
    });
    line = std::make_unique<CPhoneLine>(document, platform);
    line->Start();
    EXPECT_FALSE(settings.Get(setting::FirstRun));
    // The first-run flag is already cleared when Start returns, but the port is checked only after
    // posted events have been delivered.
    QCoreApplication::processEvents();
    EXPECT_EQ(line->Hardware(), HardwareType::Modem);
    EXPECT_TRUE(line->IsPortOpen());
    EXPECT_EQ(port.baud, 2400);
}

TEST_F(CommPortDlgTest, ChoosingNoHardwareClosesThePortAndAnotherReopensIt) {
    Start("ZEB");
    ASSERT_TRUE(line->IsPortOpen());
    dialogs.Expect<CCommPortDlg>([](CCommPortDlg& dialog) {
        Choose(dialog, "Hardware", "None");
        Click(dialog, "OK");
    });
    line->OnSetupHardware();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(line->Hardware(), HardwareType::None);

    dialogs.Expect<CCommPortDlg>([](CCommPortDlg& dialog) {
        // COM2 stands for /dev/ttyS0, and this hardware opens it at 1200 baud where the modem used
        // 2400.
        Choose(dialog, "Hardware", "Rochelle ANI-232 Caller ID Plug");
        Click(dialog, "COM2");
        Click(dialog, "OK");
    });
    line->OnSetupHardware();
    EXPECT_EQ(port.openDevice, "/dev/ttyS0");
    EXPECT_EQ(port.baud, 1200);
    EXPECT_EQ(line->Hardware(), HardwareType::Rochelle);

    dialogs.Expect<CCommPortDlg>([](CCommPortDlg& dialog) { Click(dialog, "Cancel"); });
    line->OnSetupHardware();
    EXPECT_EQ(line->Hardware(), HardwareType::Rochelle);
}

} // namespace
} // namespace zeb
