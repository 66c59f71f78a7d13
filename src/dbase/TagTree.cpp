#include "dbase/TagTree.h"

#include "dbase/Try.h"

#include <algorithm>
#include <limits>

namespace zeb {
namespace {

constexpr RecordNumber AboveAllRecords = std::numeric_limits<RecordNumber>::max();

/// No sound tree comes near this; a deeper one has a loop.
constexpr std::size_t MaxDepth = 32;

tl::unexpected<Error> DamagedTree() {
    return Fail(ErrorCode::Damaged, "An index tag is damaged");
}

/// Compares a stored key with `key` as if that were padded too.
int CompareKeys(std::string_view stored, std::string_view key) {
    if (key.size() >= stored.size())
        return stored.compare(key);
    const int order = stored.substr(0, key.size()).compare(key);
    return order != 0 ? order : stored[key.size()] != '\0';
}

/// How an entry of a leaf sorts against the given one.
int CompareEntry(const CIndexNode& leaf, std::size_t slot, std::string_view key, RecordNumber record) {
    const int order = CompareKeys(leaf.Key(slot), key);
    if (order != 0)
        return order;
    return leaf.Number(slot) < record ? -1 : leaf.Number(slot) > record ? 1 : 0;
}

} // namespace

Result<> CTagTree::Start(TreePosition& position, Direction direction) {
    position.path.clear();
    if (m_root.keyCount > 0)
        ZEB_TRY(Descend(position.path, m_root.page, direction));
    return Arrive(position);
}

Result<> CTagTree::Seek(TreePosition& position, std::string_view text) {
    ZEB_TRY(Locate(position.path, text, NoRecord));
    return Arrive(position);
}

Result<> CTagTree::Step(TreePosition& position, Direction direction) {
    ZEB_TRY(Advance(position.path, direction));
    return Arrive(position);
}

Result<> CTagTree::StepFromStale(TreePosition& position, Direction direction) {
    const bool forward = direction == Direction::Forward;
    ZEB_TRY(Locate(position.path, position.key, position.record + (forward ? 1 : 0)));
    return forward ? Arrive(position) : Step(position, direction);
}

Result<std::vector<RecordNumber>> CTagTree::RecordNumbers(std::string_view prefix, std::size_t limit) {
    std::vector<RecordNumber> records;
    if (prefix.empty())
        records.reserve(std::min<std::size_t>(m_root.keyCount, limit));
    TreePath path;
    ZEB_TRY(Locate(path, prefix, NoRecord));
    while (!path.empty()) {
        ZEB_TRY_ASSIGN(const CIndexNode leaf, Node(path.back().page));
        for (std::size_t& slot = path.back().slot; slot < leaf.KeyCount(); ++slot) {
            if ((!prefix.empty() && !leaf.Key(slot).starts_with(prefix)) || records.size() == limit)
                return records;
            records.push_back(leaf.Number(slot));
        }
        if (records.size() > m_root.keyCount)
            return DamagedTree();
        ZEB_TRY(m_blocks->Trim());
        ZEB_TRY(Advance(path, Direction::Forward));
    }
    return records;
}

Result<> CTagTree::Insert(std::string_view key, RecordNumber record) {
    ZEB_TRY(Locate(m_path, key, record));
    ++m_root.keyCount;
    return InsertAtPath(record, key);
}

Result<> CTagTree::InsertNewest(std::string_view key, RecordNumber record) {
    ZEB_TRY(Locate(m_path, key, AboveAllRecords));
    ++m_root.keyCount;
    return InsertAtPath(record, key);
}

Result<> CTagTree::Erase(std::string_view key, RecordNumber record) {
    ZEB_TRY(Locate(m_path, key, record));
    return EraseAtPath(record);
}

/// Each entry is sought first in the leaf of the one before, and there from the place of that one on,
/// since entries that follow each other in the tree's order can only lie there or further on. Only a
/// change at a leaf's end, or one that overfills it, takes a way down from the root.
Result<> CTagTree::EraseInOrder(const CKeyList& keys, std::span<const std::uint32_t> order) {
    Finger finger;
    for (std::size_t next = 0; next < order.size(); ++next) {
        const std::string_view key = keys.Key(order[next]);
        const RecordNumber record = keys.Record(order[next]);
        ZEB_TRY_ASSIGN(const std::size_t slot, Find(finger, key, record));
        ZEB_TRY_ASSIGN(CIndexNode leaf, Node(finger.page));
        if (slot >= leaf.KeyCount() || leaf.Number(slot) != record)
            return DamagedTree();
        if (slot + 1 < leaf.KeyCount()) {
            // The entries that follow it in the leaf and are erased too go with it, short of the last,
            // whose going may change the branches above.
            std::size_t count = 1;
            while (next + 1 < order.size() && slot + count + 1 < leaf.KeyCount() &&
                   CompareEntry(leaf, slot + count, keys.Key(order[next + 1]),
                                keys.Record(order[next + 1])) == 0)
                ++count, ++next;
            ZEB_TRY_ASSIGN(leaf, EditNode(finger.page));
            leaf.EraseRange(slot, count);
            m_root.keyCount -= count;
            finger.from = slot;
        } else {
            m_path.back().slot = slot;
            ZEB_TRY(EraseAtPath(record));
            finger = {};
        }
        ZEB_TRY(m_blocks->Trim());
    }
    return {};
}

Result<> CTagTree::InsertInOrder(const CKeyList& keys, std::span<const std::uint32_t> order) {
    Finger finger;
    for (std::size_t next = 0; next < order.size(); ++next) {
        const std::string_view key = keys.Key(order[next]);
        const RecordNumber record = keys.Record(order[next]);
        ZEB_TRY_ASSIGN(const std::size_t slot, Find(finger, key, record));
        ZEB_TRY_ASSIGN(CIndexNode leaf, Node(finger.page));
        // More entries than a leaf holds, which all go in before the same one, get leaves of their own.
        if (slot < leaf.KeyCount() && m_path.size() > 1) {
            std::size_t run = 1;
            while (next + run < order.size() &&
                   CompareEntry(leaf, slot, keys.Key(order[next + run]), keys.Record(order[next + run])) > 0)
                ++run;
            if (run > m_layout.capacity) {
                m_path.back().slot = slot;
                ZEB_TRY(InsertRun(keys, order.subspan(next, run)));
                next += run - 1;
                finger = {};
                continue;
            }
        }
        ++m_root.keyCount;
        if (slot < leaf.KeyCount() && !leaf.IsFull()) {
            ZEB_TRY_ASSIGN(leaf, EditNode(finger.page));
            leaf.Insert(slot, record, key);
            finger.from = slot + 1;
        } else {
            m_path.back().slot = slot;
            ZEB_TRY(InsertAtPath(record, key));
            finger = {};
        }
        ZEB_TRY(m_blocks->Trim());
    }
    return {};
}

/// Puts a run of entries, all below the entry at the end of `m_path`, into full leaves of their own in
/// front of its leaf, whose lower part first moves to a leaf of its own too.
Result<> CTagTree::InsertRun(const CKeyList& keys, std::span<const std::uint32_t> run) {
    const auto [page, slot] = m_path.back();
    if (slot > 0) {
        m_path.pop_back();
        ZEB_TRY_ASSIGN(const PageNumber lowerPage, m_blocks->Allocate());
        ZEB_TRY_ASSIGN(CIndexNode lower, EditNode(lowerPage));
        ZEB_TRY_ASSIGN(CIndexNode upper, EditNode(page));
        upper.MoveFrontTo(lower, slot);
        ZEB_TRY(InsertAtPath(lowerPage, std::string(lower.Key(slot - 1))));
        ZEB_TRY(m_blocks->Trim());
    }
    while (!run.empty()) {
        const std::span<const std::uint32_t> part = run.first(std::min(run.size(), m_layout.capacity));
        run = run.subspan(part.size());
        ZEB_TRY(Locate(m_path, keys.Key(part.front()), keys.Record(part.front())));
        if (m_path.size() < 2 || m_path.back().page != page || m_path.back().slot != 0)
            return DamagedTree();
        m_path.pop_back();
        ZEB_TRY_ASSIGN(const PageNumber leafPage, m_blocks->Allocate());
        ZEB_TRY_ASSIGN(CIndexNode leaf, EditNode(leafPage));
        for (const std::uint32_t index : part)
            leaf.Insert(leaf.KeyCount(), keys.Record(index), keys.Key(index));
        m_root.keyCount += part.size();
        ZEB_TRY(InsertAtPath(leafPage, std::string(leaf.Key(part.size() - 1))));
        ZEB_TRY(m_blocks->Trim());
    }
    return {};
}

/// The slot of the first entry at or after the given one, in the finger's leaf. Where that cannot be
/// the leaf, the finger and `m_path` move to the one that is. `m_path` leads to the finger's leaf.
Result<std::size_t> CTagTree::Find(Finger& finger, std::string_view key, RecordNumber record) {
    if (finger.page != NoPage) {
        ZEB_TRY_ASSIGN(const CIndexNode leaf, Node(finger.page));
        const std::size_t count = leaf.KeyCount();
        if (finger.from < count && CompareEntry(leaf, finger.from, key, record) >= 0)
            return finger.from;
        if (finger.from < count && CompareEntry(leaf, count - 1, key, record) >= 0)
            return LowerBound(leaf, key, record);
    }
    ZEB_TRY(Locate(m_path, key, record));
    finger = {m_path.back().page, m_path.back().slot};
    return finger.from;
}

/// Erases the entry at the end of `m_path`, which must hold `record`.
Result<> CTagTree::EraseAtPath(RecordNumber record) {
    const auto [page, slot] = m_path.back();
    m_path.pop_back();
    ZEB_TRY_ASSIGN(CIndexNode leaf, EditNode(page));
    if (slot == leaf.KeyCount() || leaf.Number(slot) != record)
        return DamagedTree();
    leaf.Erase(slot);
    --m_root.keyCount;

    if (slot < leaf.KeyCount() || m_path.empty())
        return {};
    if (slot > 0)
        return SetHighestKey(leaf.Key(slot - 1));
    ZEB_TRY(m_blocks->Free(page));
    ZEB_TRY(RemoveChildAtPath());
    return ShortenRoot();
}

Result<CIndexNode> CTagTree::Node(PageNumber page) {
    ZEB_TRY_ASSIGN(IndexBlock* const block, m_blocks->Get(page));
    const CIndexNode node(*block, m_layout);
    if (node.KeyCount() > m_layout.capacity)
        return DamagedTree();
    return node;
}

Result<CIndexNode> CTagTree::EditNode(PageNumber page) {
    ZEB_TRY(m_blocks->Edit(page));
    return Node(page);
}

/// Finds the first entry at or after the given one. With none, the path ends just past the last entry.
Result<> CTagTree::Locate(TreePath& path, std::string_view key, RecordNumber record) {
    path.clear();
    for (PageNumber page = m_root.page; path.size() < MaxDepth;) {
        ZEB_TRY_ASSIGN(const CIndexNode node, Node(page));
        ZEB_TRY_ASSIGN(const std::size_t slot, LowerBound(node, key, record));
        path.push_back({page, slot});
        if (node.IsLeaf())
            return {};
        page = node.Number(slot);
    }
    return DamagedTree();
}

Result<std::size_t> CTagTree::LowerBound(const CIndexNode& node, std::string_view key, RecordNumber record) {
    std::size_t low = 0;
    for (std::size_t high = node.KeyCount(); low < high;) {
        const std::size_t middle = (low + high) / 2;
        const int order = CompareKeys(node.Key(middle), key);
        bool below = order < 0 || (order == 0 && record == AboveAllRecords);
        if (order == 0 && record != NoRecord && record != AboveAllRecords) {
            // A branch has no record numbers, so among equal keys only the leaves can tell the way.
            const std::uint32_t number = node.Number(middle);
            ZEB_TRY_ASSIGN(const RecordNumber highest, node.IsLeaf() ? number : HighestRecord(number));
            below = highest < record;
        }
        if (below)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

Result<RecordNumber> CTagTree::HighestRecord(PageNumber page) {
    for (std::size_t depth = 0; depth < MaxDepth; ++depth) {
        ZEB_TRY_ASSIGN(const CIndexNode node, Node(page));
        if (node.SlotCount() == 0)
            break;
        page = node.Number(node.SlotCount() - 1);
        if (node.IsLeaf())
            return page;
    }
    return DamagedTree();
}

/// Extends the path to the entry below `page` that a walk in that direction meets first.
Result<> CTagTree::Descend(TreePath& path, PageNumber page, Direction direction) {
    while (path.size() < MaxDepth) {
        ZEB_TRY_ASSIGN(const CIndexNode node, Node(page));
        if (node.SlotCount() == 0)
            break;
        path.push_back({page, direction == Direction::Forward ? 0 : node.SlotCount() - 1});
        if (node.IsLeaf())
            return {};
        page = node.Number(path.back().slot);
    }
    return DamagedTree();
}

/// Off the end the path is empty.
Result<> CTagTree::Advance(TreePath& path, Direction direction) {
    const bool forward = direction == Direction::Forward;
    for (; !path.empty(); path.pop_back()) {
        auto& [page, slot] = path.back();
        ZEB_TRY_ASSIGN(const CIndexNode node, Node(page));
        if (forward ? slot + 1 < node.SlotCount() : slot > 0) {
            slot = forward ? slot + 1 : slot - 1;
            return node.IsLeaf() ? Result<>{} : Descend(path, node.Number(slot), direction);
        }
    }
    return {};
}

/// Takes the key and the record from the end of the position's path.
Result<> CTagTree::Arrive(TreePosition& position) {
    if (!position.path.empty()) {
        const auto [page, slot] = position.path.back();
        ZEB_TRY_ASSIGN(const CIndexNode leaf, Node(page));
        if (slot < leaf.KeyCount()) {
            position.key = UpToNul(leaf.Key(slot));
            position.record = leaf.Number(slot);
            return {};
        }
    }
    position = {};
    return {};
}

Result<> CTagTree::InsertAtPath(std::uint32_t number, std::string_view key) {
    const TreeStep step = m_path.back();
    m_path.pop_back();
    ZEB_TRY_ASSIGN(CIndexNode node, EditNode(step.page));
    if (node.IsFull())
        return Split(step, number, key);
    node.Insert(step.slot, number, key);
    return {};
}

/// The lower part moves to a new node, so that what the parent says of the old one stays true.
Result<> CTagTree::Split(TreeStep step, std::uint32_t number, std::string_view key) {
    ZEB_TRY_ASSIGN(const PageNumber leftPage, m_blocks->Allocate());
    ZEB_TRY_ASSIGN(CIndexNode left, EditNode(leftPage));
    ZEB_TRY_ASSIGN(CIndexNode right, EditNode(step.page));

    // Keys that arrive in order, as dates do, leave full leaves behind them.
    const bool isLeaf = right.IsLeaf();
    const std::size_t moved = isLeaf && step.slot == right.KeyCount() ? step.slot : right.KeyCount() / 2;
    right.MoveFrontTo(left, moved);
    const std::string highest = isLeaf ? std::string(left.Key(moved - 1)) : left.DropLastKey();
    if (step.slot < moved)
        left.Insert(step.slot, number, key);
    else
        right.Insert(step.slot - moved, number, key);

    if (m_path.empty()) {
        ZEB_TRY_ASSIGN(m_root.page, m_blocks->Allocate());
        ZEB_TRY_ASSIGN(CIndexNode root, EditNode(m_root.page));
        root.SetNumber(0, step.page);
        m_path.push_back({m_root.page, 0});
    }
    return InsertAtPath(leftPage, highest);
}

Result<> CTagTree::RemoveChildAtPath() {
    while (!m_path.empty()) {
        const auto [page, slot] = m_path.back();
        m_path.pop_back();
        ZEB_TRY_ASSIGN(CIndexNode branch, EditNode(page));
        if (slot < branch.KeyCount()) {
            branch.Erase(slot);
            return {};
        }
        if (slot > 0)
            return SetHighestKey(branch.DropLastKey());
        ZEB_TRY(m_blocks->Free(page));
    }
    return DamagedTree();
}

/// Tells the nearest branch that records it the new highest key of the child at the path's end.
Result<> CTagTree::SetHighestKey(std::string_view key) {
    for (; !m_path.empty(); m_path.pop_back()) {
        const auto [page, slot] = m_path.back();
        ZEB_TRY_ASSIGN(CIndexNode branch, EditNode(page));
        if (slot < branch.KeyCount()) {
            branch.SetKey(slot, key);
            break;
        }
    }
    return {};
}

Result<> CTagTree::ShortenRoot() {
    while (true) {
        ZEB_TRY_ASSIGN(const CIndexNode root, Node(m_root.page));
        if (root.IsLeaf() || root.KeyCount() > 0)
            return {};
        ZEB_TRY(m_blocks->Free(std::exchange(m_root.page, root.Number(0))));
    }
}

} // namespace zeb
