/*
 * Formats caller numbers for display and looks them up in the document. Both rest on the first
 * digit, 2 to 9 or a leading 0 or 1, together with the length.
 */
#include "telephony/CallerNumber.h"

namespace zeb {
namespace {

bool StartsLocal(const QString& digits) {
    return !digits.isEmpty() && digits[0] >= u'2' && digits[0] <= u'9';
}

bool StartsTrunk(const QString& digits) {
    return !digits.isEmpty() && (digits[0] == u'0' || digits[0] == u'1');
}

QString Grouped(const QString& digits, std::initializer_list<int> sizes) {
    QStringList groups;
    qsizetype at = 0;
    for (const int size : sizes) {
        groups << digits.mid(at, size);
        at += size;
    }
    return groups.join(u'-');
}

} // namespace

QString FormatPhoneNumber(const QString& digits) {
    const auto length = digits.size();
    if (StartsLocal(digits) && length == 7)
        return Grouped(digits, {3, 4});
    if (StartsLocal(digits) && length == 10)
        return Grouped(digits, {3, 3, 4});
    if (StartsTrunk(digits) && length == 8)
        return Grouped(digits, {1, 3, 4});
    if (StartsTrunk(digits) && length == 11)
        return Grouped(digits, {1, 3, 3, 4});
    // Other lengths, and texts that are no number, come back unchanged.
    return digits;
}

QString LookupPart(const QString& digits) {
    const auto length = digits.size();
    // These lengths are one digit more than the complete numbers FormatPhoneNumber groups, so the
    // last digit is dropped: "55512349" is looked up as "5551234".
    if ((StartsLocal(digits) && (length == 8 || length == 11)) ||
        (StartsTrunk(digits) && (length == 9 || length == 12))) {
        return digits.left(length - 1);
    }
    return digits;
}

PhoneLookup LookupWithRetry(CMeroDoc& document, const QString& number, const QString& areaCode) {
    if (number.isEmpty())
        return {};
    // The number as received comes first, so a direct match wins over the variants.
    PhoneLookup found = document.LookupPhoneNumber(number);
    if (found.match != PhoneMatch::None)
        return found;
    QStringList tries;
    QString national = number;
    if ((number.size() == 8 || number.size() == 11) && StartsTrunk(number)) {
        national = number.mid(1);
        tries << national;
    }
    // The user's own area code may be in the entry and not in the message, or the other way round.
    if (national.size() == 7 && !areaCode.isEmpty())
        tries << areaCode + national;
    // With area code 212, "12125551234" is tried as "2125551234" and then as "5551234", while
    // "5551234" is tried as "2125551234". Without an area code only the leading digit is taken
    // off.
    if (national.size() == 10 && !areaCode.isEmpty() && national.startsWith(areaCode))
        tries << national.mid(areaCode.size());
    for (const QString& other : tries) {
        if (PhoneLookup again = document.LookupPhoneNumber(other); again.match != PhoneMatch::None)
            return again;
    }
    // Still the result of the first lookup, whose match is None.
    return found;
}

} // namespace zeb
