#pragma once

#include "engine/world/Ray.h"

namespace hexfront {

/// How a camera maps the world to the screen at one moment. View space has the eye at its origin, x to the
/// right of the picture, y up it and z into it.
struct CameraView {
    /// The pixels that a world unit covers at that depth.
    float PixelsPerUnit(float depth) const { return isPerspective ? zoom / depth : zoom; }

    Vec2 Project(Vec3 viewPoint) const {
        return pixels.Center() + Vec2(viewPoint) * PixelsPerUnit(viewPoint.z);
    }
    Vec3 Unproject(Vec2 screenPoint, float depth) const {
        return {(screenPoint - pixels.Center()) / PixelsPerUnit(depth), depth};
    }

    /// The direction in which the camera sees a point of view space; of any length.
    Vec3 LineOfSight(Vec3 viewPoint) const { return isPerspective ? viewPoint : Vec3(0, 0, 1); }

    Affine toWorld;
    Affine toView;
    /// Its part of the screen.
    Rect pixels;
    /// The pixels that a world unit covers at a depth of 1.
    float zoom = 1;
    float nearDepth = 0;
    bool isPerspective = false;
};

}  // namespace hexfront
