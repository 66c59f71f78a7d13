/*
 * Shows a dialog of radio buttons for a list's sort order and turns the checked button into an
 * enum value. The derived dialogs supply title, captions and help topic; the Choose functions run
 * them modally and return nothing after Cancel. Captions have to stand in the order of the
 * CallOrder or PhoneOrder enumerators, because the button index is cast to and from them
 * unchanged.
 */
#include "lists/SortDlg.h"

#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

CSortDlg::CSortDlg(Platform& platform, const QString& title, const QStringList& orders, int current,
                   HelpTopic topic)
    : CDialog(platform, title), m_order(new CRadioGroup(orders, current)) {
    setLayout(Column{Group{" Sort By ", m_order}, Buttons{Ok(), Cancel(), Help(topic)}});
    // Focus starts on the current order; an index without a button leaves the focus alone.
    if (QAbstractButton* checked = m_order->At(current))
        checked->setFocus();
}

int CSortDlg::SortOrder() const {
    return m_order->Current();
}

CSortCallLogDlg::CSortCallLogDlg(Platform& platform, CallOrder current)
    : CSortDlg(platform, "Sort Call Log List",
               {"&First Name", "&Last Name", "Co&mpany Name", "&Phone Number", "C&ategory", "&Date && Time",
                "D&uration"},
               static_cast<int>(current), HelpTopic::CallLog) {}

CSortPhoneBookDlg::CSortPhoneBookDlg(Platform& platform, PhoneOrder current)
    : CSortDlg(platform, "Sort Phone Book List",
               {"&First Name", "&Last Name", "Co&mpany Name", "Hom&e Phone", "Company &Phone", "C&ategory"},
               static_cast<int>(current), HelpTopic::PhoneBook) {}

std::optional<CallOrder> ChooseCallOrder(Platform& platform, CallOrder current) {
    CSortCallLogDlg dialog(platform, current);
    // A negative index means no choice and must not reach the cast below.
    if (!dialog.DoModal() || dialog.SortOrder() < 0)
        return std::nullopt;
    return static_cast<CallOrder>(dialog.SortOrder());
}

std::optional<PhoneOrder> ChoosePhoneOrder(Platform& platform, PhoneOrder current) {
    CSortPhoneBookDlg dialog(platform, current);
    if (!dialog.DoModal() || dialog.SortOrder() < 0)
        return std::nullopt;
    return static_cast<PhoneOrder>(dialog.SortOrder());
}

} // namespace zeb
