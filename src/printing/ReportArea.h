#pragma once

#include "printing/ReportObject.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

namespace zeb {

/// A strip across the page. Its objects are painted in the order in which they were added.
struct ReportArea {
    int height = 0;
    bool isOptional = false; ///< Left out when every value in it is empty.
    std::vector<ReportObject> objects;

    /// Lines are separated by LF or CR LF.
    void AddText(const QRect& box, const QString& text, const ReportStyle& style,
                 Justification justification = Justification::Left);

    /// Adds nothing, and says so, for a picture that could not be loaded.
    bool AddPicture(const QRect& box, const std::optional<CReportPicture>& picture);

    void AddLine(Qt::Orientation direction, const QPoint& start, int length, const Stroke& stroke = {});
    void AddFrame(const QRect& box, const Stroke& stroke, const QColor& fill = {});
};

} // namespace zeb
