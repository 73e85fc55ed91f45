/*
 * Decides whether a screen point touches the visible shape of an image, by taking the point into
 * the units of the sprite's polygons and testing it against each until one contains it.
 */
#include "framework/ui/PhysicsShapeRaycastFilter.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace hexfront {

bool PhysicsShapeRaycastFilter::IsInPolygon(std::span<const Vec2> polygon, Vec2 p) {
    bool isInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 lower = polygon[i] - p;
        Vec2 upper = polygon[(i + 1) % polygon.size()] - p;
        if (lower.y > upper.y) std::swap(lower, upper);
        // Counts the edges that cross the point's height to its right. Taking the lower end as
        // inclusive and the upper as exclusive counts a vertex shared by a rising pair of edges
        // once, and skips level edges.
        if (upper.y > 0 && lower.y <= 0 && CrossProduct(lower, upper) > 0) isInside = !isInside;
    }
    return isInside;
}

bool PhysicsShapeRaycastFilter::IsRaycastLocationValid(Vec2 screenPoint) const {
    const Object& object = GetObject();
    if (!m_image) m_image = object.Get<Image>();
    const std::optional<Vec2> local = Canvas::ScreenToLocal(object, screenPoint);
    if (!local || !m_image || !m_image->GetSprite()) return false;

    const Sprite& sprite = *m_image->GetSprite();
    // Goes from an offset from the pivot to a fraction from the centre, then to sprite units: 50
    // on a width of 200 with pivot 0.5 is 0.25 of the sprite's width.
    const Vec2 point =
        (*local / object.Size() + object.Pivot() - 0.5F) * sprite.Size() / sprite.PixelsPerUnit();
    return std::ranges::any_of(sprite.Shapes(),
                               [point](const auto& shape) { return IsInPolygon(shape, point); });
}

}  // namespace hexfront
