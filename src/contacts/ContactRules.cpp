/*
 * Holds the rules by which a contact's values pass into calls and planner records, and by which
 * its names become text. The functions keep no state and change just the record they are given.
 */
#include "contacts/ContactRules.h"

namespace zeb {

bool IsPlaceholderKey(const QString& key) {
    return key.startsWith(QStringLiteral("\t(Unknown"));
}

bool CameFromEntry(const CallRecord& call, const Contact& entry) {
    const QString& used = call.phoneUse;
    // The length test also keeps an empty number from matching an empty field of the entry.
    // "555123" has six characters and is refused, "5551234" is compared.
    return used.size() > 6 &&
           (used == entry.busPhone || used == entry.homePhone || used == entry.fax || used == entry.mobile);
}

void CarryEntryIntoCall(const Contact& entry, CallRecord& call) {
    // The assignment below replaces the whole contact part, caller-ID name included, so that name
    // is put aside first.
    const QString callIdName = call.callIdName;
    static_cast<Contact&>(call) = entry;
    call.callIdName = callIdName;
    call.newNumber = QStringLiteral("N");
}

void CarryEntryIntoPlanner(const ContactName& entry, PlannerRecord& item) {
    static_cast<ContactName&>(item) = entry;
}

QString NameLine(const ContactName& name) {
    return name.firstName.isEmpty() ? name.lastName : name.firstName + u' ' + name.lastName;
}

QString NamePart(const ContactName& name) {
    QString part;
    if (name.firstName.isEmpty() && !name.lastName.isEmpty())
        part = name.lastName + u' ';
    else if (!name.firstName.isEmpty())
        part = name.firstName + u' ' + name.lastName + u' ';
    // The dash needs a name before it. Without a business the trailing blank stays, as in "Ann Lee
    // ".
    if (!name.business.isEmpty())
        part += part.isEmpty() ? name.business : QStringLiteral("- ") + name.business;
    return part;
}

QString OneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

} // namespace zeb
