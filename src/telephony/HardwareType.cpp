#include "telephony/HardwareType.h"

#include <array>

namespace zeb {
namespace {

struct HardwareInfo {
    const char* text;
    const char* name;
    int baud;
};

constexpr std::array<HardwareInfo, 4> Hardwares{{
    {"MODEM", "Modem", 2400},
    {"ZEB", "ZEB Call Monitor", 1200},
    {"ROCHELLE", "Rochelle ANI-232 Caller ID Plug", 1200},
    {"NONE", "None", 0},
}};

const HardwareInfo& InfoOf(HardwareType type) {
    return Hardwares.at(static_cast<std::size_t>(type));
}

} // namespace

std::optional<HardwareType> HardwareFromText(const QString& text) {
    if (text == u"ZEBUNIT")
        return HardwareType::Zeb;
    for (std::size_t i = 0; i < Hardwares.size(); ++i) {
        if (text == QLatin1String(Hardwares[i].text))
            return static_cast<HardwareType>(i);
    }
    return std::nullopt;
}

QString HardwareText(HardwareType type) {
    return QString::fromLatin1(InfoOf(type).text);
}

QString HardwareName(HardwareType type) {
    return QString::fromLatin1(InfoOf(type).name);
}

int BaudRate(HardwareType type) {
    return InfoOf(type).baud;
}

bool IsCallerIdUnitText(const QString& text) {
    return text == u"ZEB" || text == u"ZEBUNIT" || text == u"ROCHELLE";
}

} // namespace zeb
