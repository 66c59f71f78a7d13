#pragma once

#include "dbase/BlockCache.h"
#include "dbase/DbContext.h"
#include "dbase/IndexHeader.h"
#include "dbase/KeyList.h"
#include "dbase/Result.h"
#include "dbase/TableStore.h"
#include "dbase/TagKeys.h"
#include "dbase/TagTree.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zeb {

/// The tags of one table in their .MDX file. The file's stamp is erased before the table first changes
/// and written again by `Flush`; in between nothing is synced, because a crash means a rebuild anyway.
///
/// Trouble with the index never fails a change of the table. It leaves the index stale, and the next
/// use rebuilds it.
class CProductionIndex {
public:
    CProductionIndex(std::unique_ptr<CFile> file, const CTableStore& table, IndexProgress progress = {});

    [[nodiscard]] static Result<std::unique_ptr<CProductionIndex>> Open(
        const CDbContext& context, const CTableStore& table, std::span<const TagDefinition> definitions,
        bool rebuild);

    [[nodiscard]] std::span<const TagDefinition> Definitions() const { return m_definitions; }
    [[nodiscard]] std::size_t KeyLength(std::size_t tag) const { return m_tags[tag].keys.KeyLength(); }

    /// Changes whenever a path through one of the trees may have become invalid.
    [[nodiscard]] std::uint64_t Version() const { return m_version; }

    /// Brings the tag up to date and calls `read` with its tree. When that meets damage, it is called
    /// once more on a rebuilt tree.
    template <class Reader>
    [[nodiscard]] Result<> Read(std::size_t tag, Reader read) {
        const auto attempt = [&] {
            Result<> outcome = Prepare(tag).and_then([&] { return read(m_tags[tag].tree); });
            if (!outcome)
                Invalidate();
            return outcome;
        };
        const Result<> outcome = attempt();
        return outcome || outcome.error().code != ErrorCode::Damaged ? outcome : attempt();
    }

    /// `records` in the order of the tag, by their keys and then their numbers, without those that it
    /// leaves out. Each is read from the table.
    [[nodiscard]] Result<std::vector<RecordNumber>> Sort(std::size_t tag,
                                                         std::vector<RecordNumber> records) const;

    /// The record's key in the tag, unpadded. False when the tag leaves the record out.
    [[nodiscard]] bool MakeKey(std::size_t tag, const RecordView& record, std::string& key) const {
        return m_tags[tag].keys.Make(record, key);
    }

    /// Must succeed before the table changes.
    [[nodiscard]] Result<> EraseStamp();
    void RecordChanged(const RecordView& before, const RecordView& after);
    /// The same, for records that differ only in the bytes from `changed.first` up to `changed.second`.
    void RecordChanged(const RecordView& before, const RecordView& after,
                       std::pair<std::size_t, std::size_t> changed);

    /// Whether a change of the record's bytes from `changed.first` up to `changed.second` may concern a
    /// tag. If not, the index need not be told of it.
    [[nodiscard]] bool Reads(RecordNumber number, std::pair<std::size_t, std::size_t> changed) const;

    /// Puts the key changes of the records that the table has rewritten into the trees, before the table
    /// has stored them. Until `ChangesStored` a failure of the table takes them back.
    void SettleChanges();

    /// The table's changes are stored: takes in the records appended, in bulk when they are many.
    void ChangesStored();

    /// The table has taken back changes that it could not store.
    void ChangesDiscarded();
    void Invalidate() {
        m_stale = true;
        m_renumbered = {};
    }

    /// The table has been copied into new files, with `renumbered[old]` the new number of each old record
    /// (`NoRecord` for one dropped). The tags are built anew for it; where the index was in step with
    /// the old table, each is made from its old tree, which is far cheaper than from the records.
    void RecordsRenumbered(std::vector<RecordNumber> renumbered);

    /// Brings every tag up to date, writes it out and stamps the file. The table must be synced.
    [[nodiscard]] Result<> Flush();

private:
    struct Tag {
        CTagKeys keys;
        CTagTree tree;
        RecordNumber covered = 0; ///< The records after this one are not yet taken in.
        /// The entries that changes of records up to `covered` take out of the tree and put in. The
        /// tree takes them all at once and in its order: before the tag is next read, or once the
        /// table's changes are stored.
        CKeyList erased;
        CKeyList inserted;
    };

    Result<> AddTag(const TagDefinition& definition);
    Result<> Load();
    void Adopt(const IndexState& state);
    Result<> Prepare(std::size_t tag);
    Result<> CatchUp(std::span<Tag> tags);
    Result<> TakeIn(Tag& tag, const RecordView& record);
    void Note(Tag& tag, const RecordView& before, const RecordView& after,
              std::pair<std::size_t, std::size_t> changed);
    Result<> Settle(Tag& tag);
    Result<> Rebuild();
    std::vector<bool> TakeOldTrees(std::vector<CBulkKeys>& keys);
    void Report(double done) const;
    Result<> WriteOut();

    std::unique_ptr<CFile> m_file;
    const CTableStore& m_table;
    IndexProgress m_progress;
    CBlockCache m_blocks;
    CIndexHeader m_header;
    std::vector<TagDefinition> m_definitions;
    std::vector<Tag> m_tags;
    std::uint64_t m_version = 0;
    bool m_stale = true;
    bool m_flushed = false;      ///< The file is known to be complete and stamped.
    bool m_mayBeStamped = true;  ///< Differs from `m_flushed` after a failure.
    bool m_aheadOfTable = false; ///< It has seen changes that the table has not yet stored.
    std::string m_key;
    std::string m_oldKey;
    std::vector<bool> m_read; ///< For each byte of a record, whether a tag reads it.
    /// Given by `RecordsRenumbered` for the next rebuild, while the trees are those of the old records.
    std::vector<RecordNumber> m_renumbered;
};

} // namespace zeb
