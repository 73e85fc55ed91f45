#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/world/Collider.h"

namespace hexfront {

/// A flat convex shape that counts in the world's x and y alone, whatever its z: the polygon `points`, or
/// else a circle of `radius`, or else a box of `size`.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    /// The nearest shape along the ray's x and y, on the layer or on any when none is named. One that the ray
    /// begins in is hit at distance 0, so a ray along z finds what lies under it.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::string_view layer = {});
    /// The object of the oldest shape that holds the point.
    static Ref<Object> At(Vec2 point, std::string_view layer = {});

    bool IsTrigger() const { return m_isTrigger; }

    /// Raised with the other object, on both sides, at the physics step in which two shapes begin to overlap
    /// of which one at least is a trigger.
    Event<Ref<Object>>& OnTriggerEnter() { return m_onTriggerEnter; }

    /// Appends its corners in the world.
    void AddOutlineTo(std::vector<Vec2>& corners) const;

private:
    std::string m_layer;
    Vec2 m_center{0};
    Vec2 m_size{1};
    float m_radius = 0;
    std::vector<Vec2> m_points;
    bool m_isTrigger = false;
    Event<Ref<Object>> m_onTriggerEnter;
    Listing<Collider2D> m_listing{this};
};

}  // namespace hexfront
