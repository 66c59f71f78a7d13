/*
 * Converts between a contact's phone numbers, the labels offered for them and the number an entry
 * stores, and forms a description from a contact's name. PhoneOfChoice undoes what PhoneLabels
 * adds, so the two must agree on "None" and on ": " after the kind.
 */
#include "planner/EntryForm.h"

#include <QStringList>

namespace zeb {

// "Mobile: 555-0100" has its colon at 6, so the text from 8 on is the number. Text without ": " is
// returned whole.
QString PhoneOfChoice(const QString& text) {
    if (text == u"None")
        return {};
    const qsizetype colon = text.indexOf(": ");
    return colon < 0 ? text : text.mid(colon + 2);
}

QString FirstPhone(const PhoneChoices& phones) {
    for (const QString* number :
         {&phones.current, &phones.home, &phones.business, &phones.mobile, &phones.fax}) {
        if (!number->isEmpty())
            return *number;
    }
    return {};
}

QString FollowedPhone(const QString& chosen, const PhoneChoices& offered, const PhoneChoices& now) {
    if (chosen.isEmpty())
        return chosen;
    // A chosen number that was the contact's old home number becomes the new home number. It stays
    // as it is when it matches no offered kind, or when the matching kind is now empty.
    for (QString PhoneChoices::*kind :
         {&PhoneChoices::home, &PhoneChoices::mobile, &PhoneChoices::fax, &PhoneChoices::business}) {
        if (offered.*kind == chosen && !(now.*kind).isEmpty())
            return now.*kind;
    }
    return chosen;
}

QStringList PhoneLabels(const PhoneChoices& phones) {
    QStringList labels{"None"};
    const std::pair<const char*, const QString*> numbers[]{{"Home Phone: ", &phones.home},
                                                           {"Mobile: ", &phones.mobile},
                                                           {"Fax: ", &phones.fax},
                                                           {"Business: ", &phones.business}};
    for (const auto& [label, number] : numbers) {
        // Empty kinds are left out, so a label's position doesn't tell its kind.
        if (!number->isEmpty())
            labels << label + *number;
    }
    return labels;
}

QString LinkDescription(const ContactName& name) {
    if (name.firstName.isEmpty() && name.lastName.isEmpty())
        return name.business;
    if (name.lastName.isEmpty())
        return name.firstName;
    if (name.firstName.isEmpty())
        return name.lastName;
    return name.firstName + ", " + name.lastName;
}

} // namespace zeb
