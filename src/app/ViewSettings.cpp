/*
 * Turns the stored settings into the values that the main form starts with, the hardware text into
 * its type.
 */
#include "app/ViewSettings.h"

#include "platform/Settings.h"

namespace zeb {

HardwareType ParseHardwareType(const QString& text) {
    // The match is exact, case included: "modem" ends as None, as an empty text does.
    if (text == u"MODEM")
        return HardwareType::Modem;
    if (text == u"ZEB" || text == u"ZEBUNIT")
        return HardwareType::Zeb;
    if (text == u"ROCHELLE")
        return HardwareType::Rochelle;
    return HardwareType::None;
}

ViewSettings ViewSettings::Read(const CSettings& settings) {
    return {
        .startupView = settings.Get(setting::StartupView),
        .countryCode = settings.Get(setting::Country),
        .colorScheme = settings.Get(setting::Scheme),
        .hardware = ParseHardwareType(settings.Get(setting::Hardware)),
    };
}

} // namespace zeb
