#include "dbase/TreeBuilder.h"

#include "dbase/Try.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr std::size_t BufferSize = 256 * BlockSize;

/// How many keys ahead of those taken are asked for.
constexpr std::size_t FetchAhead = 16;

} // namespace

Result<TreeRoot> CTreeBuilder::Build(const CKeyList& keys, const NodeLayout& layout) {
    const std::vector<std::uint32_t> order = keys.SortedOrder();
    std::vector<Entry> level;
    level.reserve(order.size());
    for (std::size_t next = 0; next < order.size(); ++next) {
        if (next + FetchAhead < order.size())
            keys.FetchPlace(order[next + FetchAhead]);
        level.push_back({keys.Record(order[next]), keys.Key(order[next])});
    }

    for (bool leaves = true; leaves || level.size() > 1; leaves = false) {
        ZEB_TRY_ASSIGN(level, WriteLevel(level, layout, leaves));
    }
    ZEB_TRY(WriteBuffer());
    return TreeRoot{level.front().number, static_cast<std::uint32_t>(keys.Size())};
}

/// Returns the entries of the level above: each node written, with its highest key.
Result<std::vector<CTreeBuilder::Entry>> CTreeBuilder::WriteLevel(std::span<const Entry> entries,
                                                                  const NodeLayout& layout, bool leaves) {
    std::vector<Entry> above;
    do {
        const auto taken = entries.first(std::min(entries.size(), layout.capacity + (leaves ? 0 : 1)));
        entries = entries.subspan(taken.size());
        // The keys lie in the order in which the records were read, all over the memory: those of the
        // next node are fetched while this one is filled, so that the waits for them overlap.
        for (const Entry& entry : entries.first(std::min(entries.size(), taken.size())))
            __builtin_prefetch(entry.key.data());

        IndexBlock block{};
        CIndexNode node(block, layout);
        for (const Entry& entry : leaves ? taken : taken.first(taken.size() - 1))
            node.Insert(node.KeyCount(), entry.number, entry.key);
        if (!leaves)
            node.SetNumber(node.KeyCount(), taken.back().number);
        Seal(block, m_nextPage);

        above.push_back({m_nextPage, taken.empty() ? std::string_view() : taken.back().key});
        m_buffer.append(block.data(), block.size());
        m_nextPage += PagesPerBlock;
        if (m_buffer.size() >= BufferSize)
            ZEB_TRY(WriteBuffer());
    } while (!entries.empty());
    return above;
}

Result<> CTreeBuilder::WriteBuffer() {
    ZEB_TRY(m_file.Write(m_nextPage * PageSize - m_buffer.size(), m_buffer));
    m_buffer.clear();
    return {};
}

} // namespace zeb
