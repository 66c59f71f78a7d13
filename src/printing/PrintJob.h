#pragma once

#include "dbase/Result.h"

class QPageLayout;
class QPrinter;
class QWidget;

namespace zeb {

class CClock;
class CReportPages;

/// Prints every page on `paper`, and leaves the printer's own paper as it was. False when the user
/// cancelled it from the progress window that a print opens over `parent` once it has taken half a
/// second by `clock`.
[[nodiscard]] Result<bool> PrintPages(CReportPages& pages, QPrinter& printer, const QPageLayout& paper,
                                      const CClock& clock, QWidget* parent);

} // namespace zeb
