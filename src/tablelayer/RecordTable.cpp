#include "tablelayer/RecordTable.h"

#include "dbase/DbRelation.h"
#include "dbase/Try.h"
#include "platform/CodePage.h"
#include "tablelayer/DateStr.h"
#include "tablelayer/Records.h"

#include <algorithm>

namespace zeb {
namespace {

constexpr std::string_view KeyTag = "KEY_T";
/// The part of the business that a contact key holds.
constexpr std::size_t BusinessInKey = 30;
constexpr std::size_t MostDeletedRecordsKept = 500;

/// A contact key less its last TAB and the blanks before that, with which other programs pad the business.
std::string_view KeyStem(std::string_view key) {
    if (key.ends_with('\t'))
        key.remove_suffix(1);
    return key.substr(0, key.find_last_not_of(' ') + 1);
}

std::string_view TrimmedRight(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

CRecordTable::CRecordTable(Schema schema, std::span<const TagDefinition> tags)
    : m_schema(std::move(schema)), m_tags(tags) {
    for (const char* name : {"LASTNAME", "FIRSTNAME", "BUSINESS"}) {
        if (const FieldInfo* field = m_schema.Find(name))
            m_names.push_back(*field);
    }
    if (m_names.size() < 3)
        m_names.clear();
}

std::string ContactStem(const QString& key) {
    const std::optional<std::string> bytes = ToWindows1252(key);
    if (!bytes || key.isEmpty() || key == NoContactKey)
        return {};
    return std::string(KeyStem(*bytes));
}

bool NeedsPacking(std::size_t recordCount, std::size_t liveCount) {
    const std::size_t deleted = recordCount - liveCount;
    return deleted > recordCount / 2 || deleted > MostDeletedRecordsKept;
}

Result<> CRecordTable::Open(const CDbContext& context, const std::function<bool()>& mustRebuild) {
    return CDbTable::Open(context, m_schema, m_tags, mustRebuild)
        .map([this](std::unique_ptr<CDbTable> table) { m_table = std::move(table); });
}

Result<> CRecordTable::CheckOpen() const {
    if (!IsOpen())
        return Fail(ErrorCode::NotFound, m_schema.name + " is not open");
    return {};
}

bool CRecordTable::IsLive(RecordNumber number) const {
    if (!IsOpen())
        return false;
    std::string buffer;
    const Result<RecordView> record = m_table->Read(number, buffer);
    return record && !record->IsDeleted();
}

Result<CDbTag> CRecordTable::Tag(std::string_view name) const {
    return CheckOpen().and_then([&] { return m_table->Tag(name); });
}

Result<> CRecordTable::WalkKeys(std::string_view tagName, std::string_view from,
                                const KeyVisitor& visit) const {
    return Tag(tagName).and_then([&](CDbTag tag) {
        Result<> moved = tag.Seek(from).map([](SeekResult) {});
        while (!tag.AtEnd() && visit(tag.Key(), tag.RecordNumber()))
            moved = tag.Skip().map([](std::size_t) {});
        return moved;
    });
}

Result<> CRecordTable::Scan(const CDbTable::Visitor& visit, RecordNumber first) const {
    return CheckOpen().and_then([&] {
        return m_table->Scan([&](const RecordView& record) { return record.IsDeleted() || visit(record); },
                             first);
    });
}

Result<RecordNumbers> CRecordTable::Select(std::string_view query, std::string_view sort) const {
    return CheckOpen().and_then([&]() -> Result<RecordNumbers> {
        CDbRelation relation(*m_table);
        return relation.SetQuery(query).and_then([&] { return relation.SetSort(sort); }).and_then([&] {
            return relation.RecordNumbers();
        });
    });
}

Result<RecordNumbers> CRecordTable::RecordsOfContact(const QString& key) const {
    const std::optional<std::string> bytes = ToWindows1252(key);
    RecordNumbers numbers;
    if (!bytes || key.isEmpty() || key == NoContactKey)
        return numbers;
    const std::string_view stem = KeyStem(*bytes);
    const auto collect = [&](std::string_view found, RecordNumber number) {
        if (KeyStem(found) == stem)
            numbers.push_back(number);
        return found.starts_with(stem);
    };
    return WalkKeys(KeyTag, stem, collect).map([&] {
        std::ranges::sort(numbers);
        return std::move(numbers);
    });
}

Result<RecordNumbers> CRecordTable::RecordsOfContacts(std::span<const QString> keys) const {
    std::vector<std::string> stems;
    for (const QString& key : keys)
        stems.push_back(zeb::ContactStem(key));
    return RecordsOfContactStems(std::move(stems));
}

std::string CRecordTable::ContactStem(const RecordView& record) const {
    if (m_names.empty())
        return {};
    // As the key: the names without the blanks after them, then the start of the business, whose blanks
    // at the end the stem leaves out.
    const std::string_view last = TrimmedRight(record.Text(m_names[0]));
    const std::string_view first = TrimmedRight(record.Text(m_names[1]));
    const std::string_view business = TrimmedRight(record.Text(m_names[2]).substr(0, BusinessInKey));
    if (last.empty() && first.empty() && business.empty())
        return {};
    std::string stem;
    stem.reserve(last.size() + first.size() + business.size() + 2);
    stem.append(last).append(1, '\t').append(first).append(1, '\t').append(business);
    return stem;
}

Result<RecordNumbers> CRecordTable::RecordsOfContactStems(std::vector<std::string> owned) const {
    // Views sort faster than the texts.
    std::vector<std::string_view> stems(owned.begin(), owned.end());
    std::erase(stems, std::string_view());
    std::ranges::sort(stems);
    stems.erase(std::ranges::unique(stems).begin(), stems.end());
    RecordNumbers numbers;
    if (stems.empty())
        return numbers;
    ZEB_TRY_ASSIGN(CDbTag tag, Tag(KeyTag));
    // A few steps forward are cheaper than a seek from the root.
    constexpr int StepsBeforeASeek = 8;
    const std::string_view* previous = nullptr;
    for (const std::string_view& stem : stems) {
        // After the keys that start with the previous stem the cursor stands at or before the first key
        // of this one, unless this one starts with the previous (its keys were passed): then it seeks.
        bool placed = false;
        if (previous && !stem.starts_with(*previous)) {
            for (int step = 0; step < StepsBeforeASeek && !tag.AtEnd() && tag.Key() < stem; ++step)
                ZEB_TRY(tag.Skip());
            placed = tag.AtEnd() || tag.Key() >= stem;
        }
        if (!placed)
            ZEB_TRY(tag.Seek(stem));
        while (!tag.AtEnd() && tag.Key().starts_with(stem)) {
            if (KeyStem(tag.Key()) == stem)
                numbers.push_back(tag.RecordNumber());
            ZEB_TRY(tag.Skip());
        }
        previous = &stem;
    }
    std::ranges::sort(numbers);
    return numbers;
}

Result<RecordNumbers> CRecordTable::RecordsOfDays(std::string_view tagName, const CDateStr& first,
                                                  const CDateStr& last) const {
    // The keys of the days are one stretch of those that start as both ends do: from the first key at or
    // after `first` to the last that starts with `last`. Listing them is much faster than a walk.
    const std::string_view from = first.Bytes();
    const std::string_view to = last.Bytes();
    const std::string_view shared = from.substr(0, std::ranges::mismatch(from, to).in1 - from.begin());
    ZEB_TRY_ASSIGN(CDbTag tag, Tag(tagName));
    ZEB_TRY_ASSIGN(RecordNumbers numbers, tag.RecordNumbers(shared));
    // Where the first key at or after `text` stands among them: their end when it is none of them.
    const auto placeOf = [&](std::string_view text) -> Result<std::size_t> {
        ZEB_TRY_ASSIGN(const SeekResult found, tag.Seek(text));
        if (found == SeekResult::End)
            return numbers.size();
        return std::size_t(std::ranges::find(numbers, tag.RecordNumber()) - numbers.begin());
    };
    ZEB_TRY_ASSIGN(const std::size_t begin, placeOf(from));
    ZEB_TRY_ASSIGN(const std::size_t lastDayAt, placeOf(to));
    ZEB_TRY_ASSIGN(const RecordNumbers lastDay, tag.RecordNumbers(to));
    const std::size_t end = std::min(lastDayAt + lastDay.size(), numbers.size());
    if (begin >= end)
        return RecordNumbers();
    numbers.erase(numbers.begin() + std::ptrdiff_t(end), numbers.end());
    numbers.erase(numbers.begin(), numbers.begin() + std::ptrdiff_t(begin));
    return numbers;
}

Result<> CRecordTable::DeleteRecord(RecordNumber number) {
    return CheckOpen().and_then([&] { return m_table->Delete(number); });
}

Result<> CRecordTable::PackIfNeeded() {
    return Tag(KeyTag).and_then(&CDbTag::KeyCount).and_then([this](std::size_t liveCount) {
        return NeedsPacking(RecordCount(), liveCount) ? m_table->Pack() : Result<>();
    });
}

} // namespace zeb
