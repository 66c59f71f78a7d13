/*
 * Gathers the system's clock, port, sound, launcher and settings into one `Platform` of
 * references, bound last.
 */
#include "platform/Platform.h"

#include "platform/Folders.h"

namespace zeb {

CSystemPlatform::CSystemPlatform(CMessageBoxes& messages)
    : m_settings(SettingsFile(), messages), m_platform{m_clock,    *m_port,  *m_sound,
                                                       m_launcher, messages, m_settings} {}

} // namespace zeb
