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

/// Gives the application its style, light palette and font, whatever the desktop's are. The font is
/// Liberation Sans at 9 points, or at `desktopPoints` when the desktop's text is larger, so that a
/// user who enlarged it reads the program as large.
void ApplyLook(double desktopPoints = 0);

/// The point size of the desktop's default font. Ask before `ApplyLook` replaces it.
[[nodiscard]] double DesktopPointSize();

/// The program's point size on a desktop whose text has `desktopPoints`.
[[nodiscard]] double ProgramPointSize(double desktopPoints);

/// `pixels` at 96 dpi with the standard font, grown with the application's font.
[[nodiscard]] int Scaled(int pixels);

/// `resources/pictures/<name>.svg`, sharp at any size.
[[nodiscard]] QIcon Picture(const QString& name);

/// Draws that picture as large as fits in the middle of `area`.
void DrawPicture(QPainter& painter, const QString& name, const QRectF& area);

} // namespace zeb
