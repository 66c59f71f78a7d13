/*
 * Walks a tree depth first from its root, so that entries come in key order, and appends them to a
 * bulk list under new record numbers. `Read` resets the state of one tree, `Visit` checks each
 * block and recurses, and `TakeLeaf` holds each entry against the one before it, across leaves
 * too. The number table and the stretches outlive a tree, so further trees read with the same
 * numbers reuse them. A failure can come after entries were added, so the list is complete only
 * when `Read` succeeds.
 */
#include "dbase/TreeReader.h"

#include "dbase/Try.h"

#include <algorithm>
#include <cstring>

namespace zeb {
namespace {

/// No sound tree comes near this; a deeper one has a loop.
constexpr std::size_t MaxDepth = 32;

constexpr PageNumber StretchPages = 256 * PagesPerBlock;

/// The number of bits set, in a few instructions where the processor has no instruction of its own for
/// it that the build may use.
constexpr unsigned BitsSet(std::uint64_t bits) {
    // Adds up counts in place, by pairs, then fours, then bytes; the multiplication gathers the
    // eight byte counts in the top byte. Binary 1011 gives the pairs 1 and 2, then 3.
    bits -= (bits >> 1) & 0x5555'5555'5555'5555;
    bits = (bits & 0x3333'3333'3333'3333) + ((bits >> 2) & 0x3333'3333'3333'3333);
    bits = (bits + (bits >> 4)) & 0x0F0F'0F0F'0F0F'0F0F;
    return static_cast<unsigned>((bits * 0x0101'0101'0101'0101) >> 56);
}

static_assert(BitsSet(0) == 0 && BitsSet(~std::uint64_t{0}) == 64 && BitsSet(0x8000'0000'0000'0001) == 2);

tl::unexpected<Error> DamagedTree(std::string_view why) {
    return Fail(ErrorCode::Damaged, "An index tag is damaged: " + std::string(why));
}

} // namespace

Result<> CTreeReader::Read(const TreeRoot& root, const NodeLayout& layout, bool holdsAll,
                           std::span<const RecordNumber> renumbered, CBulkKeys& keys) {
    m_layout = &layout;
    ZEB_TRY(TakeNumbers(renumbered));
    m_keys = &keys;
    m_entries = 0;
    m_blocks = 0;
    m_expected = root.keyCount;
    m_previousKey.clear();
    m_previousRecord = NoRecord;
    // Element 0 stands for no record, so five elements mean four records.
    const RecordNumber records = renumbered.empty() ? 0 : static_cast<RecordNumber>(renumbered.size() - 1);
    if (holdsAll && root.keyCount != records)
        return DamagedTree("it does not hold every record");
    if (root.keyCount > 0)
        ZEB_TRY(Visit(root.page, 0));
    if (m_entries != root.keyCount)
        return DamagedTree("it holds another number of entries than it says");
    return {};
}

Result<> CTreeReader::TakeNumbers(std::span<const RecordNumber> renumbered) {
    // Compared by address and length, not by content: the numbers must not be changed in place
    // between two trees.
    if (renumbered.data() == m_renumbered.data() && renumbered.size() == m_renumbered.size()) {
        for (Word& word : m_words)
            word.seen = 0;
        return {};
    }
    // Forgotten until the table is complete, so that a failed build is not taken for a ready one
    // next time.
    m_renumbered = {};
    m_words.assign(renumbered.size() / 64 + 1, Word{});
    RecordNumber kept = 0;
    for (std::size_t record = 1; record < renumbered.size(); ++record) {
        Word& word = m_words[record / 64];
        if (record % 64 == 0)
            word.keptBefore = kept;
        if (renumbered[record] == NoRecord)
            continue;
        if (renumbered[record] != ++kept)
            return Fail(ErrorCode::Damaged, "The records' new numbers do not keep their order");
        word.kept |= std::uint64_t{1} << (record % 64);
    }
    m_renumbered = renumbered;
    return {};
}

Result<> CTreeReader::Visit(PageNumber page, std::size_t depth) {
    // The block count stops a damaged tree that shares children between branches: it would stay
    // shallow and yet be walked over and over. No tree can have more blocks than the file.
    if (depth >= MaxDepth || page == NoPage || page % PagesPerBlock != 0 || page >= m_pageCount ||
        ++m_blocks > m_pageCount / PagesPerBlock)
        return DamagedTree("a node outside the tree");
    IndexBlock block;
    ZEB_TRY(ReadBlock(page, depth, block));
    if (!Unseal(block, page))
        return DamagedTree("index page " + std::to_string(page));
    const CIndexNode node(block, *m_layout);
    if (node.KeyCount() > m_layout->capacity)
        return DamagedTree("an overfull node");
    if (node.IsLeaf())
        return TakeLeaf(node);
    // Only the child numbers of a branch are used; its keys are not checked against the leaves.
    for (std::size_t slot = 0; slot < node.SlotCount(); ++slot)
        ZEB_TRY(Visit(node.Number(slot), depth + 1));
    return {};
}

Result<> CTreeReader::TakeLeaf(const CIndexNode& leaf) {
    const std::size_t length = m_layout->keyLength;
    std::string_view previous = m_previousKey;
    RecordNumber previousRecord = m_previousRecord;
    for (std::size_t slot = 0; slot < leaf.KeyCount(); ++slot) {
        const RecordNumber record = leaf.Number(slot);
        const std::string_view key = leaf.Key(slot);
        if (record == NoRecord || record >= m_renumbered.size())
            return DamagedTree("an entry of no record");
        Word& word = m_words[record / 64];
        const std::uint64_t bit = std::uint64_t{1} << (record % 64);
        if (word.seen & bit)
            return DamagedTree("an entry of a record already seen");
        word.seen |= bit;
        if (m_entries++ > 0) {
            const int order = key.compare(previous);
            if (order < 0 || (order == 0 && record <= previousRecord))
                return DamagedTree("entries out of order");
        }
        if (m_entries > m_expected)
            return DamagedTree("more entries than it says");
        // Keys hold no NUL: their padding starts at the first.
        const auto* const end = static_cast<const char*>(std::memchr(key.data(), '\0', length));
        // With a key length of 5, "AB" and three NULs gives 2; a C after the first NUL is refused.
        const std::size_t used = end ? static_cast<std::size_t>(end - key.data()) : length;
        if (!std::all_of(key.begin() + static_cast<std::ptrdiff_t>(used), key.end(),
                         [](char c) { return c == '\0'; }))
            return DamagedTree("a key that no record gives");
        // The new number is the count of kept records up to this one. If 3 is dropped from 1 to 5,
        // record 4 has two kept bits below it and becomes 3.
        if (word.kept & bit)
            m_keys->Add(key.substr(0, used),
                        word.keptBefore + static_cast<RecordNumber>(BitsSet(word.kept & (bit - 1))) + 1);
        previous = key;
        previousRecord = record;
    }
    // Copied once per leaf, because `previous` points into a block that is gone when `Visit`
    // returns. An empty leaf leaves the last entry as it was.
    if (leaf.KeyCount() > 0) {
        m_previousKey.assign(previous);
        m_previousRecord = previousRecord;
    }
    return {};
}

/// A block that follows the last one read at its depth starts a stretch read at once.
Result<> CTreeReader::ReadBlock(PageNumber page, std::size_t depth, IndexBlock& block) {
    if (depth >= m_stretches.size())
        m_stretches.resize(depth + 1);
    Stretch& stretch = m_stretches[depth];
    const PageNumber end = stretch.start + static_cast<PageNumber>(stretch.bytes.size() / PageSize);
    if (page < stretch.start || page + PagesPerBlock > end) {
        // A lone block is read by itself and leaves the stretch in place, so scattered blocks cost
        // no long reads.
        const bool follows = page == stretch.last + PagesPerBlock || page == end;
        stretch.last = page;
        if (!follows)
            return m_file.Read(std::uint64_t(page) * PageSize, block);
        stretch.bytes.resize(std::size_t(std::min(StretchPages, m_pageCount - page)) * PageSize);
        stretch.start = page;
        const Result<> read = m_file.Read(std::uint64_t(page) * PageSize, stretch.bytes);
        if (!read) {
            // Emptied, so that no later call takes bytes from a read that failed.
            stretch.bytes.clear();
            return read;
        }
    }
    stretch.last = page;
    std::memcpy(block.data(), stretch.bytes.data() + std::size_t(page - stretch.start) * PageSize, BlockSize);
    return {};
}

} // namespace zeb
