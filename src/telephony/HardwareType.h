#pragma once

#include <QString>

#include <optional>

namespace zeb {

/// The telephony hardware on the port; the values are those stored and compared elsewhere.
enum class HardwareType {
    Modem = 0, ///< A caller-ID modem: rings and caller ID arrive as text lines, dialling by "ATDT".
    Zeb = 1,   ///< The maker's unit: ring and hook on the status lines, text blocks, dialling on RTS and DTR.
    Rochelle = 2, ///< The plug: ring and hook on the status lines, text blocks, no dialling.
    None = 3,     ///< No hardware: the port stays closed, calls are entered and dialled by hand.
};

/// "MODEM", "ZEB", "ROCHELLE" and "NONE" as stored in [Hardware] type. "ZEBUNIT" is the maker's unit too.
/// Any other text gives nothing.
[[nodiscard]] std::optional<HardwareType> HardwareFromText(const QString& text);

/// The text that [Hardware] type stores for `type`.
[[nodiscard]] QString HardwareText(HardwareType type);

/// What the hardware dialog lists, in the order of the values.
[[nodiscard]] QString HardwareName(HardwareType type);

/// 2400 for a modem, 1200 for the two units, 0 when the port is not opened.
[[nodiscard]] int BaudRate(HardwareType type);

/// The two units that report ring and hook on the status lines.
[[nodiscard]] inline bool IsCallerIdUnit(HardwareType type) {
    return type == HardwareType::Zeb || type == HardwareType::Rochelle;
}

/// How the call windows read a stored [Hardware] type: "ZEB", "ZEBUNIT" and "ROCHELLE" are units.
[[nodiscard]] bool IsCallerIdUnitText(const QString& text);

} // namespace zeb
