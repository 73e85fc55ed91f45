#pragma once

#include "engine/world/Collider.h"

namespace hexfront {

/// A box along its object's axes. One of no thickness is a piece of a plane.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields) {
        fields.Include<Collider>().Add("center", &BoxCollider::m_center).Add("size", &BoxCollider::m_size);
    }

protected:
    void Narrow(RaySpan& span) const override {
        const Vec3 low = m_center - m_size / 2.F;
        const Vec3 high = m_center + m_size / 2.F;
        span.KeepBetween({1, 0, 0}, low.x, high.x);
        span.KeepBetween({0, 1, 0}, low.y, high.y);
        span.KeepBetween({0, 0, 1}, low.z, high.z);
    }

private:
    Vec3 m_center{0};
    Vec3 m_size{1};
};

}  // namespace hexfront
