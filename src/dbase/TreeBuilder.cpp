#include "dbase/TreeBuilder.h"

#include "dbase/Try.h"

#include <algorithm>
#include <utility>

namespace zeb {
namespace {

constexpr std::size_t BufferSize = 256 * BlockSize;

} // namespace

Result<TreeRoot> CTreeBuilder::Build(CBulkKeys&& keys, const NodeLayout& layout) {
    const auto count = static_cast<std::uint32_t>(keys.Size());
    return BuildFrom(count, layout,
                     [&](const CBulkSorter::Take& fill) { m_sorter.Sort(std::move(keys), fill); });
}

Result<TreeRoot> CTreeBuilder::BuildInOrder(CBulkKeys&& keys, const NodeLayout& layout) {
    const CBulkKeys taken = std::move(keys);
    return BuildFrom(static_cast<std::uint32_t>(taken.Size()), layout, [&](const auto& fill) {
        taken.ForEach([&](CBulkKeys::Entry entry) { return fill({&entry, 1}); });
    });
}

template <class Feed>
Result<TreeRoot> CTreeBuilder::BuildFrom(std::uint32_t count, const NodeLayout& layout, const Feed& feed) {
    // The leaves are filled as the sorted entries come, while they are at hand. The last leaf, which is
    // the only one and empty when there are no entries, is written after them.
    std::vector<Entry> level;
    IndexBlock leaf{};
    CIndexNode node(leaf, layout);
    std::string_view highest;
    Result<> written;
    const auto fill = [&](std::span<const CBulkKeys::Entry> entries) {
        for (const CBulkKeys::Entry entry : entries) {
            if (node.IsFull()) {
                level.push_back({m_nextPage, highest});
                written = Append(leaf);
                if (!written)
                    return false;
                leaf = {};
            }
            highest = CBulkKeys::Key(entry);
            node.Insert(node.KeyCount(), CBulkKeys::Record(entry), highest);
        }
        return true;
    };
    feed(fill);
    ZEB_TRY(written);
    level.push_back({m_nextPage, highest});
    ZEB_TRY(Append(leaf));

    while (level.size() > 1) {
        ZEB_TRY_ASSIGN(level, WriteBranches(level, layout));
    }
    ZEB_TRY(WriteBuffer());
    return TreeRoot{level.front().number, count};
}

/// Returns the entries of the level above: each branch written, with its highest key.
Result<std::vector<CTreeBuilder::Entry>> CTreeBuilder::WriteBranches(std::span<const Entry> entries,
                                                                     const NodeLayout& layout) {
    std::vector<Entry> above;
    do {
        const auto taken = entries.first(std::min(entries.size(), layout.capacity + 1));
        entries = entries.subspan(taken.size());
        IndexBlock block{};
        CIndexNode node(block, layout);
        for (const Entry& entry : taken.first(taken.size() - 1))
            node.Insert(node.KeyCount(), entry.number, entry.key);
        node.SetNumber(node.KeyCount(), taken.back().number);
        above.push_back({m_nextPage, taken.back().key});
        ZEB_TRY(Append(block));
    } while (!entries.empty());
    return above;
}

/// Seals the block as the one at the next page, and queues it to be written.
Result<> CTreeBuilder::Append(IndexBlock& block) {
    Seal(block, m_nextPage);
    m_buffer.append(block.data(), block.size());
    m_nextPage += PagesPerBlock;
    return m_buffer.size() >= BufferSize ? WriteBuffer() : Result<>{};
}

Result<> CTreeBuilder::WriteBuffer() {
    ZEB_TRY(m_file.Write(m_nextPage * PageSize - m_buffer.size(), m_buffer));
    m_buffer.clear();
    return {};
}

} // namespace zeb
