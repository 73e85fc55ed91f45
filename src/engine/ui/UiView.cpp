/*
 * Maps between an object's own space and screen pixels, and carries clip, tint and pointer access
 * down the tree. Of starts a view from the world transform, Enter derives a child's from its
 * parent's, and Covers tests a screen point through ToLocal.
 */
#include "engine/ui/UiView.h"

#include <cmath>

#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

namespace hexfront {

UiView UiView::Of(const Transform& transform) {
    const float scale = Canvas::Scale();
    return {.toScreen = Affine::From(Vec3(0), kNoRotation, Vec3(scale)) * transform.LocalToWorld(),
            .rect = transform.LocalRect(),
            .clip = {Vec2(0), Screen::Size()},
            .canvasScale = scale};
}

UiView UiView::Enter(const Transform& child) const {
    return {.toScreen = toScreen * child.LocalToParent(rect),
            .rect = child.RectWithin(rect),
            .clip = clip,
            .tint = tint,
            .canvasScale = canvasScale,
            .takesPointer = takesPointer};
}

std::optional<Vec2> UiView::ToLocal(Vec2 screen) const {
    constexpr float kLeastArea = 1e-6F;
    const Vec2 x = toScreen.x;
    const Vec2 y = toScreen.y;
    // The determinant of the two screen axes, by which the result is divided; near zero, the axes
    // no longer span an area to map back from.
    const float area = x.x * y.y - x.y * y.x;
    if (std::abs(area) < kLeastArea) return std::nullopt;
    const Vec2 offset = screen - Vec2(toScreen.origin);
    return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

Rect UiView::Bounds(const Rect& local) const {
    const Vec2 half = local.Size() * 0.5F;
    // Absolute values keep the box the right way round for turned or mirrored objects: a square of
    // side 2 turned by 45 degrees reaches about 1.41 each way.
    const Vec2 reach = glm::abs(Vec2(toScreen.x) * half.x) + glm::abs(Vec2(toScreen.y) * half.y);
    const Vec2 center = ToScreen(local.Center());
    return {center - reach, center + reach};
}

bool UiView::Covers(Vec2 screen) const {
    if (!clip.Contains(screen)) return false;
    const std::optional<Vec2> local = ToLocal(screen);
    return local && rect.Contains(*local);
}

bool UiView::IsUpright() const {
    constexpr float kSlack = 1e-4F;
    return std::abs(toScreen.x.y) < kSlack && std::abs(toScreen.y.x) < kSlack;
}

}  // namespace hexfront
