#pragma once

#include "reports/ReportChoices.h"
#include "tablelayer/Records.h"
#include "widgets/Dialog.h"

namespace zeb {

class CRadioGroup;
class CTextEdit;

/// One envelope for one contact. The addresses can be edited; the address buttons put the contact's home
/// or business address back. View and Print ask for the envelope and leave the dialog open; Exit stores
/// the return address, Escape does not.
class CEnvelopeDlg : public CDialog {
    Q_OBJECT

public:
    CEnvelopeDlg(Platform& platform, const Contact& contact);

    [[nodiscard]] QString Delivery() const;
    [[nodiscard]] QString Return() const;

signals:
    void Requested(zeb::Output output);

protected:
    void OnOK() override;

private:
    void OnAddress(int choice);

    QString m_home;
    QString m_business;
    CTextEdit* m_returnAddress;
    CTextEdit* m_delivery;
    CRadioGroup* m_address;
};

} // namespace zeb
