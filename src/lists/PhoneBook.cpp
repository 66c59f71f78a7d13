/*
 * Keeps the order and the range of the phone book and turns every change of them into a full
 * refill. The sort and filter dialogs only replace `m_order` or `m_range` when they are accepted,
 * then call `Fill`, which hands the rows to the base class and announces the order. Deleting goes
 * through `m_deleter`, which can be exchanged, and ends by dropping the row and naming the contact
 * that is gone.
 */
#include "lists/PhoneBook.h"

#include "lists/ListFill.h"
#include "lists/PhoneBookFilterDlg.h"
#include "lists/RecordMatcher.h"
#include "lists/SortDlg.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"

namespace zeb {

CPhoneBook::CPhoneBook(CMeroDoc& document, Platform& platform, CPhoneListView& view)
    : CRecordList(document, platform, view),
      m_deleter([&document](RecordNumber number) { return document.DeletePhoneRecord(number); }) {}

// The view learns the order of the names before the rows arrive, and listeners hear of the order
// once the rows are in place.
void CPhoneBook::Fill() {
    const CWaitCursor wait;
    View().SetFirstNameFirst(m_order == PhoneOrder::FirstName);
    SetRows(PhoneListRows(m_document, m_order, m_range));
    emit OrderChanged(m_order);
}

bool CPhoneBook::OnSort() {
    const std::optional<PhoneOrder> order = ChoosePhoneOrder(m_platform, m_order);
    if (!order)
        return false;
    m_order = *order;
    Fill();
    return true;
}

bool CPhoneBook::OnListFilters() {
    const std::optional<PhoneRange> range = EditPhoneListFilter(m_platform, m_range);
    if (!range)
        return false;
    m_range = *range;
    Fill();
    return true;
}

void CPhoneBook::JumpToIndexLetter(const QString& letter) {
    const std::optional<RecordNumber> target = IndexJumpTarget(m_document, m_order, m_range, letter);
    if (!target)
        return;
    // A target that is not among the rows leads to the last one: row 119 of 120, or -1 when the
    // list is empty.
    const int found = View().Model().RowOf(*target);
    const int row = found >= 0 ? found : Count() - 1;
    View().ScrollToTop(row);
    View().SetCurrent(row);
}

void CPhoneBook::RefillAndSelect(RecordNumber number) {
    // Both are read before `Fill`, which moves the selection to the first row.
    const int row = Current();
    const int top = View().TopRow();
    Fill();
    // If the record is not listed, the old row number is kept while it exists. Row 7 stays 7 among
    // 8 rows, but among 7 it becomes 0.
    if (!SelectRecord(number))
        View().SetCurrent(row < Count() ? row : 0);
    // An entry saved in place stays where the user saw it.
    if (Current() == row && row >= 0)
        View().ScrollToTop(top);
}

bool CPhoneBook::DeleteSelectedPhoneRecord() {
    const RecordNumber number = CurrentNumber();
    const std::optional<PhoneRecord> entry =
        number == NoRecord ? std::nullopt : m_document.ReadPhoneRecord(number);
    // Without a readable selected entry no question is asked.
    if (!entry || !m_platform.messages.Ask(DeletePhoneQuestion(*entry)))
        return false;
    // Taken from the copy read before the delete, so the signal can still name the contact.
    const QString key = ContactKey(*entry);
    const CWaitCursor wait;
    if (!m_deleter(number))
        return false;
    // Does nothing if the row has already gone by way of the document's own signal.
    ForgetRecord(number);
    if (key != NoContactKey)
        emit ContactDeleted(key);
    return true;
}

std::optional<SearchRequest> CPhoneBook::AskSearch(const SearchRequest& last) {
    return AskPhoneSearch(m_platform, last);
}

std::vector<bool> CPhoneBook::Matching(const RecordNumbers& numbers, const SearchRequest& request) {
    return CRecordMatcher(m_document.DataFile(), false, request.field, request.text).Matching(numbers);
}

QString DeletePhoneQuestion(const PhoneRecord& entry) {
    const QString start = "Delete Phone Book record '";
    if (!entry.firstName.isEmpty() || !entry.lastName.isEmpty())
        return start + entry.firstName + ' ' + entry.lastName + "' ?";
    // The first text that is not empty names the entry: with no names and no business, the home
    // phone is shown.
    for (const QString* text : {&entry.business, &entry.homePhone, &entry.busPhone}) {
        if (!text->isEmpty())
            return start + *text + "' ?";
    }
    return "Delete current selected Phone Book record ?";
}

} // namespace zeb
