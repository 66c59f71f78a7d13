/*
 * Asks for a text and a field to search in, starting from an earlier request. The two derived
 * dialogs supply only the title, the field list and the help topic. `OnOK` accepts the dialog only
 * when the text passes its checks; the two functions then read `Request` while the dialog still
 * exists, and return `nullopt` if it was not accepted.
 */
#include "lists/SearchDlg.h"

#include "lists/FindRules.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

namespace zeb {

// A field position outside the list is clamped into it: with 5 fields, 12 becomes 4. `fields` must
// not be empty, as the upper bound of the clamp would then lie below the lower one.
CSearchDlg::CSearchDlg(Platform& platform, const QString& title, const QStringList& fields,
                       const SearchRequest& request, HelpTopic topic)
    : CDialog(platform, title),
      m_text(new CLineEdit(100, request.text)),
      m_field(Choice(fields, std::clamp(request.field, 0, static_cast<int>(fields.size()) - 1))) {
    m_field->setMaxVisibleItems(static_cast<int>(fields.size()));
    m_text->setMinimumWidth(Scaled(260));
    setLayout(Column{Grid{{"&Search For:", m_text}, {"&In Field:", m_field}},
                     Buttons{Ok(), Cancel(), Help(topic)}});
    m_text->selectAll();
    m_text->setFocus();
}

SearchRequest CSearchDlg::Request() const {
    return {m_field->currentIndex(), m_text->text()};
}

void CSearchDlg::OnOK() {
    // Only a text without a single character is refused here; one of blanks goes on to `CanStore`.
    if (m_text->text().isEmpty()) {
        Refuse("You must enter data you want to search.", m_text, windowTitle());
    } else if (CanStore({m_text})) {
        accept();
    }
}

CSearchPhoneBookDlg::CSearchPhoneBookDlg(Platform& platform, const SearchRequest& request)
    : CSearchDlg(platform, "Search Phone Book", PhoneSearchFields(), request, HelpTopic::PhoneBook) {}

CSearchCallLogDlg::CSearchCallLogDlg(Platform& platform, const SearchRequest& request)
    : CSearchDlg(platform, "Search Call Log", CallSearchFields(), request, HelpTopic::CallLog) {}

std::optional<SearchRequest> AskPhoneSearch(Platform& platform, const SearchRequest& request) {
    CSearchPhoneBookDlg dialog(platform, request);
    return dialog.DoModal() ? std::optional(dialog.Request()) : std::nullopt;
}

std::optional<SearchRequest> AskCallSearch(Platform& platform, const SearchRequest& request) {
    CSearchCallLogDlg dialog(platform, request);
    return dialog.DoModal() ? std::optional(dialog.Request()) : std::nullopt;
}

} // namespace zeb
