#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/Records.h"

#include <QString>

// The addresses made from a phone-book entry, with CR LF between the lines.

namespace zeb {

/// The name and the home address, for the delivery address of an envelope.
[[nodiscard]] QString HomeBlock(const Contact& contact);
/// The name, the position, the company and the business address.
[[nodiscard]] QString BusinessBlock(const Contact& contact);

/// The top of a letter: the date, an empty line, the name and the personal or business address, and an
/// empty line. At most 500 characters.
[[nodiscard]] QString LetterHead(const Contact& contact, bool businessAddress, const CDateStr& today);

} // namespace zeb
