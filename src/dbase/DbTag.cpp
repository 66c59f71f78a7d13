/*
 * Moves a cursor through one tag of the index and answers questions about that tag. Each movement
 * passes a lambda through Move to the index's Read, and the lambda alters m_position; m_heading
 * and the index version kept beside it decide how the next step starts. Running off an end is a
 * result and not an error: it leaves no record in the position.
 */
#include "dbase/DbTag.h"

#include "dbase/ProductionIndex.h"
#include "dbase/Try.h"

#include <cstdlib>

namespace zeb {

template <class Movement>
Result<> CDbTag::Move(Movement movement) {
    const Result<> outcome = m_index->Read(m_tag, movement);
    // Taken after the read, since Step's lambda must still see the version of the move before. A
    // failed read then clears the position, so that AtEnd holds.
    m_version = m_index->Version();
    if (!outcome)
        m_position = {};
    return outcome;
}

const TagDefinition& CDbTag::Definition() const {
    return m_index->Definitions()[m_tag];
}

std::size_t CDbTag::KeyLength() const {
    return m_index->KeyLength(m_tag);
}

Result<std::size_t> CDbTag::KeyCount() const {
    std::size_t count = 0;
    ZEB_TRY(m_index->Read(m_tag, [&](const CTagTree& tree) {
        count = tree.Root().keyCount;
        return Result<>{};
    }));
    return count;
}

Result<std::vector<RecordNumber>> CDbTag::RecordNumbers(std::string_view prefix, std::size_t limit) const {
    std::vector<zeb::RecordNumber> records;
    ZEB_TRY(m_index->Read(m_tag, [&](CTagTree& tree) {
        return tree.RecordNumbers(prefix, limit).map([&](auto&& found) { records = std::move(found); });
    }));
    return records;
}

Result<std::vector<RecordNumber>> CDbTag::Sort(std::vector<zeb::RecordNumber> records) const {
    return m_index->Sort(m_tag, std::move(records));
}

bool CDbTag::MakeKey(const RecordView& record, std::string& key) const {
    return m_index->MakeKey(m_tag, record, key);
}

Result<bool> CDbTag::GoTop() {
    m_heading = Direction::Forward;
    ZEB_TRY(Move([&](CTagTree& tree) { return tree.Start(m_position, m_heading); }));
    return !AtEnd();
}

Result<bool> CDbTag::GoBottom() {
    m_heading = Direction::Backward;
    ZEB_TRY(Move([&](CTagTree& tree) { return tree.Start(m_position, m_heading); }));
    return !AtEnd();
}

Result<SeekResult> CDbTag::Seek(std::string_view prefix) {
    // A copy, since `prefix` may be our own key.
    const std::string text(prefix);
    m_heading = Direction::Forward;
    ZEB_TRY(Move([&](CTagTree& tree) { return tree.Seek(m_position, text); }));
    if (AtEnd())
        return SeekResult::End;
    return Key().starts_with(text) ? SeekResult::Found : SeekResult::After;
}

Result<std::size_t> CDbTag::Skip(std::ptrdiff_t count) {
    const std::size_t wanted = std::abs(count);
    for (std::size_t reached = 0; reached < wanted; ++reached) {
        // The step that runs off the end is not counted: from the first of three keys, Skip(5)
        // returns 2.
        ZEB_TRY(Step(count > 0 ? Direction::Forward : Direction::Backward));
        if (AtEnd())
            return reached;
    }
    return wanted;
}

std::string_view CDbTag::Key() const {
    return m_position.key;
}

Result<> CDbTag::Step(Direction direction) {
    // Past an end, a step further the same way does nothing. A turn goes on to Start: after
    // running off the last key, Skip(-1) lands on it again, and a new cursor heads backward, so
    // Skip(1) lands on the first key.
    if (std::exchange(m_heading, direction) == direction && AtEnd())
        return {};
    return Move([&](CTagTree& tree) {
        if (AtEnd())
            return tree.Start(m_position, direction);
        if (m_version != m_index->Version())
            return tree.StepFromStale(m_position, direction);
        return tree.Step(m_position, direction);
    });
}

} // namespace zeb
