#pragma once

#include <QString>
#include <QStringList>

namespace zeb {

class CSettings;

/// Which of "COM1" to "COM4" the telephony uses, and whether it is open.
struct CommPortInfo {
    int portNumber = 1; ///< 1 to 4.
    bool open = false;
    QString device; ///< The system device that was opened last, such as "/dev/ttyACM0".

    /// "COM" and the digit.
    [[nodiscard]] QString DeviceName() const { return QStringLiteral("COM%1").arg(portNumber); }
};

/// The port of a stored [ComPort] port text: "COM1", "COM2" and "COM3" are 1 to 3, anything else 4.
[[nodiscard]] int PortNumberOf(const QString& text);

/// The system device behind "COM1" to "COM4": [Ports] COMn when it is set, otherwise the n-th of the
/// machine's `devices` (in name order, USB first). Empty when there is none.
[[nodiscard]] QString DeviceOfPort(const CSettings& settings, const QStringList& devices, int portNumber);

} // namespace zeb
