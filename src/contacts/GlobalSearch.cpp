#include "contacts/GlobalSearch.h"

#include "contacts/ContactRules.h"
#include "contacts/ProfileLines.h"
#include "platform/CodePage.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/DisplayForms.h"

#include <initializer_list>

namespace zeb {
namespace {

bool AnyHas(std::initializer_list<QString> fields, const QString& text) {
    return std::ranges::any_of(fields, [&](const QString& field) { return AnsiUpper(field).contains(text); });
}

template <class Record>
void Collect(CMeroDoc& document, const RecordNumbers& numbers, const QString& text, int maxPhone,
             std::vector<FoundRecord>& hits) {
    for (const RecordNumber number : numbers) {
        if (const std::optional<Record> record = document.Read<Record>(number); record && Matches(*record, text))
            hits.push_back({number, SearchLine(*record, maxPhone)});
    }
}

} // namespace

bool Matches(const PhoneRecord& e, const QString& text) {
    return AnyHas({e.firstName, e.lastName, e.business, e.category, e.position, e.email, e.userDef1, e.userDef2,
                   e.userDef3, e.homeAddr1, e.homeAddr2, e.homeCity, e.homeState, e.homeZip, e.homeCountry,
                   e.busAddr1, e.busAddr2, e.busCity, e.busState, e.busZip, e.busCountry, e.busPhone, e.homePhone,
                   e.fax, e.mobile, e.callIdName, e.notes},
                  text);
}

bool Matches(const CallRecord& c, const QString& text) {
    return AnyHas({c.firstName, c.lastName, c.business, c.category, c.phoneUse, c.callLog, c.duration, c.callTime,
                   SlashDate(c.callDate)},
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
    QString line = PaddedPhone(entry.homePhone, maxPhone) + "   " + PaddedPhone(entry.busPhone, maxPhone) + "   " +
                   NamePart(entry);
    if (!entry.category.isEmpty())
        line += " (" + entry.category + ')';
    return line;
}

QString SearchLine(const CallRecord& call, int maxPhone) {
    const QString date = call.callDate.trimmed().isEmpty() ? QStringLiteral("\\????") : SlashDate(call.callDate);
    return date + u' ' + call.callTime + "  " + call.duration + "  " + (call.inCall.contains(u'I') ? " I " : "O") +
           "  " + (call.answer.contains(u'A') ? "A" : "U") + "  " + PaddedPhone(call.phoneUse, maxPhone) + "  " +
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
        Collect<PhoneRecord>(document, document.Checked<PhoneRecord>(document.DataFile().RecordsInOrder(PhoneOrder::LastName)),
                             text, maxPhone, hits[int(SearchList::PhoneBook)]);
    if (request.calls)
        Collect<CallRecord>(document, document.RecordsOfDays<CallRecord>(request.from, request.to), text, maxPhone,
                            hits[int(SearchList::Calls)]);
    if (request.toDos)
        Collect<ToDoRecord>(document, document.RecordsOfDays<ToDoRecord>(request.from, request.to), text, maxPhone,
                            hits[int(SearchList::ToDos)]);
    if (request.appointments)
        Collect<AppointmentRecord>(document, document.RecordsOfDays<AppointmentRecord>(request.from, request.to),
                                   text, maxPhone, hits[int(SearchList::Appointments)]);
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
