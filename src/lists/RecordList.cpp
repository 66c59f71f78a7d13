/*
 * Handles selection, removal and searching for a list whose rows live in the model of its view.
 * Outside, records are named by number, and rows are looked up when needed, since a row number is
 * good only until the rows change. Each change of the rows raises `m_generation`, by which a
 * running search notices that its positions are out of date. During a hold, removals gather in
 * `m_gone` and are carried out by the last release.
 */
#include "lists/RecordList.h"

#include "platform/CodePage.h"
#include "platform/Platform.h"
#include "widgets/Busy.h"

#include <tuple>

namespace zeb {

// The list is a child of its view and is deleted with it.
CRecordList::CRecordList(CMeroDoc& document, Platform& platform, CRecordListView& view)
    : QObject(&view), m_document(document), m_platform(platform), m_view(view) {
    connect(&view, &CRecordListView::CurrentChanged, this, [this](int row) {
        emit SelectionChanged(m_view.Model().Number(row));
        emit StateChanged();
    });
    connect(&view, &CRecordListView::Opened, this,
            [this](int row) { emit Opened(m_view.Model().Number(row)); });
}

bool CRecordList::SelectRecord(RecordNumber number) {
    const int row = m_view.Model().RowOf(number);
    if (row >= 0)
        m_view.SetCurrent(row);
    return row >= 0;
}

void CRecordList::ForgetRecord(RecordNumber number) {
    // The row stays listed until the release; a number forgotten twice is held once.
    if (m_holds > 0) {
        m_gone.insert(number);
        return;
    }
    const int row = m_view.Model().RowOf(number);
    if (row < 0)
        return;
    // The selected record is still the same one, so only the counter needs to hear of it.
    if (row != Current()) {
        ++m_generation;
        m_view.Model().RemoveRow(row);
        emit StateChanged();
        return;
    }
    RemoveCurrent();
}

void CRecordList::HoldRemovals() {
    ++m_holds;
}

void CRecordList::ReleaseRemovals() {
    // Only the outermost of nested holds gets past this.
    if (--m_holds > 0 || m_gone.empty())
        return;
    // Emptied before any signal goes out, so a handler that forgets more records starts a new set.
    const std::unordered_set<RecordNumber> gone = std::exchange(m_gone, {});
    // The selection stays on its record, or else moves to the first row after it that stays.
    const std::vector<ListRow>& rows = m_view.Model().Rows();
    const int current = Current();
    int selected = 0;
    // Counts the rows before the selection that stay. With records 10 to 14, row 2 selected and 10
    // and 12 gone, the result is 1; the rows left are 11, 13 and 14, so 13 is selected. This must
    // be done before `RemoveRows`, because `rows` refers to the model's own vector.
    for (int row = 0; row < current; ++row)
        selected += gone.contains(rows[std::size_t(row)].number) ? 0 : 1;
    ++m_generation;
    m_view.Model().RemoveRows(gone);
    // If nothing after the selection stays, the last row left is taken, or -1 when all are gone.
    m_view.SetCurrent(current < 0 ? -1 : std::min(selected, Count() - 1));
    // The same row number may now stand for another record, so the change is told here explicitly.
    emit SelectionChanged(CurrentNumber());
    emit StateChanged();
}

void CRecordList::RecordChanged(RecordNumber number) {
    m_view.viewport()->update();
    if (number == CurrentNumber())
        emit SelectionChanged(number);
}

void CRecordList::OnFirstRecord() {
    m_view.SetCurrent(0);
}

void CRecordList::OnPrevRecord() {
    if (CanGoBack())
        m_view.SetCurrent(Current() - 1);
}

void CRecordList::OnNextRecord() {
    // With no selection, -1 leads to row 0; in an empty list -1 is not below -1 and nothing moves.
    if (Current() < Count() - 1)
        m_view.SetCurrent(Current() + 1);
}

void CRecordList::OnLastRecord() {
    m_view.SetCurrent(Count() - 1);
}

void CRecordList::SetRows(const RecordNumbers& numbers) {
    ++m_generation;
    // Find Next and Find Previous stay off until a new Find succeeds.
    m_findFound = false;
    m_view.Model().SetRows(numbers);
    m_view.SetCurrent(0);
    emit StateChanged();
}

void CRecordList::RemoveCurrent() {
    const int row = Current();
    if (row < 0)
        return;
    ++m_generation;
    m_view.Model().RemoveRow(row);
    // The next record moves up into the same row. Removing row 4 of 5 leaves 4 rows, so row 3 is
    // taken.
    m_view.SetCurrent(std::min(row, Count() - 1));
    emit SelectionChanged(CurrentNumber());
    emit StateChanged();
}

void CRecordList::OnFind() {
    const std::optional<SearchRequest> request = AskSearch(m_find);
    if (!request)
        return;
    // Upper-cased here, once, because `Matching` expects it so.
    m_find = {request->field, AnsiUpper(request->text)};
    m_findFound = false;
    // An empty text finds nothing and gives no message.
    m_findFound = !m_find.text.isEmpty() && FindFrom(0, 1, "Could not find a match", "Find");
    emit StateChanged();
}

void CRecordList::OnFindNext() {
    if (CanFindAgain())
        std::ignore = FindFrom(Current() + 1, 1, "Could not find next match", "Find Next");
}

void CRecordList::OnFindPrevious() {
    if (CanFindAgain())
        std::ignore = FindFrom(Current() - 1, -1, "Could not find previous match", "Find Previous");
}

// Walks from `row` by `step` and does not wrap round. A start outside the rows, such as Find Next
// on the last one, goes straight to the failure message.
bool CRecordList::FindFrom(int row, int step, const QString& failure, const QString& caption) {
    // A call may be logged while the scan lets the window paint, and refill the list: the scan goes on
    // over the rows as they were when it started.
    const std::vector<ListRow> rows = m_view.Model().Rows();
    const int generation = m_generation;
    RecordNumbers numbers;
    numbers.reserve(rows.size());
    for (const ListRow& listed : rows)
        numbers.push_back(listed.number);
    std::optional<int> found;
    {
        // The block ends the wait cursor before a message can appear.
        const CWaitCursor wait;
        const std::vector<bool> matching = Matching(numbers, m_find);
        for (int at = row; at >= 0 && at < static_cast<int>(numbers.size()) && !found; at += step) {
            // The flags are indexed by record number, not by row.
            if (matching[numbers[static_cast<std::size_t>(at)]])
                found = at;
        }
    }
    // With the rows unchanged the position still holds. Otherwise the record is looked up again,
    // and if it is no longer listed the search counts as failed.
    const bool selected =
        found && (generation == m_generation ? (m_view.SetCurrent(*found), true)
                                             : SelectRecord(rows[static_cast<std::size_t>(*found)].number));
    if (!selected)
        m_platform.messages.Inform(failure, caption);
    return selected;
}

} // namespace zeb
