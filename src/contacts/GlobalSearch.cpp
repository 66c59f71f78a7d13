#include "contacts/GlobalSearch.h"

#include "contacts/ContactRules.h"
#include "contacts/ProfileLines.h"
#include "dbase/DbTable.h"
#include "platform/CodePage.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/DisplayForms.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>

namespace zeb {
namespace {

using namespace std::string_view_literals;

/// The fields that the matcher of each table tests, in the order it tests them.
template <class Record>
struct Searched;

template <>
struct Searched<PhoneRecord> {
    static constexpr std::array<QString PhoneRecord::*, 27> fields{
        &Contact::firstName,  &Contact::lastName,   &Contact::business,    &Contact::category,
        &Contact::position,   &Contact::email,      &Contact::userDef1,    &Contact::userDef2,
        &Contact::userDef3,   &Contact::homeAddr1,  &Contact::homeAddr2,   &Contact::homeCity,
        &Contact::homeState,  &Contact::homeZip,    &Contact::homeCountry, &Contact::busAddr1,
        &Contact::busAddr2,   &Contact::busCity,    &Contact::busState,    &Contact::busZip,
        &Contact::busCountry, &Contact::busPhone,   &Contact::homePhone,   &Contact::fax,
        &Contact::mobile,     &Contact::callIdName, &Contact::notes};
};

template <>
struct Searched<CallRecord> {
    static constexpr std::array<QString CallRecord::*, 9> fields{
        &CallRecord::firstName, &CallRecord::lastName, &CallRecord::business,
        &CallRecord::category,  &CallRecord::phoneUse, &CallRecord::callLog,
        &CallRecord::duration,  &CallRecord::callTime, &CallRecord::callDate};
};

template <>
struct Searched<ToDoRecord> {
    static constexpr std::array<QString ToDoRecord::*, 8> fields{
        &ToDoRecord::description, &ToDoRecord::details, &ToDoRecord::firstName, &ToDoRecord::lastName,
        &ToDoRecord::business,    &ToDoRecord::phone,   &ToDoRecord::date,      &ToDoRecord::dueDate};
};

template <>
struct Searched<AppointmentRecord> {
    static constexpr std::array<QString AppointmentRecord::*, 9> fields{
        &AppointmentRecord::description, &AppointmentRecord::details,   &AppointmentRecord::firstName,
        &AppointmentRecord::lastName,    &AppointmentRecord::business,  &AppointmentRecord::phone,
        &AppointmentRecord::date,        &AppointmentRecord::startTime, &AppointmentRecord::endTime};
};

template <class Record>
bool HasText(const Record& record, const QString& text) {
    return std::ranges::any_of(Searched<Record>::fields, [&](QString Record::*member) {
        const QString& value = record.*member;
        const bool isDate = FieldOf<Record>(member).type == FieldType::Date;
        return AnsiUpper(isDate ? SlashDate(value) : value).contains(text);
    });
}

/// What the texts of the fields are made of, byte by byte, so that a search can stay with the bytes.
struct ByteRules {
    std::array<char, 256> capitals{}; ///< The byte of the character that `AnsiUpper` makes of it.
    std::array<bool, 256> blanks{};   ///< Whether `QString::trimmed` removes it.

    static const ByteRules& Get() {
        static const ByteRules rules = [] {
            ByteRules made;
            for (int byte = 0; byte < 256; ++byte) {
                const char stored = static_cast<char>(byte);
                const QString character = FromWindows1252({&stored, 1});
                made.capitals[byte] = ToWindows1252(AnsiUpper(character)).value_or(std::string(1, stored))[0];
                made.blanks[byte] = character[0].isSpace();
            }
            return made;
        }();
        return rules;
    }

    [[nodiscard]] char Capital(char c) const { return capitals[static_cast<unsigned char>(c)]; }
    [[nodiscard]] bool IsBlank(char c) const { return blanks[static_cast<unsigned char>(c)]; }
};

/// Finds the text of a search in records as they are stored, with the outcome of `Matches` on the record
/// read, but without making values of them: only a memo that is not empty is read, and only when the
/// other fields do not hold the text.
template <class Record>
class CStoredMatcher {
public:
    enum class Outcome : std::uint8_t { Miss, Hit, Unknown };

