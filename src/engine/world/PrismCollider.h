#pragma once

#include <vector>

#include "engine/world/Collider.h"

namespace hexfront {

/// A convex polygon of its object's x-y plane, drawn out along z: a hex tile, say.
class PrismCollider : public Collider {
public:
    static void Describe(Fields<PrismCollider>& fields) {
        fields.Include<Collider>()
            .Add("points", &PrismCollider::m_points)
            .Add("top", &PrismCollider::m_top)
            .Add("bottom", &PrismCollider::m_bottom);
    }

protected:
    void Narrow(RaySpan& span) const override {
        span.KeepBetween({0, 0, 1}, m_top, m_bottom);
        span.KeepOver(m_points);
    }

private:
    std::vector<Vec2> m_points;
    /// The z of its two ends. Since -z is up, the top's is the lower number.
    float m_top = 0;
    float m_bottom = 0;
};

}  // namespace hexfront
