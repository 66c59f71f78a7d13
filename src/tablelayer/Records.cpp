/*
 * Maps the columns of the four tables to members of their record types, with widths and types, and
 * builds the key that ties a record to a contact. The schema, the encoding and the decoding all
 * walk the lists that `FieldsOf` returns, so the order of a list is the column order of its table.
 * `ContactKey` takes its lengths from the same lists through `WidthOf`, so names are cut alike in
 * keys and in fields.
 */
#include "tablelayer/Records.h"

#include <initializer_list>
#include <vector>

namespace zeb {
namespace {

// Limits the text of the memo, not its place in the record, to which `SchemaOf` gives a width of
// its own.
constexpr int MaxNotesLength = 5000;
constexpr int MaxDetailsLength = 2199;
// Must equal the length in `SUBSTR(BUSINESS,1,30)` of the `KEY_T` tag, or seeks for longer
// business names would miss. The field itself holds 50.
constexpr int BusinessKeyLength = 30;

template <class Record>
using FieldList = std::initializer_list<RecordField<Record>>;

/// The phone book and the call log differ only around their user fields.
template <class Record>
std::vector<RecordField<Record>> ContactFields(FieldList<Record> beforeUserFields,
                                               FieldList<Record> afterUserFields) {
    // Pointers to members of `Contact` convert to pointers to members of the derived `Record`, so
    // one list serves both types.
    std::vector<RecordField<Record>> fields{
        {"BUSPHONE", &Contact::busPhone, 20},
        {"HOMEPHONE", &Contact::homePhone, 20},
        {"FAX", &Contact::fax, 20},
        {"MOBILE", &Contact::mobile, 20},
        {"EXTENSION", &Contact::extension, 5},
        {"CATEGORY", &Contact::category, 30},
        {"FIRSTNAME", &Contact::firstName, 30},
        {"LASTNAME", &Contact::lastName, 30},
        {"HOMEADDR1", &Contact::homeAddr1, 50},
        {"HOMEADDR2", &Contact::homeAddr2, 50},
        {"HOMECITY", &Contact::homeCity, 30},
        {"HOMESTATE", &Contact::homeState, 30},
        {"HOMEZIP", &Contact::homeZip, 30},
        {"HOMECNTRY", &Contact::homeCountry, 30},
        {"BUSINESS", &Contact::business, 50},
        {"BUSADDR1", &Contact::busAddr1, 50},
        {"BUSADDR2", &Contact::busAddr2, 50},
        {"BUSCITY", &Contact::busCity, 30},
        {"BUSSTATE", &Contact::busState, 30},
        {"BUSZIP", &Contact::busZip, 30},
        {"BUSCNTRY", &Contact::busCountry, 30},
        {"POSITION", &Contact::position, 50},
        {"EMAIL", &Contact::email, 50},
        {"CALLIDNAME", &Contact::callIdName, 30},
    };
    // The phone book puts `SOUNDFILE` here, before `USERDEF1`; the call log adds nothing until
    // after `USERDEF3`.
    fields.insert(fields.end(), beforeUserFields);
    fields.push_back({"USERDEF1", &Contact::userDef1, 50});
    fields.push_back({"USERDEF2", &Contact::userDef2, 50});
    fields.push_back({"USERDEF3", &Contact::userDef3, 50});
    fields.insert(fields.end(), afterUserFields);
    fields.push_back({"NOTES", &Contact::notes, MaxNotesLength, FieldType::Memo});
    return fields;
}

/// What a table makes of the name.
QString AsStored(const ContactName& name, QString ContactName::*member) {
    // Composing comes first, so that a letter and its combining accent count as one character. The
    // cut comes before the trimming because it can expose blanks: "A", 29 blanks and "B" are cut
    // to 30 characters and then trimmed to "A".
    QString text = (name.*member).normalized(QString::NormalizationForm_C).left(WidthOf(member));
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QString ContactKey(const ContactName& name) {
    // "Ann" "Smith" without a business gives "Smith", TAB, "Ann", TAB, TAB; three empty names give
    // `NoContactKey`. The business is trimmed before its second cut, so a blank in place 30 with
    // more text after it stays in the key, as it does in the tag's `SUBSTR`.
    return AsStored(name, &ContactName::lastName) + u'\t' + AsStored(name, &ContactName::firstName) + u'\t' +
           AsStored(name, &ContactName::business).left(BusinessKeyLength) + u'\t';
}

template <>
std::span<const RecordField<PhoneRecord>> FieldsOf() {
    // Built at the first call and never changed, so the span stays valid until the program ends.
    static const auto fields = ContactFields<PhoneRecord>({{"SOUNDFILE", &PhoneRecord::soundFile, 128}}, {});
    return fields;
}

template <>
std::span<const RecordField<CallRecord>> FieldsOf() {
    static const FieldList<CallRecord> own{
        {"CALLTIME", &CallRecord::callTime, 5}, {"CALLDATE", &CallRecord::callDate, 8, FieldType::Date},
        {"DURATION", &CallRecord::duration, 8}, {"INCALL", &CallRecord::inCall, 1},
        {"ANSWER", &CallRecord::answer, 1},     {"CALLBACK", &CallRecord::callBack, 1},
        {"READ", &CallRecord::read, 1},         {"NEWNUMBER", &CallRecord::newNumber, 1},
        {"PHONEID", &CallRecord::phoneId, 1},   {"PHONEUSE", &CallRecord::phoneUse, 20},
        {"CALLLOG", &CallRecord::callLog, 150},
    };
    // The fields of the call itself stand between `USERDEF3` and the closing `NOTES`.
    static const auto fields = ContactFields<CallRecord>({}, own);
    return fields;
}

template <>
std::span<const RecordField<ToDoRecord>> FieldsOf() {
    // `PRIORITY` is listed like any other field; the shift between its stored and its record value
    // is left to the encoding and decoding.
    static constexpr RecordField<ToDoRecord> fields[]{
        {"FIRSTNAME", &ToDoRecord::firstName, 30},
        {"LASTNAME", &ToDoRecord::lastName, 30},
        {"BUSINESS", &ToDoRecord::business, 50},
        {"TODODATE", &ToDoRecord::date, 8, FieldType::Date},
        {"DESCRIPT", &ToDoRecord::description, 100},
        {"PHONE", &ToDoRecord::phone, 20},
        {"STATUS", &ToDoRecord::status, 1},
        {"PRIORITY", &ToDoRecord::priority, 1},
        {"DUEFLAG", &ToDoRecord::dueFlag, 1},
        {"DUEDATE", &ToDoRecord::dueDate, 8, FieldType::Date},
        {"DETAILS", &ToDoRecord::details, MaxDetailsLength, FieldType::Memo},
    };
    return fields;
}

template <>
std::span<const RecordField<AppointmentRecord>> FieldsOf() {
    // `LEADVAL` is numeric and so aligned right: "5" is stored as a blank and "5", and read back
    // as "5".
    static constexpr RecordField<AppointmentRecord> fields[]{
        {"FIRSTNAME", &AppointmentRecord::firstName, 30},
        {"LASTNAME", &AppointmentRecord::lastName, 30},
        {"BUSINESS", &AppointmentRecord::business, 50},
        {"APPDATE", &AppointmentRecord::date, 8, FieldType::Date},
        {"STARTTIME", &AppointmentRecord::startTime, 5},
        {"ENDTIME", &AppointmentRecord::endTime, 5},
        {"DESCRIPT", &AppointmentRecord::description, 100},
        {"PHONE", &AppointmentRecord::phone, 20},
        {"ALARMFLAG", &AppointmentRecord::alarmFlag, 1},
        {"ALARMDATE", &AppointmentRecord::alarmDate, 8, FieldType::Date},
        {"ALARMTIME", &AppointmentRecord::alarmTime, 5},
        {"ALARMTUNE", &AppointmentRecord::alarmTune, 128},
        {"REMINDER", &AppointmentRecord::reminder, 1, FieldType::Logical},
        {"LEADVAL", &AppointmentRecord::leadValue, 2, FieldType::Numeric},
        {"LEADTYPE", &AppointmentRecord::leadType, 1},
        {"STATUS", &AppointmentRecord::status, 1},
        {"DETAILS", &AppointmentRecord::details, MaxDetailsLength, FieldType::Memo},
    };
    return fields;
}

} // namespace zeb
