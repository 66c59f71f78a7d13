#pragma once

#include "printing/Report.h"

namespace zeb {

struct Platform;

/// The display forms that report layouts may name, with today's date and the captions of the
/// user-defined fields as they are now. docs/report-layouts.md lists them.
[[nodiscard]] ReportForms LayoutForms(const Platform& platform);

} // namespace zeb
