/*
 * Edits a copy of a phone range and gives it back only after OK. The position in the field box
 * doubles as the value of `PhoneRangeField`, and `PhoneRangeOf` has the last word on whether the
 * two bounds are accepted.
 */
#include "lists/PhoneBookFilterDlg.h"

#include "lists/FilterRules.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

namespace zeb {

// The choices must stay in the order of `PhoneRangeField`, since positions are cast to it and
// back.
CPhoneBookFilterDlg::CPhoneBookFilterDlg(Platform& platform, const PhoneRange& range)
    : CDialog(platform, "Phone Book List Filters"),
      m_field(Choice({"None", "First Name", "Last Name", "Company Name", "Home Phone", "Company Phone", "Fax",
                      "Mobile", "Email", "Category"},
                     static_cast<int>(range.field))),
      m_from(new CLineEdit(50, range.from)),
      m_to(new CLineEdit(50, range.to)),
      m_range(range) {
    m_from->setMinimumWidth(Scaled(220));
    m_field->setMaxVisibleItems(m_field->count());
    setLayout(
        Column{Group{"Select Phone Book Record Range",
                     Grid{{"Filter F&ield:", m_field}, {"Filter &From:", m_from}, {"Filter &To:", m_to}}},
               Buttons{Ok(), Cancel(), Help(HelpTopic::PhoneBook)}});
    // `activated` comes only from a choice by the user, so the first state is set by hand.
    OnFieldChosen(m_field->currentIndex());
    connect(m_field, &QComboBox::activated, this, [this](int field) {
        // `activated` also comes when the same field is picked again; the bounds are kept then.
        // For another field they are cleared, as they were typed for the old one.
        if (field != static_cast<int>(m_range.field)) {
            m_from->clear();
            m_to->clear();
        }
        m_range.field = static_cast<PhoneRangeField>(field);
        OnFieldChosen(field);
    });
}

// Position 0 is "None", which takes no bounds.
void CPhoneBookFilterDlg::OnFieldChosen(int field) {
    m_from->setEnabled(field > 0);
    m_to->setEnabled(field > 0);
}

// Each refusal returns before `accept`, so the dialog stays open with what was typed.
void CPhoneBookFilterDlg::OnOK() {
    if (!CanStore({m_from, m_to}))
        return;
    const auto range =
        PhoneRangeOf({static_cast<PhoneRangeField>(m_field->currentIndex()), m_from->text(), m_to->text()});
    if (!range) {
        Refuse(range.error().text, m_from, range.error().caption);
        return;
    }
    m_range = *range;
    accept();
}

std::optional<PhoneRange> EditPhoneListFilter(Platform& platform, const PhoneRange& range) {
    CPhoneBookFilterDlg dialog(platform, range);
    return dialog.DoModal() ? std::optional(dialog.Range()) : std::nullopt;
}

} // namespace zeb
