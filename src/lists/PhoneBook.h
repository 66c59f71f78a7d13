#pragma once

#include "lists/CallListView.h"
#include "lists/RecordList.h"
#include "tablelayer/Queries.h"

#include <functional>

namespace zeb {

/// The phone-book list: its order and its filter, and the jump to an index letter.
class CPhoneBook final : public CRecordList {
    Q_OBJECT

public:
    CPhoneBook(CMeroDoc& document, Platform& platform, CPhoneListView& view);

    void Fill();

    [[nodiscard]] PhoneOrder Order() const { return m_order; }
    [[nodiscard]] bool IsFilterOn() const { return m_range.field != PhoneRangeField::None; }

    /// The Sort and List Filters buttons. True when the list was filled anew.
    bool OnSort();
    bool OnListFilters();

    /// Selects the first listed entry from that letter or digit on, at the top of the list.
    void JumpToIndexLetter(const QString& letter);

    /// Fills the list anew, and selects that entry, or else the row that was selected.
    void RefillAndSelect(RecordNumber number);

    /// How an entry is removed from the table; false when it was not. The table's own delete at first.
    void SetDeleter(std::function<bool(RecordNumber)> deleter) { m_deleter = std::move(deleter); }

    /// Asks, and deletes the selected entry.
    bool DeleteSelectedPhoneRecord();

signals:
    /// After `Fill`, for the index strip.
    void OrderChanged(zeb::PhoneOrder order);
    /// An entry is gone whose contact key may tie calls in the log to it.
    void ContactDeleted(const QString& contactKey);

protected:
    [[nodiscard]] std::optional<SearchRequest> AskSearch(const SearchRequest& last) override;
    [[nodiscard]] std::vector<bool> Matching(const RecordNumbers& numbers,
                                             const SearchRequest& request) override;

private:
    PhoneOrder m_order = PhoneOrder::LastName;
    PhoneRange m_range;
    std::function<bool(RecordNumber)> m_deleter;
};

/// The question asked before an entry is deleted.
[[nodiscard]] QString DeletePhoneQuestion(const PhoneRecord& entry);

} // namespace zeb
