/*
 * Builds the address texts for envelopes and letters from the fields of one contact. A small view
 * of either the home or the business fields lets the same code lay out both addresses. The blocks
 * for envelopes put the country straight after the place, and the letter head gives it a line of
 * its own and adds the date on top.
 */
#include "reports/AddressBlocks.h"

namespace zeb {
namespace {

constexpr const char* NewLine = "\r\n";
constexpr int LongestLetterHead = 500;

// Holds references into the contact, so it must not outlive the contact it was made from.
struct Address {
    const QString& line1;
    const QString& line2;
    const QString& city;
    const QString& state;
    const QString& zip;
    const QString& country;
};

Address HomeOf(const Contact& contact) {
    return {contact.homeAddr1, contact.homeAddr2, contact.homeCity,
            contact.homeState, contact.homeZip,   contact.homeCountry};
}

Address BusinessOf(const Contact& contact) {
    return {contact.busAddr1, contact.busAddr2, contact.busCity,
            contact.busState, contact.busZip,   contact.busCountry};
}

/// The street, then the place on one line; the country follows the place on its own line only when the
/// place is complete.
QString Lines(const Address& address) {
    QString text;
    if (!address.line1.isEmpty())
        text += address.line1 + " ";
    // The line end is added even when both street fields are empty, so the place stays on the
    // second line of the address.
    text += address.line2 + NewLine;
    if (!address.city.isEmpty() && !address.state.isEmpty())
        text += address.city + ", " + address.state + " ";
    else if (!address.city.isEmpty())
        text += address.city + " ";
    else if (!address.state.isEmpty())
        text += address.state + " ";
    text += address.zip;
    // The caller appends the country right after this. "Austin", "TX" and "78701" give "Austin, TX
    // 78701" and a line end; with only "Austin" the text stops at "Austin " and the country joins
    // that line.
    if (!address.city.isEmpty() && !address.state.isEmpty() && !address.zip.isEmpty())
        text += NewLine;
    return text;
}

QString Optional(const QString& line) {
    return line.isEmpty() ? QString() : line + NewLine;
}

// The line end is there even without a name, so the block then starts with an empty line.
QString NameLine(const Contact& contact) {
    const bool both = !contact.firstName.isEmpty() && !contact.lastName.isEmpty();
    return contact.firstName + (both ? " " : "") + contact.lastName + NewLine;
}

} // namespace

QString HomeBlock(const Contact& contact) {
    return NameLine(contact) + Lines(HomeOf(contact)) + contact.homeCountry;
}

QString BusinessBlock(const Contact& contact) {
    return NameLine(contact) + Optional(contact.position) + Optional(contact.business) +
           Lines(BusinessOf(contact)) + contact.busCountry;
}

QString LetterHead(const Contact& contact, bool businessAddress, const CDateStr& today) {
    QString text = today.MonthName() + today.Format(" DD, CCYY") + NewLine + NewLine;
    // Unlike NameLine, this leaves no empty line when the contact has neither name.
    if (!contact.firstName.isEmpty())
        text += contact.firstName + " " + contact.lastName + NewLine;
    else
        text += Optional(contact.lastName);
    const Address address = businessAddress ? BusinessOf(contact) : HomeOf(contact);
    if (businessAddress)
        text += Optional(contact.position) + Optional(contact.business);
    text += Lines(address) + Optional(address.country) + NewLine;
    // The cut counts characters, line ends included, and may fall in the middle of a line.
    return text.left(LongestLetterHead);
}

} // namespace zeb
