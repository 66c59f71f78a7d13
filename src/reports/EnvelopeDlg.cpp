/*
 * Lets the user edit the return and delivery addresses of one envelope and asks for it to be shown
 * or printed. Both address blocks of the contact are made once, at the start, and the address
 * buttons copy one of them into the delivery field. The receiver of Requested reads the texts as
 * they then stand through Delivery() and Return().
 */
#include "reports/EnvelopeDlg.h"

#include "platform/Platform.h"
#include "reports/AddressBlocks.h"
#include "reports/EnvelopeSetupDlg.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

constexpr int DeliveryLength = 400;

// m_home is used to fill the delivery field, so it must stay declared before m_delivery: members
// are initialised in the order of their declaration.
CEnvelopeDlg::CEnvelopeDlg(Platform& platform, const Contact& contact)
    : CDialog(platform, "Print Envelope"),
      m_home(HomeBlock(contact)),
      m_business(BusinessBlock(contact)),
      m_returnAddress(new CTextEdit(ReturnAddressLength, ReturnAddress(platform))),
      m_delivery(Named("Delivery Address", new CTextEdit(DeliveryLength, m_home))),
      m_address(new CRadioGroup({"Use Home &Address", "Use &Business Address"})) {
    m_returnAddress->SetVisibleLines(4);
    m_delivery->SetVisibleLines(6);
    setLayout(Column{
        Row{Group{"Return Address", m_returnAddress},
            Group{"Delivery Address", Column{m_delivery, m_address}}},
        Note("When you Select Print option, you will be asked to select your printer options, you should "
             "select the type of evelope you are using. Select Portrait or Lanscape mode depending on the "
             "loading orientation of the envelope."),
        Buttons{Button("&View", [this] { emit Requested(Output::Screen); }),
                Button("&Print", [this] { emit Requested(Output::Printer); }), Help(HelpTopic::Envelope),
                Ok("&Exit")}});
    connect(m_address, &CRadioGroup::Chosen, this, &CEnvelopeDlg::OnAddress);
}

QString CEnvelopeDlg::Delivery() const {
    return m_delivery->Text();
}

QString CEnvelopeDlg::Return() const {
    return m_returnAddress->Text();
}

// Only this way out stores the return address. The dialog stays open when the text cannot be
// stored, but closes even if writing the setting fails.
void CEnvelopeDlg::OnOK() {
    if (!CanStore({m_returnAddress}))
        return;
    (void)StoreReturnAddress(m_platform, Return());
    accept();
}

void CEnvelopeDlg::OnAddress(int choice) {
    // Replaces the whole text, so anything the user changed in the delivery address is lost.
    m_delivery->SetText(choice == 1 ? m_business : m_home);
}

} // namespace zeb
