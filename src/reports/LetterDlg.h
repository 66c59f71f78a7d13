#pragma once

#include "widgets/Dialog.h"

namespace zeb {

class CLineEdit;
class CRadioGroup;

/// What File > Letter remembers between openings.
struct LetterChoices {
    bool businessAddress = false;
    QString document;
    bool isExisting = false; ///< Edit `document`, rather than write a new letter.
};

/// A new letter, with the contact's personal or business address for its head, or an existing document.
class CLetterDlg : public CDialog {
    Q_OBJECT

public:
    CLetterDlg(Platform& platform, const LetterChoices& choices);

    [[nodiscard]] LetterChoices Choices() const;

protected:
    void OnOK() override;

private:
    void OnKind();
    void OnFile();

    CRadioGroup* m_address;
    CLineEdit* m_document;
    QPushButton* m_file;
    CRadioGroup* m_kind;
};

} // namespace zeb