    CStoredMatcher(const CMeroDoc::TableType<Record>& table, const QString& text) : m_table(table) {
        // The fields hold only characters that the code page has; a text with any other is in none.
        // Nor has any a NUL, at which a value ends.
        if (const std::optional<std::string> bytes = ToWindows1252(text);
            bytes && FromWindows1252(*bytes) == text && bytes->find('\0') == std::string::npos)
            m_text = *bytes;
        if (m_text) {
            // How far the text may move on when the capital under its last byte is that byte.
            m_shifts.fill(m_text->size());
            for (std::size_t at = 0; at + 1 < m_text->size(); ++at)
                m_shifts[static_cast<unsigned char>((*m_text)[at])] = m_text->size() - 1 - at;
        }
        for (QString Record::*member : Searched<Record>::fields) {
            const FieldInfo& field = table.Field(member);
            if (field.type == FieldType::Memo)
                m_memo = &field;
            else
                m_fields.push_back(&field);
        }
    }

    /// `Unknown` when the memo could not be read, which `CMeroDoc::Read` then deals with.
    [[nodiscard]] Outcome Test(const RecordView& record) const {
        if (!m_text)
            return Outcome::Miss;
        if (m_text->empty())
            return Outcome::Hit;
        std::array<char, 10> date{};
        for (const FieldInfo* field : m_fields) {
            if (Holds(field->type == FieldType::Date ? ShownDate(record.Text(*field), date)
                                                     : record.Slot(*field)))
                return Outcome::Hit;
        }
        if (!m_memo || record.Slot(*m_memo).find_first_not_of(" \0"sv) == std::string_view::npos)
            return Outcome::Miss;
        const Result<std::string> memo = m_table.Table().ReadMemo(record);
        if (!memo)
            return Outcome::Unknown;
        return Holds(*memo) ? Outcome::Hit : Outcome::Miss;
    }

private:
    /// Whether the value in `slot`, which ends at its first NUL, holds the text, which is not empty, in any
    /// case. It compares from the text's end, and moves on as far as the capital under that allows, which
    /// may pass the NUL: a comparison starting at a NUL ends the search, and one that holds the text counts
    /// only when no NUL came before it.
    [[nodiscard]] bool Holds(std::string_view slot) const {
        const std::string_view text = *m_text;
        for (std::size_t at = 0; at + text.size() <= slot.size() && slot[at] != '\0';) {
            const char last = m_rules.Capital(slot[at + text.size() - 1]);
            if (last == text.back() &&
                std::ranges::equal(slot.substr(at, text.size() - 1), text.substr(0, text.size() - 1), {},
                                   [&](char c) { return m_rules.Capital(c); }))
                return slot.substr(0, at).find('\0') == std::string_view::npos;
            at += m_shifts[static_cast<unsigned char>(last)];
        }
        return false;
    }

    /// A date field as it is matched: "MM/DD/CCYY" when it holds a whole date, which is then built in
    /// `shown`; else its value without the blanks around it.
    [[nodiscard]] std::string_view ShownDate(std::string_view value, std::array<char, 10>& shown) const {
        while (!value.empty() && m_rules.IsBlank(value.front()))
            value.remove_prefix(1);
        while (!value.empty() && m_rules.IsBlank(value.back()))
            value.remove_suffix(1);
        if (value.size() != 8 || value.find(' ') != std::string_view::npos)
            return value;
        shown = {value[4], value[5], '/', value[6], value[7], '/', value[0], value[1], value[2], value[3]};
        return {shown.data(), shown.size()};
    }

