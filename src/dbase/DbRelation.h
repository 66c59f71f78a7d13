#pragma once

#include "dbase/DbTag.h"
#include "dbase/Expression.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zeb {

class CDbTable;

/// The records of a master table that a query admits, in the order of a sort expression; with a related
/// table, each paired with its child records. It is a value, and must not outlive its tables.
class CDbRelation {
public:
    struct Row {
        RecordNumber master = NoRecord;
        RecordNumber child = NoRecord;

        bool operator==(const Row&) const = default;
    };

    explicit CDbRelation(const CDbTable& master) : m_tables{&master} {}

    /// A master's children are the undeleted records of `child` whose key in that tag equals the same
    /// expression's value on the master. A key of nothing but blanks and TABs relates to nothing, and a
    /// master without children gives no row. Call it once, before setting a query or a sort.
    [[nodiscard]] Result<> Relate(const CDbTable& child, std::string_view tagName);

    /// An empty query admits every record, deleted ones too. After a failure the old one stands.
    [[nodiscard]] Result<> SetQuery(std::string_view text);

    /// Rows with equal values, and all rows when the sort is empty, stay in record order.
    [[nodiscard]] Result<> SetSort(std::string_view text);

    /// The master, then the related table if there is one.
    [[nodiscard]] const std::vector<const CDbTable*>& Tables() const { return m_tables; }

    /// An expression on one record of each of the `Tables`.
    [[nodiscard]] Result<CExpression> Compile(std::string_view text) const;

    /// Every row, as the tables are now. A tag that has the sort's key gives the order.
    [[nodiscard]] Result<std::vector<Row>> Rows() const;

    /// A tag whose walk alone gives the `Rows`, when there is one: the relation has no related table, the
    /// tag's key is the sort and its filter admits what the query does. A walk can then stop at any row.
    [[nodiscard]] std::optional<CDbTag> TagOfTheRows() const;

    /// The master's number in each of the `Rows`.
    [[nodiscard]] Result<std::vector<RecordNumber>> RecordNumbers() const;

    /// In record order, the masters that the query admits before their children are looked at.
    [[nodiscard]] Result<std::vector<RecordNumber>> Masters() const;

    /// Start a walk over the rows as they are now; later changes do not disturb it. False without a row.
    [[nodiscard]] Result<bool> GoTop();
    [[nodiscard]] Result<bool> GoBottom();

    /// Moves `count` rows on, or back when negative. False when that runs off an end, from where a step
    /// the other way returns.
    bool Skip(std::ptrdiff_t count = 1);

    /// `NoRecord` when the walk is on no row.
    [[nodiscard]] Row Current() const;

private:
    struct Link {
        CDbTag tag;
        CExpression masterKey;
    };
    using Terms = std::vector<CExpression>;

    /// A tag in the order of the sort, and the terms of the query that its filter does not vouch for.
    struct Shortcut {
        CDbTag tag;
        Terms untested;
    };

    [[nodiscard]] std::optional<Shortcut> FindShortcut() const;
    [[nodiscard]] Result<std::vector<Row>> RowsByTag(const Shortcut& shortcut) const;
    [[nodiscard]] Result<std::vector<Row>> RowsBySorting() const;
    /// The records that pass the shortcut's untested terms, in the order of its tag.
    [[nodiscard]] Result<std::vector<RecordNumber>> PassingInTagOrder(const Shortcut& shortcut) const;
    [[nodiscard]] Result<std::vector<RecordNumber>> ChildrenOf(const RecordView& master) const;

    std::vector<const CDbTable*> m_tables;
    std::optional<Link> m_link;
    Terms m_masterTerms;
    Terms m_childTerms;
    std::optional<CExpression> m_sort;

    std::vector<Row> m_walk;
    std::ptrdiff_t m_position = -1;
};

} // namespace zeb
