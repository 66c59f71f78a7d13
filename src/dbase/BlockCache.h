#pragma once

#include "dbase/FileSystem.h"
#include "dbase/IndexNode.h"
#include "dbase/Result.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace zeb {

/// How much of an index file is in use.
struct IndexSpace {
    PageNumber pageCount = 0;
    PageNumber firstFree = NoPage;
};

/// The node blocks of an index file, through a bounded write-back cache. Each is checked as it is read.
/// A block stays at its address until the next `Trim` or `Reset`.
class CBlockCache {
public:
    CBlockCache(CFile& file, std::size_t capacity) : m_file(file), m_capacity(capacity) {}

    /// Forgets everything, changes included, and starts over on the file as it now is.
    void Reset(IndexSpace space);
    [[nodiscard]] const IndexSpace& Space() const { return m_space; }

    [[nodiscard]] Result<IndexBlock*> Get(PageNumber page);

    /// As `Get`, for a block that is about to change.
    [[nodiscard]] Result<IndexBlock*> Edit(PageNumber page);

    /// A block of zeros.
    [[nodiscard]] Result<PageNumber> Allocate();
    [[nodiscard]] Result<> Free(PageNumber page);

    /// Evicts blocks until the cache is within its capacity.
    [[nodiscard]] Result<> Trim();
    [[nodiscard]] Result<> WriteChanged();

private:
    struct Frame {
        IndexBlock block;
        bool changed = false;
        bool used = false;
    };

    /// Of a block that has a slot.
    [[nodiscard]] std::unique_ptr<Frame>& FrameOf(PageNumber page) { return m_frames[page / PagesPerBlock]; }
    Frame& Admit(PageNumber page, const IndexBlock& block);
    Result<> ReadBlock(PageNumber page, IndexBlock& block);
    Result<> WriteBack(PageNumber page, Frame& frame);

    CFile& m_file;
    std::size_t m_capacity;
    IndexSpace m_space;
    PageNumber m_pagesInFile = 0;
    std::vector<std::unique_ptr<Frame>> m_frames; ///< By block, up to the last cached; null when not cached.
    std::deque<PageNumber> m_queue;               ///< The cached blocks, next candidate for eviction first.

    // Freshly built leaves lie in key order, so a walk reads many at a time.
    std::string m_readAhead;
    PageNumber m_readAheadStart = NoPage;
    PageNumber m_lastRead = NoPage;
};

} // namespace zeb
