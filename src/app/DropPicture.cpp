/*
 * Draws one picture, fitted to the widget's size, with a lit frame behind it while hovered. It
 * handles no drag events: others report the hovering through SetHovered.
 */
#include "app/DropPicture.h"

#include "widgets/Look.h"

#include <QPainter>

namespace zeb {

CDropPicture::CDropPicture(const QString& picture, const QString& name) : m_picture(picture) {
    setToolTip(name);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize CDropPicture::sizeHint() const {
    return {Scaled(44), Scaled(44)};
}

QSize CDropPicture::minimumSizeHint() const {
    return {Scaled(44), Scaled(28)};
}

void CDropPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hovered) {
        painter.setPen(QPen(palette().highlight(), Scaled(2)));
        painter.setBrush(palette().highlight().color().lighter(180));
        // One pixel inwards, because half of the outline's width falls outside the rectangle and
        // would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Scaled(4), Scaled(4));
    }
    // Unscaled, a widget of 44 by 28 gives 28 - 4 = 24, and a large one stops at 32.
    const int side = std::min({width(), height(), Scaled(36)}) - Scaled(4);
    QRectF area(0, 0, side, side);
    area.moveCenter(QRectF(rect()).center());
    DrawPicture(painter, m_picture, area);
}

void CDropPicture::SetHovered(bool hovered) {
    // Drag moves repeat the same state many times; only a change repaints.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

} // namespace zeb
