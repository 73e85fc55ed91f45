#pragma once

#include "engine/ui/Canvas.h"

namespace hexfront {

/// How far along the rectangle of the parent of `rider` a screen point lies. It is outside 0 to 1 beyond the
/// ends, and none when that rectangle has no length.
inline std::optional<float> FractionOnTrack(const Object& rider, Heading heading, Vec2 screenPoint) {
    const Ref<Object> track = rider.Parent();
    const std::optional<Vec2> local = track ? Canvas::ScreenToLocal(*track, screenPoint) : std::nullopt;
    if (!local) return std::nullopt;
    const Rect rect = track->LocalRect();
    const Axis axis = AxisOf(heading);
    if (rect.Size()[axis] <= 0) return std::nullopt;
    return Along(heading, (*local - rect.min)[axis] / rect.Size()[axis]);
}

/// Anchors `rider` between two fractions along its parent's rectangle, and leaves the other axis alone.
inline void PlaceOnTrack(Object& rider, Heading heading, float from, float to) {
    const Axis axis = AxisOf(heading);
    const Rect band = Band(heading, from, to);
    Rect anchors = rider.Anchors();
    anchors.min[axis] = band.min[axis];
    anchors.max[axis] = band.max[axis];
    rider.SetAnchors(anchors);
}

}  // namespace hexfront
