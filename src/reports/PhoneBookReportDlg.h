#pragma once

#include "reports/ReportChoices.h"
#include "widgets/Dialog.h"

class QComboBox;

namespace zeb {

class CLineEdit;
class CRadioGroup;

/// The phone-book report: a variant or envelopes, an order and a range of entries. For envelopes, View
/// and Print first ask for the return address and the kind of address.
class CPhoneBookReportDlg : public CDialog {
    Q_OBJECT

public:
    CPhoneBookReportDlg(Platform& platform, const PhoneBookReportChoices& choices);

    [[nodiscard]] PhoneBookReportChoices Choices() const;

signals:
    void Requested(zeb::Output output);

private:
    void OnRequest(Output output);

    CRadioGroup* m_kind;
    CRadioGroup* m_sort;
    QComboBox* m_rangeField;
    CLineEdit* m_from;
    CLineEdit* m_to;
    bool m_businessAddress = false;
};

} // namespace zeb
