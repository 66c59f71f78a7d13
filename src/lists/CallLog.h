#pragma once

#include "lists/CallListView.h"
#include "lists/FilterRules.h"
#include "lists/RecordList.h"

#include <functional>

namespace zeb {

/// The call-log list: its order, its filter and, in the daily view, its day.
class CCallLog final : public CRecordList {
    Q_OBJECT

public:
    CCallLog(CMeroDoc& document, Platform& platform, CCallListView& view);

    /// Fills the list anew from the table.
    void Fill();

    /// Shows only the calls of that day; none for the whole log.
    void SetDay(std::optional<CDateStr> day);

    [[nodiscard]] CallOrder Order() const { return m_order; }
    [[nodiscard]] bool IsFilterOn() const;

    /// The Sort and List Filters buttons. True when the list was filled anew.
    bool OnSort();
    bool OnListFilters();

    /// Fills the list anew and selects that call, say one just logged.
    void RefillAndSelect(RecordNumber number);

    /// How a call is removed from the table; false when it was not. The table's own delete at first.
    void SetDeleter(std::function<bool(RecordNumber)> deleter) { m_deleter = std::move(deleter); }

    /// Asks, and deletes the selected call.
    bool DeleteSelectedCall();

    /// Marks every call of that contact as made from a number that the phone book no longer has.
    void MarkCallsNewNumber(const QString& contactKey);

signals:
    /// After every fill: whether it stopped at `MaxCallRows` calls.
    void Filled(bool cut);

protected:
    [[nodiscard]] std::optional<SearchRequest> AskSearch(const SearchRequest& last) override;
    [[nodiscard]] std::vector<bool> Matching(const RecordNumbers& numbers,
                                             const SearchRequest& request) override;

private:
    CallOrder m_order = CallOrder::DateTime;
    CallFilterChoice m_choice;
    std::optional<CDateStr> m_day;
    std::function<bool(RecordNumber)> m_deleter;
};

/// The question asked before a call is deleted.
[[nodiscard]] QString DeleteCallQuestion(const CallRecord& call);

} // namespace zeb
