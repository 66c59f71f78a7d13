#pragma once

#include "telephony/HardwareType.h"

#include <QString>

namespace zeb {

class CSettings;

/// [Hardware] type as the form takes it: a text that names no hardware counts as "NONE".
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
