#pragma once

#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/MessageBoxes.h"
#include "platform/SerialPort.h"
#include "platform/Settings.h"
#include "platform/Sound.h"

namespace zeb {

/// Everything outside the program, as the program sees it. Tests hand in doubles.
struct Platform {
    CClock& clock;
    CSerialPort& port;
    CSound& sound;
    CLauncher& launcher;
    CMessageBoxes& messages;
    CSettings& settings;
};

/// The real machine.
class CSystemPlatform {
public:
    explicit CSystemPlatform(CMessageBoxes& messages);

    [[nodiscard]] Platform& Get() { return m_platform; }

private:
    CSystemClock m_clock;
    std::unique_ptr<CSerialPort> m_port = MakeSystemSerialPort();
    std::unique_ptr<CSound> m_sound = MakeSystemSound();
    CSystemLauncher m_launcher;
    CSettings m_settings;
    Platform m_platform;
};

} // namespace zeb
