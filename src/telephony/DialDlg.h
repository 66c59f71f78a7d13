#pragma once

#include "telephony/DialRules.h"
#include "widgets/Dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace zeb {

class CLineEdit;

/// The numbers of the contact to call, and the one offered first.
struct DialRequest {
    QString homePhone;
    QString mobilePhone;
    QString faxPhone;
    QString businessPhone;
    int defaultPhone = -1; ///< 0 home, 1 mobile, 2 fax, anything else business.
};

/// Dial > Make Call: builds the text to dial from a contact's number and the dialling rules of the
/// settings, which the user can change and save.
class CDialDlg : public CDialog {
    Q_OBJECT

public:
    CDialDlg(Platform& platform, const DialRequest& request);

    /// After "Dial": the number chosen or typed.
    [[nodiscard]] QString Number() const { return NumberPart(m_numberChoice->currentText()); }
    /// After "Dial": what is dialled, without blanks, parentheses and dashes.
    [[nodiscard]] QString DialString() const;
    /// Whether the dialling string holds more than the prefix, the access codes and the suffix that the
    /// rules put around a number.
    [[nodiscard]] bool HasNumber() const;
    /// Whatever the end: the own area code as the user left it.
    [[nodiscard]] QString AreaCode() const;

    /// The line was taken off the hook, or put back on it.
    void SetDialEnabled(bool enabled);

private:
    [[nodiscard]] QLayout* NumberGroup();
    [[nodiscard]] QLayout* RulesGroup();
    void Connect();
    void ReadSettings();
    void OnSave();

    [[nodiscard]] DialRules Rules() const;
    [[nodiscard]] CallType Type() const;
    void SetType(CallType type);
    void Show(const QString& dialString);
    void EnableCountry(bool enabled);

    void AutomaticRebuild();
    void TypeRebuild();
    void LocalRebuild();
    void LongDistanceRebuild();
    void InternationalRebuild();

    QComboBox* m_numberChoice;
    CLineEdit* m_areaCode;
    QCheckBox* m_usePrefix;
    CLineEdit* m_prefixInput;
    QCheckBox* m_useSuffix;
    CLineEdit* m_suffixInput;
    CLineEdit* m_longDistanceInput;
    CLineEdit* m_overseasInput;
    QButtonGroup* m_callType;
    QCheckBox* m_addCountryCode;
    QComboBox* m_countryText;
    CLineEdit* m_dialString;
    QPushButton* m_dial;
};

} // namespace zeb
