#pragma once

#include "dbase/BlockCache.h"
#include "dbase/IndexNode.h"
#include "dbase/KeyList.h"
#include "dbase/Result.h"
#include "dbase/TreePosition.h"

#include <span>
#include <string_view>
#include <vector>

namespace zeb {

struct TreeRoot {
    PageNumber page = NoPage;
    std::uint32_t keyCount = 0;
};

/// The B+tree of one tag, ordered by key and then record number. A node is freed when it empties and
/// is not merged before. After a failed change the tree is unusable.
class CTagTree {
public:
    CTagTree(CBlockCache& blocks, std::size_t keyLength) : m_blocks(&blocks), m_layout(keyLength) {}

    [[nodiscard]] const NodeLayout& Layout() const { return m_layout; }
    [[nodiscard]] const TreeRoot& Root() const { return m_root; }
    void SetRoot(TreeRoot root) { m_root = root; }

    /// Goes to where a walk in that direction starts.
    [[nodiscard]] Result<> Start(TreePosition& position, Direction direction);

    /// Goes to the first key at or after `text`.
    [[nodiscard]] Result<> Seek(TreePosition& position, std::string_view text);

    /// Goes to the next entry; the position's path must be current.
    [[nodiscard]] Result<> Step(TreePosition& position, Direction direction);

    /// As `Step`, from a position taken before the tree changed. Its entry need not be there any more.
    [[nodiscard]] Result<> StepFromStale(TreePosition& position, Direction direction);

    [[nodiscard]] Result<std::vector<RecordNumber>> RecordNumbers(std::string_view prefix, std::size_t limit);

    [[nodiscard]] Result<> Insert(std::string_view key, RecordNumber record);

    /// A faster `Insert` for a record that is numbered above all those in the tree.
    [[nodiscard]] Result<> InsertNewest(std::string_view key, RecordNumber record);
    [[nodiscard]] Result<> Erase(std::string_view key, RecordNumber record);

    /// Many `Erase` or `Insert` calls, with the entries of `keys` taken in `order`, which must be the
    /// tree's. The entries that fall into one leaf then cost little more than one of them.
    [[nodiscard]] Result<> EraseInOrder(const CKeyList& keys, std::span<const std::uint32_t> order);
    [[nodiscard]] Result<> InsertInOrder(const CKeyList& keys, std::span<const std::uint32_t> order);

private:
    Result<CIndexNode> Node(PageNumber page);
    Result<CIndexNode> EditNode(PageNumber page);

    Result<> Locate(TreePath& path, std::string_view key, RecordNumber record);
    Result<std::size_t> LowerBound(const CIndexNode& node, std::string_view key, RecordNumber record);
    Result<RecordNumber> HighestRecord(PageNumber page);
    Result<> Descend(TreePath& path, PageNumber page, Direction direction);
    Result<> Advance(TreePath& path, Direction direction);
    Result<> Arrive(TreePosition& position);

    /// A leaf, and the slot in it before which every entry sorts below the next one sought.
    struct Finger {
        PageNumber page = NoPage;
        std::size_t from = 0;
    };
    Result<std::size_t> Find(Finger& finger, std::string_view key, RecordNumber record);
    Result<> InsertRun(const CKeyList& keys, std::span<const std::uint32_t> run);
    Result<> EraseAtPath(RecordNumber record);
    Result<> InsertAtPath(std::uint32_t number, std::string_view key);
    Result<> Split(TreeStep step, std::uint32_t number, std::string_view key);
    Result<> RemoveChildAtPath();
    Result<> SetHighestKey(std::string_view key);
    Result<> ShortenRoot();

    CBlockCache* m_blocks;
    NodeLayout m_layout;
    TreeRoot m_root;
    TreePath m_path; ///< To the place being changed.
};

} // namespace zeb
