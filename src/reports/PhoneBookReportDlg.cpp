/*
 * Collects the kind, order and range of a phone-book report and emits Requested for View or Print.
 * For envelopes, OnRequest first runs the envelope set-up and stores its address kind, so that a
 * receiver calling Choices during the signal gets the new value.
 */
#include "reports/PhoneBookReportDlg.h"

#include "platform/Platform.h"
#include "reports/EnvelopeSetupDlg.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

constexpr int BoundLength = 50;

// The address kind in `choices` is not taken over: m_businessAddress starts as false.
CPhoneBookReportDlg::CPhoneBookReportDlg(Platform& platform, const PhoneBookReportChoices& choices)
    : CDialog(platform, "Phone Book Report"),
      m_kind(new CRadioGroup({"Summary", "Medium", "Details", "Envelope"}, choices.kind)),
      m_sort(new CRadioGroup(
          {"First Name", "Last Name", "Company Name", "Home Phone", "Company Phone", "Category"},
          static_cast<int>(choices.sort), 2)),
      m_rangeField(Choice({"None", "First Name", "Last Name", "Company Name", "Home Phone", "Company Phone",
                           "Fax", "Mobile", "Email", "Category"},
                          static_cast<int>(choices.range.field))),
      m_from(new CLineEdit(BoundLength, choices.range.from)),
      m_to(new CLineEdit(BoundLength, choices.range.to)) {
    setLayout(
        Column{Row{Group{"Report Type", m_kind}, Group{"Sort By", m_sort}},
               Group{"Select Range", Grid{{"F&ield:", m_rangeField}, {"&From:", m_from}, {"&To:", m_to}}},
               Buttons{Button("&View", [this] { OnRequest(Output::Screen); }),
                       Button("&Print", [this] { OnRequest(Output::Printer); }), Ok("&Exit"),
                       Help(HelpTopic::PhoneBookReport)}});
}

// The indexes are cast to enums, so the captions of the sort buttons and of the range list must
// keep the order of PhoneOrder and PhoneRangeField.
PhoneBookReportChoices CPhoneBookReportDlg::Choices() const {
    return {m_kind->Current(),
            PhoneOrder(m_sort->Current()),
            {PhoneRangeField(m_rangeField->currentIndex()), m_from->text(), m_to->text()},
            m_businessAddress};
}

void CPhoneBookReportDlg::OnRequest(Output output) {
    if (m_kind->Current() == PhoneBookReportChoices::Envelopes) {
        // Cancelling the set-up ends the request: no signal is emitted and the earlier address
        // kind stays.
        CEnvelopeSetupDlg setup(m_platform, m_businessAddress);
        if (!setup.DoModal())
            return;
        m_businessAddress = setup.BusinessAddress();
    }
    emit Requested(output);
}

} // namespace zeb
