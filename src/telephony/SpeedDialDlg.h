#pragma once

#include "telephony/SpeedDialFile.h"
#include "widgets/Dialog.h"

#include <array>
#include <optional>

namespace zeb {

/// The pad of 27 speed-dial buttons. It holds "speed.dat" while it is open, and ends accepted when a
/// configured button is pressed.
class CSpeedDialDlg : public CDialog {
    Q_OBJECT

public:
    explicit CSpeedDialDlg(Platform& platform, CFileSystem& files = RealFileSystem());

    /// After it was accepted: the entry of the button pressed. Its `DialString` is what is dialled.
    [[nodiscard]] const SpeedDialEntry& Chosen() const { return m_chosen; }

    void done(int result) override;

private:
    void Open(CFileSystem& files);
    void OnButton(int index);
    void OnConfig();
    void ShowCaptions();

    std::optional<CSpeedDialFile> m_file;
    bool m_creationFailed = false;
    CSpeedDialEntries m_entries;
    SpeedDialEntry m_chosen;
    std::array<QPushButton*, SpeedDialButtons> m_buttons{};
};

} // namespace zeb
