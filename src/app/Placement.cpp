/*
 * Checks the main window's stored rectangle and can move or shrink one into a screen area.
 * ReadPlacement passes four settings and the geometry of the present screens through
 * ValidPlacement, which falls back to DefaultPlacement; WritePlacement stores the same four values
 * unchecked. FitPlacement works apart from them, on its arguments alone.
 */
#include "app/Placement.h"

#include "platform/Settings.h"

#include <QGuiApplication>
#include <QScreen>

namespace zeb {
namespace {

constexpr int Reach = 2000;

bool WithinReach(const QRect& placement) {
    return placement.left() >= -Reach && placement.top() >= -Reach && placement.left() <= Reach &&
           placement.top() <= Reach && placement.width() <= Reach && placement.height() <= Reach;
}

/// Whether the window's top edge, by which it is taken hold of, is on that screen.
bool OnScreen(const QRect& placement, const QRect& screen) {
    return screen.intersects(QRect(placement.topLeft(), QSize(placement.width(), 1)));
}

} // namespace

QRect ValidPlacement(const QRect& placement, const QList<QRect>& screens) {
    if (placement.width() <= 0 || placement.height() <= 0)
        return DefaultPlacement;
    // Near the origin the screens are not asked. A window at left 2500 goes on to the next test
    // and is kept only while some screen holds part of its top edge.
    if (WithinReach(placement))
        return placement;
    const bool shown =
        std::ranges::any_of(screens, [&](const QRect& screen) { return OnScreen(placement, screen); });
    return shown ? placement : DefaultPlacement;
}

QRect FitPlacement(const QRect& placement, const QRect& area, QSize frame) {
    // Shrinking first keeps both clamp ranges valid, as the whole is then never larger than the
    // area. In an area of 1024 by 768 at 0, 0 with a frame of 8 by 32, a 640 by 480 window at left
    // 900 moves to 376.
    const QSize size = placement.size().boundedTo(area.size() - frame);
    const QSize whole = size + frame;
    const int left = std::clamp(placement.left(), area.left(), area.left() + area.width() - whole.width());
    const int top = std::clamp(placement.top(), area.top(), area.top() + area.height() - whole.height());
    return {QPoint(left, top), size};
}

QRect ReadPlacement(const CSettings& settings) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->geometry();
    return ValidPlacement({settings.Get(setting::Left), settings.Get(setting::Top),
                           settings.Get(setting::Width), settings.Get(setting::Height)},
                          screens);
}

bool WritePlacement(CSettings& settings, const QRect& placement) {
    return settings.Set({{setting::Left, placement.left()},
                         {setting::Top, placement.top()},
                         {setting::Width, placement.width()},
                         {setting::Height, placement.height()}});
}

} // namespace zeb
