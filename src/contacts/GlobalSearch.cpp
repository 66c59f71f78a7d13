#include "contacts/GlobalSearch.h"

#include "contacts/ContactRules.h"
#include "contacts/ProfileLines.h"
#include "dbase/DbTable.h"
#include "dbase/UpperCase.h"
#include "platform/CodePage.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/DisplayForms.h"

#include <initializer_list>

namespace zeb {
namespace {

bool AnyHas(std::initializer_list<QString> fields, const QString& text) {
    return std::ranges::any_of(fields, [&](const QString& field) { return AnsiUpper(field).contains(text); });
}

/// Whether the bytes hold `upperText` in any case. It looks for the first letter in each of its cases,
/// `starts`, and compares the rest only there.
bool Holds(std::string_view bytes, std::string_view upperText, std::string_view starts) {
    if (upperText.empty())
        return true;
    for (const char start : starts) {
        for (std::size_t at = bytes.find(start);
             at != std::string_view::npos && at + upperText.size() <= bytes.size();
             at = bytes.find(start, at + 1)) {
            if (std::ranges::equal(bytes.substr(at + 1, upperText.size() - 1), upperText.substr(1), {},
                                   [](char c) { return UpperCase(c); }))
                return true;
        }
    }
    return false;
}

/// The records that may hold `text`, found in their stored bytes without making values of them: those
/// whose fields or memo hold it. Every record may when the text could be part of a date, which is
/// searched in another form than it is stored in.
template <class Record>
std::vector<bool> Candidates(const CRecordTable& table, const QString& text) {
    std::vector<bool> candidates;
    const bool anyDate = text.contains(u'/');
    const std::string bytes = KeyBytes(text);
    std::string starts;
    for (int byte = 0; byte < 256 && !bytes.empty(); ++byte) {
        if (UpperCase(char(byte)) == bytes.front())
            starts += char(byte);
    }
    const auto& fields = table.GetSchema().fields;
    const auto memoField =
        std::ranges::find_if(fields, [](const FieldInfo& field) { return field.type == FieldType::Memo; });
    const FieldInfo* memoInfo = memoField == fields.end() ? nullptr : &*memoField;
    const Result<> scanned = table.Scan([&](const RecordView& record) {
        bool may = anyDate || Holds(record.bytes, bytes, starts);
        if (!may && memoInfo && record.Text(*memoInfo).find_first_not_of(' ') != std::string_view::npos) {
            const Result<std::string> memo = table.Table().ReadMemo(record);
            may = memo && Holds(*memo, bytes, starts);
        }
        if (may) {
            candidates.resize(std::max<std::size_t>(candidates.size(), record.number + 1));
            candidates[record.number] = true;
        }
        return true;
    });
    if (!scanned)
        candidates.assign(table.RecordCount() + 1, true);
    return candidates;
}

template <class Record>
void Collect(CMeroDoc& document, const RecordNumbers& numbers, const QString& text, int maxPhone,
             std::vector<FoundRecord>& hits) {
    const std::vector<bool> candidates = Candidates<Record>(document.Table<Record>(), text);
    for (const RecordNumber number : numbers) {
        if (number >= candidates.size() || !candidates[number])
            continue;
        if (const std::optional<Record> record = document.Read<Record>(number);
            record && Matches(*record, text))
            hits.push_back({number, SearchLine(*record, maxPhone)});
    }
}

} // namespace

bool Matches(const PhoneRecord& e, const QString& text) {
    return AnyHas(
        {e.firstName,   e.lastName,  e.business,  e.category,  e.position,   e.email,     e.userDef1,
         e.userDef2,    e.userDef3,  e.homeAddr1, e.homeAddr2, e.homeCity,   e.homeState, e.homeZip,
         e.homeCountry, e.busAddr1,  e.busAddr2,  e.busCity,   e.busState,   e.busZip,    e.busCountry,
         e.busPhone,    e.homePhone, e.fax,       e.mobile,    e.callIdName, e.notes},
        text);
}

bool Matches(const CallRecord& c, const QString& text) {
    return AnyHas({c.firstName, c.lastName, c.business, c.category, c.phoneUse, c.callLog, c.duration,
                   c.callTime, SlashDate(c.callDate)},
                  text);
}

bool Matches(const ToDoRecord& t, const QString& text) {
    return AnyHas({t.description, t.details, t.firstName, t.lastName, t.business, t.phone, SlashDate(t.date),
                   SlashDate(t.dueDate)},
                  text);
}

bool Matches(const AppointmentRecord& a, const QString& text) {
    return AnyHas({a.description, a.details, a.firstName, a.lastName, a.business, a.phone, SlashDate(a.date),
                   a.startTime, a.endTime},
                  text);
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
    return date + u' ' + call.callTime + "  " + call.duration + "  " +
           (call.inCall.contains(u'I') ? " I " : "O") + "  " + (call.answer.contains(u'A') ? "A" : "U") +
           "  " + PaddedPhone(call.phoneUse, maxPhone) + "  " + NamePart(call);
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
