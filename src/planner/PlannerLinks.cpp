/*
 * Connects planner entries with phone-book contacts. An entry stores the contact's names and one
 * phone number, not its record number, so `FindLink` looks the record up by name when a stored
 * entry is opened. While an editor runs, the link is a record number, and `TakeLink` turns it back
 * into names and a number afterwards.
 */
#include "planner/Planner.h"
#include "tablelayer/MeroDoc.h"

// The links of entries to the phone book.

namespace zeb {
namespace {

PhoneChoices PhonesOf(const Contact& contact) {
    return {{}, contact.homePhone, contact.mobile, contact.fax, contact.busPhone};
}

} // namespace

void CPlanner::MakeContactBook() {
    // These functions read the document at every call, so the editors get the phone book as it is
    // at that moment. They capture `this` and live in a member of the planner, hence no longer
    // than it does.
    m_contacts.order = [this](bool byBusiness) {
        const PhoneOrder order = byBusiness ? PhoneOrder::Business : PhoneOrder::LastName;
        return m_document.Checked<PhoneRecord>(m_document.DataFile().RecordsInOrder(order));
    };
    m_contacts.names = [this](RecordNumber number) -> std::optional<ContactName> {
        if (auto record = m_document.Peek<PhoneRecord>(number))
            return static_cast<ContactName>(*record);
        return std::nullopt;
    };
    m_contacts.phones = [this](RecordNumber number) {
        auto record = m_document.Peek<PhoneRecord>(number);
        return record ? PhonesOf(*record) : PhoneChoices{};
    };
}

void CPlanner::LinkContact(ContactSource source, RecordNumber row, PlannerEntry& entry, RecordNumber& link,
                           PhoneChoices& phones) {
    // A row is a record number, so that the first row of a list links like any other.
    std::optional<Contact> contact;
    // When the row is not live or cannot be read, `entry`, `link` and `phones` all keep what the
    // caller put in them.
    if (source == ContactSource::PhoneBook && m_document.DataFile().IsLive(row)) {
        if (auto record = m_document.Peek<PhoneRecord>(row)) {
            contact = *record;
            link = row;
        }
    } else if (source == ContactSource::CallLog && m_document.Calls().IsLive(row)) {
        if (auto record = m_document.Peek<CallRecord>(row)) {
            contact = *record;
            // A call record has names and numbers of its own. If no phone-book entry matches them,
            // the new entry still gets them, but its link is `NoRecord`.
            const std::optional<CMeroDoc::Entry> entryOfCall = m_document.LookupKey(ContactKey(*record));
            link = entryOfCall ? entryOfCall->number : NoRecord;
        }
    }
    if (!contact)
        return;
    phones = PhonesOf(*contact);
    static_cast<ContactName&>(entry) = *contact;
    entry.description = ContactDescription(*contact);
}

ContactName CPlanner::LinkNames(RecordNumber link) {
    if (!m_document.DataFile().IsLive(link))
        return {};
    auto record = m_document.Peek<PhoneRecord>(link);
    return record ? static_cast<ContactName>(*record) : ContactName{};
}

void CPlanner::TakeLink(RecordNumber link, const PhoneChoices& offered, PlannerEntry& entry) {
    // A link that is no longer live gives empty names, so the entry is stored without a contact.
    // Its phone number stays as the editor left it.
    static_cast<ContactName&>(entry) = LinkNames(link);
    if (m_document.DataFile().IsLive(link))
        entry.phone = FollowedPhone(entry.phone, offered, m_contacts.phones(link));
}

void CPlanner::FindLink(const PlannerEntry& entry, RecordNumber& link, PhoneChoices& phones) {
    const std::optional<CMeroDoc::Entry> found = m_document.LookupKey(ContactKey(entry));
    link = found ? found->number : NoRecord;
    phones = found ? PhonesOf(found->record) : PhoneChoices{};
    // Set last, because the assignment above replaces the whole structure. The entry's own number
    // is thus kept even when no contact is found.
    phones.current = entry.phone;
}

QString ContactDescription(const ContactName& name) {
    if (!name.firstName.isEmpty())
        return name.firstName + ' ' + name.lastName;
    return name.lastName.isEmpty() ? name.business : name.lastName;
}

} // namespace zeb
