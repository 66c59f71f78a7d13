/*
 * Works out which master records, or pairs of master and child, a query admits and in which order.
 * SetQuery and SetSort compile their texts into terms that are kept, and Rows evaluates them
 * against the tables afresh on each call. It first looks for a tag that already has the sort's
 * order and otherwise scans the master and sorts what passes. GoTop keeps the resulting rows, and
 * Skip and Current then move over that copy without reading the tables.
 */
#include "dbase/DbRelation.h"

#include "dbase/DbTable.h"
#include "dbase/Try.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace zeb {
namespace {

using Row = CDbRelation::Row;

// With no terms this is true, which is how an empty query admits every record.
bool AllHold(const std::vector<CExpression>& terms, CExpression::Records records) {
    return std::ranges::all_of(terms, [records](const CExpression& term) { return term.Test(records); });
}

Result<std::vector<RecordNumber>> Matching(const CDbTable& table, const std::vector<CExpression>& terms) {
    std::vector<RecordNumber> numbers;
    const auto collect = [&](const RecordView& record) {
        if (AllHold(terms, {&record, 1}))
            numbers.push_back(record.number);
        return true;
    };
    return table.Scan(collect).map([&] { return std::move(numbers); });
}

/// What is left of `terms` to test on the records that pass `filter`; nothing when the filter leaves out
/// records that the terms may admit.
std::optional<std::vector<CExpression>> TermsBeyond(const std::string& filter, const Schema& schema,
                                                    std::vector<CExpression> terms) {
    if (filter.empty())
        return terms;
    const Result<CExpression> compiled = CExpression::Compile(filter, schema);
    if (!compiled)
        return std::nullopt;
    // Each term of the filter must also be a term of the query, or the tag lacks records that the
    // query wants. With a query of terms A and B, a filter of A leaves B to test, while a filter
    // of A and C gives nothing, as records that fail C may still pass the query.
    for (const CExpression& term : compiled->Terms()) {
        if (std::erase(terms, term) == 0)
            return std::nullopt;
    }
    return terms;
}

/// Gathers rows with their sort values.
class CRowSorter {
public:
    explicit CRowSorter(std::optional<CExpression> sort) : m_sort(std::move(sort)) {}

    // Without a sort every key stays empty, so the stable sort below leaves the rows in the order
    // in which they were added.
    void Add(Row row, CExpression::Records records) {
        m_entries.push_back({{}, row});
        if (m_sort)
            m_sort->AppendText(records, m_entries.back().key);
    }

    [[nodiscard]] std::vector<Row> Sorted() {
        std::ranges::stable_sort(m_entries, {}, &Entry::key);
        std::vector<Row> rows(m_entries.size());
        std::ranges::transform(m_entries, rows.begin(), &Entry::row);
        return rows;
    }

private:
    struct Entry {
        std::string key;
        Row row;
    };

    std::optional<CExpression> m_sort;
    std::vector<Entry> m_entries;
};

/// Record numbers in the order of their keys, and of their numbers where the keys are equal, as a tag
/// orders them. The keys are kept end to end in one text.
class CKeySorter {
public:
    // Entries hold offsets, not views, because m_keys may move in memory as it grows. Adding "AB"
    // and then "C" gives the entries (0, 2) and (2, 1) over the text "ABC".
    void Add(std::string_view key, RecordNumber number) {
        m_entries.push_back({m_keys.size(), key.size(), number});
        m_keys += key;
    }

    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }

    [[nodiscard]] std::vector<RecordNumber> Sorted() {
        const std::string_view keys(m_keys);
        std::ranges::sort(m_entries, [keys](const Entry& one, const Entry& other) {
            const int order = keys.substr(one.at, one.length).compare(keys.substr(other.at, other.length));
            // The record number settles equal keys, so the order is complete and the sort need not
            // be stable.
            return order != 0 ? order < 0 : one.number < other.number;
        });
        std::vector<RecordNumber> numbers(m_entries.size());
        std::ranges::transform(m_entries, numbers.begin(), &Entry::number);
        return numbers;
    }

private:
    struct Entry {
        std::size_t at;
        std::size_t length;
        RecordNumber number;
    };

    std::string m_keys;
    std::vector<Entry> m_entries;
};

} // namespace

// The key expression of the child's tag is compiled against the master's schema, so the master
// must have the fields that it names. The link and the second table are set only when both steps
// succeed; a failure leaves the relation as it was.
Result<> CDbRelation::Relate(const CDbTable& child, std::string_view tagName) {
    return child.Tag(tagName).and_then([&](const CDbTag& tag) {
        return CExpression::Compile(tag.Definition().key, m_tables[0]->GetSchema())
            .map([&](const CExpression& masterKey) {
                m_link = Link{tag, masterKey};
                m_tables = {m_tables[0], &child};
            });
    });
}

