/*
 * Loads a picture file as either a vector drawing or a bitmap and paints whichever it holds. A set
 * m_drawing decides which of the two counts, so painting and the grey copy both test it first.
 */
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

CReportPicture CReportPicture::InGrey() const {
    // A drawing has no fixed pixel size, so it is rendered as large as fits this square: 200 by
    // 100 becomes 900 by 450.
    constexpr QSize FineEnough(900, 900);
    const QSize size =
        m_drawing ? m_drawing->defaultSize().scaled(FineEnough, Qt::KeepAspectRatio) : m_bitmap.size();
    QImage colored(size, QImage::Format_ARGB32);
    colored.fill(Qt::transparent);
    QPainter painter(&colored);
    Paint(painter, colored.rect());
    painter.end();

    CReportPicture grey;
    grey.m_bitmap = colored.convertToFormat(QImage::Format_Grayscale8);
    // Grayscale8 carries no alpha, so it is put back from the coloured copy; otherwise clear areas
    // would turn black.
    grey.m_bitmap.setAlphaChannel(colored.convertToFormat(QImage::Format_Alpha8));
    return grey;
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
