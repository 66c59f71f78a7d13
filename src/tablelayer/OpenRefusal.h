#pragma once

#include "dbase/Result.h"

#include <QString>

namespace zeb {

/// The one message that says why the table `name` in `folder` could not be opened and what the user can
/// do. `heldText` is the program's own for a table that another program or running copy holds.
[[nodiscard]] QString OpenRefusal(const QString& name, const QString& folder, const Error& error,
                                  const QString& heldText);

} // namespace zeb
