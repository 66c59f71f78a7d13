/*
 * Matches contact and call records against a search text, and supplies the labels and table field
 * names that go with each search position. The position ties it all together: 0 means all fields,
 * 1 to 26 are the elements of `ContactFields` shifted by one, and 27 is the call notes. The labels
 * and the member array must therefore keep the same order, or a search would look in a different
 * field from the one picked.
 */
#include "lists/FindRules.h"

#include "platform/CodePage.h"

#include <array>

namespace zeb {
namespace {

/// The contact fields in the order of the search list.
constexpr std::array<QString Contact::*, 26> ContactFields{
    &Contact::firstName,  &Contact::lastName, &Contact::business,  &Contact::homePhone, &Contact::fax,
    &Contact::mobile,     &Contact::busPhone, &Contact::category,  &Contact::position,  &Contact::homeAddr1,
    &Contact::homeAddr2,  &Contact::homeCity, &Contact::homeState, &Contact::homeZip,   &Contact::homeCountry,
    &Contact::busAddr1,   &Contact::busAddr2, &Contact::busCity,   &Contact::busState,  &Contact::busZip,
    &Contact::busCountry, &Contact::email,    &Contact::userDef1,  &Contact::userDef2,  &Contact::userDef3,
    &Contact::notes};

// The empty check matters for an empty search text: `contains` is true for it, so without the
// check blank fields would match.
bool Holds(const QString& value, const QString& upperText) {
    return !value.isEmpty() && AnsiUpper(value).contains(upperText);
}

bool MatchContact(const Contact& contact, int field, const QString& upperText) {
    if (field == 0) {
        return std::ranges::any_of(
            ContactFields, [&](QString Contact::*member) { return Holds(contact.*member, upperText); });
    }
    // Position 1 reads element 0, the first name, and 26 reads element 25, the notes. The size is
    // compared first, so 27 gives false instead of reading past the array.
    return field <= static_cast<int>(ContactFields.size()) &&
           Holds(contact.*ContactFields[field - 1], upperText);
}

QStringList SearchFields(const QString& userField) {
    QStringList fields{"All Fields",
                       "First Name",
                       "Last Name",
                       "Company Name",
                       "Home Phone",
                       "Fax",
                       "Mobile",
                       "Company Phone",
                       "Category",
                       "Position",
                       "Home Address Line1",
                       "Home Address Line2",
                       "Home Address City",
                       "Home Address Province/State",
                       "Home Address Postal/Zip Code",
                       "Home Address Country",
                       "Company Address Line1",
                       "Company Address Line2",
                       "Company Address City",
                       "Company Address Province/State",
                       "Company Address Postal/Zip Code",
                       "Company Address Country",
                       "Email Address"};
    // These land at positions 23 to 25, between the email address at 22 and the notes at 26, as in
    // `ContactFields`.
    for (int number = 1; number <= 3; ++number)
        fields << userField.arg(number);
    return fields << "Notes";
}

} // namespace

QStringList PhoneSearchFields() {
    return SearchFields("UserDefine%1");
}

QStringList CallSearchFields() {
    return SearchFields("User Define Field%1") << "Call Notes";
}

bool MatchPhoneBookRecord(const PhoneRecord& entry, int field, const QString& upperText) {
    return MatchContact(entry, field, upperText);
}

bool MatchCallRecord(const CallRecord& call, int field, const QString& upperText) {
    constexpr int CallNotes = static_cast<int>(ContactFields.size()) + 1;
    // Position 27 is settled here because `MatchContact` knows only the contact fields and would
    // answer false.
    if (field == CallNotes)
        return Holds(call.callLog, upperText);
    return MatchContact(call, field, upperText) || (field == 0 && Holds(call.callLog, upperText));
}

std::vector<const char*> SearchFieldNames(bool callLog, int field) {
    std::vector<const char*> names;
    const int contactFields = static_cast<int>(ContactFields.size());
    for (int at = 1; at <= contactFields; ++at) {
        // The names come from `PhoneRecord` for the call log too. Position 27 without `callLog`
        // passes neither test and gives an empty vector.
        if (field == 0 || field == at)
            names.push_back(FieldOf<PhoneRecord>(ContactFields[at - 1]).name);
    }
    if (callLog && (field == 0 || field == contactFields + 1))
        names.push_back(FieldOf<CallRecord>(&CallRecord::callLog).name);
    return names;
}

} // namespace zeb
