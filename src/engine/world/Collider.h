#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Listing.h"
#include "engine/scene/Object.h"
#include "engine/world/Ray.h"
#include "engine/world/RaySpan.h"

namespace hexfront {

struct RaycastHit {
    Ref<Object> object;
    Vec3 point{0};
    float distance = 0;
};

/// A convex solid that rays can hit, on a named layer.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields) { fields.Add("layer", &Collider::m_layer); }

    /// The nearest collider on the layer, or on any when none is named. A ray does not hit one that it begins
    /// in.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::string_view layer = {});

protected:
    /// Narrows a ray of the object's own space to what lies inside the solid.
    virtual void Narrow(RaySpan& span) const = 0;

private:
    std::string m_layer;
    Listing<Collider> m_listing{this};
};

}  // namespace hexfront
