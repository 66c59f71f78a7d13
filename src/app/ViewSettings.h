#pragma once

#include <QString>

namespace zeb {

class CSettings;

/// The telephony hardware of [Hardware] type.
enum class HardwareType { Modem = 0, Zeb = 1, Rochelle = 2, None = 3 };

/// "MODEM", "ZEB" (also as the older "ZEBUNIT"), "ROCHELLE"; anything else, as the default, "NONE".
/// The comparison is exact: "modem" is not a modem.
[[nodiscard]] HardwareType ParseHardwareType(const QString& text);

/// The settings of the main form that are read once, when it is made.
struct ViewSettings {
    /// What the form starts in: 0 the detailed phone book, 1 the detailed call log, 2 the daily
    /// calendar. A negative code (an empty value) counts as 1, one above 2 as 2.
    int startupView = 2;
    int countryCode = 0;
    int colorScheme = 0;
    HardwareType hardware = HardwareType::None;

    [[nodiscard]] static ViewSettings Read(const CSettings& settings);
};

} // namespace zeb
