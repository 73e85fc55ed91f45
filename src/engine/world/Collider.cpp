/*
 * Finds the nearest solid along a ray by letting each running collider narrow the ray in its own
 * space.
 */
#include "engine/world/Collider.h"

namespace hexfront {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance, std::string_view layer) {
    std::optional<RaycastHit> nearest;
    for (const Collider* collider : Listing<Collider>::All()) {
        if (!collider->IsRunning() || (!layer.empty() && collider->m_layer != layer)) continue;
        const Affine toLocal = collider->GetObject().LocalToWorld().Inverse();
        // The direction is not normalized again, so a distance along the local ray marks the same
        // point on the world ray.
        RaySpan span(toLocal.Point(ray.origin), toLocal.Direction(ray.direction), maxDistance);
        collider->Narrow(span);

        const float distance = span.Entry().value_or(0);
        if (distance > 0 && (!nearest || distance < nearest->distance)) {
            nearest = {&collider->GetObject(), ray.At(distance), distance};
        }
    }
    return nearest;
}

}  // namespace hexfront
