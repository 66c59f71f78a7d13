/*
 * Keeps a plain model of a small table and compares the real table with it. Random changes go to
 * the table first and reach the model only if they succeeded. The comparison reads all records
 * back, then sorts the model on its own to work out what both tags should list. Since the random
 * numbers come from a seed, a run can be repeated.
 */
#include "dbase/TableModel.h"

#include "dbase/DbTag.h"

#include <algorithm>
#include <numeric>

namespace zeb::test {
namespace {

constexpr std::size_t NameWidth = 20;

std::string Upper(std::string text) {
    // Taking unsigned char keeps bytes above 127 from reaching toupper as negative numbers.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// The live (or all) records sorted by a key that the test computes on its own.
template <class Key>
std::vector<RecordNumber> Sorted(const Model& model, bool liveOnly, Key key) {
    std::vector<RecordNumber> numbers;
    for (RecordNumber number = 1; number <= model.size(); ++number) {
        if (!liveOnly || !model[number - 1].deleted)
            numbers.push_back(number);
    }
    // The numbers start out ascending and the sort is stable, so records with equal keys stay in
    // record order.
    std::ranges::stable_sort(
        numbers, [&](RecordNumber a, RecordNumber b) { return key(model[a - 1]) < key(model[b - 1]); });
    return numbers;
}

} // namespace

const Schema& PeopleSchema() {
    static const Schema schema = Schema::Of("PEOPLE", {{"NAME", FieldType::Character, NameWidth},
                                                       {"DAY", FieldType::Date, 8},
                                                       {"NOTES", FieldType::Memo, 10}});
    return schema;
}

std::span<const TagDefinition> PeopleTags() {
    // NAME_T leaves deleted records out and ignores case; DAY_T has no filter and lists them too.
    static const std::vector<TagDefinition> tags{{"NAME_T", "UPPER(NAME)", "DELETED()<>.T."},
                                                 {"DAY_T", "DTOS(DAY)+NAME", ""}};
    return tags;
}

std::string PeopleRecord(const ModelRecord& record) {
    // The deletion mark comes first, then the name up to byte 21 and the day up to 29. Blanks fill
    // the rest up to 39, where the memo reference belongs.
    std::string bytes(record.deleted ? "*" : " ");
    bytes += record.name;
    bytes.resize(1 + NameWidth, ' ');
    bytes += record.day;
    bytes.resize(PeopleSchema().RecordLength(), ' ');
    return bytes;
}

Model ReadModel(const CDbTable& table) {
    Model model;
    const FieldInfo& name = PeopleSchema().fields[0];
    const FieldInfo& day = PeopleSchema().fields[1];
    std::string buffer;
    for (RecordNumber number = 1; number <= table.RecordCount(); ++number) {
        const Result<RecordView> record = table.Read(number, buffer);
        if (!record) {
            // The message stands in for the name, so the numbers of later records still match
            // their places in the model.
            model.push_back({"unreadable: " + record.error().message});
            continue;
        }
        const Result<std::string> memo = table.ReadMemo(*record);
        model.push_back({std::string(record->Slot(name)), std::string(record->Slot(day)),
                         memo ? *memo : "memo unreadable: " + memo.error().message, record->IsDeleted()});
    }
    return model;
}

void ExpectHolds(const CDbTable& table, const Model& model) {
    ASSERT_EQ(ReadModel(table), model);
    const auto byName = Sorted(model, true, [](const ModelRecord& r) { return Upper(r.name); });
    // Unlike the key above, this one takes the name as stored, so "Zoe" comes before "asa" on the
    // same day.
    const auto byDay = Sorted(model, false, [](const ModelRecord& r) { return r.day + r.name; });
    EXPECT_EQ(table.Tag("NAME_T").and_then([](const CDbTag& tag) { return tag.RecordNumbers(); }), byName);
    EXPECT_EQ(table.Tag("DAY_T").and_then([](const CDbTag& tag) { return tag.RecordNumbers(); }), byDay);

    // A walk from the end agrees with the bulk listing.
    Result<CDbTag> tag = table.Tag("NAME_T");
    ASSERT_TRUE(tag);
    std::vector<RecordNumber> walked;
    // Skip gives 0 when there is no entry further back, which ends the walk, as does an error.
    // Each number is inserted in front, which turns the backward walk into key order.
    for (Result<bool> on = tag->GoBottom(); on && *on && !tag->AtEnd();
         on = tag->Skip(-1).map([](auto n) { return n > 0; }))
        walked.insert(walked.begin(), tag->RecordNumber());
    EXPECT_EQ(walked, byName);
}

ModelRecord CModelChanges::NewRecord() {
    static constexpr const char* Names[]{"Ada", "bert", "Carla", "dieter", "Eve", "asa", "Zoe", "mo"};
    ModelRecord record;
    // Eight names with 50 numbers make 400 in all, so a longer run repeats some and the tags get
    // equal keys.
    record.name = std::string(Names[m_random() % std::size(Names)]) + std::to_string(m_random() % 50);
    record.name.resize(NameWidth, ' ');
    // Months 10 to 12 and days 10 to 27 are valid dates and need no leading zeros.
    record.day = "2026" + std::to_string(10 + m_random() % 3) + std::to_string(10 + m_random() % 18);
    // A third are empty, a sixth have 1500 bytes, and the rest have 0 to 39.
    const std::size_t memoLength = m_random() % 3 == 0 ? 0 : m_random() % 4 == 0 ? 1500 : m_random() % 40;
    for (std::size_t i = 0; i < memoLength; ++i)
        record.memo += static_cast<char>(i % 77 == 76 ? '\n' : 'a' + m_random() % 26);
    return record;
}

bool CModelChanges::Apply(CDbTable& table, Model& model) {
    // 0 to 2 append, 3 rewrites record and memo, 4 rewrites all but the memo, 5 deletes. An empty
    // model leaves only appending.
    const unsigned kind = model.empty() ? 0 : m_random() % 6;
    if (kind <= 2) {
        ModelRecord record = NewRecord();
        if (!table.Append(PeopleRecord(record), record.memo))
            return false;
        model.push_back(std::move(record));
        return true;
    }
    const RecordNumber number = 1 + m_random() % model.size();
    ModelRecord changed = kind == 5 ? model[number - 1] : NewRecord();
    // A rewrite does not bring a deleted record back.
    changed.deleted = kind == 5 || model[number - 1].deleted;
    const bool keepMemo = kind == 4;
    if (keepMemo)
        changed.memo = model[number - 1].memo;
    // Without a memo argument the record passed has a blank reference, yet the model expects the
    // old memo, so Write must keep the stored reference.
    const bool written = keepMemo || kind == 5
                             ? table.Write(number, PeopleRecord(changed)).has_value()
                             : table.Write(number, PeopleRecord(changed), changed.memo).has_value();
    if (written)
        model[number - 1] = std::move(changed);
    return written;
}

std::unique_ptr<CDbTable> MemoryTable::Open() {
    Result<std::unique_ptr<CDbTable>> table = CDbTable::Open(context, PeopleSchema(), PeopleTags());
    EXPECT_TRUE(table) << table.error().message;
    return table ? std::move(*table) : nullptr;
}

Model MemoryTable::Fill(int count, std::uint32_t seed) {
    CModelChanges changes(seed);
    // The model starts empty, so the folder must not hold any records yet.
    Model model;
    auto table = Open();
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(changes.Apply(*table, model));
    EXPECT_TRUE(table->Flush());
    return model;
}

} // namespace zeb::test
