#include "lists/RecordMatcher.h"

#include "dbase/DbTable.h"
#include "dbase/UpperCase.h"
#include "lists/FindRules.h"
#include "tablelayer/Queries.h"
#include "widgets/Busy.h"

#include <algorithm>

namespace zeb {
namespace {

/// Whether `value` holds `upperText` in any case. It looks for the first letter with `memchr`, in each
/// of the cases that `starts` holds, and compares the rest only there.
bool Holds(std::string_view value, std::string_view upperText, const std::string& starts) {
    for (const char start : starts) {
        for (std::size_t at = value.find(start); at != std::string_view::npos;
             at = value.find(start, at + 1)) {
            if (at + upperText.size() > value.size())
                break;
            const std::string_view rest = value.substr(at + 1, upperText.size() - 1);
            if (std::ranges::equal(rest, upperText.substr(1), {}, [](char c) { return UpperCase(c); }))
                return true;
        }
    }
    return false;
}

} // namespace

CRecordMatcher::CRecordMatcher(const CRecordTable& table, bool callLog, int field, const QString& upperText)
    : m_table(table), m_text(KeyBytes(upperText)) {
    const Schema& schema = table.GetSchema();
    for (int byte = 0; byte < 256 && !m_text.empty(); ++byte) {
        if (UpperCase(static_cast<char>(byte)) == m_text.front())
            m_starts += static_cast<char>(byte);
    }
    for (const char* name : SearchFieldNames(callLog, field)) {
        const FieldInfo* info = schema.Find(name);
        if (info && info->type == FieldType::Memo) {
            m_memos.push_back(info);
        } else if (info) {
            m_fieldEnds.resize(std::max(m_fieldEnds.size(), info->offset + info->width));
            std::fill_n(m_fieldEnds.begin() + static_cast<std::ptrdiff_t>(info->offset), info->width,
                        info->offset + info->width);
        }
    }
}

bool CRecordMatcher::Matches(const RecordView& record) const {
    // The character fields are searched all at once, in the record as it lies: each place where the
    // first letter stands is compared with the rest when it belongs to a field that is searched, and
    // the text ends inside that field.
    const std::string_view bytes = record.bytes.substr(0, m_fieldEnds.size());
    for (const char start : m_starts) {
        for (std::size_t at = bytes.find(start); at != std::string_view::npos;
             at = bytes.find(start, at + 1)) {
            const std::size_t end = at + m_text.size();
            if (m_fieldEnds[at] != 0 && end <= m_fieldEnds[at] &&
                std::ranges::equal(bytes.substr(at + 1, m_text.size() - 1),
                                   std::string_view(m_text).substr(1), {},
                                   [](char c) { return UpperCase(c); })) {
                return true;
            }
        }
    }
    for (const FieldInfo* memo : m_memos) {
        if (record.Text(*memo).find_first_not_of(' ') == std::string_view::npos)
            continue;
        const Result<std::string> text = m_table.Table().ReadMemo(record);
        if (text && Holds(*text, m_text, m_starts))
            return true;
    }
    return false;
}

std::vector<bool> CRecordMatcher::Matching(const RecordNumbers& numbers) const {
    const RecordNumber last = numbers.empty() ? 0 : std::ranges::max(numbers);
    std::vector<bool> wanted(last + 1);
    for (const RecordNumber number : numbers)
        wanted[number] = true;
    std::vector<bool> matching(last + 1);
    if (m_text.empty() || numbers.empty())
        return matching;
    std::size_t seen = 0;
    std::ignore = m_table.Scan([&](const RecordView& record) {
        if (++seen % 64 == 0)
            PumpWaitingMessages();
        if (record.number > last)
            return false;
        if (wanted[record.number] && Matches(record))
            matching[record.number] = true;
        return true;
    });
    return matching;
}

} // namespace zeb
