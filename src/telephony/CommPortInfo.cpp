/*
 * Leads from a stored port text to its number and on to a system device, where a non-blank setting
 * wins over the position in the device list.
 */
#include "telephony/CommPortInfo.h"

#include "platform/Settings.h"

namespace zeb {

int PortNumberOf(const QString& text) {
    if (text == u"COM1")
        return 1;
    if (text == u"COM2")
        return 2;
    if (text == u"COM3")
        return 3;
    return 4;
}

QString DeviceOfPort(const CSettings& settings, const QStringList& devices, int portNumber) {
    const int index = std::clamp(portNumber, 1, 4) - 1;
    QString device = settings.Get(setting::PortDevices[index]).trimmed();
    if (!device.isEmpty())
        return device;
    return index < devices.size() ? devices[index] : QString();
}

} // namespace zeb
