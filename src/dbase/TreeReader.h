#pragma once

#include "dbase/FileSystem.h"
#include "dbase/IndexNode.h"
#include "dbase/KeyList.h"
#include "dbase/Result.h"
#include "dbase/TagTree.h"

#include <span>
#include <string>
#include <vector>

namespace zeb {

/// Reads whole trees straight from an index file, leaf after leaf in their order, and checks them as it
/// goes. Each level of a tree is read in long stretches where its blocks follow one another, as they do
/// in a tree built at once.
class CTreeReader {
public:
    /// The file's changes must all be written; it has `pageCount` pages in use.
    CTreeReader(CFile& file, PageNumber pageCount) : m_file(file), m_pageCount(pageCount) {}

    /// Adds the tree's entries to `keys` in its order, without their padding, each record renumbered
    /// through `renumbered`; those that it numbers `NoRecord` are left out. `renumbered` must number the
    /// records it keeps 1, 2, 3... in their old order, as a copy that leaves records out does, so that
    /// entries of one key stay in order. `Damaged` unless it does, every block is sound and
    /// the entries come in order, each of a record that `renumbered` knows, none twice, and are
    /// `root.keyCount` in all, or one for every record when `holdsAll`.
    [[nodiscard]] Result<> Read(const TreeRoot& root, const NodeLayout& layout, bool holdsAll,
                                std::span<const RecordNumber> renumbered, CBulkKeys& keys);

private:
    /// What was read last at one depth of the tree.
    struct Stretch {
        PageNumber start = NoPage;
        PageNumber last = NoPage;
        std::string bytes;
    };

    /// Sixty-four records side by side: which of them are kept and which were seen in the tree being
    /// read, and how many records before them are kept. A table of these is a small fraction of the
    /// new numbers themselves, so that the entries of a tag in another order than the records' find
    /// theirs in the processor's nearer cache.
    struct Word {
        std::uint64_t kept = 0;
        std::uint64_t seen = 0;
        RecordNumber keptBefore = 0;
    };

    Result<> TakeNumbers(std::span<const RecordNumber> renumbered);
    Result<> Visit(PageNumber page, std::size_t depth);
    Result<> TakeLeaf(const CIndexNode& leaf);
    Result<> ReadBlock(PageNumber page, std::size_t depth, IndexBlock& block);

    CFile& m_file;
    PageNumber m_pageCount;
    std::vector<Stretch> m_stretches;

    // The tree being read.
    const NodeLayout* m_layout = nullptr;
    std::span<const RecordNumber> m_renumbered;
    CBulkKeys* m_keys = nullptr;
    std::vector<Word> m_words;
    std::uint64_t m_entries = 0;
    std::uint64_t m_blocks = 0;
    std::uint64_t m_expected = 0;
    std::string m_previousKey;
    RecordNumber m_previousRecord = NoRecord;
};

} // namespace zeb
