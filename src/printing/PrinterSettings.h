#pragma once

#include <QSize>

class QPageLayout;

namespace zeb {

/// The paper of the last printer set-up, as the pages that are built in code need to know it.
struct PrinterSettings {
    bool portrait = true;
    bool sheet = true;    ///< Large enough for a page layout.
    bool envelope = true; ///< Can be an envelope.

    /// In thousandths of an inch, whatever the orientation. For most papers somewhat less than the whole.
    QSize paper{8500, 11000};

    /// Paper of a kind that is not known keeps the size, and is neither a sheet nor an envelope.
    void TakeFrom(const QPageLayout& layout);

    bool operator==(const PrinterSettings&) const = default;
};

} // namespace zeb
