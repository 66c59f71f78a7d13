#pragma once

#include <QList>
#include <QRect>

namespace zeb {

class CSettings;

/// The main window's place and size, its frame included: left, top, width and height of its normal
/// (neither minimised nor maximised) state.
inline constexpr QRect DefaultPlacement{0, 0, 640, 480};

/// `placement` when it can be used, else the default: the size must be positive, and the window lie
/// within 2000 pixels of the origin, or else on one of the `screens` that are present.
[[nodiscard]] QRect ValidPlacement(const QRect& placement, const QList<QRect>& screens);

/// The frame around the window, at most.
inline constexpr QSize FrameAllowance{8, 32};

/// `placement` as far as needed moved and shrunk so that the window, with a frame of `frame`, lies
/// whole in `area` (a screen less its panels).
[[nodiscard]] QRect FitPlacement(const QRect& placement, const QRect& area, QSize frame);

/// [Position], made valid for the screens that are present.
[[nodiscard]] QRect ReadPlacement(const CSettings& settings);

bool WritePlacement(CSettings& settings, const QRect& placement);

} // namespace zeb
