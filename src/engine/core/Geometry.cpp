/*
 * Builds rotations and affine maps, and inverts the maps.
 */
#include "engine/core/Geometry.h"

#include <cmath>

#include <glm/ext/quaternion_trigonometric.hpp>

namespace hexfront {

Quat Euler(float x, float y, float z) {
    const auto about = [](Vec3 axis, float degrees) {
        return glm::angleAxis(degrees * kRadiansPerDegree, axis);
    };
    // The rightmost factor acts first.
    return about({0, 1, 0}, y) * about({1, 0, 0}, x) * about({0, 0, 1}, z);
}

Affine Affine::From(Vec3 position, Quat rotation, Vec3 scale) {
    Affine map{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    if (rotation != kNoRotation) {
        for (Vec3* axis : {&map.x, &map.y, &map.z}) *axis = rotation * *axis;
    }
    return map;
}

Affine Affine::Inverse() const {
    // The plane's normal stands in for a flattened z. With x (2,0,0) and y (0,3,0), `depth` is
    // (0,0,6) and `volume` 36, so `a` is (0.5,0,0).
    const Vec3 depth = z == Vec3(0) ? cross(x, y) : z;
    const float volume = dot(cross(x, y), depth);
    // Also catches infinity and NaN.
    if (!std::isnormal(volume)) return {Vec3(0), Vec3(0), Vec3(0), Vec3(0)};

    const Vec3 a = cross(y, depth) / volume;
    const Vec3 b = cross(depth, x) / volume;
    const Vec3 c = cross(x, y) / volume;
    // `a`, `b` and `c` are the inverse's rows, while `Affine` stores columns.
    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace hexfront
