#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;

namespace zeb {

/// A bitmap or an SVG drawing, read once. Copies share it.
class CReportPicture {
public:
    /// Nothing when the file is missing or is not a picture.
    [[nodiscard]] static std::optional<CReportPicture> Load(const QString& path);

    /// The same picture in shades of grey.
    [[nodiscard]] CReportPicture InGrey() const;

    /// Stretches the picture over `box`.
    void Paint(QPainter& painter, const QRect& box) const;

private:
    CReportPicture() = default;

    QImage m_bitmap;
    std::shared_ptr<QSvgRenderer> m_drawing;
};

} // namespace zeb
