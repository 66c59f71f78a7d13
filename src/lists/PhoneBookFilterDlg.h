#pragma once

#include "tablelayer/Queries.h"
#include "widgets/Dialog.h"

#include <optional>

class QComboBox;

namespace zeb {

class CLineEdit;

/// Limits the phone book to the entries whose field lies between two texts.
class CPhoneBookFilterDlg final : public CDialog {
    Q_OBJECT

public:
    CPhoneBookFilterDlg(Platform& platform, const PhoneRange& range);

    /// The range accepted by OK, its bounds upper-cased.
    [[nodiscard]] const PhoneRange& Range() const { return m_range; }

protected:
    void OnOK() override;

private:
    void OnFieldChosen(int field);

    QComboBox* m_field;
    CLineEdit* m_from;
    CLineEdit* m_to;
    PhoneRange m_range;
};

/// The range chosen; nothing after Cancel.
[[nodiscard]] std::optional<PhoneRange> EditPhoneListFilter(Platform& platform, const PhoneRange& range);

} // namespace zeb
