#pragma once

#include "dbase/Bytes.h"
#include "dbase/TreePosition.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zeb {

inline constexpr std::size_t PageSize = 512;
inline constexpr PageNumber PagesPerBlock = 2;
inline constexpr std::size_t BlockSize = PageSize * PagesPerBlock;
inline constexpr PageNumber NoPage = 0;

using IndexBlock = std::array<char, BlockSize>;

/// Guards against accidents, not against malice. The length of `bytes` is a multiple of 32.
[[nodiscard]] std::uint32_t Checksum(std::string_view bytes, std::uint32_t seed);
/// The checksum of `head` followed by `tail`, both of lengths that are multiples of 32.
[[nodiscard]] std::uint32_t Checksum(std::string_view head, std::string_view tail, std::uint32_t seed);

/// Stores in a node's spare bytes a checksum of its content and its address.
void Seal(IndexBlock& block, PageNumber page);

/// Whether the block is as it was sealed. The spare bytes are blank afterwards.
[[nodiscard]] bool Unseal(IndexBlock& block, PageNumber page);

/// The sizes that follow from a tag's key length.
struct NodeLayout {
    explicit NodeLayout(std::size_t length)
        : keyLength(length), entryLength((length + 7) / 4 * 4), capacity((BlockSize - 12) / entryLength) {}

    std::size_t keyLength;
    std::size_t entryLength;
    std::size_t capacity;
};

/// A block seen as a node of a tree. Each entry is a number and a key: in a leaf a record and its key,
/// in a branch a child and its highest key. A branch has one more slot, for its last child, with no key.
class CIndexNode {
public:
    CIndexNode(IndexBlock& block, const NodeLayout& layout) : m_bytes(block.data()), m_layout(&layout) {}

    [[nodiscard]] std::size_t KeyCount() const { return Load<std::uint32_t>(m_bytes); }
    [[nodiscard]] bool IsFull() const { return KeyCount() == m_layout->capacity; }
    [[nodiscard]] bool IsLeaf() const { return Number(KeyCount()) == NoPage; }
    [[nodiscard]] std::size_t SlotCount() const { return KeyCount() + (IsLeaf() ? 0 : 1); }

    [[nodiscard]] std::uint32_t Number(std::size_t slot) const { return Load<std::uint32_t>(Entry(slot)); }
    void SetNumber(std::size_t slot, std::uint32_t number) { Store<std::uint32_t>(Entry(slot), number); }

    /// Padded with NULs to the key length.
    [[nodiscard]] std::string_view Key(std::size_t slot) const {
        return {Entry(slot) + NumberLength, m_layout->keyLength};
    }
    void SetKey(std::size_t slot, std::string_view key);

    void Insert(std::size_t slot, std::uint32_t number, std::string_view key);
    void Erase(std::size_t slot);
    void EraseRange(std::size_t first, std::size_t count);

    /// Moves the first `count` entries into the empty node `left`, which then looks like a leaf.
    void MoveFrontTo(CIndexNode& left, std::size_t count);

    /// Makes the last entry's number the node's last child, and returns that child's key.
    std::string DropLastKey();

private:
    static constexpr std::size_t EntriesAt = 8;
    static constexpr std::size_t NumberLength = 4;

    [[nodiscard]] char* Entry(std::size_t slot) const {
        return m_bytes + EntriesAt + slot * m_layout->entryLength;
    }
    [[nodiscard]] char* End() const { return Entry(KeyCount()) + NumberLength; }
    void SetKeyCount(std::size_t count) { Store<std::uint32_t>(m_bytes, count); }

    char* m_bytes;
    const NodeLayout* m_layout;
};

} // namespace zeb
