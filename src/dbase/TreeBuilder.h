#pragma once

#include "dbase/FileSystem.h"
#include "dbase/IndexNode.h"
#include "dbase/KeyList.h"
#include "dbase/Result.h"
#include "dbase/TagTree.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

/// Writes whole trees from the leaves up, with full nodes, one block after the other.
class CTreeBuilder {
public:
    CTreeBuilder(CFile& file, PageNumber firstPage) : m_file(file), m_nextPage(firstPage) {}

    [[nodiscard]] Result<TreeRoot> Build(CBulkKeys&& keys, const NodeLayout& layout);

    /// As `Build`, for keys added in the tree's order already: by key, then by record.
    [[nodiscard]] Result<TreeRoot> BuildInOrder(CBulkKeys&& keys, const NodeLayout& layout);

    /// The page after the last one written.
    [[nodiscard]] PageNumber EndPage() const { return m_nextPage; }

private:
    struct Entry {
        std::uint32_t number;
        std::string_view key;
    };

    /// `feed` gives the entries in order to the function that it is passed, run after run.
    template <class Feed>
    Result<TreeRoot> BuildFrom(std::uint32_t count, const NodeLayout& layout, const Feed& feed);
    Result<std::vector<Entry>> WriteBranches(std::span<const Entry> entries, const NodeLayout& layout);
    Result<> Append(IndexBlock& block);
    Result<> WriteBuffer();

    CFile& m_file;
    PageNumber m_nextPage;
    std::string m_buffer; ///< The blocks just before `m_nextPage`.
    CBulkSorter m_sorter;
};

} // namespace zeb
