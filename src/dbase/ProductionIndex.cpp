/*
 * Keeps the trees of one table's tags in step with its records, and rebuilds them all when that
 * fails or costs less. Changes of known records are noted as keys to erase and insert, which
 * `Settle` puts into the tree later; appended records are read from the table by `CatchUp`.
 * `m_stale` overrides the rest: while it is set, changes are not noted, and the next `Prepare` or
 * `WriteOut` calls `Rebuild`, which ends in `Adopt`. The stamp must be erased before the table
 * changes, and `Flush` writes it again after the trees are synced.
 */
#include "dbase/ProductionIndex.h"

#include "dbase/Bytes.h"
#include "dbase/KeyList.h"
#include "dbase/TreeBuilder.h"
#include "dbase/TreeReader.h"
#include "dbase/Try.h"

#include <algorithm>

namespace zeb {
namespace {

// 12 MiB of blocks, rounded down to whole ones.
constexpr std::size_t CachedBlocks = (12 << 20) / BlockSize;

/// Records read between two reports of a rebuild's progress.
constexpr RecordNumber ProgressStep = 4096;

/// Building in bulk costs about a quarter as much for each record as inserting does.
bool IsWorthRebuilding(RecordNumber missing, RecordNumber total) {
    // Both limits must be met: 1000 missing of 4000 means a rebuild, 1000 of 5000 does not (the
    // quarter is 1250), nor do 999 of 999.
    return missing >= 1000 && missing >= total / 4;
}

/// Drops the entries that both lists hold, once from each for each time they are in both.
void CancelOut(const CKeyList& one, std::vector<std::uint32_t>& oneOrder, const CKeyList& other,
               std::vector<std::uint32_t>& otherOrder) {
    // With one side empty nothing can cancel, and both orders stay as they are.
    if (oneOrder.empty() || otherOrder.empty())
        return;
    std::vector<std::uint32_t> oneKept;
    std::vector<std::uint32_t> otherKept;
    auto a = oneOrder.begin();
    auto b = otherOrder.begin();
    // A merge, so both orders must be sorted as `CompareEntries` sorts. With A, A, B on one side
    // and A, C on the other, one A goes from each, which leaves A, B and C.
    while (a != oneOrder.end() && b != otherOrder.end()) {
        const int order = CompareEntries(one, *a, other, *b);
        if (order < 0)
            oneKept.push_back(*a++);
        else if (order > 0)
            otherKept.push_back(*b++);
        else
            ++a, ++b;
    }
    oneKept.insert(oneKept.end(), a, oneOrder.end());
    otherKept.insert(otherKept.end(), b, otherOrder.end());
    oneOrder = std::move(oneKept);
    otherOrder = std::move(otherKept);
}

} // namespace

// `m_blocks` is built on `*m_file`, so `m_file` must stay declared before it. The table is held by
// reference and must outlive the index.
CProductionIndex::CProductionIndex(std::unique_ptr<CFile> file, const CTableStore& table,
                                   IndexProgress progress)
    : m_file(std::move(file)),
      m_table(table),
      m_progress(std::move(progress)),
      m_blocks(*m_file, CachedBlocks),
      m_header(table.GetSchema().name) {}

Result<std::unique_ptr<CProductionIndex>> CProductionIndex::Open(const CDbContext& context,
                                                                 const CTableStore& table,
                                                                 std::span<const TagDefinition> definitions,
                                                                 bool rebuild) {
    const std::filesystem::path path = context.Folder() / (table.GetSchema().name + ".MDX");
    ZEB_TRY_ASSIGN(auto file, context.Files().Open(path, OpenMode::Create));
    auto index = std::make_unique<CProductionIndex>(std::move(file), table, context.Progress());
    for (const TagDefinition& definition : definitions)
        ZEB_TRY(index->AddTag(definition));
    if (!rebuild)
        ZEB_TRY(index->Load());
    // A new index starts out stale. If `Load` found a usable state this returns at once;
    // otherwise, or when `rebuild` skipped loading, it builds all the trees and stamps the file.
    ZEB_TRY(index->Flush());
    return index;
}

Result<std::vector<RecordNumber>> CProductionIndex::Sort(std::size_t tag,
                                                         std::vector<RecordNumber> records) const {
    std::vector<std::pair<std::string, RecordNumber>> entries;
    entries.reserve(records.size());
    std::string buffer;
    std::string key;
    for (const RecordNumber number : records) {
        ZEB_TRY_ASSIGN(const RecordView record, m_table.Read(number, buffer));
        // The tree holds keys padded with NULs, which sort first: the unpadded keys sort alike.
        if (m_tags[tag].keys.Make(record, key))
            entries.emplace_back(key, number);
    }
    // Pairs compare by key and then by number: ("B", 7), ("A", 9), ("B", 2) give the records 9, 2,
    // 7.
    std::ranges::sort(entries);
    records.clear();
    for (const auto& entry : entries)
        records.push_back(entry.second);
    return records;
}

Result<> CProductionIndex::EraseStamp() {
    // This goes first, so that a later `Flush` does its work even when there is no stamp to erase.
    m_flushed = false;
    if (!m_mayBeStamped)
        return {};
    ZEB_TRY(CIndexHeader::EraseStamp(*m_file));
    // The erasure must be on the disk before the table changes, or a crash could leave the old
    // stamp in place. If either step fails, `m_mayBeStamped` stays set and the next call tries
    // again.
    ZEB_TRY(m_file->Sync());
    m_mayBeStamped = false;
    return {};
}

void CProductionIndex::RecordChanged(const RecordView& before, const RecordView& after) {
    // Most changes touch a few bytes that most tags do not read: those tags need no keys made.
    RecordChanged(before, after,
                  m_stale ? std::pair<std::size_t, std::size_t>() : ChangedRun(before.bytes, after.bytes));
}

void CProductionIndex::RecordChanged(const RecordView& before, const RecordView& after,
                                     std::pair<std::size_t, std::size_t> changed) {
    // Set even when stale: the index may be rebuilt from these records before they are stored, and
    // `ChangesDiscarded` must then know of it.
    m_aheadOfTable = true;
    if (m_stale)
        return;
    for (Tag& tag : m_tags) {
        // Records past `covered` need no note, since `CatchUp` will read them from the table as
        // they are by then.
        if (after.number <= tag.covered)
            Note(tag, before, after, changed);
    }
}

bool CProductionIndex::Reads(RecordNumber number, std::pair<std::size_t, std::size_t> changed) const {
    bool read = false;
    // A cheap test over all the tags together, which spares asking each tag in turn. The run's end
    // is clipped to the bytes that `m_read` knows.
    for (std::size_t at = changed.first; at < std::min(changed.second, m_read.size()) && !read; ++at)
        read = m_read[at];
    if (m_stale || !read)
        return false;
    return std::ranges::any_of(
        m_tags, [&](const Tag& tag) { return number <= tag.covered && tag.keys.MayDiffer(changed); });
}

void CProductionIndex::SettleChanges() {
    if (!m_stale && !std::ranges::all_of(m_tags, [&](Tag& tag) { return !!Settle(tag); }))
        Invalidate();
}

void CProductionIndex::ChangesStored() {
    const auto settled = [&] { return std::ranges::all_of(m_tags, [&](Tag& tag) { return !!Settle(tag); }); };
    // `CatchUp` runs only once every tag has settled. A failure is not passed on but leaves the
    // index stale.
    if (!m_stale && !(settled() && CatchUp(m_tags)))
        Invalidate();
    m_aheadOfTable = false;
}

void CProductionIndex::ChangesDiscarded() {
    // The trees keep no way back to the former keys, so once they may hold withdrawn changes only
    // a rebuild helps. If no change was seen since the last `ChangesStored`, the index stays
    // valid.
    if (std::exchange(m_aheadOfTable, false))
        Invalidate();
}

Result<> CProductionIndex::Flush() {
    // Both are tested because `Invalidate` leaves `m_flushed` as it was.
    if (m_flushed && !m_stale)
        return {};
    const Result<> outcome = WriteOut();
    // A sync that failed may have dropped blocks which we took for written.
    if (!outcome)
        Invalidate();
    return outcome;
}

Result<> CProductionIndex::AddTag(const TagDefinition& definition) {
    ZEB_TRY_ASSIGN(const CTagKeys keys, CTagKeys::Compile(definition, m_table.GetSchema()));
    m_definitions.push_back(definition);
    // `m_tags` and `m_definitions` grow together; `TakeOldTrees` uses one index for both.
    m_tags.push_back({keys, CTagTree(m_blocks, keys.KeyLength())});
    const CExpression::Inputs& inputs = keys.Inputs();
    m_read.resize(m_table.GetSchema().RecordLength());
    for (std::size_t at = 0; at < m_read.size(); ++at) {
        // Marks of earlier tags are kept. A range here is a start and a length, unlike the
        // `changed` pairs, which hold an end: (10, 5) marks bytes 10 to 14. A tag that reads other
        // tables marks every byte.
        m_read[at] =
            m_read[at] || inputs.otherTables || std::ranges::any_of(inputs.bytes, [&](const auto& range) {
                return at >= range.first && at < range.first + range.second;
            });
    }
    return m_header.AddTag(definition, m_tags.back().tree.Layout());
}

Result<> CProductionIndex::Load() {
    ZEB_TRY_ASSIGN(const FileStatus table, m_table.Status());
    ZEB_TRY_ASSIGN(const std::optional<IndexState> state, m_header.Read(*m_file, table));
    // Having no state is not an error: the index just stays stale.
    if (state) {
        Adopt(*state);
        m_flushed = true;
    }
    return {};
}

void CProductionIndex::Adopt(const IndexState& state) {
    // The tree builder is given the file and not this cache, so the cache must be told of the new
    // space before the roots are used.
    m_blocks.Reset(state.space);
    for (std::size_t tag = 0; tag < m_tags.size(); ++tag) {
        m_tags[tag].tree.SetRoot(state.roots[tag]);
        m_tags[tag].covered = m_table.Count();
        m_tags[tag].erased = {};
        m_tags[tag].inserted = {};
    }
    m_stale = false;
    ++m_version;
}

Result<> CProductionIndex::Prepare(std::size_t tag) {
    if (!m_stale)
        ZEB_TRY(Settle(m_tags[tag]));
    if (m_stale || m_tags[tag].covered != m_table.Count()) {
        // The records about to be taken in may not be stored yet, so discarding them must
        // invalidate the index.
        m_aheadOfTable = true;
        ZEB_TRY(m_stale ? Rebuild() : CatchUp({&m_tags[tag], 1}));
    }
    return m_blocks.Trim();
}

Result<> CProductionIndex::CatchUp(std::span<Tag> tags) {
    RecordNumber covered = m_table.Count();
    for (const Tag& tag : tags)
        covered = std::min(covered, tag.covered);
    // Measured by the tag furthest behind. A rebuild makes all the tags anew, also those not in
    // `tags`.
    if (IsWorthRebuilding(m_table.Count() - covered, m_table.Count()))
        return Rebuild();

    Result<> outcome;
    const auto takeIn = [&](const RecordView& record) {
        return std::ranges::all_of(tags,
                                   [&](Tag& tag) { return (outcome = TakeIn(tag, record)).has_value(); });
    };
    // The callback can only stop the scan, so an error from a tree comes back through `outcome`,
    // and one from reading the table through the scan itself. Tags further on than `covered` skip
    // the records they have.
    ZEB_TRY(m_table.Scan(takeIn, covered + 1));
    return outcome;
}

Result<> CProductionIndex::TakeIn(Tag& tag, const RecordView& record) {
    if (record.number <= tag.covered)
        return {};
    // Records must come in ascending order, as a lower number would be skipped. One that the tag
    // leaves out counts as covered too. The number inserted is thus above all those in the tree.
    tag.covered = record.number;
    if (!tag.keys.Make(record, m_key))
        return {};
    ++m_version;
    ZEB_TRY(tag.tree.InsertNewest(m_key, record.number));
    return m_blocks.Trim();
}

void CProductionIndex::Note(Tag& tag, const RecordView& before, const RecordView& after,
                            std::pair<std::size_t, std::size_t> changed) {
    if (!tag.keys.MayDiffer(before, after, changed))
        return;
    const bool wasIn = tag.keys.Make(before, m_oldKey);
    const bool isIn = tag.keys.Make(after, m_key);
    // If the tag leaves the record out both times, the two buffers may still differ; the tests
    // below then add nothing.
    if (wasIn == isIn && m_oldKey == m_key)
        return;
    // Record 7 going from key A to B notes A as erased and B as inserted. Going back notes the
    // reverse, and `Settle` cancels all four.
    if (wasIn)
        tag.erased.Add(m_oldKey, before.number);
    if (isIn)
        tag.inserted.Add(m_key, after.number);
}

/// The pending entries go in sorted, which costs far less than one change after the other in any
/// order. A record changed more than once has put in entries that it took out again later, or the
/// other way round; those cancel out.
Result<> CProductionIndex::Settle(Tag& tag) {
    if (tag.erased.Size() == 0 && tag.inserted.Size() == 0)
        return {};
    const CKeyList erased = std::exchange(tag.erased, {});
    const CKeyList inserted = std::exchange(tag.inserted, {});
    std::vector<std::uint32_t> toErase = erased.EntryOrder();
    std::vector<std::uint32_t> toInsert = inserted.EntryOrder();
    CancelOut(erased, toErase, inserted, toInsert);
    // Raised before the tree is touched, so that a failure halfway also counts as a change.
    ++m_version;
    ZEB_TRY(tag.tree.EraseInOrder(erased, toErase));
    return tag.tree.InsertInOrder(inserted, toInsert);
}

void CProductionIndex::RecordsRenumbered(std::vector<RecordNumber> renumbered) {
    const auto inStep = [&](const Tag& tag) {
        // `renumbered` is indexed by old number and has an unused entry 0, so 100 covered records
        // go with a size of 101. Pending entries would mean that the tree lacks changes.
        return tag.covered + 1 == renumbered.size() && tag.erased.Size() == 0 && tag.inserted.Size() == 0;
    };
    const bool sound = !m_stale && std::ranges::all_of(m_tags, inStep);
    // `Invalidate` sets `m_stale` and empties `m_renumbered`, so `sound` is worked out before it
    // and the numbers are stored after it.
    Invalidate();
    if (sound)
        m_renumbered = std::move(renumbered);
}

/// Reading the records takes about as long as building the trees, so each is told as half of the work;
/// reading the old trees is told with the records, in proportion to the tags that it makes.
Result<> CProductionIndex::Rebuild() {
    ZEB_TRY(EraseStamp());
    Report(0);
    std::vector<CBulkKeys> keys(m_tags.size());
    // The old trees must be read before the builder starts, because it writes into the same file.
    const std::vector<bool> inOrder = TakeOldTrees(keys);
    const auto tags = static_cast<double>(m_tags.size());
    // With one of four tags taken from its old tree this is 0.125, and the scan reports from there
    // up to 0.5. The `max` avoids dividing by zero when there are no tags.
    const double taken = 0.5 * static_cast<double>(std::ranges::count(inOrder, true)) / std::max(1.0, tags);
    if (std::ranges::count(inOrder, false) > 0) {
        const double records = std::max<double>(1, m_table.Count());
        const auto collect = [&](const RecordView& record) {
            for (std::size_t tag = 0; tag < m_tags.size(); ++tag) {
                if (!inOrder[tag] && m_tags[tag].keys.Make(record, m_key))
                    keys[tag].Add(m_key, record.number);
            }
            if (record.number % ProgressStep == 0)
                Report(taken + (0.5 - taken) * record.number / records);
            return true;
        };
        ZEB_TRY(m_table.Scan(collect, 1));
    }

    IndexState state{.roots = std::vector<TreeRoot>(m_tags.size())};
    CTreeBuilder builder(*m_file, m_header.PageCount());
    for (std::size_t tag = 0; tag < m_tags.size(); ++tag) {
        Report(0.5 + 0.5 * static_cast<double>(tag) / tags);
        const NodeLayout& layout = m_tags[tag].tree.Layout();
        // The keys of a tag go with its building.
        ZEB_TRY_ASSIGN(state.roots[tag], inOrder[tag] ? builder.BuildInOrder(std::move(keys[tag]), layout)
                                                      : builder.Build(std::move(keys[tag]), layout));
    }
    Report(1);
    state.space.pageCount = builder.EndPage();
    // Cuts off what a longer earlier file held after the last new page.
    ZEB_TRY(m_file->Truncate(state.space.pageCount * PageSize));
    // Reached only when every tree was built. After an earlier failure the callers mark the index
    // stale.
    Adopt(state);
    return {};
}

/// After the table was copied, gives each tag whose tree can be trusted and whose keys stay as they were
/// its entries from that tree, renumbered, in its order. Returns which tags it gave. A tag whose tree
/// turns out damaged is left to be made from the records.
std::vector<bool> CProductionIndex::TakeOldTrees(std::vector<CBulkKeys>& keys) {
    std::vector<bool> taken(m_tags.size(), false);
    // The numbers serve one attempt only, since the rebuild then replaces the trees they belong
    // to.
    const std::vector<RecordNumber> renumbered = std::exchange(m_renumbered, {});
    // The trees are read from the file, which must then hold every change.
    if (renumbered.empty() || !m_blocks.WriteChanged())
        return taken;
    CTreeReader reader(*m_file, m_blocks.Space().pageCount);
    std::size_t given = 0;
    for (std::size_t tag = 0; tag < m_tags.size(); ++tag) {
        const CExpression::Inputs& inputs = m_tags[tag].keys.Inputs();
        // Such keys can change though the record's bytes do not, so the old entries cannot be
        // reused.
        if (inputs.recordNumber || inputs.otherTables)
            continue;
        const bool holdsAll = m_definitions[tag].filter.empty();
        taken[tag] =
            reader.Read(m_tags[tag].tree.Root(), m_tags[tag].tree.Layout(), holdsAll, renumbered, keys[tag])
                .has_value();
        // Entries read before the damage must go, or the scan would add the same records again.
        if (!taken[tag])
            keys[tag] = {};
        else
            Report(0.5 * static_cast<double>(++given) / static_cast<double>(m_tags.size()));
    }
    return taken;
}

void CProductionIndex::Report(double done) const {
    if (m_progress)
        m_progress(m_table.GetSchema().name, done);
}

Result<> CProductionIndex::WriteOut() {
    ChangesStored();
    // `ChangesStored` reports no failure, so this picks up one that it left behind as well as an
    // earlier one.
    if (m_stale)
        ZEB_TRY(Rebuild());
    ZEB_TRY(m_blocks.WriteChanged());
    // The trees must be on the disk before the stamp that vouches for them.
    ZEB_TRY(m_file->Sync());

    IndexState state{.space = m_blocks.Space()};
    for (const Tag& tag : m_tags)
        state.roots.push_back(tag.tree.Root());
    ZEB_TRY_ASSIGN(const FileStatus table, m_table.Status());
    // Set before writing, because a write that fails may still have put a stamp into the file.
    m_mayBeStamped = true;
    ZEB_TRY(m_header.Write(*m_file, state, table));
    ZEB_TRY(m_file->Sync());
    m_flushed = true;
    return {};
}

} // namespace zeb
