#pragma once

#include "widgets/Dialog.h"

class QComboBox;
class QGroupBox;

namespace zeb {

class CLineEdit;
class CRadioGroup;

/// "Setup Communications Port": the hardware, its port and a modem's initialisation string. It reads
/// them from the settings when it opens and writes them back on OK. Each port's tool tip names the
/// system device behind it.
class CCommPortDlg : public CDialog {
    Q_OBJECT

public:
    /// `deviceIndex` is kept when the stored hardware is "ZEBUNIT".
    CCommPortDlg(Platform& platform, int portIndex, int deviceIndex, QWidget* parent = FrontWindow());

    /// The values of the hardware (`HardwareType`), 0 to 3 for "COM1" to "COM4", and the init string.
    [[nodiscard]] int DeviceIndex() const;
    [[nodiscard]] int PortIndex() const;
    [[nodiscard]] QString InitString() const;

protected:
    void OnOK() override;

private:
    void ReadSettings(int deviceIndex);
    void OnDeviceChosen(int index);
    void OnDefault();

    QComboBox* m_device;
    CRadioGroup* m_port;
    CLineEdit* m_initString;
    QPushButton* m_default;
    QWidget* m_initGroup = nullptr;
};

} // namespace zeb
