#pragma once

#include <span>

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace hexfront {

/// Lets the pointer hit the image of its object only within the touch polygons of the image's sprite, so that
/// hexagons whose rectangles overlap each get their own taps.
class PhysicsShapeRaycastFilter : public Component, public RaycastFilter {
public:
    /// By the even-odd rule.
    static bool IsInPolygon(std::span<const Vec2> polygon, Vec2 p);
    static float CrossProduct(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    mutable Ref<Image> m_image;
};

}  // namespace hexfront
