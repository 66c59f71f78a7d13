/*
 * Offers the lists of one contact and a period, and emits Requested for View or Print while
 * staying open. ProfileTitle builds a name line from a contact's names and business.
 */
#include "reports/PrintProfileDlg.h"

#include "platform/Platform.h"
#include "reports/PeriodPanel.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

// The limit covers the whole title: "Profile for " takes 12 of the 80 characters, which leaves 68
// for the contact.
constexpr int LongestTitle = 80;

QString ProfileTitle(const QString& firstName, const QString& lastName, const QString& business) {
    // Without this test, two empty names would still give a single space, and Join would treat
    // that as a name to put before the business.
    const QString name = firstName.isEmpty() && lastName.isEmpty() ? QString() : firstName + " " + lastName;
    return Join(name, " - ", business);
}

CPrintProfileDlg::CPrintProfileDlg(Platform& platform, const QString& contact,
                                   const ProfileReportChoices& choices)
    : CDialog(platform, ("Profile for " + contact).left(LongestTitle)),
      m_list(new CRadioGroup({"Phone Calls", "ToDo", "Appointments"}, static_cast<int>(choices.list))),
      m_period(new CPeriodPanel(platform.clock, PeriodTexts)) {
    m_period->Set(choices.period, choices.days);
    setLayout(Column{Row{Group{" Select Print Info ", m_list}, Group{" Select Print Period ", m_period}},
                     Buttons{Button("&View", [this] { emit Requested(Output::Screen); }),
                             Button("&Print", [this] { emit Requested(Output::Printer); }), Ok("&Exit"),
                             Help(HelpTopic::ProfileReport)}});
}

ProfileReportChoices CPrintProfileDlg::Choices() const {
    // The button index is cast to ProfileList, so the captions must keep its order.
    return {ProfileList(m_list->Current()), m_period->GetPeriod(), m_period->GetDays()};
}

} // namespace zeb
