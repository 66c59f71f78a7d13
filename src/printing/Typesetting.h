#pragma once

#include "printing/ReportObject.h"

#include <QFont>
#include <QStringList>

#include <limits>

namespace zeb {

/// The style's font, measured in the report's own units and so the same on every device.
[[nodiscard]] QFont FontOf(const ReportStyle& style);

[[nodiscard]] int LineHeight(const QFont& font);

/// Breaks `text` into lines no wider than `width`. When there would be more than `maxLines`, the last
/// one ends in an ellipsis.
[[nodiscard]] QStringList BreakIntoLines(const QString& text, const QFont& font, int width,
                                         int maxLines = std::numeric_limits<int>::max());

} // namespace zeb
