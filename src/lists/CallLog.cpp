/*
 * Fills the call-log list from the table by three settings held here: the order, the filter and
 * the day. Sorting, filtering and choosing a day each store the new setting first and then call
 * `Fill`, which reads all three. Deleting a call does not refill: it hands the number to
 * `ForgetRecord` once the table has let the call go.
 */
#include "lists/CallLog.h"

#include "lists/CallLogFilterDlg.h"
#include "lists/ListFill.h"
#include "lists/RecordMatcher.h"
#include "lists/SortDlg.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"

namespace zeb {

CCallLog::CCallLog(CMeroDoc& document, Platform& platform, CCallListView& view)
    : CRecordList(document, platform, view),
      m_deleter([&document](RecordNumber number) { return document.DeleteCallRecord(number); }) {
    // Both bounds start on the same day, so the dates span one day until the filter dialog returns
    // others.
    const CDateStr today = CDateStr::Today(platform.clock);
    m_choice.fromDate = today;
    m_choice.toDate = today;
}

void CCallLog::Fill() {
    const CWaitCursor wait;
    const CallRows rows = CallListRows(m_document, {m_order, m_choice.filter, m_day});
    View().SetFirstNameFirst(m_order == CallOrder::FirstName);
    SetRows(rows.numbers);
    emit Filled(rows.cut);
}

void CCallLog::SetDay(std::optional<CDateStr> day) {
    m_day = std::move(day);
    Fill();
}

bool CCallLog::IsFilterOn() const {
    return zeb::IsFilterOn(CallListRequest{m_order, m_choice.filter, m_day});
}

bool CCallLog::OnSort() {
    // A cancelled dialog gives nothing: order and rows stay as they are, and false tells the
    // caller that no fill took place. `OnListFilters` keeps to the same rule.
    const std::optional<CallOrder> order = ChooseCallOrder(m_platform, m_order);
    if (!order)
        return false;
    m_order = *order;
    Fill();
    return true;
}

bool CCallLog::OnListFilters() {
    const std::optional<CallFilterChoice> choice =
        EditCallListFilter(m_platform, m_choice, m_day.has_value());
    if (!choice)
        return false;
    m_choice = *choice;
    Fill();
    return true;
}

void CCallLog::RefillAndSelect(RecordNumber number) {
    Fill();
    SelectRecord(number);
}

bool CCallLog::DeleteSelectedCall() {
    // With no current record the read is skipped, and without a readable call no question is
    // asked.
    const RecordNumber number = CurrentNumber();
    const std::optional<CallRecord> call =
        number == NoRecord ? std::nullopt : m_document.ReadCallRecord(number);
    if (!call || !m_platform.messages.Ask(DeleteCallQuestion(*call)))
        return false;
    // Set only after the answer, so that the wait cursor does not show over the question.
    const CWaitCursor wait;
    if (!m_deleter(number))
        return false;
    ForgetRecord(number);
    return true;
}

void CCallLog::MarkCallsNewNumber(const QString& contactKey) {
    // This key names no contact, so there are no calls to look up by it.
    if (contactKey == NoContactKey)
        return;
    const CWaitCursor wait;
    const RecordNumbers calls = m_document.RecordsOfContact<CallRecord>(contactKey);
    for (const RecordNumber number : calls) {
        std::optional<CallRecord> call = m_document.ReadCallRecord(number);
        // Calls already marked are not written again, and one that cannot be read is passed over.
        if (call && call->newNumber != u"Y") {
            call->newNumber = "Y";
            m_document.UpdateCallRecord(number, *call);
        }
    }
    // The refill may change the number of rows, so the old row is capped at the last one: row 9
    // becomes row 7 when 8 rows are left.
    if (!calls.empty()) {
        const int row = Current();
        Fill();
        View().SetCurrent(std::min(row, Count() - 1));
    }
}

std::optional<SearchRequest> CCallLog::AskSearch(const SearchRequest& last) {
    return AskCallSearch(m_platform, last);
}

std::vector<bool> CCallLog::Matching(const RecordNumbers& numbers, const SearchRequest& request) {
    return CRecordMatcher(m_document.Calls(), true, request.field, request.text).Matching(numbers);
}

// Names the call by the first thing known of it: the person, else the company, the home phone or
// the company phone, else no name at all.
QString DeleteCallQuestion(const CallRecord& call) {
    const QString start = "Delete Call transaction '";
    if (!call.lastName.isEmpty() || !call.firstName.isEmpty())
        return start + call.lastName + ' ' + call.firstName + "' ?";
    for (const QString* text : {&call.business, &call.homePhone, &call.busPhone}) {
        if (!text->isEmpty())
            return start + *text + "' ?";
    }
    return "Delete current selected Call transaction ?";
}

} // namespace zeb
