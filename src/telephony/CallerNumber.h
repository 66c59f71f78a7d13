#pragma once

#include "tablelayer/MeroDoc.h"

#include <QString>

namespace zeb {

/// A number of digits as it is shown: from '2' to '9', 7 digits as 3-4 and 10 as 3-3-4; from '0' or '1',
/// 8 digits as 1-3-4 and 11 as 1-3-3-4. Any other text is returned as it is.
[[nodiscard]] QString FormatPhoneNumber(const QString& digits);

/// The part of a caller's number that is looked up: one trailing digit less for 8 digits from '2' to
/// '9', 9 from '0' or '1', 11 from '2' to '9' and 12 from '0' or '1'; otherwise the whole number.
[[nodiscard]] QString LookupPart(const QString& digits);

/// `number` in the phone book; when it is not found, without the leading '0' or '1' of 8 or 11 digits,
/// and then with the user's `areaCode` put before 7 digits or taken from the front of 10 that start
/// with it. An empty number finds nothing.
[[nodiscard]] PhoneLookup LookupWithRetry(CMeroDoc& document, const QString& number, const QString& areaCode);

} // namespace zeb
