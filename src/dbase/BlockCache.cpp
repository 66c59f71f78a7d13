#include "dbase/BlockCache.h"

#include "dbase/Try.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr PageNumber ReadAheadPages = 64 * PagesPerBlock;

/// Where a free block names the next one.
constexpr std::size_t NextFreeAt = 12;

tl::unexpected<Error> DamagedBlock(PageNumber page) {
    return Fail(ErrorCode::Damaged, "Index page " + std::to_string(page) + " is damaged");
}

} // namespace

void CBlockCache::Reset(IndexSpace space) {
    m_space = space;
    m_pagesInFile = space.pageCount;
    // The slots grow as blocks are cached, so that opening a large index costs nothing for its size.
    m_frames.clear();
    m_queue.clear();
    m_readAhead.clear();
}

Result<IndexBlock*> CBlockCache::Get(PageNumber page) {
    if (page >= m_space.pageCount || page % PagesPerBlock != 0)
        return DamagedBlock(page);
    if (page / PagesPerBlock < m_frames.size()) {
        if (const auto& frame = FrameOf(page)) {
            frame->used = true;
            return &frame->block;
        }
    }
    IndexBlock block;
    ZEB_TRY(ReadBlock(page, block));
    if (!Unseal(block, page))
        return DamagedBlock(page);
    return &Admit(page, block).block;
}

Result<IndexBlock*> CBlockCache::Edit(PageNumber page) {
    ZEB_TRY_ASSIGN(IndexBlock* const block, Get(page));
    FrameOf(page)->changed = true;
    return block;
}

Result<PageNumber> CBlockCache::Allocate() {
    if (const PageNumber page = m_space.firstFree; page != NoPage) {
        ZEB_TRY_ASSIGN(IndexBlock* const block, Edit(page));
        m_space.firstFree = Load<std::uint32_t>(block->data() + NextFreeAt);
        *block = {};
        return page;
    }
    const PageNumber page = m_space.pageCount;
    m_space.pageCount += PagesPerBlock;
    Admit(page, {}).changed = true;
    return page;
}

Result<> CBlockCache::Free(PageNumber page) {
    ZEB_TRY_ASSIGN(IndexBlock* const block, Edit(page));
    *block = {};
    Store<std::uint32_t>(block->data() + NextFreeAt, std::exchange(m_space.firstFree, page));
    return {};
}

Result<> CBlockCache::Trim() {
    while (m_queue.size() > m_capacity) {
        const PageNumber page = m_queue.front();
        std::unique_ptr<Frame>& frame = FrameOf(page);
        if (std::exchange(frame->used, false)) {
            m_queue.push_back(page);
        } else {
            ZEB_TRY(WriteBack(page, *frame));
            frame.reset();
        }
        m_queue.pop_front();
    }
    return {};
}

Result<> CBlockCache::WriteChanged() {
    for (const PageNumber page : m_queue)
        ZEB_TRY(WriteBack(page, *FrameOf(page)));
    return {};
}

CBlockCache::Frame& CBlockCache::Admit(PageNumber page, const IndexBlock& block) {
    if (page / PagesPerBlock >= m_frames.size())
        m_frames.resize(page / PagesPerBlock + 1);
    m_queue.push_back(page);
    return *(FrameOf(page) = std::make_unique<Frame>(block));
}

Result<> CBlockCache::ReadBlock(PageNumber page, IndexBlock& block) {
    const PageNumber readAheadEnd = m_readAheadStart + m_readAhead.size() / PageSize;
    if (page < m_readAheadStart || page >= readAheadEnd) {
        const bool followsLast = page == std::exchange(m_lastRead, page) + PagesPerBlock;
        if ((!followsLast && page != readAheadEnd) || page >= m_pagesInFile)
            return m_file.Read(page * PageSize, block);

        std::string bytes = std::exchange(m_readAhead, {});
        bytes.resize(std::min(ReadAheadPages, m_pagesInFile - page) * PageSize);
        ZEB_TRY(m_file.Read(page * PageSize, bytes));
        m_readAhead = std::move(bytes);
        m_readAheadStart = page;
    }
    m_readAhead.copy(block.data(), BlockSize, (page - m_readAheadStart) * PageSize);
    return {};
}

Result<> CBlockCache::WriteBack(PageNumber page, Frame& frame) {
    if (!frame.changed)
        return {};
    m_readAhead.clear();
    Seal(frame.block, page);
    ZEB_TRY(m_file.Write(page * PageSize, {frame.block.data(), BlockSize}));
    m_pagesInFile = std::max(m_pagesInFile, page + PagesPerBlock);
    frame.changed = false;
    return {};
}

} // namespace zeb
