#pragma once

#include "telephony/SpeedDialFile.h"
#include "widgets/Dialog.h"

#include <array>

class QGridLayout;
class QLabel;

namespace zeb {

class CLineEdit;

/// The 27 buttons of the speed dialer, nine rows of three, each calling `pressed` with its index.
[[nodiscard]] QGridLayout* SpeedButtons(std::array<QPushButton*, SpeedDialButtons>& buttons,
                                        const std::function<void(int)>& pressed);

/// Shows `alias` on a speed button; a screen reader says it after the button's number.
void ShowAlias(QPushButton& button, const QString& alias);

/// Edits the speed dialer's entries. It ends accepted through "Save", with `Entries` to store.
class CSpeedDialConfigDlg : public CDialog {
    Q_OBJECT

public:
    CSpeedDialConfigDlg(Platform& platform, const CSpeedDialEntries& entries);

    [[nodiscard]] const CSpeedDialEntries& Entries() const { return m_entries; }

private:
    void OnButton(int index);
    void OnEntryOk();
    void OnEntryCancel();
    void Load(int index);
    void ShowEditor(bool shown);
    bool Refused(const QString& text, QWidget* field);

    CSpeedDialEntries m_entries;
    int m_editing = -1;
    std::array<QPushButton*, SpeedDialButtons> m_buttons{};
    CLineEdit* m_alias;
    CLineEdit* m_prefix;
    CLineEdit* m_number;
    CLineEdit* m_suffix;
    QWidget* m_editor;
    QLabel* m_logo;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

} // namespace zeb
