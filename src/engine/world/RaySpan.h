#pragma once

#include <optional>
#include <span>

#include "engine/core/Geometry.h"

namespace hexfront {

/// The stretch of a ray that lies inside a convex shape, narrowed side by side. Distances count in lengths of
/// the direction, so a ray that was carried into an object's space still measures the world's.
class RaySpan {
public:
    RaySpan(Vec3 origin, Vec3 direction, float maxDistance)
        : m_origin(origin), m_direction(direction), m_exit(maxDistance) {}

    /// Keeps what lies from `low` to `high` along the axis.
    void KeepBetween(Vec3 axis, float low, float high);
    /// Keeps what lies over a convex polygon in x and y, whichever way round its corners go.
    void KeepOver(std::span<const Vec2> polygon);

    /// Where the ray enters: 0 if it begins inside, none if it misses.
    std::optional<float> Entry() const { return m_entry <= m_exit ? std::optional(m_entry) : std::nullopt; }

private:
    void KeepBehind(Vec3 outwards, float limit);

    Vec3 m_origin;
    Vec3 m_direction;
    float m_entry = 0;
    float m_exit;
};

}  // namespace hexfront
