#pragma once

#include "dbase/Result.h"
#include "dbase/Schema.h"
#include "dbase/TreePosition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

class CProductionIndex;

enum class SeekResult {
    Found, ///< On the first key that starts with the text.
    After, ///< There is none; on the next key after it.
    End,   ///< The text sorts after every key.
};

/// A cursor on one tag of a table's index, ordered by key and then by record number. It is a value:
/// copies move independently, and none may outlive the table.
///
/// The table may be written while a cursor lives. The cursor keeps the key and record number it
/// stood on, and its next step goes to that entry's neighbour in the tag as it is then.
class CDbTag {
public:
    [[nodiscard]] const TagDefinition& Definition() const;
    [[nodiscard]] std::size_t KeyLength() const;
    [[nodiscard]] Result<std::size_t> KeyCount() const;

    /// In the tag's order, the first `limit` records whose key starts with `prefix`. Much faster than
    /// skipping.
    [[nodiscard]] Result<std::vector<zeb::RecordNumber>> RecordNumbers(std::string_view prefix = {},
                                                                       std::size_t limit = SIZE_MAX) const;

    /// `records` in the tag's order, without those that it leaves out. It reads each record and no key,
    /// so for a few records of a large table it is far faster than `RecordNumbers`.
    [[nodiscard]] Result<std::vector<zeb::RecordNumber>> Sort(std::vector<zeb::RecordNumber> records) const;

    /// Puts the record's key in this tag, unpadded, into `key`. False when the tag leaves the record out.
    /// Keys compare as the tag orders them.
    [[nodiscard]] bool MakeKey(const RecordView& record, std::string& key) const;

    /// False when the tag is empty.
    [[nodiscard]] Result<bool> GoTop();
    [[nodiscard]] Result<bool> GoBottom();
    [[nodiscard]] Result<SeekResult> Seek(std::string_view prefix);

    /// Moves `count` keys on, or back when negative, and returns how many keys it reached (never
    /// negative). With too few keys it runs off that end, from where a step the other way returns.
    [[nodiscard]] Result<std::size_t> Skip(std::ptrdiff_t count = 1);

    /// True when on no key: off either end, not yet positioned, or after an error.
    [[nodiscard]] bool AtEnd() const { return m_position.record == NoRecord; }

    /// The current key without its padding, valid until the cursor moves. Empty at the end.
    [[nodiscard]] std::string_view Key() const;

    /// `NoRecord` at the end.
    [[nodiscard]] zeb::RecordNumber RecordNumber() const { return m_position.record; }

private:
    friend class CDbTable;
    CDbTag(CProductionIndex& index, std::size_t tag) : m_index(&index), m_tag(tag) {}

    template <class Movement>
    Result<> Move(Movement movement);
    Result<> Step(Direction direction);

    CProductionIndex* m_index;
    std::size_t m_tag;
    TreePosition m_position;
    Direction m_heading = Direction::Backward; ///< Tells which end the cursor ran off.
    std::uint64_t m_version = 0;               ///< Of the index, when the position was taken.
};

} // namespace zeb
