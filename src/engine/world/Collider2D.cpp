/*
 * Casts rays against flat shapes by laying out each one's corners in the world and clipping the
 * flattened ray to that polygon. `At` is the same search with no reach, so both follow the same
 * rules for layers and ties.
 */
#include "engine/world/Collider2D.h"

#include <cmath>

namespace hexfront {
namespace {

/// A polygon of this many corners is within 2% of its circle.
constexpr int kCircleCorners = 16;

}  // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("layer", &Collider2D::m_layer)
        .Add("center", &Collider2D::m_center)
        .Add("size", &Collider2D::m_size)
        .Add("radius", &Collider2D::m_radius)
        .Add("points", &Collider2D::m_points)
        .Add("trigger", &Collider2D::m_isTrigger);
}

std::optional<RaycastHit> Collider2D::Raycast(const Ray& ray, float maxDistance, std::string_view layer) {
    const Vec2 along(ray.direction);
    // Normalized without z, so distances are measured in x and y alone. A ray along z keeps a zero
    // direction, as normalizing that would divide by zero.
    const Ray flat{ray.origin, Vec3(length(along) > 0 ? normalize(along) : along, 0)};

    // The map editor asks every frame, so the memory is kept.
    static std::vector<Vec2> outline;
    std::optional<RaycastHit> nearest;
    for (const Collider2D* collider : Listing<Collider2D>::All()) {
        if (!collider->IsRunning() || (!layer.empty() && collider->m_layer != layer)) continue;
        outline.clear();
        collider->AddOutlineTo(outline);
        RaySpan span(flat.origin, flat.direction, maxDistance);
        span.KeepOver(outline);

        const std::optional<float> distance = span.Entry();
        // Distance 0 counts as a hit here, and on a tie the shape listed first stays.
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = {&collider->GetObject(), flat.At(*distance), *distance};
        }
    }
    return nearest;
}

Ref<Object> Collider2D::At(Vec2 point, std::string_view layer) {
    // With a reach of 0 only a shape that holds the point can be hit; a miss yields the empty
    // object of a blank hit.
    return Raycast({.origin = {point, 0}}, 0, layer).value_or(RaycastHit{}).object;
}

void Collider2D::AddOutlineTo(std::vector<Vec2>& corners) const {
    const Affine place = GetObject().LocalToWorld();
    const auto add = [&](Vec2 offset) { corners.emplace_back(place.Point(m_center + offset)); };
    if (!m_points.empty()) {
        std::ranges::for_each(m_points, add);
    } else if (m_radius > 0) {
        for (int i = 0; i < kCircleCorners; ++i) {
            // Steps of 22.5 degrees, anticlockwise like the box below.
            const float radians = 2 * kPi * static_cast<float>(i) / kCircleCorners;
            add(Vec2(std::cos(radians), std::sin(radians)) * m_radius);
        }
    } else {
        for (const Vec2 sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) add(sign * m_size / 2.F);
    }
}

}  // namespace hexfront
