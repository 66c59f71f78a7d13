/*
 * Works out the key that a tag gives a record, and tells cheaply whether a change can affect it.
 * `Compile` builds the key and filter expressions, and the constructor merges what both read into
 * `m_inputs`. `MayDiffer` only compares those inputs with the changed bytes, while `Make`
 * evaluates the filter and then the key.
 */
#include "dbase/TagKeys.h"

#include "dbase/Try.h"

#include <algorithm>

namespace zeb {

// Key lengths are held between 1 and 100, so an expression of up to 240 characters has its keys
// cut.
CTagKeys::CTagKeys(CExpression key, std::optional<CExpression> filter)
    : m_key(std::move(key)),
      m_filter(std::move(filter)),
      m_keyLength(std::clamp<std::size_t>(m_key.MaxLength(), 1, MaxKeyLength)),
      m_inputs(m_key.ReadsFrom()) {
    if (m_filter) {
        const CExpression::Inputs read = m_filter->ReadsFrom();
        m_inputs.bytes.insert(m_inputs.bytes.end(), read.bytes.begin(), read.bytes.end());
        m_inputs.recordNumber = m_inputs.recordNumber || read.recordNumber;
        m_inputs.otherTables = m_inputs.otherTables || read.otherTables;
    }
}

Result<CTagKeys> CTagKeys::Compile(const TagDefinition& definition, const Schema& schema) {
    ZEB_TRY_ASSIGN(CExpression key, CExpression::Compile(definition.key, schema));
    if (definition.filter.empty())
        return CTagKeys(std::move(key), std::nullopt);

    ZEB_TRY_ASSIGN(CExpression filter, CExpression::Compile(definition.filter, schema));
    if (filter.Type() != ValueType::Logical)
        return Fail(ErrorCode::BadExpression, "The filter of " + definition.name + " is not a condition");
    return CTagKeys(std::move(key), std::move(filter));
}

bool CTagKeys::MayDiffer(const RecordView& one, const RecordView& other,
                         std::pair<std::size_t, std::size_t> changed) const {
    return (m_inputs.recordNumber && one.number != other.number) || MayDiffer(changed);
}

bool CTagKeys::MayDiffer(std::pair<std::size_t, std::size_t> changed) const {
    // Another table can change the outcome whatever bytes changed here.
    if (m_inputs.otherTables)
        return true;
    const auto [from, to] = changed;
    // Ends are exclusive: an input of 5 bytes at 10 is touched by a change from 14, but not by one
    // from 15.
    return from < to && std::ranges::any_of(m_inputs.bytes, [&](const auto& range) {
               return range.first < to && from < range.first + range.second;
           });
}

bool CTagKeys::Make(const RecordView& record, std::string& key) const {
    // Cleared before the filter runs, so a record left out leaves no earlier key behind.
    key.clear();
    if (m_filter && !m_filter->Test(record))
        return false;
    m_key.AppendText(record, key);
    if (key.size() > m_keyLength)
        key.resize(m_keyLength);
    return true;
}

} // namespace zeb
