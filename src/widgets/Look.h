#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPainter;

namespace zeb {

namespace color {
inline constexpr QColor Purple{128, 0, 128};
inline constexpr QColor Blue{0, 0, 255};
inline constexpr QColor Red{255, 0, 0};
} // namespace color

/// Gives the application its style, light palette and font, whatever the desktop's are.
void ApplyLook();

/// `pixels` at 96 dpi with the standard font, grown with the application's font.
[[nodiscard]] int Scaled(int pixels);

/// `resources/pictures/<name>.svg`, sharp at any size.
[[nodiscard]] QIcon Picture(const QString& name);

/// Draws that picture as large as fits in the middle of `area`.
void DrawPicture(QPainter& painter, const QString& name, const QRectF& area);

} // namespace zeb
