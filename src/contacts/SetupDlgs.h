#pragma once

#include "widgets/Dialog.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace zeb {

class CLineEdit;
class CRadioGroup;

/// The names of the colour schemes that a display of `displayColors` colours can show, in list order.
[[nodiscard]] QStringList SchemeNames(long long displayColors);

/// Setup > Preferences. It reads the settings when it opens and writes them all on OK.
class CPreferencesDlg : public CDialog {
    Q_OBJECT

public:
    CPreferencesDlg(Platform& platform, long long displayColors);

private:
    void OnOK() override;
    void OnBrowseWordProcessor();

    QCheckBox* m_incoming;
    QCheckBox* m_outgoing;
    QCheckBox* m_unknownOutgoing;
    QCheckBox* m_automatic;
    QCheckBox* m_rollover;
    QCheckBox* m_reportColor;
    CLineEdit* m_wordProcessor;
    QComboBox* m_scheme;
    CRadioGroup* m_country;
    CRadioGroup* m_startup;
};

/// Setup > User Defined Fields: the captions of the three user fields.
class CUserFieldsDlg : public CDialog {
    Q_OBJECT

public:
    explicit CUserFieldsDlg(Platform& platform);

private:
    void OnOK() override;

    std::array<CLineEdit*, 3> m_captions{};
};

/// The notes of an entry or a call, to read only.
class CViewNotesDlg : public CDialog {
    Q_OBJECT

public:
    CViewNotesDlg(Platform& platform, const QString& notes);
};

} // namespace zeb
