#include "dbase/TreeBuilder.h"

#include "dbase/Try.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr std::size_t BufferSize = 256 * BlockSize;

/// How many keys ahead of those taken are asked for.
constexpr std::size_t FetchAhead = 16;

} // namespace

Result<TreeRoot> CTreeBuilder::Build(const CBulkKeys& keys, const NodeLayout& layout) {
    std::vector<Entry> level;
    ZEB_TRY_ASSIGN(level, WriteLeaves(m_sorter.Sort(keys), layout));
    while (level.size() > 1) {
        ZEB_TRY_ASSIGN(level, WriteBranches(level, layout));
    }
    ZEB_TRY(WriteBuffer());
    return TreeRoot{level.front().number, static_cast<std::uint32_t>(keys.Size())};
}

/// Returns the entries of the level above: each leaf written, with its highest key. Without entries,
/// that is one empty leaf.
Result<std::vector<CTreeBuilder::Entry>> CTreeBuilder::WriteLeaves(std::span<const CBulkKeys::Entry> entries,
                                                                   const NodeLayout& layout) {
    std::vector<Entry> above;
    std::size_t next = 0;
    do {
        const std::size_t end = std::min(entries.size(), next + layout.capacity);
        IndexBlock block{};
        CIndexNode node(block, layout);
        for (; next < end; ++next) {
            // The entries lie in the order in which the records were read, all over the memory: those
            // taken a little later are fetched now, so that the waits for them overlap.
            if (next + FetchAhead < entries.size())
                CBulkKeys::Fetch(entries[next + FetchAhead]);
            node.Insert(node.KeyCount(), CBulkKeys::Record(entries[next]), CBulkKeys::Key(entries[next]));
        }
        above.push_back({m_nextPage, end == 0 ? std::string_view() : CBulkKeys::Key(entries[end - 1])});
        ZEB_TRY(Append(block));
    } while (next < entries.size());
    return above;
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
