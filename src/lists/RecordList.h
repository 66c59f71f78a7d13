#pragma once

#include "lists/RecordListView.h"
#include "lists/SearchDlg.h"

#include <QObject>

#include <unordered_set>

namespace zeb {

class CMeroDoc;
struct Platform;

/// What the two lists share: their rows, the selection and the moves through it, and Find. The rows are
/// replaced as a whole by a fill, which selects the first and ends any Find in progress.
class CRecordList : public QObject {
    Q_OBJECT

public:
    CRecordList(CMeroDoc& document, Platform& platform, CRecordListView& view);

    [[nodiscard]] CRecordListView& View() const { return m_view; }
    [[nodiscard]] int Count() const { return m_view.Model().Count(); }
    /// -1 when none.
    [[nodiscard]] int Current() const { return m_view.Current(); }
    /// `NoRecord` when no row is selected.
    [[nodiscard]] RecordNumber CurrentNumber() const { return m_view.Model().Number(Current()); }

    /// Selects the row of that record; false when it is not listed.
    bool SelectRecord(RecordNumber number);

    /// Removes the row of a record that is gone, if it is listed.
    void ForgetRecord(RecordNumber number);

    /// Between the two, the rows of records that go are removed together at the end, not one by one:
    /// for a run that deletes thousands. Holds nest.
    void HoldRemovals();
    void ReleaseRemovals();

    /// Repaints the rows, and tells of the selected record again when it is that one.
    void RecordChanged(RecordNumber number);

    void OnFirstRecord();
    void OnPrevRecord();
    void OnNextRecord();
    void OnLastRecord();
    [[nodiscard]] bool CanGoBack() const { return Current() > 0; }
    [[nodiscard]] bool CanGoOn() const { return Count() - Current() != 1; }

    /// Asks what to find, and selects the first row that has it.
    void OnFind();
    /// The next or previous row with what the last Find looked for; nothing unless that found something.
    void OnFindNext();
    void OnFindPrevious();
    [[nodiscard]] bool CanFindAgain() const { return m_findFound && Count() > 0; }

signals:
    /// The selected row's record, or `NoRecord`.
    void SelectionChanged(zeb::RecordNumber number);
    /// The user asks to open that record.
    void Opened(zeb::RecordNumber number);
    /// What the record counter and the buttons show has changed.
    void StateChanged();

protected:
    /// Replaces the rows, and selects the first.
    void SetRows(const RecordNumbers& numbers);
    /// Removes the selected row, and selects the one that takes its place.
    void RemoveCurrent();

    [[nodiscard]] virtual std::optional<SearchRequest> AskSearch(const SearchRequest& last) = 0;
    /// Flags by record number: which of `numbers` have the (upper-cased) text in the field.
    [[nodiscard]] virtual std::vector<bool> Matching(const RecordNumbers& numbers,
                                                     const SearchRequest& request) = 0;

    CMeroDoc& m_document;
    Platform& m_platform;

private:
    /// Selects the first matching row from `row` on; false, after telling so, when there is none.
    [[nodiscard]] bool FindFrom(int row, int step, const QString& failure, const QString& caption);

    CRecordListView& m_view;
    SearchRequest m_find;
    bool m_findFound = false;
    int m_generation = 0; ///< Grows with every change of the rows.
    int m_holds = 0;
    std::unordered_set<RecordNumber> m_gone; ///< Of the records forgotten during a hold.
};

/// Holds the removals of a list while it lives.
class CRemovalsHeld {
public:
    explicit CRemovalsHeld(CRecordList& list) : m_list(list) { m_list.HoldRemovals(); }
    ~CRemovalsHeld() { m_list.ReleaseRemovals(); }

    CRemovalsHeld(const CRemovalsHeld&) = delete;
    CRemovalsHeld& operator=(const CRemovalsHeld&) = delete;

private:
    CRecordList& m_list;
};

} // namespace zeb
