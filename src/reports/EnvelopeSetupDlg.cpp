/*
 * Edits the return address kept in the settings and picks the address to use for envelopes made
 * from the phone book. Two free functions convert between the stored form and the edited text, and
 * the single-envelope dialog uses them as well. Only the return address is stored here; the caller
 * has to read BusinessAddress() after the dialog closes.
 */
#include "reports/EnvelopeSetupDlg.h"

#include "platform/Platform.h"
#include "reports/Envelopes.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

QString ReturnAddress(const Platform& platform) {
    return ReadAddress(platform.settings.Get(setting::FromAddress));
}

bool StoreReturnAddress(Platform& platform, const QString& text) {
    return platform.settings.Set(setting::FromAddress, StoredAddress(text));
}

CEnvelopeSetupDlg::CEnvelopeSetupDlg(Platform& platform, bool businessAddress)
    : CDialog(platform, "Print Envelope Setup"),
      m_returnAddress(Named("Return Address", new CTextEdit(ReturnAddressLength, ReturnAddress(platform)))),
      m_address(new CRadioGroup({"Use Home &Address", "Use &Business Address"}, businessAddress ? 1 : 0)) {
    setLayout(Column{Group{"Return  Address", m_returnAddress}, Group{"Delivery Address", m_address},
                     Buttons{Ok(), Help(HelpTopic::EnvelopeSetup), Cancel()}});
}

// Position 1 is the business button, matching the 1 that the constructor passes for it.
bool CEnvelopeSetupDlg::BusinessAddress() const {
    return m_address->Current() == 1;
}

void CEnvelopeSetupDlg::OnOK() {
    if (!CanStore({m_returnAddress}))
        return;
    // A setting that cannot be written holds until the program ends, and the user has been told.
    (void)StoreReturnAddress(m_platform, m_returnAddress->Text());
    accept();
}

} // namespace zeb
