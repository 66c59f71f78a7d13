#pragma once

#include "dbase/Result.h"

class QPageLayout;
class QPrinter;
class QWidget;

namespace zeb {

class CReportPages;

/// Prints every page on `paper`, and leaves the printer's own paper as it was. False when the user
/// cancelled it from the progress window that a long print opens over `parent`.
[[nodiscard]] Result<bool> PrintPages(CReportPages& pages, QPrinter& printer, const QPageLayout& paper,
                                      QWidget* parent);

} // namespace zeb
