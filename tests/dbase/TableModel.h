#pragma once

#include "dbase/DbTable.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zeb::test {

/// What a small table with a memo should hold, kept by the test beside the table itself.
struct ModelRecord {
    std::string name; ///< The NAME field, blank-padded as stored.
    std::string day;  ///< "CCYYMMDD"
    std::string memo;
    bool deleted = false;

    bool operator==(const ModelRecord&) const = default;
};
using Model = std::vector<ModelRecord>;

inline void PrintTo(const ModelRecord& record, std::ostream* out) {
    *out << (record.deleted ? "*" : "") << '"' << record.name << "\" " << record.day << " memo "
         << record.memo.size() << ": " << record.memo.substr(0, 12);
}

[[nodiscard]] const Schema& PeopleSchema();
[[nodiscard]] std::span<const TagDefinition> PeopleTags();

/// A record of `PeopleSchema` with these values and a blank memo reference.
[[nodiscard]] std::string PeopleRecord(const ModelRecord& record);

/// The table's records as a model, memos included; an error message in place of any that cannot be read.
[[nodiscard]] Model ReadModel(const CDbTable& table);

/// Checks the records and that every tag lists exactly the records that its filter admits, in key order.
void ExpectHolds(const CDbTable& table, const Model& model);

/// Random names, days and memos (some empty, some many blocks long).
class CModelChanges {
public:
    explicit CModelChanges(std::uint32_t seed) : m_random(seed) {}

    [[nodiscard]] ModelRecord NewRecord();

    /// One random append, rewrite or delete, on both the table and the model. False when the table
    /// reported a failure, in which case the model is left as it was.
    bool Apply(CDbTable& table, Model& model);

    std::mt19937& Random() { return m_random; }

private:
    std::mt19937 m_random;
};

/// An in-memory folder with a table of people in it.
struct MemoryTable {
    CMemoryFileSystem files;
    CDbContext context{"/data", files};

    [[nodiscard]] std::unique_ptr<CDbTable> Open();

    /// Opens, makes `count` random records, and closes the table cleanly.
    Model Fill(int count, std::uint32_t seed = 7);

    [[nodiscard]] static std::filesystem::path Path(const char* extension) {
        return std::filesystem::path("/data") / (std::string("PEOPLE") + extension);
    }
};

} // namespace zeb::test
