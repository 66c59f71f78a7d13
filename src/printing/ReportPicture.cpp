#include "printing/ReportPicture.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace zeb {

std::optional<CReportPicture> CReportPicture::Load(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    CReportPicture picture;
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        picture.m_drawing = std::make_shared<QSvgRenderer>(path);
        return picture.m_drawing->isValid() ? std::optional(picture) : std::nullopt;
    }
    return picture.m_bitmap.load(path) ? std::optional(picture) : std::nullopt;
}

void CReportPicture::Paint(QPainter& painter, const QRect& box) const {
    if (box.isEmpty())
        return;
    if (m_drawing)
        m_drawing->render(&painter, box);
    else
        painter.drawImage(box, m_bitmap);
}

} // namespace zeb
