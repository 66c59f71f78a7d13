#pragma once

#include "printing/ReportObject.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace zeb {

/// An object of a report in its place, or one line of a text that grows.
struct PageItem {
    const ReportObject* object;
    QRect box;
    QString text;
    QFont font;
};

/// One finished page, for the screen and the printer alike. It refers to the objects of its report.
struct ReportPage {
    std::vector<PageItem> items;
    bool isLast = false;

    /// The painter's coordinates are the report's units, from the corner of the page.
    void Paint(QPainter& painter) const;

    /// The texts in the order in which they are painted, one a line.
    [[nodiscard]] QString Text() const;
};

} // namespace zeb
