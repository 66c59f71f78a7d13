/*
 * Appends text, pictures, lines and frames to an area put together in code, each boxed from the
 * area's corner; the area's height stays as the caller set it.
 */
#include "printing/ReportArea.h"

namespace zeb {

void ReportArea::AddText(const QRect& box, const QString& text, const ReportStyle& style,
                         Justification justification) {
    objects.push_back({box, TextContent{{ReportParagraph{text}}, style, justification}});
}

bool ReportArea::AddPicture(const QRect& box, const std::optional<CReportPicture>& picture) {
    if (picture)
        objects.push_back({box, *picture});
    return picture.has_value();
}

void ReportArea::AddLine(Qt::Orientation direction, const QPoint& start, int length, const Stroke& stroke) {
    // The box has no thickness: 2000 across from (500, 100) ends at (2500, 100), and the painter
    // joins those two corners.
    const QSize extent = direction == Qt::Horizontal ? QSize(length, 0) : QSize(0, length);
    objects.push_back({QRect(start, extent), LineContent{stroke}});
}

void ReportArea::AddFrame(const QRect& box, const Stroke& stroke, const QColor& fill) {
    objects.push_back({box, FrameContent{stroke, fill}});
}

} // namespace zeb