Result<> CDbRelation::SetQuery(std::string_view text) {
    Terms terms;
    if (!text.empty()) {
        const Result<CExpression> query = Compile(text);
        if (!query)
            return tl::unexpected(query.error());
        if (query->Type() != ValueType::Logical)
            return Fail(ErrorCode::BadExpression, std::string(text) + " is not a condition");
        terms = query->Terms();
    }
    // The old terms are dropped only here, after every check has passed. Terms that read the
    // master alone are kept apart so that they are tested once for each master, before any of its
    // children are read.
    m_masterTerms.clear();
    m_childTerms.clear();
    for (const CExpression& term : terms)
        (term.ReadsRelatedTables() ? m_childTerms : m_masterTerms).push_back(term);
    return {};
}

Result<> CDbRelation::SetSort(std::string_view text) {
    if (text.empty()) {
        m_sort.reset();
        return {};
    }
    return Compile(text).and_then([&](const CExpression& sort) -> Result<> {
        if (sort.Type() == ValueType::Number)
            return Fail(ErrorCode::BadExpression, std::string(text) + " is a number, and sorts go by text");
        m_sort = sort;
        return {};
    });
}

// The schemas go in the order of m_tables, and the records given to a compiled expression must
// come in that same order: master first, then child.
Result<CExpression> CDbRelation::Compile(std::string_view text) const {
    std::vector<const Schema*> schemas;
    for (const CDbTable* table : m_tables)
        schemas.push_back(&table->GetSchema());
    return CExpression::Compile(text, schemas);
}

Result<std::vector<Row>> CDbRelation::Rows() const {
    const std::optional<Shortcut> shortcut = FindShortcut();
    return shortcut ? RowsByTag(*shortcut) : RowsBySorting();
}

std::optional<CDbTag> CDbRelation::TagOfTheRows() const {
    std::optional<Shortcut> shortcut = FindShortcut();
    // Terms left to test would have to be checked on each record, so the tag's walk alone would
    // give too many rows.
    if (!shortcut || !shortcut->untested.empty())
        return std::nullopt;
    return std::move(shortcut->tag);
}

// A master with several children appears once for each of its rows: if record 7 has two admitted
// children, 7 is listed twice.
Result<std::vector<RecordNumber>> CDbRelation::RecordNumbers() const {
    return Rows().map([](const std::vector<Row>& rows) {
        std::vector<RecordNumber> numbers(rows.size());
        std::ranges::transform(rows, numbers.begin(), &Row::master);
        return numbers;
    });
}

Result<std::vector<RecordNumber>> CDbRelation::Masters() const {
    return Matching(*m_tables[0], m_masterTerms);
}

Result<bool> CDbRelation::GoTop() {
    // The old walk is dropped first, so if Rows fails the walk is empty and Current gives no
    // record.
    m_walk.clear();
    m_position = 0;
    return Rows().map([this](std::vector<Row> rows) {
        m_walk = std::move(rows);
        return !m_walk.empty();
    });
}

Result<bool> CDbRelation::GoBottom() {
    return GoTop().map([this](bool found) { return found && Skip(std::ssize(m_walk) - 1); });
}

bool CDbRelation::Skip(std::ptrdiff_t count) {
    // The position is kept between -1, before the first row, and the number of rows, after the
    // last. With three rows and the position at 2, Skip(5) is cut to 1 and lands on 3, which is no
    // row; Skip(-1) then returns to 2.
    m_position += std::clamp(count, -1 - m_position, std::ssize(m_walk) - m_position);
    return Current() != Row{};
}

Row CDbRelation::Current() const {
    return m_position >= 0 && m_position < std::ssize(m_walk) ? m_walk[m_position] : Row{};
}

// Takes the first tag that fits. A related table rules out a shortcut, since one master may then
// give several rows or none.
std::optional<CDbRelation::Shortcut> CDbRelation::FindShortcut() const {
    if (!m_sort || m_link)
        return std::nullopt;
    const CDbTable& master = *m_tables[0];
    for (const TagDefinition& definition : master.Tags()) {
        // A key that fails to compile compares as unequal and is passed over as well.
        if (Compile(definition.key) != *m_sort)
            continue;
        const std::optional<Terms> untested =
            TermsBeyond(definition.filter, master.GetSchema(), m_masterTerms);
        const Result<CDbTag> tag = master.Tag(definition.name);
        // The tag's keys must have room for the longest sort value, or they could not hold every
        // value whole.
        if (untested && tag && tag->KeyLength() >= m_sort->MaxLength())
            return Shortcut{*tag, *untested};
    }
    return std::nullopt;
}

