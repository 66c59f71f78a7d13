#pragma once

#include "dbase/Schema.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <span>
#include <type_traits>

// The records of the four tables, as values. A text is stored without its trailing blanks and cut to its
// field's width. Dates are "CCYYMMDD" or empty, times of day "HH:MM".

namespace zeb {

/// What ties a call, a to-do item or an appointment to an entry of the phone book.
struct ContactName {
    QString firstName;
    QString lastName;
    QString business;

    bool operator==(const ContactName&) const = default;
};

/// What a call shares with an entry, so that the log keeps the names and numbers that the call had.
struct Contact : ContactName {
    QString busPhone;
    QString homePhone;
    QString fax;
    QString mobile;
    QString extension;
    QString category;
    QString homeAddr1;
    QString homeAddr2;
    QString homeCity;
    QString homeState;
    QString homeZip;
    QString homeCountry;
    QString busAddr1;
    QString busAddr2;
    QString busCity;
    QString busState;
    QString busZip;
    QString busCountry;
    QString position;
    QString email;
    QString callIdName;
    QString userDef1;
    QString userDef2;
    QString userDef3;
    QString notes;

    bool operator==(const Contact&) const = default;
};

struct PhoneRecord : Contact {
    QString soundFile;

    bool operator==(const PhoneRecord&) const = default;
};

struct CallRecord : Contact {
    QString callTime;
    QString callDate;
    QString duration;  ///< "HH:MM:SS"
    QString inCall;    ///< "I" incoming, "O" outgoing.
    QString answer;    ///< "A" answered, "U" unanswered.
    QString callBack;  ///< "Y" or "N"
    QString read;      ///< "Y" or "N"
    QString newNumber; ///< "Y" or "N"
    QString phoneId;   ///< The digit of a `PhoneMatch`.
    QString phoneUse;  ///< The number that the call used.
    QString callLog;

    bool operator==(const CallRecord&) const = default;
};

/// How a call was matched to an entry.
enum class PhoneMatch { None, Business, Home, Fax, Mobile, CallerName };

/// What to-do items and appointments share.
struct PlannerRecord : ContactName {
    QString date; ///< TODODATE or APPDATE.
    QString description;
    QString phone;
    QString status; ///< "C" when completed. An open to-do item's is stored, and read, as one blank.
    QString details;

    [[nodiscard]] bool IsCompleted() const { return status == u"C"; }
    bool operator==(const PlannerRecord&) const = default;
};

struct ToDoRecord : PlannerRecord {
    QString priority; ///< One character code below the stored one: "0" here is "1" in the table and its keys.
    QString dueFlag;  ///< "Y" or "N"
    QString dueDate;

    bool operator==(const ToDoRecord&) const = default;
};

struct AppointmentRecord : PlannerRecord {
    QString startTime;
    QString endTime;
    QString alarmFlag;
    QString alarmDate;
    QString alarmTime;
    QString alarmTune;
    QString reminder; ///< A logical field: "Y" and "T" are true.
    QString leadValue;
    QString leadType;

    bool operator==(const AppointmentRecord&) const = default;
};

/// Last name, TAB, first name, TAB, the first 30 characters of the business, TAB: the key in every KEY_T.
[[nodiscard]] QString ContactKey(const ContactName& name);
inline const QString NoContactKey = QStringLiteral("\t\t\t");

template <class Record>
struct RecordField {
    const char* name;
    QString Record::*member;
    int width; ///< The longest text that is stored whole, for a memo too.
    FieldType type = FieldType::Character;
};

/// The fields of one of the four record types, in the order of its table.
template <class Record>
[[nodiscard]] std::span<const RecordField<Record>> FieldsOf();
template <>
std::span<const RecordField<PhoneRecord>> FieldsOf();
template <>
std::span<const RecordField<CallRecord>> FieldsOf();
template <>
std::span<const RecordField<ToDoRecord>> FieldsOf();
template <>
std::span<const RecordField<AppointmentRecord>> FieldsOf();

/// `FieldOf<CallRecord>(&Contact::fax).name` is "FAX".
template <class Record>
[[nodiscard]] const RecordField<Record>& FieldOf(std::type_identity_t<QString Record::*> member) {
    return *std::ranges::find(FieldsOf<Record>(), member, &RecordField<Record>::member);
}

/// `WidthOf(&Contact::fax)` is 20.
template <class Owner>
[[nodiscard]] int WidthOf(QString Owner::*member) {
    if constexpr (std::derived_from<PhoneRecord, Owner>)
        return FieldOf<PhoneRecord>(member).width;
    else if constexpr (std::derived_from<ToDoRecord, Owner>)
        return FieldOf<ToDoRecord>(member).width;
    else
        return FieldOf<Owner>(member).width;
}

} // namespace zeb