    const CMeroDoc::TableType<Record>& m_table;
    const ByteRules& m_rules = ByteRules::Get();
    std::optional<std::string> m_text;
    std::array<std::size_t, 256> m_shifts{};
    std::vector<const FieldInfo*> m_fields;
    const FieldInfo* m_memo = nullptr;
};

/// Adds the hits among `numbers`, in their order. The table is read once, in large blocks, from the
/// first of them to the last; a record is read again whole only when the scan could not tell.
template <class Record>
void Collect(CMeroDoc& document, const RecordNumbers& numbers, const QString& text, int maxPhone,
             std::vector<FoundRecord>& hits) {
    using Outcome = typename CStoredMatcher<Record>::Outcome;
    if (numbers.empty())
        return;
    const auto& table = document.Table<Record>();
    const CStoredMatcher<Record> matcher(table, text);

    const auto [first, last] = std::ranges::minmax(numbers);
    std::vector<std::optional<Outcome>> outcomes(last + 1); // Nothing for those not wanted.
    for (const RecordNumber number : numbers)
        outcomes[number] = Outcome::Unknown;
    std::vector<FoundRecord> found; // In record order.
    std::ignore = table.Scan(
        [&](const RecordView& record) {
            if (record.number > last)
                return false;
            if (std::optional<Outcome>& outcome = outcomes[record.number]) {
                outcome = matcher.Test(record);
                if (outcome == Outcome::Hit)
                    found.push_back({record.number, SearchLine(table.Decoded(record), maxPhone)});
            }
            return true;
        },
        first);

    for (const RecordNumber number : numbers) {
        if (outcomes[number] == Outcome::Hit) {
            hits.push_back(*std::ranges::lower_bound(found, number, {}, &FoundRecord::number));
        } else if (outcomes[number] == Outcome::Unknown) {
            if (const std::optional<Record> record = document.Read<Record>(number);
                record && Matches(*record, text))
                hits.push_back({number, SearchLine(*record, maxPhone)});
        }
    }
}

} // namespace

bool Matches(const PhoneRecord& entry, const QString& text) {
    return HasText(entry, text);
}

bool Matches(const CallRecord& call, const QString& text) {
    return HasText(call, text);
}

bool Matches(const ToDoRecord& item, const QString& text) {
    return HasText(item, text);
}

bool Matches(const AppointmentRecord& item, const QString& text) {
    return HasText(item, text);
}

QString SearchLine(const PhoneRecord& entry, int maxPhone) {
    QString line = PaddedPhone(entry.homePhone, maxPhone) + "   " + PaddedPhone(entry.busPhone, maxPhone) +
                   "   " + NamePart(entry);
    if (!entry.category.isEmpty())
        line += " (" + entry.category + ')';
    return line;
}

QString SearchLine(const CallRecord& call, int maxPhone) {
    const QString date =
        call.callDate.trimmed().isEmpty() ? QStringLiteral("\\????") : SlashDate(call.callDate);
    return date + u' ' + call.callTime + "  " + call.duration + "  " + Direction(call) + "  " +
           (call.answer.contains(u'A') ? "A" : "U") + "  " + PaddedPhone(call.phoneUse, maxPhone) + "  " +
           NamePart(call);
}

QString SearchLine(const ToDoRecord& item, int /*maxPhone*/) {
    return ProfileToDoLine(item);
}

QString SearchLine(const AppointmentRecord& item, int /*maxPhone*/) {
    return ProfileAppointmentLine(item);
}

FoundRecords RunGlobalSearch(CMeroDoc& document, const GlobalSearchRequest& request, int maxPhone) {
    FoundRecords hits;
    const QString& text = request.text;
    if (request.phoneBook)
        Collect<PhoneRecord>(
            document, document.Checked<PhoneRecord>(document.DataFile().RecordsInOrder(PhoneOrder::LastName)),
            text, maxPhone, hits[int(SearchList::PhoneBook)]);
    if (request.calls)
        Collect<CallRecord>(document, document.RecordsOfDays<CallRecord>(request.from, request.to), text,
                            maxPhone, hits[int(SearchList::Calls)]);
    if (request.toDos)
        Collect<ToDoRecord>(document, document.RecordsOfDays<ToDoRecord>(request.from, request.to), text,
                            maxPhone, hits[int(SearchList::ToDos)]);
    if (request.appointments)
        Collect<AppointmentRecord>(document,
                                   document.RecordsOfDays<AppointmentRecord>(request.from, request.to), text,
                                   maxPhone, hits[int(SearchList::Appointments)]);
    return hits;
}

std::optional<QString> SearchLineOf(CMeroDoc& document, SearchList list, RecordNumber number, int maxPhone) {
    const auto line = [&](auto record) -> std::optional<QString> {
        if (record)
            return SearchLine(*record, maxPhone);
        return std::nullopt;
    };
    switch (list) {
    case SearchList::PhoneBook:
        return line(document.ReadPhoneRecord(number));
    case SearchList::Calls:
        return line(document.ReadCallRecord(number));
    case SearchList::ToDos:
        return line(document.ReadToDo(number));
    case SearchList::Appointments:
        break;
    }
    return line(document.ReadAppointment(number));
}

} // namespace zeb
