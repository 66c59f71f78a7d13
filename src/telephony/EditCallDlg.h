#pragma once

#include "tablelayer/Records.h"
#include "widgets/Dialog.h"

#include <array>
#include <functional>

class QCheckBox;

namespace zeb {

class CLineEdit;
class CValueLabel;
class CTextEdit;

/// Edits a call of the log: its length, notes, Answered and Call Back. The caller stores `Call` after
/// any end but Cancel, and deletes the call instead when `DeleteRequested`.
class CEditCallDlg : public CDialog {
    Q_OBJECT

public:
    CEditCallDlg(Platform& platform, const CallRecord& call);

    /// The call as edited: the flags' texts are "Y" or "N", INCALL "I" or "O".
    [[nodiscard]] CallRecord Call() const;
    [[nodiscard]] bool DeleteRequested() const { return m_deleteRequested; }

    /// What "Add to Phone Book" does: it adds or edits the call's entry, and then calls `SetNewNumber`.
    /// Without one the button is disabled.
    void SetPhoneBookHandler(std::function<void(CEditCallDlg&)> handler);
    /// The call's contact is in the phone book, or not.
    void SetNewNumber(bool newNumber);
    /// The call's contact as the phone book has it now, after "Add to Phone Book" stored it.
    void SetContact(const Contact& contact);

private:
    void OnOK() override;
    void OnDelete();
    [[nodiscard]] QLayout* RecordGroup();
    [[nodiscard]] QLayout* CallGroup();

    CallRecord m_call;
    bool m_deleteRequested = false;
    std::function<void(CEditCallDlg&)> m_phoneBook;
    CLineEdit* m_duration;
    CTextEdit* m_notes;
    QCheckBox* m_answered;
    QCheckBox* m_callBack;
    QCheckBox* m_newNumber;
    QPushButton* m_phoneBookButton;
    std::array<CValueLabel*, 8> m_recordValues{}; ///< Name, company, position, category and the four phones.
};

} // namespace zeb