Result<std::vector<Row>> CDbRelation::RowsByTag(const Shortcut& shortcut) const {
    Result<std::vector<RecordNumber>> numbers =
        shortcut.untested.empty() ? shortcut.tag.RecordNumbers() : PassingInTagOrder(shortcut);
    if (!numbers)
        return tl::unexpected(numbers.error());
    std::vector<Row> rows(numbers->size());
    std::ranges::transform(*numbers, rows.begin(), [](RecordNumber number) { return Row{number}; });
    return rows;
}

Result<std::vector<RecordNumber>> CDbRelation::PassingInTagOrder(const Shortcut& shortcut) const {
    // The untested terms need every record: one pass through the file is much quicker than reading them
    // in the tag's order. The pass makes the keys of those that pass, and while they are few, sorting
    // them is quicker than walking the whole tag, whose leaves lie all over a large index.
    ZEB_TRY_ASSIGN(const std::size_t keys, shortcut.tag.KeyCount());
    // Up to a quarter of the tag's key count is sorted here. With 1000 keys, the 251st record
    // added ends the sorting; with fewer than four keys, the first one does.
    const std::size_t sortedAtMost = keys / 4;
    const CDbTable& master = *m_tables[0];
    CKeySorter sorter;
    std::vector<bool> passed;
    std::string key;
    bool sorting = true;
    ZEB_TRY(master.Scan([&](const RecordView& record) {
        if (!AllHold(shortcut.untested, {&record, 1}))
            return true;
        // Record numbers start at 1, so slot 0 stays unused and 100 records need 101 slots. The
        // first record that passes makes room for the whole table.
        if (passed.size() <= record.number)
            passed.resize(std::max<std::size_t>(record.number + 1, master.RecordCount() + 1));
        passed[record.number] = true;
        if (sorting && shortcut.tag.MakeKey(record, key)) {
            sorter.Add(key, record.number);
            sorting = sorter.Size() <= sortedAtMost;
            // The collected keys are given up, but the scan goes on marking records in passed,
            // which the walk of the tag below needs in full.
            if (!sorting)
                sorter = {};
        }
        return true;
    }));
    if (sorting)
        return sorter.Sorted();
    ZEB_TRY_ASSIGN(std::vector<RecordNumber> numbers, shortcut.tag.RecordNumbers());
    // The tag gives the order and passed decides who stays. The size test keeps a number beyond
    // the marked range from being looked up.
    std::erase_if(numbers, [&](RecordNumber number) { return number >= passed.size() || !passed[number]; });
    return numbers;
}

Result<std::vector<Row>> CDbRelation::RowsBySorting() const {
    CRowSorter sorter(m_sort);
    std::string buffer;
    const auto addChildren = [&](const RecordView& master,
                                 const std::vector<RecordNumber>& children) -> Result<> {
        for (const RecordNumber number : children) {
            // All children share one buffer, so a view lasts only until the next read. The sorter
            // copies the key and the numbers and keeps no view.
            const Result<RecordView> child = m_tables[1]->Read(number, buffer);
            if (!child)
                return tl::unexpected(child.error());
            const std::array records{master, *child};
            // Deleted children are left out here, while deleted masters stay unless the query
            // excludes them.
            if (!child->IsDeleted() && AllHold(m_childTerms, records))
                sorter.Add({master.number, number}, records);
        }
        return {};
    };
    Result<> outcome;
    const Result<> scanned = m_tables[0]->Scan([&](const RecordView& master) {
        if (!AllHold(m_masterTerms, {&master, 1}))
            return true;
        if (m_link)
            outcome =
                ChildrenOf(master).and_then([&](const auto& found) { return addChildren(master, found); });
        else
            sorter.Add({master.number}, {&master, 1});
        // The visitor can only return a bool, so a failure among the children is kept in outcome
        // and false ends the scan.
        return outcome.has_value();
    });
    // An error of the scan itself comes first, then one from the children. Sorting happens only
    // when both succeeded.
    return (scanned ? outcome : scanned).map([&] { return sorter.Sorted(); });
}

Result<std::vector<RecordNumber>> CDbRelation::ChildrenOf(const RecordView& master) const {
    std::string key;
    m_link->masterKey.AppendText(master, key);
    // A blank key has no children by rule, and one longer than the tag's keys can equal none of
    // them. Both give an empty list, not an error.
    if (key.find_first_not_of(" \t") == std::string::npos || key.size() > m_link->tag.KeyLength())
        return {};
    // With its padding the key is a prefix of itself alone.
    key.resize(m_link->tag.KeyLength());
    return m_link->tag.RecordNumbers(key);
}

} // namespace zeb
