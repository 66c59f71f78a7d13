#pragma once

#include "tablelayer/RecordTable.h"

#include <string>
#include <vector>

namespace zeb {

struct FieldInfo;

/// Finds a text in the fields of records as they are stored, without making values of them: a Find over
/// all the fields of every call reads each record once and only the memos that are not empty.
class CRecordMatcher {
public:
    /// `field` is the position in the search dialog's list, 0 for all fields; `upperText` is upper-cased.
    CRecordMatcher(const CRecordTable& table, bool callLog, int field, const QString& upperText);

    /// Flags by record number: which of `numbers` hold the text. `PumpWaitingMessages` runs meanwhile.
    [[nodiscard]] std::vector<bool> Matching(const RecordNumbers& numbers) const;

    [[nodiscard]] bool Matches(const RecordView& record) const;

private:
    const CRecordTable& m_table;
    std::vector<std::size_t> m_fieldEnds; ///< For each byte of a record: where its searched field ends, or 0.
    std::vector<const FieldInfo*> m_memos;
    std::string m_text;
    std::string m_starts; ///< The bytes that upper-case to the first of `m_text`.
};

} // namespace zeb
