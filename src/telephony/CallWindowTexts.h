#pragma once

#include "tablelayer/Records.h"
#include "widgets/HelpTopic.h"

#include <QDateTime>
#include <QStringList>

#include <array>

// What the two call windows show, and where their texts differ.

namespace zeb {

enum class CallDirection;

[[nodiscard]] QString TitleOf(CallDirection direction);
[[nodiscard]] HelpTopic HelpOf(CallDirection direction);
/// The caption of the button that shows or hides the notes, with the same key in both states.
[[nodiscard]] QString ExpandText(CallDirection direction, bool expanded = false);

/// "Call Time: 9:26AM 03/14/2027"
[[nodiscard]] QString CallTimeText(const QDateTime& now);
/// "9:26AM  Mar 14,2027"
[[nodiscard]] QString ClockLineText(const QDateTime& now);

/// The captions of the detail rows: eight on the left, then eight on the right, the last three of which
/// are the user's own fields and are replaced by their captions.
[[nodiscard]] const QStringList& DetailCaptions();

/// The values of those rows for the contact of `call`. The incoming window joins an address's street
/// lines and its zip and country with a blank, the outgoing one every pair with ", ".
[[nodiscard]] std::array<QString, 16> DetailTexts(const Contact& call, CallDirection direction);

} // namespace zeb
