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
    return digits;
}

QString LookupPart(const QString& digits) {
    const auto length = digits.size();
    if ((StartsLocal(digits) && (length == 8 || length == 11)) ||
        (StartsTrunk(digits) && (length == 9 || length == 12))) {
        return digits.left(length - 1);
    }
    return digits;
}

PhoneLookup LookupWithRetry(CMeroDoc& document, const QString& number, const QString& areaCode) {
    if (number.isEmpty())
        return {};
    PhoneLookup found = document.LookupPhoneNumber(number);
    if (found.match != PhoneMatch::None)
        return found;
    const auto length = number.size();
    if ((length == 8 || length == 11) && StartsTrunk(number))
        return document.LookupPhoneNumber(number.mid(1));
    if (length == 7)
        return document.LookupPhoneNumber(areaCode + number);
    return found;
}

} // namespace zeb
