#pragma once

#include "dbase/Expression.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <optional>
#include <string>
#include <utility>

namespace zeb {

/// What a tag's definition makes of a record.
class CTagKeys {
public:
    static constexpr std::size_t MaxKeyLength = 100;

    [[nodiscard]] static Result<CTagKeys> Compile(const TagDefinition& definition, const Schema& schema);

    [[nodiscard]] std::size_t KeyLength() const { return m_keyLength; }

    /// Puts the record's key, unpadded, into `key`. False when the tag leaves the record out.
    [[nodiscard]] bool Make(const RecordView& record, std::string& key) const;

    /// Whether the two records, which differ only in the bytes from `changed.first` up to
    /// `changed.second`, may differ in key or in being left out, judged by the bytes that the key and the
    /// filter read. Far cheaper than `Make`.
    [[nodiscard]] bool MayDiffer(const RecordView& one, const RecordView& other,
                                 std::pair<std::size_t, std::size_t> changed) const;

    /// What of the record the key and the filter read.
    [[nodiscard]] const CExpression::Inputs& Inputs() const { return m_inputs; }

    /// As `MayDiffer` for a record that keeps its number, without its bytes.
    [[nodiscard]] bool MayDiffer(std::pair<std::size_t, std::size_t> changed) const;

private:
    CTagKeys(CExpression key, std::optional<CExpression> filter);

    CExpression m_key;
    std::optional<CExpression> m_filter;
    std::size_t m_keyLength;
    CExpression::Inputs m_inputs;
};

} // namespace zeb
