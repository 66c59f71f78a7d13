#pragma once

#include "tablelayer/Records.h"

#include <QStringList>

#include <optional>

namespace zeb {

/// The phone book's fields as the import offers them, in the order of its table.
inline constexpr int ImportFieldCount = 29;
[[nodiscard]] const QStringList& ImportFieldCaptions();

/// What a source value becomes in phone-book field `field` (in table order): line breaks and TABs are kept
/// in the notes and become blanks elsewhere, blanks at either end go (at the end only, in the notes), phone
/// numbers lose their blanks, parentheses and hyphens, and then the value is cut to the field's width.
/// Nothing when it has a character that the tables cannot hold, even without its accent.
[[nodiscard]] std::optional<QString> CleanImportedValue(const QString& value, int field);

/// The record made of one value a field, in table order; missing ones are empty. Nothing when a value
/// cannot be stored.
[[nodiscard]] std::optional<PhoneRecord> BuildImportedRecord(const QStringList& values);

} // namespace zeb
