#pragma once

#include <QList>
#include <QRect>

namespace zeb {

class CSettings;

/// The main window's place and size: left, top, width and height of its normal (neither minimised nor
/// maximised) state.
inline constexpr QRect DefaultPlacement{0, 0, 640, 480};

/// `placement` when it can be used, else the default: the size must be positive, and the window lie
/// within 2000 pixels of the origin, or else on one of the `screens` that are present.
[[nodiscard]] QRect ValidPlacement(const QRect& placement, const QList<QRect>& screens);

/// [Position], made valid for the screens that are present.
[[nodiscard]] QRect ReadPlacement(const CSettings& settings);

bool WritePlacement(CSettings& settings, const QRect& placement);

} // namespace zeb
