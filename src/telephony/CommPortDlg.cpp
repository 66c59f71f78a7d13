/*
 * Lets the user choose the hardware, the port and the modem's initialisation string. The
 * constructor builds the controls and ReadSettings fills them; after that, changes live in the
 * controls until OnOK stores the three values in one call. The position in the hardware list
 * doubles as the HardwareType value, so the accessors and OnOK convert it with a plain cast.
 */
#include "telephony/CommPortDlg.h"

#include "platform/Platform.h"
#include "telephony/CommPortInfo.h"
#include "telephony/HardwareType.h"
#include "telephony/ModemProbe.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QGroupBox>

namespace zeb {
namespace {

// The names follow the enum's values from 0 up to None, so None has to stay the last value and the
// values must have no gaps.
QStringList HardwareNames() {
    QStringList names;
    for (int type = 0; type <= static_cast<int>(HardwareType::None); ++type) {
        names << HardwareName(static_cast<HardwareType>(type));
    }
    return names;
}

} // namespace

CCommPortDlg::CCommPortDlg(Platform& platform, int portIndex, int deviceIndex, QWidget* parent)
    : CDialog(platform, "Setup Communications Port", parent),
      m_device(Choice(HardwareNames())),
      m_port(new CRadioGroup({"COM&1", "COM&2", "COM&3", "COM&4"}, std::clamp(portIndex, 0, 3), 4)),
      m_initString(new CLineEdit(200)),
      m_default(Button("&Default", [this] { OnDefault(); })) {
    const QStringList devices = platform.port.Devices();
    for (int index = 0; index < 4; ++index) {
        const QString device = DeviceOfPort(platform.settings, devices, index + 1);
        m_port->At(index)->setToolTip(device.isEmpty() ? QStringLiteral("No serial device") : device);
    }
    m_initString->setMinimumWidth(m_initString->fontMetrics().averageCharWidth() * 30);
    const Group init{"Modem Initialization",
                     Row{Grow(Named("Modem Initialization", m_initString)), m_default}};
    // Kept so that the field and its Default button are enabled and disabled together.
    m_initGroup = init;
    setLayout(Column{Group{"Hardware ", m_device}, Group{"Communications Port", m_port}, init,
                     Buttons{Ok(), Cancel(), Help(HelpTopic::Hardware)}});
    ReadSettings(deviceIndex);
    // The activated signal comes only from the user's choice, not from setCurrentIndex.
    connect(m_device, &QComboBox::activated, this, &CCommPortDlg::OnDeviceChosen);
}

void CCommPortDlg::ReadSettings(int deviceIndex) {
    const CSettings& settings = m_platform.settings;
    const QString stored = settings.Get(setting::OfferedHardware);
    // A stored text that names no hardware leaves the first entry chosen.
    int index = 0;
    if (stored == u"ZEBUNIT") {
        index = std::clamp(deviceIndex, 0, 3);
    } else if (const auto type = HardwareFromText(stored)) {
        index = static_cast<int>(*type);
    }
    m_device->setCurrentIndex(index);
    // With "ZEBUNIT" stored the group starts disabled even when the kept index is the modem's;
    // choosing the modem in the list enables it.
    m_initGroup->setEnabled(index == static_cast<int>(HardwareType::Modem) && stored != u"ZEBUNIT");
    m_initString->setText(settings.Get(setting::ModemInitString));
    m_port->SetCurrent(PortNumberOf(settings.Get(setting::Port)) - 1);
}

void CCommPortDlg::OnDeviceChosen(int index) {
    m_initGroup->setEnabled(index == static_cast<int>(HardwareType::Modem));
}

// Changes the field only; the stored string stays until OK.
void CCommPortDlg::OnDefault() {
    // An initialisation string that dialled would take the line whenever the port opens.
    m_initString->setText(WithoutDialCommand(m_platform.settings.Get(setting::DefaultInitString)));
}

int CCommPortDlg::DeviceIndex() const {
    return m_device->currentIndex();
}

int CCommPortDlg::PortIndex() const {
    // A negative value, for no chosen button, becomes 0, so OnOK stores "COM1" and not "COM0".
    return std::max(m_port->Current(), 0);
}

QString CCommPortDlg::InitString() const {
    return m_initString->text();
}

void CCommPortDlg::OnOK() {
    // A failed write has been told of, and the values hold for this run all the same.
    m_platform.settings.Set(
        {Setting(setting::Hardware, HardwareText(static_cast<HardwareType>(DeviceIndex()))),
         Setting(setting::ModemInitString, InitString()),
         Setting(setting::Port, QStringLiteral("COM%1").arg(PortIndex() + 1))});
    CDialog::OnOK();
}

} // namespace zeb
