/*
 * Finds single phone book entries by phone number, caller-ID name or contact key. The first two
 * seek an index tag through one shared helper, and all three answer NoRecord for a failure as well
 * as for no match.
 */
#include "tablelayer/Tables.h"

#include "platform/CodePage.h"

namespace zeb {
namespace {

// The order sets the priority: a number that is one entry's fax and another's home phone is
// reported as Home.
constexpr std::pair<PhoneMatch, std::string_view> PhoneTags[]{{PhoneMatch::Business, "BUSPHONE_T"},
                                                              {PhoneMatch::Home, "HOMPHONE_T"},
                                                              {PhoneMatch::Fax, "FAX_T"},
                                                              {PhoneMatch::Mobile, "MOBIL_T"}};

/// The first record whose key starts with the whole of `value`, which the TAB after it makes sure of.
RecordNumber FindWhole(const CRecordTable& table, std::string_view tagName,
                       const std::optional<std::string>& value) {
    if (!value || value->empty())
        return NoRecord;
    Result<CDbTag> tag = table.Tag(tagName);
    // Seeking "555" with its TAB does not stop at a key that begins "5551".
    return tag && tag->Seek(*value + '\t') == SeekResult::Found ? tag->RecordNumber() : NoRecord;
}

} // namespace

// No punctuation is stripped here, so the number must already be written as the tags' keys are.
std::pair<PhoneMatch, RecordNumber> CDataFileTable::FindPhone(const QString& number) const {
    const std::optional<std::string> digits = ToWindows1252(number);
    for (const auto& [match, tagName] : PhoneTags) {
        if (const RecordNumber found = FindWhole(*this, tagName, digits); found != NoRecord)
            return {match, found};
    }
    return {PhoneMatch::None, NoRecord};
}

// Upper-casing the name makes the match ignore case only while the tag's keys are in upper case
// too.
RecordNumber CDataFileTable::FindCallerName(const QString& name) const {
    return FindWhole(*this, "CALLNAME_T", ToWindows1252(AnsiUpper(name)));
}

RecordNumber CDataFileTable::FindKey(const QString& key) const {
    const Result<RecordNumbers> found = RecordsOfContact(key);
    return found && !found->empty() ? found->front() : NoRecord;
}

} // namespace zeb
